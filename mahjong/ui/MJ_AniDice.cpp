/*
 * Plays a dice throw as a clocked sequence of pictures, driven by the frame calls of the animation
 * queue. Each accepted step swaps the rolling picture's frame and moves it along the path of its
 * direction, until the result pictures replace it. A rest follows, and then UpdateFrame returns
 * true to report the end. The step clock is static, so throws share one pace, while the step count
 * and rest time belong to each throw.
 */
#include "mahjong/ui/MJ_AniDice.h"

#include <cstdio>

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/store/BaseGlobal.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameView.h"

namespace fourmj_Zuqhimvelo {

unsigned MJ_AniDice::s_uLastStepTime = 0;
// Tells "no step yet" from a last step at time 0, so the very first step of the process never has
// to wait.
bool MJ_AniDice::s_bStepped = false;

namespace {

const int kSoundDice = 2;
// The layer by direction and the result pictures relative to it.
const engine::Point kLayerAt[4] = {{364, 524}, {644, 246}, {916, 524}, {642, 532}};
// Offsets from the layer's own place, chosen so that the dice rest near the same spot in the
// middle for each direction. The left die from direction 0 lands at (364 + 320, 524 - 121) = (684,
// 403), from direction 1 at (644 - 47, 246 + 161) = (597, 407).
const engine::Point kLeftDie[4] = {{320, -121}, {-47, 161}, {-320, -121}, {-40, -121}};
const engine::Point kRightDie[4] = {{242, -78}, {28, 206}, {-242, -78}, {34, -94}};

// The rolling picture's frame name by direction.
const char* RollingFormat(int direction) {
    if (direction == 1) return "mj_sezi_C_%02d.png";
    if (direction == 3) return "mj_sezi_A_%02d.png";
    return "mj_sezi_B_%02d.png";
}

engine::Sprite* FrameSprite(const char* format, int n) {
    char frame[32];
    std::snprintf(frame, sizeof frame, format, n);
    return MJ_FrameSprite(frame, "MJ_AniDice");
}

}  // namespace

// Directions 0 (left) to 3 (top); direction 2 is direction 0 with x negated.
const engine::Point MJ_AniDice::m_ptTrajectory[4][kPoints] = {
    {{-347, 13}, {-329, 69}, {-305, 102}, {-277, 117}, {-235, 118}, {-190, 99}, {-139, 67}, {-94, 27}, {-52, -17},
     {-12, -57}, {22, 97}, {57, -120}, {89, -119}, {116, -97}, {143, -73}, {170, -61}, {200, -88}, {225, -113},
     {249, -100}, {265, -86}, {277, -98}},
    {{0, -222}, {4, -113}, {4, -110}, {2, -55}, {2, -8}, {3, 20}, {6, 32}, {6, 36}, {7, 30}, {6, 20}, {6, 16},
     {6, 18}, {2, 39}, {1, 81}, {0, 128}, {-2, 160}, {-5, 149}, {-6, 139}, {-8, 165}, {-8, 189}, {-8, 182}},
    {{347, 13}, {329, 69}, {305, 102}, {277, 117}, {235, 118}, {190, 99}, {139, 67}, {94, 27}, {52, -17},
     {12, -57}, {-22, 97}, {-57, -120}, {-89, -119}, {-116, -97}, {-143, -73}, {-170, -61}, {-200, -88},
     {-225, -113}, {-249, -100}, {-265, -86}, {-277, -98}},
    {{-5, 152}, {-7, 117}, {-5, 75}, {-2, 49}, {-3, 44}, {-4, 53}, {-2, 66}, {0, 66}, {-1, -27}, {-3, -35},
     {-4, -62}, {-1, -66}, {0, -80}, {0, -108}},
};

// A null dice array counts as a throw of 1 and 1.
MJ_AniDice::MJ_AniDice(MJ_GameView* view, const int* dice, int direction, float holdSeconds)
    : m_pGameView(view), m_iDice{dice ? dice[0] : 1, dice ? dice[1] : 1}, m_iDirection(direction), m_iSteps(StepsOf(direction)),
      m_fHold(holdSeconds) {}

int MJ_AniDice::StepsOf(int direction) {
    if (direction >= 0 && direction <= 2) return 21;
    if (direction == 3) return 14;
    return 0;
}

void MJ_AniDice::onEnter() {
    AniBase::onEnter();
    // A direction outside the table has no steps, and returning here keeps it from indexing the
    // tables below.
    if (m_iSteps == 0) return;
    setPosition(kLayerAt[m_iDirection]);
    if (!m_pRolling) {
        m_pRolling = FrameSprite(RollingFormat(m_iDirection), 0);
        // Direction 0 uses the same frames as direction 2, so its picture is mirrored to roll the
        // other way.
        m_pRolling->setFlipX(m_iDirection == 0);
        m_pRolling->setPosition(m_ptTrajectory[m_iDirection][0]);
        addChild(m_pRolling, 3);
    }
    MJ_GameSound::shareGameSound()->PlayGameSound(kSoundDice);
}

// Returns true only when the throw is over. With 21 steps, 1 to 19 move the rolling picture, 20
// shows the result and 21 starts the rest; with 14 they are 1 to 12, 13 and 14.
bool MJ_AniDice::UpdateFrame(float dt) {
    if (m_iSteps == 0) return true;  // no direction of the table: no throw
    if (m_bRolled) {
        m_fHoldTime += dt;
        // The rest must be exceeded, not just reached, so even a hold of 0 lasts until a later
        // frame brings some time.
        if (m_fHoldTime <= m_fHold) return false;
        m_bRolled = false;
        m_fHoldTime = 0;
        return true;
    }
    const unsigned now = GetTime();
    // Unsigned subtraction stays right when the clock wraps: with 32 bits, from 0xFFFFFFF0 to
    // 0x0000000E is 30 ms, which is enough for a step. A long frame still gives a single step,
    // with no catching up.
    if (s_bStepped && now - s_uLastStepTime < kStepMs) return false;
    s_bStepped = true;
    s_uLastStepTime = now;
    ++m_iStep;
    if (m_iStep >= m_iSteps) {
        // The result pictures stay on the layer during the rest; only the counter goes back to 0.
        m_bRolled = true;
        m_iStep = 0;
        return false;
    }
    // The step before the last count swaps the rolling picture for the results. The left die is
    // drawn over the right one (order 2 over 1).
    if (m_iStep == m_iSteps - 1) {
        const bool mirrored = m_iDirection == 0;
        engine::Sprite* left = FrameSprite("mj_sezi_Left_%02d.png", m_iDice[0]);
        left->setPosition(kLeftDie[m_iDirection]);
        left->setFlipX(mirrored);
        addChild(left, 2);
        engine::Sprite* right = FrameSprite("mj_sezi_Right_%02d.png", m_iDice[1]);
        right->setPosition(kRightDie[m_iDirection]);
        right->setFlipX(mirrored);
        addChild(right, 1);
        if (m_pRolling) m_pRolling->setVisible(false);
        return false;
    }
    if (m_pRolling) {
        char frame[32];
        std::snprintf(frame, sizeof frame, RollingFormat(m_iDirection), m_iStep);
        // A frame missing from the cache leaves the previous picture showing, but the picture
        // still moves on.
        if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) m_pRolling->setDisplayFrame(f);
        m_pRolling->setPosition(m_ptTrajectory[m_iDirection][m_iStep]);
    }
    return false;
}

void MJ_AniDice::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackDiceOK();
}

std::string MJ_AniDice::describe() const {
    std::string text = "dir=" + std::to_string(m_iDirection) + " step=" + std::to_string(m_iStep) + (m_bRolled ? " rolled" : "");
    if (m_pRolling && m_pRolling->isVisible()) {
        const engine::Point at = m_pRolling->getPosition();
        text += " at=" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    }
    return text;
}

}  // namespace fourmj_Zuqhimvelo
