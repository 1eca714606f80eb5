#pragma once
// MJ_SendCard: a seat's discards, laid in lines along its near and far discard rows (tile kind
// 5; lines beyond the second stack on the first two). A row keeps at most 19 discards: a 20th
// drops the oldest. A discard claimed by another seat leaves the row only when it is the
// row's last tile. A tile whose sprite cannot be made is skipped (logged).
//
// Ownership: the view holds it, one per screen seat. Engine thread only.
#include "framework/ui/ZorvTouchElement.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_SendCard : public MJ_SpriteCardManage, public ZorvTouchElement {
public:
    static constexpr int kMaxDiscards = 19;

    MJ_SendCard(int seat, DREBMJ_GameView* view) : MJ_SpriteCardManage(seat), m_pGameView(view) {}

    engine::Point GetCardPosition(int index) const;
    engine::Point GetCardNumPosition(int index) const;
    // The next free discard place (index = the current count).
    engine::Point GetSendingPos() const;
    // Where the last-discard marker points: the last discard plus (-12 or, in the 2D view
    // over a drawn tile, 0; 52 left, 64 self, 52 right, 56 top).
    engine::Point GetArrowPosition() const;
    // Removes the last discard when it is that tile.
    void RemoveLastCard(int card);
    void ResetAllCardPosition() override;

    DREBMJ_GameView* m_pGameView;  // not owned
};

}  // namespace fourmj_Zuqhimvelo
