/*
 * Lays a seat's concealed tiles out as a right-aligned row of backs, making a new sprite only for
 * a tile whose slot has changed.
 */
#include "mahjong/hand/MJ_ListenCard.h"

#include "mahjong/hand/MJSpriteInterface.h"

namespace fourmj_Zuqhimvelo {

engine::Point MJ_ListenCard::GetCardPosition(int slot) const {
    return MJSpriteInterface::GetCardBgPosition(slot, m_iSeat, MJ_TILE_LIE_BACK);
}

void MJ_ListenCard::ResetAllCardPosition() {
    const int n = GetCount();
    const bool full = n == 2 || n == 5 || n == 8 || n == 11 || n == 14;
    if (full && m_iSeat == 1) return;
    const int span = full ? 14 : 13;
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCards[static_cast<std::size_t>(i)];
        // Ten tiles end at slot 12 and start at 13 - 10 = 3; eleven also start at 3 but end at 13.
        const int slot = span + i - n;
        if (slot == card->iSlot) continue;
        card->iSlot = slot;
        PutSprite(card->pBackground, MJSpriteInterface::CreateCardBg(slot, m_iSeat, MJ_TILE_LIE_BACK), "MJ_ListenCard::ResetAllCardPosition");
    }
}

}  // namespace fourmj_Zuqhimvelo
