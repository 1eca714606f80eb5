/*
 * Places a block's cards line by line from a stored origin and frames them. InitPos must run
 * before the layer enters the stage, as onEnter places the frame from the origin set there.
 */
#include "ddz/cards/SRShowCard.h"

#include "ddz/ui/PT.h"

namespace ns_ddz_Zuqhimvelo {

namespace {
constexpr int kCardsPerLine = 11;
}

void SRShowCard::InitPos(int seat, engine::Point origin, float scale) {
    m_iSeat = seat;
    m_ptOrigin = origin;
    m_fScale = scale;
}

void SRShowCard::AddCards(const char* bytes, int count) { AddCardBytes(bytes, count, false, true, "SRShowCard"); }

void SRShowCard::Show(bool show) { ShowBlock(show); }

void SRShowCard::onEnter() {
    SpriteCardManage::onEnter();
    m_pFrameSprite = AddBlockFrame(engine::Size(238, 142), m_ptOrigin + engine::Point(-18, 26));
}

void SRShowCard::onExit() {
    SpriteCardManage::onExit();
    m_pFrameSprite = nullptr;  // dropped with the other children
}

void SRShowCard::ResetAllCardPosition() {
    for (int i = 0; i < GetCardCount(); ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        // Cards 13 and 14 keep full size whatever the block's scale.
        const bool joker = card->iCardNum == 13 || card->iCardNum == 14;
        card->fX = m_ptOrigin.x + (i % kCardsPerLine) * PT::g_iShowCardGapX;
        card->fY = m_ptOrigin.y - (i / kCardsPerLine) * PT::g_iShowCardGapY;
        card->fScale = joker ? 1.0f : m_fScale;
        PlaceSprite(card->pCardSprite, card->fX, card->fY, card->fScale);
    }
}

}  // namespace ns_ddz_Zuqhimvelo
