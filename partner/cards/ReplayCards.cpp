/*
 * Lays a hand out in a centred, scaled row and fills it from a list of card numbers.
 */
#include "partner/cards/ReplayCards.h"

#include "partner/ui/PT.h"

namespace ns_yulkts_Zuqhimvelo {

ReplayCards::ReplayCards(float scale) : m_fScale(scale) {}

void ReplayCards::ResetAllCardPosition() {
    const int n = GetCardCount();
    const float gap = PT::g_iSelfHandCardGap * m_fScale;
    const float w = PT::g_sizeSingleCard.width * m_fScale;
    // Left edge of the row; cards are placed by their centres. With 3 cards, gap 40, width 100 and
    // centre 500, left is 410 and the centres are 460, 500 and 540.
    const float left = m_ptRow.x - ((n - 1) * gap + w) / 2;
    for (int i = 0; i < n; ++i) {
        PlaceCard(m_vcCardList[static_cast<std::size_t>(i)], left + i * gap + w / 2, m_ptRow.y, m_fScale);
    }
}

void ReplayCards::AddCards(int position, const std::vector<int>& cards, bool shadow) {
    m_iPosition = position;
    for (int card : cards) AddCard(card, false, true, true);
    if (!shadow) return;
    for (int i = 0; i < GetCardCount(); ++i) AddCardShadowOrCJSprite(i, true, false);
}

}  // namespace ns_yulkts_Zuqhimvelo
