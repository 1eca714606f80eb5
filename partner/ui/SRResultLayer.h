#pragma once
// SRResultLayer: the result panel of the partner table. After a hand (from the hand-result
// message) it shows one row per seated seat (head picture, banker-side mark, nickname, ID,
// room owner, finishing rank, multiplier, hand score, running score) with a continue button;
// at the room end the same rows with the big winner (the highest running score, the lowest
// seat on a tie, never below -999), a back button and a share button that hands a picture of
// the screen to the device's share (only when the picture was saved). Holding the peek
// picture hides the panel so the table shows. Seats come from the table view's records; the
// view outlives the panel. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "partner/view/PartnerTableMsg.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class SRResultLayer : public ZorvGameLayer {
public:
    static constexpr int kSeats = 4;
    static constexpr float kRowGap = 105;
    static constexpr int kNoWinnerBelow = -999;

    explicit SRResultLayer(SRGameView* view);

    // The seat of the big winner among the seats that have rows (highest score from seat 3
    // down to 0, an equal score replacing the earlier choice; below -999 never wins), -1 none.
    // `hasRow` and `score` by seat.
    static int BigWinnerSeat(const bool hasRow[kSeats], const int score[kSeats]);

    // A copy of the message (zero-padded to 196 bytes); `roomEnd` not 0 makes the room-end panel.
    void IniResultInfo(const char* message, int length, int roomEnd);
    void onEnter() override;
    void onExit() override;
    void DisplayResult();
    void OnBtnContinue(engine::Ref* sender);
    void OnBtnExit(engine::Ref* sender);
    void OnBtnFenxiang(engine::Ref* sender);
    // Not reached by any button or timer.
    void OnBtnShowAllResult(engine::Ref* sender);
    void OnBtnSeeLeft(engine::Ref* sender);
    void OnResultTimer(float dt);
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool IsRoomEnd() const { return m_bRoomEnd; }
    // The seat marked as the big winner, -1 none.
    int WinnerSeat() const { return m_iWinnerSeat; }
    // "result hand|room-end rows=<seats with a row> winner=<seat>"
    std::string describe() const override;

    SRGameView* m_pGameView;
    char m_szResult[kPartnerResultSize] = {};
    bool m_bRoomEnd = false;
    bool m_bPeekPressed = false;
    int m_iWinnerSeat = -1;
    int m_iRows = 0;
    int m_iCountdown = 0;  // OnResultTimer's seconds
    engine::Sprite* m_pPanel = nullptr;           // child while on the stage
    ZorvButton* m_pBtnContinue = nullptr;         // children of the panel
    ZorvButton* m_pBtnExit = nullptr;
    ZorvButton* m_pBtnShare = nullptr;
    engine::Sprite* m_pPeek = nullptr;

private:
    void EndPeek();
};

}  // namespace ns_yulkts_Zuqhimvelo
