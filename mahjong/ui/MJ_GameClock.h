#pragma once
// MJ_GameClock: the two-digit turn clock in the middle of the mahjong table. It runs for one
// seat (a screen position, or 5 for the table's centre direction) and counts down one second
// a tick: from 5 s down the digits show, for the own seat (1) and the centre (5) a tick sound
// plays from 3 s down and the time-out sound when the count runs out while the digits show;
// at 4 s left on the own seat the view's discard tip appears (DREBMJ_GameView::ShowSendTips).
// The digits are an image-character label of "yulkmj_zm_djs.png" ("0123456789", spacing -8)
// at (640, 418) on the 3D table, (640, 374) on the 2D one.
//
// Ownership: the view holds it for the table's life and outlives it. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class AsciiImageLabel;
class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_GameClock : public ZorvGameLayer {
public:
    static constexpr int kCentreSeat = 5;

    explicit MJ_GameClock(DREBMJ_GameView* view = nullptr) : m_pGameView(view) {}

    // Nothing changes while the clock already runs for `seat` and `force` is false; else the
    // seconds and the seat are kept, shown as "%02d", and a one-second tick starts again.
    void SetClock(int seconds, int seat, bool force);
    // Hides the discard tip and forgets the seat (the count goes on).
    void ResetClock();
    // Stops the tick: no seat, 0 seconds, "00".
    void ClearClock();
    // Moves the digits to the current view model's place.
    void SwitchViewModel();
    void OnTick(float dt);

    void onEnter() override;
    void onExit() override;
    // "seat=S seconds=N" for scene dumps.
    std::string describe() const override { return "seat=" + std::to_string(m_iSeat) + " seconds=" + std::to_string(m_iSeconds); }

    DREBMJ_GameView* m_pGameView;  // not owned; may be null
    AsciiImageLabel* m_pNumLabel = nullptr;  // child while on the stage
    int m_iSeconds = 0;
    int m_iSeat = -1;

private:
    void ShowSeconds();
};

}  // namespace fourmj_Zuqhimvelo
