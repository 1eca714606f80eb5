/*
 * Flies a bomb from one point to another, then plays an explosion with flash, light and glows at
 * the end point. CallBackAniStart creates all the sprites at once, and each waits out its own
 * delay, so the parts stay in step through shared times and not by calling one another. The bomb's
 * sequence shakes the view and clears away the bomb with its particles. The explosion's sequence
 * ends the effect: it calls CallFuncActionEnd, which sets the flag that UpdateFrame returns.
 */
#include "partner/ui/cjddz_AniSuperFallBomb.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "partner/ui/WidgetParts.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kPi = 3.14159265f;

// The particle systems of the flight: plist, z order, tag.
struct Particles {
    const char* szFile;
    int iZOrder;
    // removeParticleFire finds the systems by these tags, so they must differ from the tags of
    // other children of the bomb.
    int iTag;
};
const Particles kParticles[] = {{"cjddz_eff_fire.plist", -1, cjddz_AniSuperFallBomb::kFireTag},
                                {"cjddz_eff_yanhuo.plist", -2, cjddz_AniSuperFallBomb::kFireTag + 1},
                                {"cjddz_eff_yanhuo_1.plist", -3, cjddz_AniSuperFallBomb::kFireTag + 2}};

}  // namespace

cjddz_AniSuperFallBomb::cjddz_AniSuperFallBomb(engine::Point start, engine::Point end, SRGameView* view)
    : m_ptStart(start), m_ptEnd(end), m_pGameView(view) {}

void cjddz_AniSuperFallBomb::onEnter() {
    kletddz_AniActionBase::onEnter();
    AddPlist("cjddz_eff_ani_zhadan.plist");
    AddPlist("cjddz_eff_ani_zhadan_1.plist");
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "bomb");
}

// Has to be called before CallBackAniStart, which reads both points once to build the actions.
void cjddz_AniSuperFallBomb::setAniPosition(engine::Point start, engine::Point end) {
    m_ptStart = start;
    m_ptEnd = end;
}

// Measured between the unraised points; CallBackAniStart lifts both ends by the same amount, so
// the distance is the same.
float cjddz_AniSuperFallBomb::FlightTime() const { return TravelTime(m_ptStart, m_ptEnd, kFlySpeed); }

// Must match the explosion's sequence in CallBackAniStart, which ends the effect.
float cjddz_AniSuperFallBomb::Duration() const { return FlightTime() + kImpactWait + kExplosionFrames * kExplosionFrame; }

