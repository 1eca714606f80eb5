/*
 * Sets up a masked node on entry and then lets a timer drop short-lived glowing particles into it.
 * The timer method finds its parent again through the two tags rather than through stored
 * pointers, so the tags must match those used on entry. A particle carries its whole life in its
 * actions and needs no further bookkeeping.
 */
#include "lobby_social/activities/drebmj_AniCRBgParticle.h"

#include <cmath>

#include "engine/ClippingNode.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "lobby_social/activities/drebmj_AniShared.h"

void drebmj_AniCRBgParticle::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_aniRoomBtn.plist");
    engine::ClippingNode* clip = drebmj_AddMaskClip(this, TAG_CLIP);
    engine::Node* particles = engine::Node::create();
    const float height = clip->getStencil() ? clip->getStencil()->getContentSize().height : 0;
    // Lowers the birth area: with a stencil 100 high the node sits at -40, so particles start
    // between -40 and 20.
    particles->setPosition(0, -0.4f * height);
    clip->addChild(particles, 0, TAG_PARTICLES);
    // The timer first fires after a full interval, so this call supplies the first particle.
    CreateParticle(0);
    schedule(engine::scheduleSelector(&drebmj_AniCRBgParticle::CreateParticle), kBirthInterval);
}

void drebmj_AniCRBgParticle::CreateParticle(float) {
    engine::ClippingNode* clip = static_cast<engine::ClippingNode*>(getChildByTag(TAG_CLIP));
    engine::Node* particles = clip ? clip->getChildByTag(TAG_PARTICLES) : nullptr;
    if (!particles) return;
    engine::Sprite* particle = engine::Sprite::createWithSpriteFrameName("drebmj_dt_cjfj_lizi.png");
    if (!particle) return;
    const engine::Size stencil = clip->getStencil() ? clip->getStencil()->getContentSize() : engine::Size();
    // For a stencil of 200 by 100, x falls within 60 of the middle and y from 0 up to 60.
    const engine::Point p((drebmj_AniRandom() - 0.5f) * 0.6f * stencil.width, drebmj_AniRandom() * 0.6f * stencil.height);
    particle->setBlendAdditive(true);
    particle->setPosition(p);
    particle->setOpacity(0);
    particle->setScale(drebmj_AniRandom() * 0.8f + 0.4f);
    // Particles fly away from the node's origin; as y is not negative, none moves down. A birth at
    // (30, 40) has length 50 and direction (0.6, 0.8). The length check avoids dividing by zero
    // and sends a particle born at the origin straight up.
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    const engine::Point unit = length > 0 ? engine::Point(p.x / length, p.y / length) : engine::Point(0, 1);
    const float distance = drebmj_AniRandom() * 60 + 40;
    // The two fades last 22/24 and 28/24 s, together kLife, so the particle is fully transparent
    // when RemoveSelf takes it away.
    particle->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kLife, engine::Point(unit.x * distance, unit.y * distance)),
                              engine::Sequence::create(engine::FadeTo::create(22.0f / 24.0f, 128),
                                                       engine::FadeTo::create(28.0f / 24.0f, 0))),
        engine::RemoveSelf::create()));
    particles->addChild(particle);
}
