#include "ddz/ui/SanRenJieSanLayer.h"

#include "ddz/ui/ISanRenTableView.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const int kOwnSeatPos = 1;
const int kAgree = 2;
const int kRefuse = 3;

}  // namespace

void SanRenJieSanLayer::onEnter() {
    ZorvGameLayer::onEnter();
    for (int& vote : m_iVote) vote = VOTE_PENDING;
    m_iRequesterPos = -1;
    m_iSeconds = 0;
    m_bBtnEnabled = true;
    setVisible(false);
}

void SanRenJieSanLayer::SetJSReqPlayer(int requesterPos, int seconds) {
    m_iRequesterPos = requesterPos;
    m_iSeconds = seconds;
    SetTimer(TIMER_COUNTDOWN, 1.0f, 0);
    if (requesterPos == kOwnSeatPos) m_bBtnEnabled = false;
    SetAgreePos(requesterPos);
    setVisible(true);
}

void SanRenJieSanLayer::SetVote(int pos, VoteState vote) {
    if (pos >= 0 && pos < 3) m_iVote[pos] = vote;
}

void SanRenJieSanLayer::SetAgreePos(int pos) {
    SetVote(pos, VOTE_AGREE);
    if (pos == kOwnSeatPos) m_bBtnEnabled = false;
}

void SanRenJieSanLayer::SetNoAgreePos(int pos) {
    SetVote(pos, VOTE_REFUSE);
    m_bBtnEnabled = false;
    KillTimer(TIMER_COUNTDOWN);
    SetTimer(TIMER_CLOSE, kCloseDelay, 1);
}

void SanRenJieSanLayer::SendVote(int kind) {
    if (!m_pGameView) return;
    m_pGameView->SendDissolveRoomReq(kind);
    m_bBtnEnabled = false;
}

void SanRenJieSanLayer::OnBtnAgree(engine::Ref*) { SendVote(kAgree); }

void SanRenJieSanLayer::OnBtnNoAgree(engine::Ref*) { SendVote(kRefuse); }

void SanRenJieSanLayer::OnTimer(int id) {
    if (id == TIMER_COUNTDOWN) {
        if (--m_iSeconds > 0) return;
        KillTimer(TIMER_COUNTDOWN);
        // An unanswered vote counts as agreement.
        if (m_bBtnEnabled) OnBtnAgree(nullptr);
    } else if (id == TIMER_CLOSE) {
        KillTimer(TIMER_CLOSE);
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
    }
}

std::string SanRenJieSanLayer::describe() const {
    return "requester=" + std::to_string(m_iRequesterPos) + " votes=" + std::to_string(m_iVote[0]) +
           std::to_string(m_iVote[1]) + std::to_string(m_iVote[2]) + " buttons=" + (m_bBtnEnabled ? "1" : "0");
}

}  // namespace ns_ddz_Zuqhimvelo