void cjddz_AniSuperFallBomb::CallBackAniStart() {
    m_pBomb = MakeFrameSprite("cjddz_chaojizhadan.png");
    // Both ends are lifted by half the picture's height, since the sprite is placed by its centre.
    const float rise = m_pBomb->getContentSize().height / 2;
    const engine::Point start = m_ptStart + engine::Point(0, rise);
    const engine::Point end = m_ptEnd + engine::Point(0, rise);
    const engine::Point direction = end - start;
    const float angle = std::atan2(direction.y, direction.x) * 180 / kPi;
    const float flight = FlightTime();
    m_pBomb->setPositionInPixels(start);
    // atan2 counts counter-clockwise and setRotation clockwise, hence the minus. Flying straight
    // down gives an angle of -90 and a rotation of 90 - 90 = 0, so the picture is used unturned;
    // flying right gives -90, a quarter turn counter-clockwise.
    m_pBomb->setRotation(-angle - 90);
    m_pBomb->setTag(kBombTag);
    addChild(m_pBomb, 2);
    // Needs m_pBomb to be set, because the particle systems become its children.
    addParticleFire();
    // The order matters: the view shakes while the enlarged bomb is still there, then it is
    // hidden, and removeParticleFire must run before RemoveSelf because it reaches the particles
    // through m_pBomb.
    m_pBomb->runAction(engine::Sequence::create(
        engine::MoveTo::create(flight, end), engine::DelayTime::create(kImpactWait), engine::ScaleTo::create(0, 1.3f),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::OnAniShack)),
        engine::Hide::create(),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::removeParticleFire)),
        engine::RemoveSelf::create()));

    // The explosion: its frames, then the end of the effect.
    const float impact = flight + kImpactWait;
    // A child of the effect and not of the bomb, so it lives on after the bomb removes itself.
    engine::Sprite* explosion = AddFrameSprite(this, "cjddz_eff_zhadan_10001.png", m_ptEnd, 3);
    explosion->setScale(1.4f);
    explosion->setVisible(false);
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= kExplosionFrames; ++i) {
        char name[40];
        // The two-digit number completes the name: 1 gives 10001 and 10 gives 10010.
        std::snprintf(name, sizeof name, "cjddz_eff_zhadan_100%02d.png", i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
            frames.push_back(frame);
        }
    }
    // If a frame is missing, a plain delay of the same length replaces the animation, so the
    // effect still ends on time.
    engine::FiniteTimeAction* play = engine::DelayTime::create(kExplosionFrames * kExplosionFrame);
    if (frames.size() == static_cast<std::size_t>(kExplosionFrames)) {
        play = engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kExplosionFrame));
    }
    explosion->runAction(engine::Sequence::create(
        engine::DelayTime::create(impact), engine::Show::create(), play,
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::CallFuncActionEnd))));

    // The flash, the light and the two glows at the impact.
    const engine::Point base = m_ptEnd + engine::Point(10, -105);
    engine::Sprite* flash = AddFrameSprite(this, "cjddz_effect_38-1.png", base, -1);
    flash->setScale(1.5f);
    flash->setVisible(false);
    // The flash appears 1/30 s after the flight ends, without waiting for kImpactWait, and is gone
    // about 0.57 s after landing (0.033 + 0.233 + 0.3).
    flash->runAction(engine::Sequence::create(engine::DelayTime::create(flight + 1.0f / 30), engine::Show::create(),
                                              engine::DelayTime::create(0.2333f), engine::FadeOut::create(0.3f)));
    engine::Sprite* light = AddFrameSprite(this, "cjddz_eff_boom_light.png", m_ptEnd + engine::Point(5, -52.5f), 1);
    light->setScale(1.83f);
    light->setVisible(false);
    light->runAction(engine::Sequence::create(
        engine::DelayTime::create(flight + 1.0f / 30), engine::Show::create(),
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 3.78f), engine::FadeOut::create(0.3f))));
    // One row for each glow, with the x scale and then the y scale: the first grows from 2.9 by
    // 0.84 to 5.99 by 1.73.
    const float glowFrom[2][2] = {{2.9f, 0.84f}, {1.3f, 0.455f}};
    const float glowTo[2][2] = {{5.99f, 1.73f}, {4.5f, 1.575f}};
    for (int i = 0; i < 2; ++i) {
        // The second glow sits 20 pixels above the first.
        engine::Sprite* glow = AddFrameSprite(this, "cjddz_eff_boom_glow.png", base + engine::Point(0, 20.0f * i), -1);
        glow->setBlendAdditive(true);
        glow->setScaleX(glowFrom[i][0]);
        glow->setScaleY(glowFrom[i][1]);
        glow->setVisible(false);
        glow->runAction(engine::Sequence::create(
            engine::DelayTime::create(impact), engine::Show::create(),
            engine::Spawn::create(engine::ScaleTo::create(1.0f / 3, glowTo[i][0], glowTo[i][1]),
                                  engine::FadeOut::create(1.0f / 3))));
    }
}

void cjddz_AniSuperFallBomb::addParticleFire() {
    if (!m_pBomb) return;
    for (const Particles& p : kParticles) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(p.szFile);
        // A system that cannot be created is skipped, and the bomb flies with the remaining ones.
        if (!system) continue;
        // The position is in the bomb's own space, so the fire and smoke move and turn with it.
        system->setPositionInPixels(engine::Point(75, 195));
        system->setTag(p.iTag);
        m_pBomb->addChild(system, p.iZOrder);
    }
}

void cjddz_AniSuperFallBomb::removeParticleFire() {
    if (!m_pBomb) return;
    for (const Particles& p : kParticles) m_pBomb->removeChildByTag(p.iTag, true);
    m_pBomb = nullptr;  // the bomb removes itself next
}

void cjddz_AniSuperFallBomb::OnAniShack() {
    // Set even when there is no view to shake.
    m_bShaken = true;
    if (m_pGameView) m_pGameView->ShackGameView();
}

void cjddz_AniSuperFallBomb::CallFuncActionEnd() {
    // Set before the base call, so UpdateFrame already reports the end while the base handles it.
    m_bFinished = true;
    kletddz_AniActionBase::CallFuncActionEnd();
}

// Turns true once the explosion's sequence has reached its last step; the frame time plays no
// part.
bool cjddz_AniSuperFallBomb::UpdateFrame(float) { return m_bFinished; }

}  // namespace ns_yulkts_Zuqhimvelo
