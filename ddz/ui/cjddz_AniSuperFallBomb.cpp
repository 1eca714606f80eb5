/*
 * Plays a bomb that flies from m_ptStart to m_ptEnd, then explodes and shakes the table.
 * CallBackAniStart creates the bomb and effect sprites at once and times them by the flight time
 * d: each effect stays hidden behind its own delay instead of being started by the bomb. The
 * bomb's sequence ends by removing its fire and then itself, while the explosion's sequence
 * reports the end of the animation through CallFuncActionEnd.
 */
#include "ddz/ui/cjddz_AniSuperFallBomb.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/SanRenUiTools.h"
#include "engine/Animate.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const float kPi = 3.14159265f;

// A sprite of `frame` at `at`, hidden, shown after `wait` and then running `then`.
engine::Sprite* Delayed(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder, float wait,
                        engine::FiniteTimeAction* then) {
    engine::Sprite* sprite = AddFrameSprite(parent, frame, at, zOrder);
    // Hidden from the start, since the sprite is added long before its moment; the Show after the
    // delay reveals it.
    sprite->setVisible(false);
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::Show::create(), then));
    return sprite;
}

}  // namespace

void cjddz_AniSuperFallBomb::onEnter() {
    AniBase::onEnter();
    AddPlist("cjddz_eff_ani_zhadan.plist");
    AddPlist("cjddz_eff_ani_zhadan_1.plist");
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "bomb");
}

void cjddz_AniSuperFallBomb::CallBackAniStart() {
    m_pBomb = FrameSprite("cjddz_chaojizhadan.png");
    m_pBomb->setTag(TAG_BOMB);
    // Both ends are raised by half the picture's height, so a bomb placed by its centre stands on
    // the given points. The effects use the raised end as well.
    const float rise = m_pBomb->getContentSize().height / 2;
    const engine::Point start(m_ptStart.x, m_ptStart.y + rise);
    const engine::Point end(m_ptEnd.x, m_ptEnd.y + rise);
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // Flight time is distance over speed, so a longer path takes longer at the same pace.
    const float d = std::sqrt(dx * dx + dy * dy) / kSpeed;
    m_pBomb->setPosition(start);
    // The picture's bottom is its nose. For a straight fall atan2 gives -90 degrees, so the
    // rotation is 90 - 90 = 0; a flight to the right gives -90, which turns the bottom to the
    // right.
    m_pBomb->setRotation(-std::atan2(dy, dx) * 180.0f / kPi - 90.0f);
    addChild(m_pBomb, 1);
    addParticleFire();
    // The order matters: removeParticleFire needs m_pBomb, which RemoveBomb clears, and RemoveBomb
    // comes last because removing the node with cleanup stops its actions.
    m_pBomb->runAction(engine::Sequence::create(
        engine::MoveTo::create(d, end), engine::DelayTime::create(kLandWait), engine::ScaleTo::create(0, 1.3f),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::ShackGameView)),
        engine::Hide::create(),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::removeParticleFire)),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::RemoveBomb))));

    std::vector<std::string> frames;
    for (int i = 1; i <= kExplosionFrames; ++i) {
        char name[48];
        // The number is padded to two digits: 1 gives "cjddz_eff_zhadan_10001.png" and 12 gives
        // "cjddz_eff_zhadan_10012.png".
        std::snprintf(name, sizeof name, "cjddz_eff_zhadan_100%02d.png", i);
        frames.push_back(name);
    }
    // Starts after d + kLandWait, the moment when the bomb's own sequence shakes the table and
    // hides the bomb.
    engine::Sprite* explosion = Delayed(
        this, "cjddz_eff_zhadan_10001.png", end, 2, d + kLandWait,
        engine::Sequence::create(FrameAnimate(frames, kExplosionFrame),
                                 engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::CallFuncActionEnd)),
                                 engine::Hide::create()));
    explosion->setScale(1.4f);

    // The flash and the light start a thirtieth of a second after touchdown and do not wait for
    // kLandWait.
    const float flashWait = d + 1.0f / 30.0f;
    Delayed(this, "cjddz_effect_38-1.png", end + engine::Point(10, -105), -1, flashWait,
            engine::Sequence::create(engine::DelayTime::create(0.2333f), engine::FadeOut::create(0.3f)))
        ->setScale(1.5f);
    // The start scale is set after the action is attached, but ScaleTo reads it when it begins,
    // after the delay, so the light grows from 1.83 to 3.78 while it fades.
    Delayed(this, "cjddz_eff_boom_light.png", end + engine::Point(5, -52.5f), 0, flashWait,
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 3.78f), engine::FadeOut::create(0.3f)))
        ->setScale(1.83f);
    struct Glow {
        engine::Point offset;
        float sx, sy, ex, ey;
    };
    // Start and end scales for x and y: each glow begins wide and flat and grows at nearly the
    // same proportions, from 1.3 by 0.455 to 4.5 by 1.575 for the second.
    const Glow glows[] = {{{10, -105}, 2.9f, 0.84f, 5.99f, 1.73f}, {{10, -85}, 1.3f, 0.455f, 4.5f, 1.575f}};
    for (const Glow& g : glows) {
        engine::Sprite* glow =
            Delayed(this, "cjddz_eff_boom_glow.png", end + g.offset, -1, d,
                    engine::Spawn::create(engine::ScaleTo::create(1.0f / 3.0f, g.ex, g.ey), engine::FadeOut::create(1.0f / 3.0f)));
        glow->setBlendAdditive(true);
        glow->setScaleX(g.sx);
        glow->setScaleY(g.sy);
    }
}

void cjddz_AniSuperFallBomb::addParticleFire() {
    if (!m_pBomb) return;
    struct Trail {
        const char* szFile;
        int iTag;
    };
    const Trail trails[] = {{"cjddz_eff_fire.plist", TAG_FIRE},
                            {"cjddz_eff_yanhuo.plist", TAG_SMOKE},
                            {"cjddz_eff_yanhuo_1.plist", TAG_SMOKE_2}};
    const engine::Size size = m_pBomb->getContentSize();
    for (const Trail& trail : trails) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(trail.szFile);
        if (!system) continue;
        // The trails sit at the top middle of the bomb, opposite its nose. As its children they
        // move and turn with it, drawn behind it.
        system->setPosition(size.width / 2, size.height);
        m_pBomb->addChild(system, -1, trail.iTag);
    }
}

void cjddz_AniSuperFallBomb::removeParticleFire() {
    if (!m_pBomb) return;
    // These tags must match those given in addParticleFire.
    for (int tag : {TAG_FIRE, TAG_SMOKE, TAG_SMOKE_2}) m_pBomb->removeChildByTag(tag);
}

void cjddz_AniSuperFallBomb::RemoveBomb() {
    if (!m_pBomb) return;
    m_pBomb->removeFromParentAndCleanup(true);
    // Cleared so that the fire methods, which check it, do not touch the removed sprite.
    m_pBomb = nullptr;
}

void cjddz_AniSuperFallBomb::ShackGameView() {
    if (m_pGameView) m_pGameView->ShackGameView();
}

}  // namespace ns_ddz_Zuqhimvelo
