/*
 * Lays out the cards a seat has played, in lines beside the seat or, for position 1, in a centred
 * row. Position 1 normally keeps stored places: ShowCardFly sets starts and steps and update moves
 * and shrinks the cards to their targets, or ShowSelfTableCardLoginAgain puts them there at once.
 * ResetAllCardPosition then only draws them. For other positions, and in result mode, it computes
 * the places itself from the anchor.
 */
#include "ddz/cards/SendCard.h"

#include <algorithm>

#include "ddz/ui/PT.h"
#include "framework/ui/BasePT.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// Must match the factor 0.125 used for the steps in ShowCardFly, or the flight would stop short of
// or beyond its targets.
constexpr int kFlySteps = 8;
constexpr int64_t kFlyStepMs = 14;  // a step needs more than this
constexpr float kLineHeight = 28;

// The value order of the straight display: ace 1, two 2, the rest by widget value.
int StraightDisplayValue(int number) {
    int value = SpriteCardManage::CheckCardValue(number);
    if (value == 14) return 1;
    if (value == 15) return 2;
    return value;
}

bool IsStraightShape(int shape) { return (shape >= 21 && shape <= 29) || (shape >= 35 && shape <= 45); }

}  // namespace

int64_t SendCard::s_iLastFlyTime = 0;

SendCard::SendCard(int position, engine::Point anchor, float scale)
    : m_iPosition(position),
      m_iLineNum(position == 1 ? 33 : 10),
      m_ptAnchor(anchor),
      m_fScale(scale),
      m_iGap(PT::g_iSRSendCardGap) {
    // A position outside 0 to 3 has no entry and keeps the default offset.
    if (position >= 0 && position < 4) m_ptResultOffset = PT::g_ptSRSendCardEndPublic[position];
}

engine::Point SendCard::FlyTarget(int index, int count) const {
    const float w = PT::g_sizeSingleCard.width;
    // Centres the row in the window. With a window of 1000, a gap of 30 and five cards 100 wide
    // after scaling, the row is 220 wide and left is 390; card 2 then lands at 390 + 60 + 50 =
    // 500, the middle.
    const int left = (BasePT::g_iWindowWidth - static_cast<int>(m_iGap * (count - 1) + w * m_fScale)) / 2;
    return engine::Point(left + index * m_iGap + w * 0.5f * m_fScale, m_ptAnchor.y);
}

void SendCard::FollowCards() {
    for (SpriteCard* card : m_vcCardList) {
        PlaceSprite(card->pCardSprite, card->fX, card->fY, card->fScale);
        // Overlays use the picture's current scale, so during the flight they shrink and keep
        // their place on the card.
        const float scale = card->pCardSprite ? card->pCardSprite->getScale() : card->fScale;
        PlaceSprite(card->pCJSprite, card->fX + scale * PT::g_ptCJCardPos.x, card->fY + scale * PT::g_ptCJCardPos.y,
                    scale);
        if (card->bMarked && card->pShadowSprite) {
            PlaceSprite(card->pShadowSprite, card->fX, card->fY, scale);
            card->pShadowSprite->setVisible(true);
        }
        PlaceSprite(card->pLandSprite, card->fX, card->fY, scale);
    }
}

void SendCard::ResetAllCardPosition() {
    // The places of these cards belong to the flight; computing them here would end it at the
    // first step.
    if (m_iPosition == 1 && !m_bResultMode) {
        FollowCards();
        return;
    }
    const int n = GetCardCount();
    const float w = PT::g_sizeSingleCard.width;
    const float s = m_fScale;
    const int g = m_iGap;
    const int perLine = m_iLineNum;
    // Widths are truncated to whole pixels before they are halved or subtracted.
    const int lineWidth = static_cast<int>(g * (std::min(n, perLine) - 1) + w * s);
    const int cardWidth = static_cast<int>(w * s);
    float left = m_ptAnchor.x;
    float firstY = m_ptAnchor.y;
    switch (m_iPosition) {
    case 1:
        left = static_cast<float>((BasePT::g_iWindowWidth - static_cast<int>(g * (n - 1) + w * s)) / 2);
        break;
    case 2:
        // The anchor is the right end of the row, so the cards extend to its left.
        left = m_ptAnchor.x - lineWidth;
        // Lifts the first line by one line height so that the second one lies at the anchor's
        // height.
        if (n > perLine) firstY += kLineHeight;
        break;
    case 3:
        if (m_bResultMode) left = m_ptAnchor.x - lineWidth / 2;
        break;
    default:
        if (n > perLine) firstY += kLineHeight;
        break;
    }
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        // Column and line come from the index: with 10 per line, card 12 is in column 2 of the
        // second line, 28 lower.
        float x = left + (i % perLine) * g + cardWidth * 0.5f;
        float y = firstY - (i / perLine) * kLineHeight;
        if (m_bResultMode) {
            x += m_ptResultOffset.x;
            y += m_ptResultOffset.y;
        }
        card->fX = x;
        card->fY = y;
        card->fScale = s;
        PlaceSprite(card->pCardSprite, x, y, s);
        PlaceCardOverlays(card, x, y, s);
        if (card->bMarked && card->pShadowSprite) {
            PlaceSprite(card->pShadowSprite, x, y, s);
            card->pShadowSprite->setVisible(true);
        }
    }
}

