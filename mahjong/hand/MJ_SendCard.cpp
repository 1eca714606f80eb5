/*
 * Keeps a discard row's sprites matched to its tile list, where a tile's index is its place.
 * ResetAllCardPosition trims the row and redraws tiles whose index changed; the position getters
 * ask the sprite factory for the same places, so flights and the marker agree with the row.
 */
#include "mahjong/hand/MJ_SendCard.h"

#include "mahjong/hand/MJSpriteInterface.h"

namespace fourmj_Zuqhimvelo {

namespace {
const float kArrowAbove[4] = {52, 64, 52, 56};
const float kArrowLeft = -12;
}  // namespace

engine::Point MJ_SendCard::GetCardPosition(int index) const {
    return MJSpriteInterface::GetCardBgPosition(index, m_iSeat, MJ_TILE_SEND);
}

engine::Point MJ_SendCard::GetCardNumPosition(int index) const {
    return MJSpriteInterface::GetCardNumPosition(index, m_iSeat, MJ_TILE_SEND);
}

engine::Point MJ_SendCard::GetSendingPos() const { return GetCardPosition(GetCount()); }

engine::Point MJ_SendCard::GetArrowPosition() const {
    const int n = GetCount();
    const bool drawn = n > 0 && m_vcCards.back()->pBackground;
    // For the self seat with the last tile at (300, 100) the marker is at (300, 164) in the 2D
    // view over a drawn tile, otherwise at (288, 164).
    const float x = MJSpriteInterface::GetViewModel() == 1 && drawn ? 0 : kArrowLeft;
    const float y = m_iSeat >= 0 && m_iSeat < 4 ? kArrowAbove[m_iSeat] : 0;
    const engine::Point last = GetCardPosition(n - 1);
    return engine::Point(last.x + x, last.y + y);
}

void MJ_SendCard::RemoveLastCard(int card) {
    if (!m_vcCards.empty() && m_vcCards.back()->iCard == card) RemoveCard(m_vcCards.back(), false);
}

void MJ_SendCard::ResetAllCardPosition() {
    // The row owns its tiles, so the oldest is deleted here. Every later tile then moves down one
    // index and is redrawn below.
    while (GetCount() > kMaxDiscards) {
        SpriteCard* oldest = m_vcCards.front();
        DropSprites(*oldest);
        m_vcCards.erase(m_vcCards.begin());
        delete oldest;
    }
    for (std::size_t i = 0; i < m_vcCards.size(); ++i) {
        SpriteCard* card = m_vcCards[i];
        const int index = static_cast<int>(i);
        // The index is stored before the sprites are made, so a skipped tile is tried again only
        // when its index changes.
        if (card->iSlot == index) continue;
        card->iSlot = index;
        DropSprites(*card);
        const char* who = "MJ_SendCard::ResetAllCardPosition";
        if (!PutSprite(card->pBackground, MJSpriteInterface::CreateCardBg(index, m_iSeat, MJ_TILE_SEND), who)) continue;
        PutSprite(card->pFace, MJSpriteInterface::CreateCardNum(card->iCard + 1, index, m_iSeat, MJ_TILE_SEND), who);
        TintBao(card->pBackground, card->iCard);
    }
}

}  // namespace fourmj_Zuqhimvelo
