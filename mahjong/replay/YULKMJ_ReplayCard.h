#pragma once
// YULKMJ_ReplayCard: one screen position's hand in the replay, face up: its melds first, four
// slots each (slot = meld number x 4 + tile; chi and peng three face-up meld tiles, a gang
// its fourth tile face up on top, a concealed gang three backs with its tile face up on top),
// then the loose tiles, laid face up (tile kind 2) on the last slots of a 14-slot hand when it
// holds 2, 5, 8, 11 or 14 tiles, of a 13-slot hand otherwise. A meld or tile already laid at
// its slot is not drawn again. Tiles equal to the bao tile are tinted.
//
// Ownership: the replay player holds it, one per screen position. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_ReplayCard : public MJ_SpriteCardManage {
public:
    explicit YULKMJ_ReplayCard(int position) : MJ_SpriteCardManage(position) {}

    // The kind-2 point of a hand slot (slot 13: where a drawn tile stands).
    engine::Point GetCardPosition(int slot) const;
    void ResetAllCardPosition() override;

    // Concealed gangs show their tile on top.
    bool m_bShowAnGang = true;
};

}  // namespace fourmj_Zuqhimvelo