void SendCard::ShowCardFly(const std::vector<engine::Point>& starts) {
    const int n = GetCardCount();
    m_vcFlyTarget.assign(static_cast<std::size_t>(n), engine::Point());
    m_vcFlyStep.assign(static_cast<std::size_t>(n), engine::Point());
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        SpriteCard* card = m_vcCardList[k];
        m_vcFlyTarget[k] = FlyTarget(i, n);
        // A card without a start point begins at its target, so its step is zero and it only
        // shrinks.
        const engine::Point start = k < starts.size() ? starts[k] : m_vcFlyTarget[k];
        m_vcFlyStep[k] = (start - m_vcFlyTarget[k]) * 0.125f;
        card->fX = start.x;
        card->fY = start.y;
        card->fScale = 1.0f;
    }
    // Cards start at full size: for a final scale of 0.6 the step is 0.05, and eight steps lead
    // from 1.0 to 0.6.
    m_fScaleStep = (1.0f - m_fScale) * 0.125f;
    m_iFlyStepCount = 0;
    // Draws the cards at their start points before the first step is due.
    ResetAllCardPosition();
    scheduleUpdate();
}

void SendCard::update(float) {
    const int64_t now = NowMs();
    if (now - s_iLastFlyTime <= kFlyStepMs) return;
    s_iLastFlyTime = now;
    const std::size_t n = std::min(m_vcCardList.size(), m_vcFlyStep.size());
    for (std::size_t i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCardList[i];
        card->fX -= m_vcFlyStep[i].x;
        card->fY -= m_vcFlyStep[i].y;
        card->fScale -= m_fScaleStep;
    }
    if (++m_iFlyStepCount >= kFlySteps) {
        unscheduleUpdate();
        // Writes the exact end values, so rounding in the eight subtractions leaves no offset.
        for (std::size_t i = 0; i < n; ++i) {
            m_vcCardList[i]->fX = m_vcFlyTarget[i].x;
            m_vcCardList[i]->fY = m_vcFlyTarget[i].y;
            m_vcCardList[i]->fScale = m_fScale;
        }
    }
    ResetAllCardPosition();
}

void SendCard::ShowSelfTableCardLoginAgain() {
    if (m_iPosition != 1) return;
    const int n = GetCardCount();
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        const engine::Point target = FlyTarget(i, n);
        card->fX = target.x;
        card->fY = target.y;
        card->fScale = m_fScale;
    }
    ResetAllCardPosition();
}

void SendCard::ShunZiReorderCard(int shapeCode) {
    if (!IsStraightShape(shapeCode)) return;
    int aces = 0, twos = 0, threes = 0;
    for (const SpriteCard* card : m_vcCardList) {
        const int value = CheckCardValue(card->iCardNum);
        aces += value == 14;
        twos += value == 15;
        threes += value == 3;
    }
    // Reordering matters only when a two stands beside an ace or a three. Ace to five is then
    // sorted as 1, 2, 3, 4, 5, while ten to ace has no two and keeps its order with the ace high.
    if (twos < 1 || (aces < 1 && threes < 1)) return;
    SortCardsBy(&StraightDisplayValue);
    ResetAllCardPosition();
}

// The sign goes to the card that is last in the list at the time of the call.
void SendCard::ShowLandOwnerSign() { ShowLandFarmerSign(GetCardCount() - 1, m_iLandFarmerIndex, true); }

}  // namespace ns_ddz_Zuqhimvelo
