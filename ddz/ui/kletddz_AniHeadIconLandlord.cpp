/*
 * Runs the hat's cycle as a loop of two steps: playOnce builds the glow and the sparkles and
 * animates the hat node, and that node's sequence ends in callFuncPlayOver, which with auto-play
 * on schedules playOnce again. The waiting repeat is known only by its action tag, so setAutoPlay
 * and onEnter look for the tag before they start a cycle. The hat node exists from onEnter to
 * onExit, and playOnce starts nothing without it.
 */
#include "ddz/ui/kletddz_AniHeadIconLandlord.h"

#include <algorithm>
#include <cstdlib>

#include "ddz/ui/SanRenUiTools.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_ani_masklandlord.plist";
const char* const kHat = "kletddz_tx_dz01.png";
const char* const kGlow = "kletddz_tx_dz_glow_2.png";
const char* const kSparkle = "kletddz_tx_dz_lz2.png";
const float kHatScale = 0.2375f;
const engine::Point kSparklePlaces[3] = {{9, 33}, {-15, 20}, {21, 11}};

// A random value in [low, high].
float Random(float low, float high) {
    // The remainder gives 1001 steps from 0 to 1000, so both bounds can come up: Random(0.9, 1.0)
    // with a remainder of 500 gives 0.95.
    return low + (high - low) * static_cast<float>(std::rand() % 1001) / 1000.0f;
}

}  // namespace

kletddz_AniHeadIconLandlord* kletddz_AniHeadIconLandlord::create() {
    auto* glow = new kletddz_AniHeadIconLandlord();
    // Placed and scaled about the hat's foot (a layer would scale about the window's centre).
    glow->ignoreAnchorPointForPosition(false);
    glow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    glow->setContentSize(engine::Size(0, 0));
    glow->autorelease();
    return glow;
}

// The bounds may come in either order, since callFuncPlayOver sorts them. A repeat already waiting
// keeps the pause it was given.
void kletddz_AniHeadIconLandlord::setIntervalTime(float minSeconds, float maxSeconds) {
    m_fMinInterval = std::max(0.0f, minSeconds);
    m_fMaxInterval = std::max(0.0f, maxSeconds);
}

bool kletddz_AniHeadIconLandlord::IsRepeatPending() const { return getActionByTag(TAG_REPEAT) != nullptr; }

// Turning off leaves a running cycle to finish; callFuncPlayOver then schedules nothing. Turning
// on in the middle of a cycle finds no repeat waiting and so restarts the cycle from its
// beginning.
void kletddz_AniHeadIconLandlord::setAutoPlay(bool autoPlay) {
    if (autoPlay == m_bAutoPlay) return;
    m_bAutoPlay = autoPlay;
    if (!isRunning()) return;  // applied on entering the stage
    if (!autoPlay) {
        stopActionByTag(TAG_REPEAT);
    } else if (!IsRepeatPending()) {
        playOnce();
    }
}

void kletddz_AniHeadIconLandlord::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    m_pHatNode = engine::Node::create();
    addChild(m_pHatNode);
    engine::Sprite* hat = FrameSprite(kHat);
    // Anchored at its foot, the hat squashes towards the ground when the parent node is scaled.
    // The sprite keeps kHatScale for itself, so the cycle can work with factors around 1 on the
    // node.
    hat->setAnchorPoint(engine::Vec2(0.5f, 0));
    hat->setScale(kHatScale);
    m_pHatNode->addChild(hat, -1);
    if (m_bAutoPlay && !IsRepeatPending()) playOnce();
}

void kletddz_AniHeadIconLandlord::onExit() {
    ZorvGameLayer::onExit();  // the children and the actions go
    // The pointer is cleared because the node went with the children; playOnce and
    // callFuncPlayOver test it.
    m_pHatNode = nullptr;
}

