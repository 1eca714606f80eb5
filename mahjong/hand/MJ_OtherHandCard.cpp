/*
 * Draws another seat's standing tiles and its melds, replacing only what has moved or must now
 * look different. SetLayoutState switches how the tiles are aligned and lays the row out at once.
 */
#include "mahjong/hand/MJ_OtherHandCard.h"

#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/MJ_GameView.h"

namespace fourmj_Zuqhimvelo {

namespace {
const char* const kWho = "MJ_OtherHandCard::ResetAllCardPosition";
}

engine::Point MJ_OtherHandCard::GetCardPosition(int slot) const {
    return MJSpriteInterface::GetCardBgPosition(slot, m_iSeat, MJ_TILE_STAND);
}

engine::Point MJ_OtherHandCard::GetCPGPosition(int index) const {
    return MJSpriteInterface::GetCardBgPosition(index, m_iSeat, MJ_TILE_CPG);
}

engine::Point MJ_OtherHandCard::GetCPGNumPosition(int index) const {
    return MJSpriteInterface::GetCardNumPosition(index, m_iSeat, MJ_TILE_CPG);
}

void MJ_OtherHandCard::SetLayoutState(int state) {
    m_iLayoutState = state;
    ResetAllCardPosition();
}

// The face of the fourth tile tells whether a concealed gang was drawn open.
bool MJ_OtherHandCard::ShowsAnGang(const CPGSpriteInfo* meld) { return meld->cards[3].pFace != nullptr; }

void MJ_OtherHandCard::ResetAllCardPosition() {
    const int n = GetCount();
    const int span = HandSpan(n);
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCards[static_cast<std::size_t>(i)];
        // State 0 fills from slot 0 while tiles arrive; other states align right, so 4 tiles with
        // a span of 13 take slots 9 to 12.
        const int slot = m_iLayoutState == 0 ? i : span + i - n;
        if (slot == card->iSlot) continue;
        card->iSlot = slot;
        PutSprite(card->pBackground, MJSpriteInterface::CreateCardBg(slot, m_iSeat, MJ_TILE_STAND), kWho);
    }
    const bool showAnGang = MJ_GameView::m_bNeedShowAnGang;
    for (std::size_t k = 0; k < m_vcCPG.size(); ++k) {
        CPGSpriteInfo* meld = m_vcCPG[k];
        const bool concealed = meld->iIsPengType == 1 && meld->peng.iGangType == MJ_CPG_CONCEALED_GANG;
        // A meld in its place is left alone, unless it is a concealed gang still drawn without
        // that face while showing is switched on.
        if (meld->iSlot == static_cast<int>(k) && !(concealed && showAnGang && !ShowsAnGang(meld))) continue;
        DrawMeld(meld, static_cast<int>(k), showAnGang, kWho);
    }
}

}  // namespace fourmj_Zuqhimvelo
