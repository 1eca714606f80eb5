#pragma once
// The dissolution vote dialog: who asked, the three seat positions with a pending, agreed or
// refused mark each, the countdown and the agree and refuse buttons. The own vote goes out
// through the view (0xA031 with 2 or 3), and only while the buttons are enabled: the own
// request, the own vote and any refusal disable them, so nothing can be sent twice or after
// the vote is decided (also not by the view's refusal on a hand result). An unanswered vote
// agrees when the countdown ends; a refusal closes the dialog 2 s later. Modal: the other
// touch elements are off and the table below takes no touch while it is on the stage. The
// view adds it at z 300 for each vote; it is rebuilt each time it enters. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class ZorvButton;
class ZorvLableText;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class SanRenJieSanLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum VoteState { VOTE_PENDING, VOTE_AGREE, VOTE_REFUSE };
    enum { TIMER_COUNTDOWN = 1, TIMER_CLOSE = 2 };
    static constexpr int kSlots = 3;
    static constexpr float kCloseDelay = 2.0f;

    // The view is not retained (null: the buttons send nothing).
    explicit SanRenJieSanLayer(ISanRenTableView* view);

    // Builds the dialog: every vote pending, the buttons enabled, hidden until SetJSReqPlayer.
    void onEnter() override;
    void onExit() override;
    // The request of the seat at `requesterPos` with `seconds` to vote: the countdown starts,
    // the requester agrees, the dialog shows (the own request leaves no vote to give).
    void SetJSReqPlayer(int requesterPos, int seconds);
    void SetAgreePos(int pos);
    // A refusal ends the vote: buttons off, no countdown, closed 2 s later.
    void SetNoAgreePos(int pos);
    // The own vote while the buttons are enabled; both buttons go off.
    void OnBtnAgree(engine::Ref* sender);
    void OnBtnNoAgree(engine::Ref* sender);
    void OnTimer(int id) override;
    // Takes every touch that reaches it (the buttons come first).
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    std::string describe() const override;

    ISanRenTableView* m_pGameView;
    int m_iVote[kSlots] = {};
    int m_iRequesterPos = -1;
    int m_iSeconds = 0;
    bool m_bBtnEnabled = true;
    // Children while on the stage.
    engine::Node* m_pPanel = nullptr;
    engine::Sprite* m_pState[kSlots] = {};
    ZorvButton* m_pBtnAgree = nullptr;
    ZorvButton* m_pBtnNoAgree = nullptr;
    ZorvLableText* m_pCountDown = nullptr;

private:
    void SendVote(int kind);
    void SetVote(int pos, VoteState vote);
    void EnableButtons(bool enabled);
    void ShowCountDown();
};

}  // namespace ns_ddz_Zuqhimvelo
