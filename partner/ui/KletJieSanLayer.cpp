#include "partner/ui/KletJieSanLayer.h"

#include <cstdio>

#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int kOwnPosition = 1;
constexpr float kCloseAfterRefusal = 2.0f;

}  // namespace

KletJieSanLayer::KletJieSanLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

void KletJieSanLayer::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pBtnAgree) {
        const float x = BasePT::g_iWindowWidth / 2.0f;
        const float y = BasePT::g_iWindowHeight / 2.0f - 125;
        m_pBtnAgree = ZorvButton::create("kletddz_ty_btng.png", nullptr, nullptr, "kletddz_js_yes.png", this,
                                         engine::menuSelector(&KletJieSanLayer::OnBtnAgree));
        m_pBtnRefuse = ZorvButton::create("kletddz_ty_btnc.png", nullptr, nullptr, "kletddz_js_no.png", this,
                                          engine::menuSelector(&KletJieSanLayer::OnBtnNoAgree));
        if (m_pBtnAgree) {
            m_pBtnAgree->SetBtnPos(engine::Point(x - 110, y));
            addChild(m_pBtnAgree);
        }
        if (m_pBtnRefuse) {
            m_pBtnRefuse->SetBtnPos(engine::Point(x + 110, y));
            addChild(m_pBtnRefuse);
        }
        setVisible(false);
    }
    setTouchEnabled(true);
}

bool KletJieSanLayer::IsShown() const { return isRunning() && isVisible(); }

bool KletJieSanLayer::ButtonsEnabled() const { return m_pBtnRefuse && m_pBtnRefuse->IsButtonEnabled(); }

void KletJieSanLayer::EnableButtons(bool enable) {
    if (m_pBtnAgree) m_pBtnAgree->SetButtonEnabled(enable);
    if (m_pBtnRefuse) m_pBtnRefuse->SetButtonEnabled(enable);
}

void KletJieSanLayer::SetJSReqPlayer(int position, int seconds) {
    for (int& state : m_iState) state = VOTE_WAITING;
    m_iAsker = position;
    m_iSeconds = seconds;
    EnableButtons(position != kOwnPosition);
    if (position >= 0 && position < 4) m_iState[position] = VOTE_AGREED;
    KillTimer(TIMER_CLOSE);
    SetTimer(TIMER_COUNTDOWN, 1.0f, -1);
    setVisible(true);
}

void KletJieSanLayer::SetAgreePos(int position) {
    if (position >= 0 && position < 4) m_iState[position] = VOTE_AGREED;
    if (position == kOwnPosition) EnableButtons(false);
}

void KletJieSanLayer::SetNoAgreePos(int position) {
    if (position >= 0 && position < 4) m_iState[position] = VOTE_REFUSED;
    EnableButtons(false);
    KillTimer(TIMER_COUNTDOWN);
    SetTimer(TIMER_CLOSE, kCloseAfterRefusal, 1);
}

void KletJieSanLayer::OnBtnAgree(engine::Ref*) {
    if (m_pGameView) m_pGameView->SendDissolveRoomReq(2);
    EnableButtons(false);
}

void KletJieSanLayer::OnBtnNoAgree(engine::Ref*) {
    if (m_pGameView) m_pGameView->SendDissolveRoomReq(3);
    EnableButtons(false);
}

void KletJieSanLayer::OnTimer(int id) {
    if (id == TIMER_CLOSE) {
        KillTimer(TIMER_CLOSE);
        setVisible(false);
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
        return;
    }
    if (id != TIMER_COUNTDOWN) return;
    if (--m_iSeconds >= 1) return;
    KillTimer(TIMER_COUNTDOWN);
    if (ButtonsEnabled()) OnBtnAgree(nullptr);
}

std::string KletJieSanLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "vote asker=%d seconds=%d states=%d%d%d%d", m_iAsker, m_iSeconds, m_iState[0],
                  m_iState[1], m_iState[2], m_iState[3]);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
