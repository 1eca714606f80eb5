#pragma once
// MJ_HuCard: a seat's hand laid down face up when the hand ends (the winning row), right-
// aligned as a standing hand (MJ_SpriteCardManage::HandSpan) so the winning tile of a 3k + 2
// hand stands apart on slot 13. Every layout gives every tile new sprites (tile kind 2); the
// bao tile's background is tinted. A tile whose sprite cannot be made is skipped (logged).
//
// Ownership: the view holds it, one per screen seat. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_HuCard : public MJ_SpriteCardManage {
public:
    explicit MJ_HuCard(int seat) : MJ_SpriteCardManage(seat) {}

    engine::Point GetCardPosition(int slot) const;
    engine::Point GetCardNumPosition(int slot) const;
    // The background position of the last tile with that index, or of slot 13 without one.
    engine::Point GetSendingCardPos(int card) const;
    void ResetAllPosition();
    void ResetAllCardPosition() override { ResetAllPosition(); }
};

}  // namespace fourmj_Zuqhimvelo
