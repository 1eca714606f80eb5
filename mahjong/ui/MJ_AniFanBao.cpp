/*
 * Runs two tile animations on one shared scheme: timed steps change pictures on a layer, then the
 * whole layer flies to a target while fading, and the view is told at the end. The base part owns
 * the pace and the closing flight, and asks the derived class what each step shows, which step is
 * the closing one, where to fly and how to fade. Derived classes load their sheet and build their
 * sprites in onEnter, before the first step needs them.
 */
#include "mahjong/ui/MJ_AniFanBao.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/BasePT.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/PT.h"
#include "widgets/CascadeFadeTo.h"

namespace fourmj_Zuqhimvelo {

// Static, so objects of one class share a clock, while the two kinds of animation keep separate
// ones.
MJ_StepClock MJ_AniFanBao::s_Clock;
MJ_StepClock MJ_AniGangMo::s_Clock;

namespace {

const float kLayerY = 410;
const engine::Point kBaoBoxCorner(128, 642);
const int kActSoundReveal = 13;

// Centred across the window as it is when called: a width of 1280 gives (640, 410).
engine::Point LayerPoint() { return engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, kLayerY); }

void Place(engine::Sprite* sprite, float x, float y, float rotation) {
    // The tile may not have been created, so a null sprite is simply passed over.
    if (!sprite) return;
    sprite->setPosition(engine::Point(x, y));
    sprite->setRotation(rotation);
}

}  // namespace

// --- the stepped move ------------------------------------------------------------------------

bool MJ_AniSteppedMove::UpdateFrame(float) {
    // Goes through three states: stepping, flying and done. No steps run during the flight, and
    // the end is reported on the first frame call after OnMoveOver.
    if (m_bMoved) return true;
    if (m_bMoving) return false;
    const unsigned now = GetTime();
    // The unsigned difference stays right across a wrap of the clock. The flag lets the first step
    // through without a wait.
    if (m_Clock.bStepped && now - m_Clock.uLastStepTime < kStepMs) return false;
    m_Clock.bStepped = true;
    m_Clock.uLastStepTime = now;
    // The counter moves on before Step runs, but Step gets the old value, so the first step is 0.
    const int step = m_iStep++;
    Step(step);
    // The closing step is drawn first and the flight starts in the same call, so later step
    // numbers are never reached.
    if (step == CloseStep()) {
        m_bMoving = true;
        // The flight and the fade run side by side, and the callback follows when the longer of
        // the two is over.
        runAction(engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kMoveSeconds, MoveTarget()), CloseFade()),
                                           engine::CallFunc::create(this, engine::callfuncSelector(&MJ_AniSteppedMove::OnMoveOver))));
    }
    return false;
}

void MJ_AniSteppedMove::OnMoveOver() {
    m_bMoving = false;
    m_bMoved = true;
}

void MJ_AniSteppedMove::AddEffect(const char* sheet, const char* frame) {
    // The sheet has to be loaded before the sprite below can find its frame.
    AddPlist(sheet);
    if (m_pEffect) return;
    m_pEffect = MJ_FrameSprite(frame, "MJ_AniSteppedMove");
    // Starts invisible because the first steps fade it in. Order -1 keeps it behind the tile.
    m_pEffect->setOpacity(0);
    addChild(m_pEffect, -1);
}

void MJ_AniSteppedMove::ShowEffectFrame(const char* frame) {
    if (!m_pEffect) return;
    // A frame that isn't in the cache leaves the last picture in place.
    if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) m_pEffect->setDisplayFrame(f);
}

std::string MJ_AniSteppedMove::describe() const { return "step=" + std::to_string(m_iStep) + (m_bMoved ? " moved" : ""); }

// --- the bao reveal ------------------------------------------------------------------------

void MJ_AniFanBao::onEnter() {
    AniBase::onEnter();
    AddEffect("yulkmj_ani_fanbao.plist", "yulkmj_mpdh01.png");
    setPosition(LayerPoint());
    if (!m_pTile) {
        // The sprite number is one above m_iTile, so a tile value of 0 asks for number 1.
        m_pTile = MJSpriteInterface::CreateSelfHandNum(m_iTile + 1);
        if (m_pTile) {
            m_pTile->setPosition(engine::Point(0, 20));
            // Hidden until step 4, when the effect has turned far enough to show it.
            m_pTile->setVisible(false);
            addChild(m_pTile);
        }
    }
}

// Steps 0 to 2 fade the effect in, 3 changes the picture and plays the sound, 4 to 6 turn up the
// tile, and 12 to 15 play the tail. Steps 7 to 11 change nothing, which holds the picture still.
void MJ_AniFanBao::Step(int step) {
    static const uint8_t kFadeIn[3] = {80, 160, 255};
    if (step < 3 && m_pEffect) m_pEffect->setOpacity(kFadeIn[step]);
    if (step == 3) {
        if (m_pEffect) m_pEffect->setOpacity(255);
        ShowEffectFrame("yulkmj_mpdh02.png");
        MJ_GameSound::shareGameSound()->PlayActSound(kActSoundReveal, m_iSex);
    }
    if (step >= 12 && step <= 15) {
        char frame[32];
        // Step 12 gives frame 06 and step 15 gives frame 09.
        std::snprintf(frame, sizeof frame, "yulkmj_mpdh%02d.png", step - 6);
        ShowEffectFrame(frame);
    }
    // Only steps 4 to 6 go on, which keeps the row index below within 0 to 2. They show frames 03
    // to 05.
    if (step < 4 || step > 6) return;
    char frame[32];
    std::snprintf(frame, sizeof frame, "yulkmj_mpdh%02d.png", step - 1);
    ShowEffectFrame(frame);
    if (!m_pTile) return;
    // Each row holds x, y, x scale and y scale. Step 5 uses the middle row, lifting the tile to y
    // 11 at 0.72 by 0.64; the last row's pose then stays.
    static const float kTile[3][4] = {{0, -3, 0.68f, 0.5f}, {0, 11, 0.72f, 0.64f}, {0, 2, 0.68f, 0.4f}};
    const float* t = kTile[step - 4];
    m_pTile->setVisible(true);
    m_pTile->setPosition(engine::Point(t[0], t[1]));
    m_pTile->setScaleX(t[2]);
    m_pTile->setScaleY(t[3]);
}

