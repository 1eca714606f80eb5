#pragma once
// KletJieSanLayer: the dissolution vote of the partner table, in its least form: the agree
// and refuse buttons with the countdown and the votes of the four positions. A request shows
// it with the asker and the seconds (both buttons off when the asker is the own position);
// every second counts down and at 0 a player who has not voted agrees; agree sends 2, refuse
// 3 (SRGameView::SendDissolveRoomReq) and both turn the buttons off; a refusal closes it 2 s
// later. The panel pictures, names and state pictures come with the dialog's own work. The
// view outlives the layer. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class KletJieSanLayer : public ZorvGameLayer {
public:
    enum VoteState { VOTE_WAITING = 0, VOTE_AGREED = 1, VOTE_REFUSED = 2 };
    enum { TIMER_COUNTDOWN = 1, TIMER_CLOSE = 2 };

    explicit KletJieSanLayer(SRGameView* view);

    void onEnter() override;
    void SetJSReqPlayer(int position, int seconds);
    void SetAgreePos(int position);
    void SetNoAgreePos(int position);
    void OnBtnAgree(engine::Ref* sender);
    void OnBtnNoAgree(engine::Ref* sender);
    void OnTimer(int id) override;

    // Shown and on the stage.
    bool IsShown() const;
    bool ButtonsEnabled() const;
    std::string describe() const override;

    SRGameView* m_pGameView;
    ZorvButton* m_pBtnAgree = nullptr;   // children
    ZorvButton* m_pBtnRefuse = nullptr;
    int m_iAsker = -1;
    int m_iSeconds = 0;
    int m_iState[4] = {};

private:
    void EnableButtons(bool enable);
};

}  // namespace ns_yulkts_Zuqhimvelo
