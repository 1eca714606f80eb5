/*
 * Lays a seat's open cards out in one row around the origin and gives each a shadow while the
 * shaded flag is set.
 */
#include "ddz/cards/ReplayCards.h"

#include "ddz/ui/PT.h"

namespace ns_ddz_Zuqhimvelo {

void ReplayCards::AddCards(int seat, const char* bytes, int count) {
    m_iSeat = seat;
    AddCardBytes(bytes, count, true, false, "ReplayCards");
    if (m_bShaded) {
        for (int i = 0; i < GetCardCount(); ++i) AddCardShadowOrCJSprite(i, true, false);
    }
}

void ReplayCards::onEnter() {
    m_bHaveShadow = true;
    SpriteCardManage::onEnter();
}

void ReplayCards::ResetAllCardPosition() {
    const int n = GetCardCount();
    const float gap = PT::g_iSelfHandCardGap * m_fScale;
    // Truncated toward zero: four cards at a gap of 25 give -37.5, so -37, and x runs -37, -12,
    // 13, 38.
    const int left = static_cast<int>(-((n - 1) * gap) / 2);
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        card->fX = left + i * gap;
        card->fY = 0;
        card->fScale = m_fScale;
        PlaceSprite(card->pCardSprite, card->fX, card->fY, m_fScale);
        PlaceSprite(card->pShadowSprite, card->fX, card->fY, m_fScale);
    }
}

}  // namespace ns_ddz_Zuqhimvelo