void kletddz_AniHeadIconLandlord::playOnce() {
    // A call from outside cancels the waiting repeat, so that it cannot cut into the cycle started
    // here.
    stopActionByTag(TAG_REPEAT);
    if (!m_pHatNode) return;
    ++m_iPlayCount;
    // A cycle started early replaces the one still running.
    m_pHatNode->stopAllActions();
    m_pHatNode->setScale(1);
    m_pHatNode->setPosition(0, 0);
    // The last sparkle outlives the hat's sequence (3.125 s against 2.75 s), so after a pause
    // below 0.375 s it is still here and must go before its tag is used again.
    for (int tag = TAG_GLOW; tag <= TAG_SPARKLE + 2; ++tag) removeChildByTag(tag);

    engine::Sprite* glow = FrameSprite(kGlow);
    glow->setPosition(0, 12);
    glow->setBlendAdditive(true);
    glow->setVisible(false);
    glow->setOpacity(0);
    addChild(glow, 0, TAG_GLOW);
    // Two pulses of 1.0417 s after the 0.625 s delay end at about 2.71 s, just before the hat's
    // sequence does.
    glow->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.625f), engine::Show::create(), engine::FadeIn::create(0.5417f),
        engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5417f), engine::FadeOut::create(0.5f),
        engine::RemoveSelf::create()));

    for (int i = 0; i < 3; ++i) {
        const float r = Random(0.9f, 1.0f);
        engine::Sprite* sparkle = FrameSprite(kSparkle);
        sparkle->setPosition(kSparklePlaces[i]);
        sparkle->setBlendAdditive(true);
        sparkle->setRotation(Random(0, 360));
        sparkle->setScale(0.6f * r);
        sparkle->setVisible(false);
        sparkle->setOpacity(0);
        addChild(sparkle, 0, TAG_SPARKLE + i);
        sparkle->runAction(engine::RepeatForever::create(engine::RotateBy::create(5, 360)));
        // The sparkles start 0.625, 1.25 and 1.875 s into the cycle (15, 30 and 45 over 24) and
        // live 1.25 s each. The turning runs as a separate endless action and goes with the sprite
        // at RemoveSelf.
        sparkle->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(15 * i + 15) / 24.0f), engine::Show::create(),
            engine::Spawn::create(engine::FadeIn::create(0.625f), engine::ScaleTo::create(0.625f, r)),
            engine::Spawn::create(engine::FadeOut::create(0.625f), engine::ScaleTo::create(0.625f, 0.6f * r)),
            engine::RemoveSelf::create()));
    }

    // The moves take about 0.92 s and the closing delay fills the cycle up to 2.75 s. The end call
    // must stay last, as it alone keeps auto-play going.
    m_pHatNode->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2083f, 1.067f, 0.947f),
        engine::EaseSineOut::create(engine::Spawn::create(engine::ScaleTo::create(0.2083f, 0.907f, 1.12f),
                                                          engine::MoveTo::create(0.2083f, engine::Point(0, 6)))),
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(0.2083f, 1),
                                                         engine::MoveTo::create(0.2083f, engine::Point(0, 0)))),
        engine::ScaleTo::create(0.0417f, 1.067f, 0.947f), engine::ScaleTo::create(0.125f, 0.973f, 1.013f),
        engine::ScaleTo::create(0.125f, 1), engine::DelayTime::create(1.8333f),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniHeadIconLandlord::callFuncPlayOver))));
}

void kletddz_AniHeadIconLandlord::callFuncPlayOver() {
    if (m_pHatNode) {
        m_pHatNode->setScale(1);
        m_pHatNode->stopAllActions();
    }
    if (!m_bAutoPlay) return;
    // The repeat runs on the layer and not on the hat node, whose actions are all stopped at each
    // cycle's start and end. Bounds of 5 and 2 give a pause between 2 and 5 s.
    engine::Action* repeat = engine::Sequence::create(
        engine::DelayTime::create(Random(std::min(m_fMinInterval, m_fMaxInterval), std::max(m_fMinInterval, m_fMaxInterval))),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniHeadIconLandlord::playOnce)));
    repeat->setTag(TAG_REPEAT);
    runAction(repeat);
}

std::string kletddz_AniHeadIconLandlord::describe() const {
    return std::string("auto=") + (m_bAutoPlay ? "1" : "0") + " cycles=" + std::to_string(m_iPlayCount);
}

}  // namespace ns_ddz_Zuqhimvelo
