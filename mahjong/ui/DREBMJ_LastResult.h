#pragma once
// DREBMJ_LastResult: the room totals board shown when the room ends (0xA033): one panel per
// seated player (head picture, id, nickname, four rows of figures and the total), the room
// owner's mark, the big-winner decoration on every player whose running score is the best
// and not 0, the gunner mark on the players with the largest positive value of the third
// row (only when the best running score is not 0), the free-room mark, the club-room text and
// the end time, a share button (a screenshot to the share window) and a back button that
// returns to the lobby. Panels are 268 apart with four players, 300 with three and 320 with
// two (scaled 0.9 on a 960-wide window). While it is on the stage the own hand takes no
// touches.
//
// One instance per process at a time (ShareDREBMJ_LastResult; cleared when it leaves the
// stage). Ownership: the view adds it at the room end. Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

class AsciiImageLabel;
class ZorvButton;

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class DREBMJ_LastResult : public ZorvGameLayer {
public:
    static constexpr int kSeats = 4;
    static constexpr int kRows = 4;
    static constexpr int kShareKind = 3;

    ~DREBMJ_LastResult() override;

    void onEnter() override;
    void onExit() override;
    // The figures of the room end message by seat: totals (+20), the four rows (+36, +68,
    // +52 the gunner counts, +564), the owner's seat, the free flag, the room value and the
    // end time.
    void SetData(const int* totals, const int* column1, const int* column2, const int* gunner, const int* column4, int ownerSeat,
                 char freeFlag, int roomValue, int endTime);
    void onBtnShare(engine::Ref* sender);
    void onBtnBack(engine::Ref* sender);

    // The panel centre's x offset from the window centre of a screen position with `players`
    // players (0 when the position has no panel).
    static float PanelOffset(int position, int players);
    // Per seat: the figures shown ("total|r0|r1|r2|r3"), the big-winner and gunner marks.
    std::string SeatText(int seat) const;
    bool IsBigWinner(int seat) const { return seat >= 0 && seat < kSeats && m_bBigWinner[seat]; }
    bool IsGunner(int seat) const { return seat >= 0 && seat < kSeats && m_bGunner[seat]; }
    bool IsOwner(int seat) const { return seat >= 0 && seat < kSeats && m_bOwner[seat]; }
    ZorvButton* BackButton() const { return m_pBtnBack; }
    std::string describe() const override;

    int m_iBestScore = 0;
    engine::Node* m_pPanel[kSeats] = {};  // children while on the stage, by seat
    AsciiImageLabel* m_pRowLabel[kSeats][kRows] = {};
    AsciiImageLabel* m_pTotalLabel[kSeats] = {};
    engine::Sprite* m_pOwnerMark[kSeats] = {};
    engine::Sprite* m_pGunnerMark[kSeats] = {};
    std::string m_strSeat[kSeats];
    bool m_bBigWinner[kSeats] = {};
    bool m_bGunner[kSeats] = {};
    bool m_bOwner[kSeats] = {};

private:
    void BuildPanel(int seat, int position, int players, float scale);
    void AddBigWinner(engine::Node* panel);
    ZorvButton* m_pBtnShare = nullptr;
    ZorvButton* m_pBtnBack = nullptr;
};

// The board (created when there is none, autoreleased; the view adds it).
DREBMJ_LastResult* ShareDREBMJ_LastResult();
// The board, or null.
DREBMJ_LastResult* GetLastResult();

}  // namespace fourmj_Zuqhimvelo
