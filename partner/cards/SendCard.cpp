#include "partner/cards/SendCard.h"

#include <algorithm>

#include "framework/ui/BasePT.h"
#include "partner/ui/PT.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int64_t kFlyStepMs = 15;
constexpr int kOwnLine = 33;
constexpr int kOtherLine = 10;
constexpr int kExtraGap = 10;

}  // namespace

SendCard::SendCard(int position, engine::Point point, float scale)
    : m_iPosition(position),
      m_iLineNum(position == 1 ? kOwnLine : kOtherLine),
      m_ptRow(point),
      m_fScale(scale),
      m_iGap(PT::g_iSRSendCardGap) {}

void SendCard::ChangeCardGap() {
    const int n = GetCardCount();
    const int base = PT::g_iSendCardGap;
    if (n > m_iLineNum || n < 2) {
        m_iGap = base;
        return;
    }
    m_iGap = std::max(base, std::min(base + kExtraGap, base * (m_iLineNum - 1) / (n - 1)));
}

engine::Point SendCard::CentredPlace(int index, int count) const {
    const float w = PT::g_sizeSingleCard.width * m_fScale;
    const float left = (BasePT::g_iWindowWidth - ((count - 1) * m_iGap + w)) / 2;
    return engine::Point(left + index * m_iGap + w / 2, m_ptRow.y);
}

void SendCard::ResetAllCardPosition() {
    ChangeCardGap();
    if (m_bFlying) {
        for (SpriteCard* card : m_vcCardList) PlaceCard(card, card->fX, card->fY, card->fScale);
        return;
    }
    const int n = GetCardCount();
    const float w = PT::g_sizeSingleCard.width * m_fScale;
    const int perLine = m_iLineNum;
    const float lineWidth = (std::min(n, perLine) - 1) * m_iGap + w;
    const int lines = (n + perLine - 1) / perLine;
    float left = m_ptRow.x;
    float top = m_ptRow.y;
    if (m_iPosition == 1) {
        left = (BasePT::g_iWindowWidth - lineWidth) / 2;
    } else if (m_iPosition == 2) {
        left = m_ptRow.x - lineWidth;
    }
    if ((m_iPosition == 0 || m_iPosition == 2) && lines >= 2) top += lines == 2 ? kLineHeight : 2 * kLineHeight;
    engine::Point offset;
    if (m_bShowRest && m_iPosition >= 0 && m_iPosition < 4) offset = PT::g_ptSRSendCardEndPublic[m_iPosition];
    for (int i = 0; i < n; ++i) {
        const float x = left + (i % perLine) * m_iGap + w / 2 + offset.x;
        const float y = top - (i / perLine) * kLineHeight + offset.y;
        PlaceCard(m_vcCardList[static_cast<std::size_t>(i)], x, y, m_fScale);
    }
}

void SendCard::SetShowRest(bool rest) {
    m_bShowRest = rest;
    ResetAllCardPosition();
}

void SendCard::ShowSelfTableCardLoginAgain() {
    if (m_iPosition != 1) return;
    m_bFlying = false;
    unscheduleUpdate();
    ChangeCardGap();
    const int n = GetCardCount();
    for (int i = 0; i < n; ++i) {
        const engine::Point at = CentredPlace(i, n);
        PlaceCard(m_vcCardList[static_cast<std::size_t>(i)], at.x, at.y, m_fScale);
    }
}

void SendCard::ShowCardFly(const std::vector<engine::Point>& starts) {
    ChangeCardGap();
    const int n = GetCardCount();
    m_vcFlyTarget.assign(static_cast<std::size_t>(n), engine::Point());
    m_vcFlyStep.assign(static_cast<std::size_t>(n), engine::Point());
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        m_vcFlyTarget[k] = CentredPlace(i, n);
        const engine::Point start = k < starts.size() ? starts[k] : m_vcFlyTarget[k];
        m_vcFlyStep[k] = (m_vcFlyTarget[k] - start) * (1.0f / kFlySteps);
        PlaceCard(m_vcCardList[k], start.x, start.y, 1.0f);
    }
    m_fScaleStep = (m_fScale - 1.0f) / kFlySteps;
    m_iFlyStep = 0;
    m_iLastFlyMs = NowMs();
    m_bFlying = true;
    scheduleUpdate();
}

void SendCard::update(float) {
    const int64_t now = NowMs();
    if (now - m_iLastFlyMs < kFlyStepMs) return;
    m_iLastFlyMs = now;
    const std::size_t n = std::min(m_vcCardList.size(), m_vcFlyStep.size());
    if (++m_iFlyStep < kFlySteps) {
        for (std::size_t i = 0; i < n; ++i) {
            SpriteCard* card = m_vcCardList[i];
            PlaceCard(card, card->fX + m_vcFlyStep[i].x, card->fY + m_vcFlyStep[i].y, card->fScale + m_fScaleStep);
        }
        return;
    }
    unscheduleUpdate();
    m_bFlying = false;
    for (std::size_t i = 0; i < n; ++i) PlaceCard(m_vcCardList[i], m_vcFlyTarget[i].x, m_vcFlyTarget[i].y, m_fScale);
}

void SendCard::ShowLandOwnerSign() { ShowLandFarmerSign(GetCardCount() - 1, m_iLandFarmerIndex, true); }

}  // namespace ns_yulkts_Zuqhimvelo
