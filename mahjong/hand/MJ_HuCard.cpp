/*
 * Lays out a revealed hand by giving each tile its slot and fresh sprites of the kind MJ_TILE_HU;
 * the position getters use the same kind and seat, so they agree with the drawn row.
 */
#include "mahjong/hand/MJ_HuCard.h"

#include "mahjong/hand/MJSpriteInterface.h"

namespace fourmj_Zuqhimvelo {

namespace {
const char* const kWho = "MJ_HuCard::ResetAllPosition";
const int kDrawnSlot = 13;
}  // namespace

engine::Point MJ_HuCard::GetCardPosition(int slot) const { return MJSpriteInterface::GetCardBgPosition(slot, m_iSeat, MJ_TILE_HU); }

engine::Point MJ_HuCard::GetCardNumPosition(int slot) const {
    return MJSpriteInterface::GetCardNumPosition(slot, m_iSeat, MJ_TILE_HU);
}

engine::Point MJ_HuCard::GetSendingCardPos(int card) const {
    // Searched from the end, so of several equal tiles the last one in the row gives the position.
    for (auto it = m_vcCards.rbegin(); it != m_vcCards.rend(); ++it) {
        if ((*it)->iCard == card) return GetCardPosition((*it)->iSlot);
    }
    return GetCardPosition(kDrawnSlot);
}

void MJ_HuCard::ResetAllPosition() {
    const int n = GetCount();
    const int span = HandSpan(n);
    MJSpriteInterface::DoBeforGetHU(span - n, m_iSeat, MJ_TILE_HU);
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCards[static_cast<std::size_t>(i)];
        // With 11 tiles and a span of 14 the slots run from 3 to 13.
        card->iSlot = span + i - n;
        DropSprites(*card);
        // Without a background the face and the tint are skipped too, and the loop goes on with
        // the next tile.
        if (!PutSprite(card->pBackground, MJSpriteInterface::CreateCardBg(card->iSlot, m_iSeat, MJ_TILE_HU), kWho)) continue;
        PutSprite(card->pFace, MJSpriteInterface::CreateCardNum(card->iCard + 1, card->iSlot, m_iSeat, MJ_TILE_HU), kWho);
        TintBao(card->pBackground, card->iCard);
    }
}

}  // namespace fourmj_Zuqhimvelo
