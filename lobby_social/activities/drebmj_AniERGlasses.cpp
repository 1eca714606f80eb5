/*
 * Builds two independent looping effects on entry: a slanted shine that crosses a masked area and
 * a sparkle beside it. Both loops last 88 frames and start together, so their timing relative to
 * each other stays fixed; changing a delay in one calls for the same change in the other.
 */
#include "lobby_social/activities/drebmj_AniERGlasses.h"

#include "engine/ClippingNode.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "lobby_social/activities/drebmj_AniShared.h"

namespace {

// Turns a frame count at 24 frames a second into seconds: 35 frames are about 1.46 s.
float Frames(float n) { return n / 24.0f; }

}  // namespace

void drebmj_AniERGlasses::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_aniRoomBtn.plist");
    engine::ClippingNode* clip =
        engine::ClippingNode::create(engine::Sprite::createWithSpriteFrameName("drebmj_dt_jrfj_mask.png"));
    clip->setAlphaThreshold(0.3f);
    addChild(clip);
    if (engine::Sprite* shine = engine::Sprite::createWithSpriteFrameName("drebmj_dt_jrfj_sg.png")) {
        const engine::Point start(-70, 0);
        shine->setRotation(-27);
        shine->setBlendAdditive(true);
        shine->setOpacity(180);
        shine->setVisible(false);
        shine->setPosition(start);
        // Place must open each round because MoveBy is relative: without it the shine would start
        // 140 further right every time. It goes from -70 to 70 in 35 frames, then stays hidden for
        // 53.
        shine->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Place::create(start), engine::Show::create(), engine::MoveBy::create(Frames(35), engine::Point(140, 0)),
            engine::Hide::create(), engine::DelayTime::create(Frames(53)))));
        clip->addChild(shine);
    }
    if (engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName("drebmj_dt_jrfj_lizi.png")) {
        sparkle->setVisible(false);
        sparkle->setRotation(drebmj_AniRandom() * 90);
        sparkle->setScale(0.06f);
        sparkle->setOpacity(50);
        sparkle->setPosition(36, 6);
        // Turning is a separate action, so it goes on while the sparkle is hidden and flashes
        // begin at differing angles.
        sparkle->runAction(engine::RepeatForever::create(engine::RotateBy::create(Frames(22), 260)));
        // The fade (5 + 9 + 8) and the pulse (8 + 14) both take 22 frames and return to the
        // starting opacity 50 and scale 0.06, ready for the next round.
        engine::FiniteTimeAction* fade = engine::Sequence::create(
            engine::FadeTo::create(Frames(5), 255), engine::DelayTime::create(Frames(9)), engine::FadeTo::create(Frames(8), 50));
        engine::FiniteTimeAction* pulse =
            engine::Sequence::create(engine::ScaleTo::create(Frames(8), 0.3f), engine::ScaleTo::create(Frames(14), 0.06f));
        // The flash fills frames 22 to 44 of the 88, so it begins while the shine is still
        // crossing.
        sparkle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(Frames(22)), engine::Show::create(), engine::Spawn::create(fade, pulse),
            engine::Hide::create(), engine::DelayTime::create(Frames(44)))));
        // Added to the layer, not to the clipping node, so the mask does not cut it.
        addChild(sparkle, 1);
    }
}
