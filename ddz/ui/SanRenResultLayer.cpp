#include "ddz/ui/SanRenResultLayer.h"

#include <cstdio>

#include "ddz/view/DdzTableMsg.h"
#include "ddz/ui/ISanRenTableView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

SanRenResultLayer::SanRenResultLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

void SanRenResultLayer::IniResultInfo(const SanRenGameResultServer* result, int landlordPos, int isLast) {
    m_iLandlordPos = landlordPos;
    m_iIsLast = isLast;
    if (!result) return;
    for (int seat = 0; seat < kDdzSeatCount; ++seat) {
        const int pos = m_pGameView ? m_pGameView->GetTablePosByTableNumExtra(static_cast<char>(seat)) : seat;
        if (pos < 0 || pos > 2) continue;
        m_iScoreChange[pos] = result->iScoreChange[seat];
        m_vcLeftCards[pos] = result->vcLeftCards[seat];
    }
    m_iSpringKind = result->cSpringKind;
    m_bRocket = result->cRocket != 0;
    m_bCapReached = result->cCapReached != 0;
    m_iBombCount = result->cBombCount - (m_bRocket ? 1 : 0);
}

void SanRenResultLayer::onEnter() {
    ZorvGameLayer::onEnter();
    m_iCountDown = kCountDown;
    SetTimer(kCountDownTimer, 1.0f, 0);
}

void SanRenResultLayer::OnTimer(int id) {
    if (id != kCountDownTimer) return;
    if (--m_iCountDown > 0) return;
    KillTimer(kCountDownTimer);
    OnBtnContinue(nullptr);
}

void SanRenResultLayer::OnBtnContinue(engine::Ref* sender) {
    KillTimer(kCountDownTimer);
    GameSoundDDZ::shareGameSoundDDZ()->StopBackgroundMusic();
    if (m_iIsLast == 1) {
        OnBtnShowAllResult(sender);
    } else if (m_pGameView) {
        m_pGameView->OnResultBtnContinue();
    }
}

void SanRenResultLayer::OnBtnShowAllResult(engine::Ref*) {
    KillTimer(kCountDownTimer);
    if (m_pGameView) m_pGameView->OnShowAllResult();
}

void SanRenResultLayer::OnBtnExit(engine::Ref*) {
    KillTimer(kCountDownTimer);
    if (m_pGameView) m_pGameView->OnResultBtnExit();
}

std::string SanRenResultLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "scores=%d,%d,%d landlord=%d last=%d", m_iScoreChange[0], m_iScoreChange[1],
                  m_iScoreChange[2], m_iLandlordPos, m_iIsLast);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
