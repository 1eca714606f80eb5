/*
 * Sets up a masked node on entry, puts a steady pulsing glow in it and then lets a timer add light
 * streaks above the glow. The timer method finds the node by its tag, so the node must be added
 * before the first streak is made. A streak removes itself when its actions end.
 */
#include "lobby_social/activities/drebmj_AniERBgLight.h"

#include "engine/ClippingNode.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "lobby_social/activities/drebmj_AniShared.h"

namespace {

const int kGlowTag = 2;

}  // namespace

void drebmj_AniERBgLight::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_aniRoomBtn.plist");
    engine::ClippingNode* clip = drebmj_AddMaskClip(this, TAG_CLIP);
    if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("drebmj_dt_jrfj_glow.png")) {
        glow->setBlendAdditive(true);
        // The glow dims from 255 to 153 and returns in equal halves of 20/24 s, so the loop joins
        // without a jump.
        const float half = 20.0f / 24.0f;
        glow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(half, 153), engine::FadeTo::create(half, 255))));
        clip->addChild(glow, 0, kGlowTag);
    }
    // Gives the first streak at once; the timer's own first call comes an interval later.
    CreateStreak(0);
    schedule(engine::scheduleSelector(&drebmj_AniERBgLight::CreateStreak), kBirthInterval);
}

void drebmj_AniERBgLight::CreateStreak(float) {
    engine::ClippingNode* clip = static_cast<engine::ClippingNode*>(getChildByTag(TAG_CLIP));
    if (!clip) return;
    engine::Sprite* streak = engine::Sprite::createWithSpriteFrameName("drebmj_dt_jrfj_xt.png");
    if (!streak) return;
    const engine::Size stencil = clip->getStencil() ? clip->getStencil()->getContentSize() : engine::Size();
    streak->setBlendAdditive(true);
    // Streaks start in the lower half of the mask: for a stencil of 200 by 100, x lies between
    // -100 and 100 and y between -50 and 0.
    streak->setPosition((drebmj_AniRandom() - 0.5f) * stencil.width, drebmj_AniRandom() * stencil.height * -0.5f);
    // The size lies between 0.4 and 1. A streak starts flattened to 0.7 of its height, stretches
    // to full height and flattens again: at 0.5 the vertical scale runs 0.35, 0.5, 0.35.
    const float e = drebmj_AniRandom() * 0.6f + 0.4f;
    streak->setScaleX(e);
    streak->setScaleY(0.7f * e);
    streak->setOpacity(0);
    const float half = 20.0f / 24.0f;
    engine::FiniteTimeAction* grow = engine::Spawn::create(engine::ScaleTo::create(half, e, e), engine::FadeTo::create(half, 102));
    engine::FiniteTimeAction* shrink =
        engine::Spawn::create(engine::ScaleTo::create(half, e, 0.7f * e), engine::FadeTo::create(half, 0));
    // Growing and shrinking take 20/24 s each, which equals kLife, so the rise of 100 to 155 units
    // ends just as the opacity reaches 0.
    streak->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Sequence::create(grow, shrink),
                              engine::MoveBy::create(kLife, engine::Point(0, drebmj_AniRandom() * 55 + 100))),
        engine::RemoveSelf::create()));
    clip->addChild(streak, 1);
}
