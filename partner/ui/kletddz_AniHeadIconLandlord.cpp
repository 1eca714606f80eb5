/*
 * Runs the squash-and-sparkle loop of a seat's banker mark. onEnter builds an animated node that
 * holds the picture, and playOnce adds a glow and three sparkles to that node and squashes it as a
 * whole. The node's sequence ends in callFuncPlayOver, which goes idle or draws a random pause and
 * schedules OnNextPlay, which plays again. m_eState keeps these steps from starting two plays at
 * once, and m_pAniNode is null off the stage, so the drawing methods test it first.
 */
#include "partner/ui/kletddz_AniHeadIconLandlord.h"

#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/store/ZorvRand.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_ani_masklandlord.plist";
constexpr int kGlowTag = 10;
constexpr int kSparkleTag = 11;
const engine::Point kSparkleAt[3] = {{9, 33}, {-15, 20}, {21, 11}};

// A random factor in [0.9, 1.0).
float RandomFactor() { return 0.9f + static_cast<float>(ZorvRand(1000)) / 10000.0f; }

}  // namespace

kletddz_AniHeadIconLandlord* kletddz_AniHeadIconLandlord::create() {
    kletddz_AniHeadIconLandlord* mark = new kletddz_AniHeadIconLandlord();
    mark->autorelease();
    return mark;
}

// The base onEnter runs first, then the node is made before ShowPicture and playOnce, since both
// return without doing anything while m_pAniNode is null. An auto play set before the stage was
// entered takes effect here.
void kletddz_AniHeadIconLandlord::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    m_pAniNode = engine::Node::create();
    addChild(m_pAniNode);
    m_eState = PLAY_IDLE;
    ShowPicture();
    if (m_bAutoPlay) playOnce();
}

// Both pointers name children that the base onExit has dropped, so they are cleared to keep later
// calls from touching them. m_iKind and m_bAutoPlay stay, so entering again shows the same kind
// and resumes the loop.
void kletddz_AniHeadIconLandlord::onExit() {
    ZorvGameLayer::onExit();  // drops the children and the pending play
    m_pAniNode = nullptr;
    m_pPicture = nullptr;
    m_eState = PLAY_IDLE;
}

const char* kletddz_AniHeadIconLandlord::PictureName() const {
    if (!m_pPicture) return "";
    return m_iKind != 0 ? "yulkts_youxi_du.png" : "yulkts_youxi_zhuang.png";
}

// Replaces the picture according to m_iKind. The anchor (0.5, 0) is the bottom centre, and z order
// -1 keeps the picture behind the glow and sparkles at 1.
void kletddz_AniHeadIconLandlord::ShowPicture() {
    if (!m_pAniNode) return;
    if (m_pPicture) m_pAniNode->removeChild(m_pPicture, true);
    m_pPicture = AddFrameSprite(m_pAniNode, m_iKind != 0 ? "yulkts_youxi_du.png" : "yulkts_youxi_zhuang.png",
                                engine::Point(0, 0), -1, engine::Vec2(0.5f, 0));
}

// Off the stage only the kind is stored, and onEnter draws it later. During a play the new picture
// joins the same animated node, so the squash goes on without a restart.
void kletddz_AniHeadIconLandlord::ChangeLandOwnerTextrure(bool alone) {
    const int kind = alone ? 1 : 0;
    if (kind == m_iKind) return;
    m_iKind = kind;
    ShowPicture();
}

// A running play is left to finish in both cases: callFuncPlayOver reads m_bAutoPlay at its end
// and decides whether another follows. Off the stage only the flag changes.
void kletddz_AniHeadIconLandlord::setAutoPlay(bool on) {
    m_bAutoPlay = on;
    if (!isRunning()) return;
    if (on && m_eState == PLAY_IDLE) {
        playOnce();
    } else if (!on && m_eState == PLAY_WAITING) {
        unschedule(engine::scheduleSelector(&kletddz_AniHeadIconLandlord::OnNextPlay));
        m_eState = PLAY_IDLE;
    }
}

// A pause already scheduled keeps its length; the new limits count from the next callFuncPlayOver.
void kletddz_AniHeadIconLandlord::setIntervalTime(float minSeconds, float maxSeconds) {
    m_fMinInterval = minSeconds < 0 ? 0 : minSeconds;
    m_fMaxInterval = maxSeconds < 0 ? 0 : maxSeconds;
}

