/*
 * Gives the layer one looping glow sprite per stay on the stage: onEnter collects the frames that
 * the sheet provides and starts the loop, and onExit forgets the sprite so that the next entry
 * builds a new one.
 */
#include "mahjong/ui/MJ_AniHeadLiuGuang.h"

#include <cstdio>
#include <vector>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace fourmj_Zuqhimvelo {

void MJ_AniHeadLiuGuang::onExit() {
    ZorvGameLayer::onExit();  // drops the glow
    // Left set, the pointer would dangle and make onEnter's guard skip the rebuild.
    m_pGlow = nullptr;
}

void MJ_AniHeadLiuGuang::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkmj_ani_da_liuguang.plist");
    if (m_pGlow) return;
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= kFrames; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "eff_yulkmj_db_txk_%d.png", i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) frames.push_back(frame);
    }
    // An empty sprite stands in when no frame was found, so the calls below have an object.
    m_pGlow = frames.empty() ? engine::Sprite::create() : engine::Sprite::createWithSpriteFrame(frames.front());
    m_pGlow->setBlendAdditive(true);
    m_pGlow->setScale(0.96f);
    addChild(m_pGlow);
    if (!frames.empty()) {
        m_pGlow->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, 1.0f / 12))));
    }
}

}  // namespace fourmj_Zuqhimvelo
