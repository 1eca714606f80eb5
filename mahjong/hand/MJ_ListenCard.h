#pragma once
// MJ_ListenCard: a seat's hand laid down as backs (the waiting row): slots right-aligned on 14
// for 2, 5, 8, 11 or 14 tiles and on 13 otherwise (tile kind 1); a tile is drawn again only
// when its slot changes. The own seat's row is not laid out while it holds 2, 5, 8, 11 or 14
// tiles. A tile whose sprite cannot be made is skipped (logged).
//
// Ownership: the view holds it, one per screen seat. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_ListenCard : public MJ_SpriteCardManage {
public:
    explicit MJ_ListenCard(int seat) : MJ_SpriteCardManage(seat) {}

    engine::Point GetCardPosition(int slot) const;
    void ResetAllCardPosition() override;
};

}  // namespace fourmj_Zuqhimvelo
