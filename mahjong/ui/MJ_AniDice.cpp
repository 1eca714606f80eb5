#include "mahjong/ui/MJ_AniDice.h"

#include <cstdio>

#include "engine/Sprite.h"
#include "framework/store/BaseGlobal.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameView.h"

namespace fourmj_Zuqhimvelo {

unsigned MJ_AniDice::s_uLastStepTime = 0;
bool MJ_AniDice::s_bStepped = false;

namespace {

const int kSoundDice = 2;
// The layer by direction and the result pictures relative to it.
const engine::Point kLayerAt[4] = {{364, 524}, {644, 246}, {916, 524}, {642, 532}};
const engine::Point kLeftDie[4] = {{320, -121}, {-47, 161}, {-320, -121}, {-40, -121}};
const engine::Point kRightDie[4] = {{242, -78}, {28, 206}, {-242, -78}, {34, -94}};

}  // namespace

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
    if (m_iSteps == 0) return;
    setPosition(kLayerAt[m_iDirection]);
    MJ_GameSound::shareGameSound()->PlayGameSound(kSoundDice);
}

bool MJ_AniDice::UpdateFrame(float dt) {
    if (m_iSteps == 0) return true;  // no direction of the table: no throw
    if (m_bRolled) {
        m_fHoldTime += dt;
        if (m_fHoldTime <= m_fHold) return false;
        m_bRolled = false;
        m_fHoldTime = 0;
        return true;
    }
    const unsigned now = GetTime();
    if (s_bStepped && now - s_uLastStepTime < kStepMs) return false;
    s_bStepped = true;
    s_uLastStepTime = now;
    ++m_iStep;
    if (m_iStep >= m_iSteps) {
        m_bRolled = true;
        m_iStep = 0;
        return false;
    }
    if (m_iStep == m_iSteps - 1) {
        char frame[32];
        const bool mirrored = m_iDirection == 0;
        std::snprintf(frame, sizeof frame, "mj_sezi_Left_%02d.png", m_iDice[0]);
        if (engine::Sprite* left = engine::Sprite::createWithSpriteFrameName(frame)) {
            left->setPosition(kLeftDie[m_iDirection]);
            left->setFlipX(mirrored);
            addChild(left, 2);
        }
        std::snprintf(frame, sizeof frame, "mj_sezi_Right_%02d.png", m_iDice[1]);
        if (engine::Sprite* right = engine::Sprite::createWithSpriteFrameName(frame)) {
            right->setPosition(kRightDie[m_iDirection]);
            right->setFlipX(mirrored);
            addChild(right, 1);
        }
    }
    return false;
}

void MJ_AniDice::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackDiceOK();
}

std::string MJ_AniDice::describe() const {
    return "dir=" + std::to_string(m_iDirection) + " step=" + std::to_string(m_iStep) + (m_bRolled ? " rolled" : "");
}

}  // namespace fourmj_Zuqhimvelo