void kletddz_AniHeadIconLandlord::playOnce() {
    if (!m_pAniNode) return;
    m_eState = PLAY_RUNNING;
    engine::Sprite* glow = AddFrameSprite(m_pAniNode, "kletddz_tx_dz_glow_2.png", engine::Point(0, 12), 1);
    glow->setTag(kGlowTag);
    glow->setBlendAdditive(true);
    glow->setOpacity(0);
    glow->setVisible(false);
    // The glow shows at 0.625 s, pulses twice and removes itself after about 2.71 s, just before
    // the node's own sequence ends at about 2.75 s.
    glow->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.625f), engine::Show::create(), engine::FadeTo::create(0.5417f, 255),
        engine::FadeTo::create(0.5f, 0), engine::FadeTo::create(0.5417f, 255), engine::FadeTo::create(0.5f, 0),
        engine::RemoveSelf::create()));
    for (int i = 0; i < 3; ++i) {
        const float x = RandomFactor();
        engine::Sprite* sparkle = AddFrameSprite(m_pAniNode, "kletddz_tx_dz_lz2.png", kSparkleAt[i], 1);
        sparkle->setTag(kSparkleTag + i);
        sparkle->setBlendAdditive(true);
        sparkle->setOpacity(0);
        sparkle->setVisible(false);
        // Each sparkle grows from 0.6x to x and shrinks back: with x = 0.95 it goes 0.57, 0.95,
        // 0.57.
        sparkle->setScale(0.6f * x);
        sparkle->setRotation(static_cast<float>(ZorvRand(360)));
        sparkle->runAction(engine::RepeatForever::create(engine::RotateBy::create(5.0f, 360)));
        // The starts are staggered by 0.625 s: 0.625, 1.25 and 1.875 s for i = 0, 1, 2. Each lasts
        // 1.25 s, so the third ends at 3.125 s, after callFuncPlayOver. RemoveSelf also ends the
        // endless rotation.
        sparkle->runAction(engine::Sequence::create(
            engine::DelayTime::create((15.0f * i + 15.0f) / 24.0f), engine::Show::create(),
            engine::Spawn::create(engine::FadeIn::create(0.625f), engine::ScaleTo::create(0.625f, x)),
            engine::Spawn::create(engine::FadeOut::create(0.625f), engine::ScaleTo::create(0.625f, 0.6f * x)),
            engine::RemoveSelf::create()));
    }
    // Stopping the node's actions drops the sequence of an unfinished play together with its
    // callFuncPlayOver, so a restart is not ended early by the old one. Scale and position are
    // reset because that sequence may have stopped in mid-squash.
    m_pAniNode->stopAllActions();
    m_pAniNode->setScale(1);
    m_pAniNode->setPosition(engine::Vec2(0, 0));
    m_pAniNode->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2083f, 1.067f, 0.947f),
        engine::EaseSineOut::create(engine::Spawn::create(engine::ScaleTo::create(0.2083f, 0.907f, 1.12f),
                                                          engine::MoveTo::create(0.2083f, engine::Vec2(0, 6)))),
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(0.2083f, 1.0f),
                                                         engine::MoveTo::create(0.2083f, engine::Vec2(0, 0)))),
        engine::ScaleTo::create(0.0417f, 1.067f, 0.947f), engine::ScaleTo::create(0.125f, 0.973f, 1.013f),
        engine::ScaleTo::create(0.125f, 1.0f), engine::DelayTime::create(1.8333f),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniHeadIconLandlord::callFuncPlayOver))));
}

void kletddz_AniHeadIconLandlord::callFuncPlayOver() {
    if (m_pAniNode) m_pAniNode->setScale(1);
    m_eState = PLAY_IDLE;
    if (!m_bAutoPlay || !isRunning()) return;
    // Linear between the two limits: with 1 and 3 s a draw of 500 gives 1 + 0.5 * 2 = 2 s. Equal
    // limits give a fixed pause.
    const float pause = m_fMinInterval + static_cast<float>(ZorvRand(1001)) / 1000.0f * (m_fMaxInterval - m_fMinInterval);
    m_eState = PLAY_WAITING;
    scheduleOnce(engine::scheduleSelector(&kletddz_AniHeadIconLandlord::OnNextPlay), pause);
}

void kletddz_AniHeadIconLandlord::OnNextPlay(float) {
    // The state test ignores a call that arrives when no play is awaited, for example after
    // playOnce was called directly during the pause.
    if (m_eState == PLAY_WAITING) playOnce();
}

}  // namespace ns_yulkts_Zuqhimvelo
