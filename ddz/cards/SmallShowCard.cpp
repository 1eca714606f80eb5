/*
 * Shows a fixed frame with face-up cards in lines of eleven. Bytes go to the base class, which
 * sorts after each added card and so calls the layout here; the frame is made on entering the
 * scene, and on exit its pointer is cleared.
 */
#include "ddz/cards/SmallShowCard.h"

namespace ns_ddz_Zuqhimvelo {

namespace {
constexpr int kCardsPerLine = 11;
}

SmallShowCard::SmallShowCard(int frameWidth, int frameHeight, int gapX, int gapY, float scale)
    : m_iFrameWidth(frameWidth), m_iFrameHeight(frameHeight), m_iGapX(gapX), m_iGapY(gapY), m_fScale(scale) {}

void SmallShowCard::AddCards(const char* bytes, int count) {
    AddCardBytes(bytes, count, false, true, "SmallShowCard");
}

void SmallShowCard::Show(bool show) { ShowBlock(show); }

void SmallShowCard::onEnter() {
    SpriteCardManage::onEnter();
    const engine::Size size(static_cast<float>(m_iFrameWidth), static_cast<float>(m_iFrameHeight));
    m_pFrameSprite = AddBlockFrame(size, engine::Point());
}

void SmallShowCard::onExit() {
    SpriteCardManage::onExit();
    m_pFrameSprite = nullptr;  // dropped with the other children
}

void SmallShowCard::ResetAllCardPosition() {
    for (int i = 0; i < GetCardCount(); ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        card->fX = static_cast<float>((i % kCardsPerLine) * m_iGapX + 16);
        // Negative because the lines hang below the frame's top-left corner: with gaps 22 and 50,
        // card index 12 lands at x 38, y -80.
        card->fY = static_cast<float>(-(i / kCardsPerLine) * m_iGapY - 30);
        card->fScale = m_fScale;
        PlaceSprite(card->pCardSprite, card->fX, card->fY, m_fScale);
    }
}

}  // namespace ns_ddz_Zuqhimvelo