engine::Point MJ_AniFanBao::MoveTarget() const { return kBaoBoxCorner; }

engine::FiniteTimeAction* MJ_AniFanBao::CloseFade() const {
    // The fade takes 0.5 s in all: most of it dims slowly to 160, then the last tenth of a second
    // drops to 0.
    return engine::Sequence::create(CascadeFadeTo::create(0.4f, 160), CascadeFadeTo::create(0.1f, 0));
}

void MJ_AniFanBao::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackFanBaoAniEnd();
}

// --- the gang draw -----------------------------------------------------------------------------

void MJ_AniGangMo::onEnter() {
    AniBase::onEnter();
    AddEffect("yulkmj_ani_gangmo.plist", "yulkmj_gkdh02.png");
    setPosition(LayerPoint());
    if (!m_pShadow) {
        m_pShadow = engine::Sprite::createWithSpriteFrameName("yulkmj_gkdh_dp.png");
        if (m_pShadow) {
            m_pShadow->setVisible(false);
            // Order 5 puts the shadow above both the tile (0) and the effect (-1).
            addChild(m_pShadow, 5);
        }
    }
    if (!m_pTile) {
        m_pTile = MJSpriteInterface::CreateSelfHandNum(m_iTile + 1);
        if (m_pTile) {
            m_pTile->setPosition(engine::Point(0, 1));
            // The tile starts already flattened and fully transparent; the steps fade it in
            // together with the effect.
            m_pTile->setScaleX(0.68f);
            m_pTile->setScaleY(0.4f);
            m_pTile->setOpacity(0);
            addChild(m_pTile);
        }
    }
}

void MJ_AniGangMo::Step(int step) {
    engine::Sprite* effect = m_pEffect.get();
    engine::Sprite* tile = m_pTile.get();
    // Sets the effect and the tile together, skipping whichever is missing.
    auto opacity = [&](uint8_t value) {
        if (effect) effect->setOpacity(value);
        if (tile) tile->setOpacity(value);
    };
    // The tile slides left from x -10 to -64 by step 7, then comes back to -29 by step 11 as it
    // fades. Step 4 has no case, so the picture of step 3 is held for one more step.
    switch (step) {
        case 0: opacity(80); break;
        case 1: opacity(160); break;
        case 2:
            // Only the effect goes to 255 here; the tile keeps the 160 of step 1.
            if (effect) effect->setOpacity(255);
            ShowEffectFrame("yulkmj_gkdh03.png");
            break;
        case 3:
            ShowEffectFrame("yulkmj_gkdh06.png");
            Place(tile, -10, 1, 1);
            break;
        case 5:
            ShowEffectFrame("yulkmj_gkdh07.png");
            Place(tile, -32, 1, 2);
            break;
        case 6:
            ShowEffectFrame("yulkmj_gkdh08.png");
            Place(tile, -53, 2, 2);
            break;
        case 7:
            ShowEffectFrame("yulkmj_gkdh09.png");
            Place(tile, -64, 2, 3);
            break;
        case 8: ShowEffectFrame("yulkmj_gkdh13.png"); break;
        case 9:
            ShowEffectFrame("yulkmj_gkdh15.png");
            if (m_pShadow) m_pShadow->setVisible(true);
            Place(tile, -56, -2, 3);
            break;
        case 10:
            ShowEffectFrame("yulkmj_gkdh16.png");
            Place(tile, -39, 2, 2);
            opacity(160);
            break;
        case 11:
            ShowEffectFrame("yulkmj_gkdh17.png");
            Place(tile, -29, 2, 2);
            opacity(80);
            break;
        case kCloseStep:
            // The effect and the tile vanish but the shadow stays visible.
            if (effect) effect->setVisible(false);
            if (tile) tile->setVisible(false);
            break;
        default: break;
    }
}

engine::Point MJ_AniGangMo::MoveTarget() const {
    // A seat outside 0 to 3 has no chip place. The layer's own position is used instead, so the
    // flight goes nowhere but still ends and the view is still called.
    return m_iPosition >= 0 && m_iPosition < 4 ? PT::g_ptChip[m_iPosition] : getPosition();
}

// Fades to 80 rather than 0, so what is left of the layer can still be seen when it arrives.
engine::FiniteTimeAction* MJ_AniGangMo::CloseFade() const { return CascadeFadeTo::create(0.5f, 80); }

void MJ_AniGangMo::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackGangMoEnd();
}

}  // namespace fourmj_Zuqhimvelo
