#include "mahjong/ui/DREBMJ_DissolutionLayer.h"

#include <cstdio>

#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameText.h"

namespace fourmj_Zuqhimvelo {

namespace {

DREBMJ_DissolutionLayer* g_pDissolutionLayer = nullptr;

}  // namespace

DREBMJ_DissolutionLayer* ShareDREBMJ_DissolutionLayer() {
    if (!g_pDissolutionLayer) g_pDissolutionLayer = engine::createNode<DREBMJ_DissolutionLayer>();
    return g_pDissolutionLayer;
}

DREBMJ_DissolutionLayer* GetDissolutionLayer() { return g_pDissolutionLayer; }

DREBMJ_DissolutionLayer::~DREBMJ_DissolutionLayer() {
    if (g_pDissolutionLayer == this) g_pDissolutionLayer = nullptr;
}

void DREBMJ_DissolutionLayer::onEnter() {
    ZorvGameLayer::onEnter();
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->m_bBlockTouch = true;
}

void DREBMJ_DissolutionLayer::onExit() {
    unschedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer));
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->m_bBlockTouch = false;
    if (g_pDissolutionLayer == this) g_pDissolutionLayer = nullptr;
    ZorvGameLayer::onExit();
}

void DREBMJ_DissolutionLayer::SetWhoApplyNickName(const char* name) {
    m_strApplicant = MJ_GameText::Format(MJ_GameText::GetText(9), "s", name ? name : "", 0);
}

void DREBMJ_DissolutionLayer::SetUserInfo(int seat, int state) {
    if (seat < 0 || seat >= kSeats || (state != 1 && state != 2)) return;
    m_iState[seat] = state;
}

void DREBMJ_DissolutionLayer::SetLeftTime(int seconds) {
    unschedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer));
    m_iLeftTime = seconds > 0 ? seconds : 0;
    if (m_iLeftTime >= 1) schedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer), 1.0f);
}

void DREBMJ_DissolutionLayer::updateTimer(float) {
    if (m_iLeftTime > 0) --m_iLeftTime;
    if (m_iLeftTime <= 0) unschedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer));
}

void DREBMJ_DissolutionLayer::SetShowBtn(bool show) { m_bShowBtn = show; }

void DREBMJ_DissolutionLayer::Answer(int kind) {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    const int own = view->GetTableExtraByTablePos(DREBMJ_GameView::kSelfPos);
    SetUserInfo(own, kind == 2 ? 1 : 2);
    SetShowBtn(false);
    DissolveRoomReq req;
    req.iKind = kind;
    std::string message = BuildTableMsg(req);
    if (!message.empty()) view->SendMsgToMainSocket(&message[0], DissolveRoomReq::kMsgId, static_cast<int>(message.size()));
}

void DREBMJ_DissolutionLayer::OnBtnAgree(engine::Ref*) { Answer(2); }

void DREBMJ_DissolutionLayer::OnBtnRefuse(engine::Ref*) { Answer(3); }

std::string DREBMJ_DissolutionLayer::describe() const {
    char text[256];
    std::snprintf(text, sizeof text, "applicant=%s votes=%d,%d,%d,%d seconds=%d buttons=%d", m_strApplicant.c_str(), m_iState[0],
                  m_iState[1], m_iState[2], m_iState[3], m_iLeftTime, m_bShowBtn ? 1 : 0);
    return text;
}

}  // namespace fourmj_Zuqhimvelo
