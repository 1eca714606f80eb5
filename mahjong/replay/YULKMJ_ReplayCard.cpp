/*
 * Lays out one seat's replay hand by slot: melds first, then the loose tiles pushed to the high
 * end of the row. Each pass redraws just what moved, by comparing the slot kept in a meld or card
 * with its new one.
 */
#include "mahjong/replay/YULKMJ_ReplayCard.h"

#include "mahjong/hand/MJSpriteInterface.h"

namespace fourmj_Zuqhimvelo {

namespace {
const char* const kWho = "YULKMJ_ReplayCard::ResetAllCardPosition";
}

engine::Point YULKMJ_ReplayCard::GetCardPosition(int slot) const {
    return MJSpriteInterface::GetCardBgPosition(slot, m_iSeat, MJ_TILE_HU);
}

void YULKMJ_ReplayCard::ResetAllCardPosition() {
    // Melds first: the lying row's meld gaps hold for this pass.
    MJSpriteInterface::DoBeforGetCPG(m_iSeat, MJ_TILE_CPG);
    for (std::size_t k = 0; k < m_vcCPG.size(); ++k) {
        CPGSpriteInfo* meld = m_vcCPG[k];
        const bool concealed = meld->iIsPengType == 1 && meld->peng.iGangType == MJ_CPG_CONCEALED_GANG;
        // A concealed gang is redrawn even at its slot, so a changed m_bShowAnGang shows on the
        // next pass.
        if (meld->iSlot == static_cast<int>(k) && !concealed) continue;
        DrawMeld(meld, static_cast<int>(k), m_bShowAnGang, kWho);
    }
    const int n = GetCount();
    const int span = HandSpan(n);
    MJSpriteInterface::DoBeforGetHU(span - n, m_iSeat, MJ_TILE_HU);
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCards[static_cast<std::size_t>(i)];
        // Right-aligned: 10 tiles span 13 and take slots 3..12, 11 tiles span 14 and take 3..13.
        const int slot = span - n + i;
        // The slot alone is not enough: a card without a background still has to be drawn.
        if (card->iSlot == slot && card->pBackground) continue;
        card->iSlot = slot;
        DropSprites(*card);
        if (!PutSprite(card->pBackground, MJSpriteInterface::CreateCardBg(slot, m_iSeat, MJ_TILE_HU), kWho)) continue;
        PutSprite(card->pFace, MJSpriteInterface::CreateCardNum(card->iCard + 1, slot, m_iSeat, MJ_TILE_HU), kWho);
        TintBao(card->pBackground, card->iCard);
        TintBao(card->pFace, card->iCard);
    }
}

}  // namespace fourmj_Zuqhimvelo
