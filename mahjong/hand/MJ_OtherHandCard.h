#pragma once
// MJ_OtherHandCard: another seat's standing tiles, shown as backs, and its melds face up.
// Before the deal (layout state 0) tile i stands on slot i; once dealt the hand is right-
// aligned as the own hand is (MJ_SpriteCardManage::HandSpan). A tile or meld is drawn again
// only when its slot changes; a concealed gang shows four backs until the hand result lets it
// show its tile (MJ_GameView::m_bNeedShowAnGang). Face-up meld tiles equal to the bao tile are
// tinted. A tile whose sprite cannot be made is skipped (logged).
//
// Ownership: the view holds it, one per other screen seat. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_OtherHandCard : public MJ_SpriteCardManage {
public:
    explicit MJ_OtherHandCard(int seat) : MJ_SpriteCardManage(seat) {}

    // Where the background of a standing tile of `slot` stands (kind 0).
    engine::Point GetCardPosition(int slot) const;
    // Background and face of meld index `index` (kind 3).
    engine::Point GetCPGPosition(int index) const;
    engine::Point GetCPGNumPosition(int index) const;
    void ResetAllCardPosition() override;
    // 1 once the hand is dealt (after the deal and on reconnect), laid out again.
    void SetLayoutState(int state);

    int m_iLayoutState = 0;

private:
    // Whether meld `meld` was drawn with its concealed tile shown.
    static bool ShowsAnGang(const CPGSpriteInfo* meld);
};

}  // namespace fourmj_Zuqhimvelo
