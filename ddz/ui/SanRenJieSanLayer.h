#pragma once
// The dissolution vote dialog, in its least form: who asked, each seat position's vote
// (pending, agreed, refused), the countdown with its automatic agreement, the vote buttons'
// enabled state, and the close 2 s after a refusal. Its pictures and labels come with the
// dialog's own work. The view adds it at z 300 for each vote. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class SanRenJieSanLayer : public ZorvGameLayer {
public:
    enum VoteState { VOTE_PENDING, VOTE_AGREE, VOTE_REFUSE };
    enum { TIMER_COUNTDOWN = 1, TIMER_CLOSE = 2 };
    static constexpr float kCloseDelay = 2.0f;

    // The view is not retained (null: the buttons send nothing).
    explicit SanRenJieSanLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // Every vote pending, the buttons enabled, hidden until SetJSReqPlayer.
    void onEnter() override;
    // The request of the seat at `requesterPos` with `seconds` to vote: the countdown starts,
    // the requester agrees, the dialog shows (the own request leaves no vote to give).
    void SetJSReqPlayer(int requesterPos, int seconds);
    void SetAgreePos(int pos);
    // A refusal ends the vote: buttons off, no countdown, closed 2 s later.
    void SetNoAgreePos(int pos);
    // The own vote (0xA031 with 2 / 3 through the view); both buttons go off.
    void OnBtnAgree(engine::Ref* sender);
    void OnBtnNoAgree(engine::Ref* sender);
    void OnTimer(int id) override;

    std::string describe() const override;

    ISanRenTableView* m_pGameView;
    int m_iVote[3] = {};
    int m_iRequesterPos = -1;
    int m_iSeconds = 0;
    bool m_bBtnEnabled = true;

private:
    void SendVote(int kind);
    void SetVote(int pos, VoteState vote);
};

}  // namespace ns_ddz_Zuqhimvelo
