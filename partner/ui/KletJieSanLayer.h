#pragma once
// KletJieSanLayer: the dissolution vote of the partner table. A request shows it with the
// asker and the seconds (the asker counts as agreed; both buttons are off when the asker is
// the own position); every second counts down and at 0 a player who has not voted agrees;
// agree sends 2, refuse 3 (SRGameView::SendDissolveRoomReq) and both turn the buttons off; a
// refusal closes the dialog 2 s later. The table view keeps the dialog for its whole life and
// adds it again for every later vote: the panel is built anew each time it enters the stage.
// It is modal (the table's buttons are off while it is on the stage) and takes every touch
// its buttons leave. The view outlives the layer. Engine
// thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace engine {
class LabelTTF;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class KletJieSanLayer : public ZorvGameLayer {
public:
    enum VoteState { VOTE_WAITING = 0, VOTE_AGREED = 1, VOTE_REFUSED = 2 };
    enum { TIMER_COUNTDOWN = 1, TIMER_CLOSE = 2 };
    static constexpr int kPositions = 4;
    static constexpr float kCloseAfterRefusal = 2.0f;

    explicit KletJieSanLayer(SRGameView* view);

    void onEnter() override;
    void onExit() override;
    void SetJSReqPlayer(int position, int seconds);
    void SetAgreePos(int position);
    void SetNoAgreePos(int position);
    void OnBtnAgree(engine::Ref* sender);
    void OnBtnNoAgree(engine::Ref* sender);
    void OnTimer(int id) override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // Shown and on the stage.
    bool IsShown() const;
    bool ButtonsEnabled() const;
    // The countdown's text ("" once it stopped).
    std::string CountdownText() const;
    std::string describe() const override;

    SRGameView* m_pGameView;
    int m_iAsker = -1;
    int m_iSeconds = 0;
    int m_iState[kPositions] = {};

    // --- children while on the stage ---------------------------------------------------------
    engine::Node* m_pPanel = nullptr;
    ZorvButton* m_pBtnAgree = nullptr;   // on the panel
    ZorvButton* m_pBtnRefuse = nullptr;  // on the panel
    engine::LabelTTF* m_pName[kPositions] = {};
    engine::Sprite* m_pStateMark[kPositions] = {};
    engine::LabelTTF* m_pCountdown = nullptr;

private:
    void EnableButtons(bool enable);
    void ShowState(int position, const char* frame);
    void ShowAskLine(int position);
};

}  // namespace ns_yulkts_Zuqhimvelo
