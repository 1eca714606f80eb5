#pragma once
// YULKMJ_ReplaySend: one screen position's discard row in the replay: the table's discard row
// (MJ_SendCard: kind-5 slots 0, 1, 2 ..., at most 19 tiles, the next free slot, the arrow's
// point, the claimed last tile) without a table view behind it.
//
// Ownership: the replay player holds it, one per screen position. Engine thread only.
#include "mahjong/hand/MJ_SendCard.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_ReplaySend : public MJ_SendCard {
public:
    explicit YULKMJ_ReplaySend(int position) : MJ_SendCard(position, nullptr) {}
};

}  // namespace fourmj_Zuqhimvelo
