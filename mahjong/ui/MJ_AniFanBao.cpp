#include "mahjong/ui/MJ_AniFanBao.h"

#include "engine/Actions.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/BasePT.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

MJ_StepClock MJ_AniFanBao::s_Clock;
MJ_StepClock MJ_AniGangMo::s_Clock;

namespace {

const float kLayerY = 410;
const engine::Point kBaoBoxCorner(128, 642);
const int kActSoundReveal = 13;

engine::Point LayerPoint() { return engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, kLayerY); }

}  // namespace

// --- the stepped move ------------------------------------------------------------------------

bool MJ_AniSteppedMove::UpdateFrame(float) {
    if (m_bMoved) return true;
    if (m_bMoving) return false;
    const unsigned now = GetTime();
    if (m_Clock.bStepped && now - m_Clock.uLastStepTime < kStepMs) return false;
    m_Clock.bStepped = true;
    m_Clock.uLastStepTime = now;
    const int step = m_iStep++;
    Step(step);
    if (step == CloseStep()) {
        m_bMoving = true;
        runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, MoveTarget()),
                                           engine::CallFunc::create(this, engine::callfuncSelector(&MJ_AniSteppedMove::OnMoveOver))));
    }
    return false;
}

void MJ_AniSteppedMove::OnMoveOver() {
    m_bMoving = false;
    m_bMoved = true;
}

std::string MJ_AniSteppedMove::describe() const { return "step=" + std::to_string(m_iStep) + (m_bMoved ? " moved" : ""); }

// --- the bao reveal ------------------------------------------------------------------------

void MJ_AniFanBao::onEnter() {
    AniBase::onEnter();
    setPosition(LayerPoint());
    if (!m_pTile) {
        m_pTile = MJSpriteInterface::CreateSelfHandNum(m_iTile + 1);
        if (m_pTile) {
            m_pTile->setPosition(engine::Point(0, 20));
            m_pTile->setVisible(false);
            addChild(m_pTile);
        }
    }
}

void MJ_AniFanBao::Step(int step) {
    if (step == 3) MJ_GameSound::shareGameSound()->PlayActSound(kActSoundReveal, m_iSex);
    if (!m_pTile) return;
    switch (step) {
        case 4:
            m_pTile->setVisible(true);
            m_pTile->setPosition(engine::Point(0, -3));
            m_pTile->setScaleX(0.68f);
            m_pTile->setScaleY(0.5f);
            break;
        case 5:
            m_pTile->setPosition(engine::Point(0, 11));
            m_pTile->setScaleX(0.72f);
            m_pTile->setScaleY(0.64f);
            break;
        case 6:
            m_pTile->setPosition(engine::Point(0, 2));
            m_pTile->setScaleX(0.68f);
            m_pTile->setScaleY(0.4f);
            break;
        default: break;
    }
}

engine::Point MJ_AniFanBao::MoveTarget() const { return kBaoBoxCorner; }

void MJ_AniFanBao::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackFanBaoAniEnd();
}

// --- the gang draw -----------------------------------------------------------------------------

void MJ_AniGangMo::onEnter() {
    AniBase::onEnter();
    setPosition(LayerPoint());
    if (!m_pTile) {
        m_pTile = MJSpriteInterface::CreateSelfHandNum(m_iTile + 1);
        if (m_pTile) {
            m_pTile->setPosition(engine::Point(0, 1));
            m_pTile->setScaleX(0.68f);
            m_pTile->setScaleY(0.4f);
            addChild(m_pTile);
        }
    }
}

void MJ_AniGangMo::Step(int step) {
    if (m_pTile && step == CloseStep()) m_pTile->setVisible(false);
}

engine::Point MJ_AniGangMo::MoveTarget() const {
    return m_iPosition >= 0 && m_iPosition < 4 ? PT::g_ptChip[m_iPosition] : getPosition();
}

void MJ_AniGangMo::CallBackAniEnd() {
    if (m_pGameView) m_pGameView->CallBackGangMoEnd();
}

}  // namespace fourmj_Zuqhimvelo
