/*
 * Assembles the eyes and the second pair of pictures on entry and leaves the rest to endlessly
 * repeating actions, with no timer or stored state. The sheet is loaded first because both the
 * sprites and the animation look up their frames by name.
 */
#include "lobby_social/activities/drebmj_AniCREyes.h"

#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

// Shows two frames for 0.125 s each, a cycle of 0.25 s. An action drives one node at a time, so
// each eye needs a new one from here.
engine::Action* BlinkForever() {
    engine::SpriteFrameCache& frames = *engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> list = {frames.spriteFrameByName("drebmj_dt_cjfj_yjss_1.png"),
                                              frames.spriteFrameByName("drebmj_dt_cjfj_yjss_2.png")};
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(list, 0.125f);
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

// A picture whose frame is not found is left out; the others still appear.
void AddPicture(engine::Node* parent, const char* name, float x, float y) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) {
        sprite->setPosition(x, y);
        parent->addChild(sprite);
    }
}

}  // namespace

void drebmj_AniCREyes::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_aniRoomBtn.plist");
    // One picture serves both eyes: the right one is flipped.
    const struct {
        float x, y;
        bool mirrored;
    } eyes[] = {{16, 84, true}, {-27, 84, false}};
    for (const auto& eye : eyes) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("drebmj_dt_cjfj_yjss_1.png");
        if (!sprite) continue;
        sprite->setFlipX(eye.mirrored);
        sprite->setPosition(eye.x, eye.y);
        sprite->runAction(BlinkForever());
        addChild(sprite);
    }
    engine::Node* brows = engine::Node::create();
    brows->setVisible(false);
    AddPicture(brows, "drebmj_dt_cjfj_byyou.png", -25, 83);
    AddPicture(brows, "drebmj_dt_cjfj_byzuo.png", 13, 82);
    // Acts on the parent node, so both pictures appear and vanish together. They start hidden,
    // show first 0.875 s after entry, and the round lasts 0.875 + 0.125 + 2.5 = 3.5 s.
    brows->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.875f), engine::Show::create(), engine::DelayTime::create(0.125f),
        engine::Hide::create(), engine::DelayTime::create(2.5f))));
    addChild(brows, 1);
}
