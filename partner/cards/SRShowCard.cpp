#include "partner/cards/SRShowCard.h"

#include <algorithm>

#include "engine/Scale9Sprite.h"
#include "partner/rules/SRJudgeCard.h"

namespace ns_yulkts_Zuqhimvelo {

SRShowCard::SRShowCard(float width, float height, int gapX, int gapY, float scale)
    : m_size(width, height), m_iGapX(gapX), m_iGapY(gapY), m_fScale(scale) {}

void SRShowCard::onEnter() {
    SpriteCardManage::onEnter();
    if (m_pFrame) return;
    m_pFrame = engine::Scale9Sprite::createWithSpriteFrameName("kletddz_kuang_tp.png");
    if (!m_pFrame) return;
    m_pFrame->setContentSize(m_size);
    m_pFrame->setAnchorPoint(engine::Vec2(0, 1));
    addChild(m_pFrame, 0);
}

void SRShowCard::ResetAllCardPosition() {
    for (int i = 0; i < GetCardCount(); ++i) {
        const float x = (i % kPerLine) * m_iGapX + 16.0f;
        const float y = -static_cast<float>((i / kPerLine) * m_iGapY) - 30.0f;
        PlaceCard(m_vcCardList[static_cast<std::size_t>(i)], x, y, m_fScale);
    }
}

void SRShowCard::AddCards(const std::vector<int>& cards) {
    std::vector<int> sorted(cards);
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) {
        return static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(a)) <
               static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(b));
    });
    for (int card : sorted) AddCard(card, false, false, false, false, false, true);
}

void SRShowCard::Show(bool show) {
    setVisible(show);
    if (!show) RemoveAllCard();
}

}  // namespace ns_yulkts_Zuqhimvelo
