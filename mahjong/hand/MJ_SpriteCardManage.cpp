/*
 * Holds one group's loose tiles and melds as heap records in two lists and turns each edit into a
 * list change followed by a new layout. Adding and removing go through AfterChange, which sorts
 * first or lays out directly; both ways end in the virtual ResetAllCardPosition, where a subclass
 * places the sprites. A record's sprites are taken off the stage before the record is deleted,
 * because the layer keeps its own reference to each child. The bao tile index is static, so
 * sorting and tinting in all groups follow the same value.
 */
#include "mahjong/hand/MJ_SpriteCardManage.h"

#include <algorithm>

#include "engine/Log.h"
#include "mahjong/hand/MJSpriteInterface.h"

namespace fourmj_Zuqhimvelo {

int MJ_SpriteCardManage::m_iBaoCardNum = -1;

MJ_SpriteCardManage::MJ_SpriteCardManage(int seat) : m_iSeat(seat) {}

MJ_SpriteCardManage::~MJ_SpriteCardManage() {
    for (SpriteCard* card : m_vcCards) delete card;
    for (CPGSpriteInfo* meld : m_vcCPG) delete meld;
}

// The slot's reference keeps the sprite alive while it is taken from its parent. The parent test
// covers a sprite that was already detached.
void MJ_SpriteCardManage::DropSprite(engine::RefPtr<engine::Sprite>& slot) {
    if (!slot) return;
    if (slot->getParent()) slot->removeFromParentAndCleanup(true);
    slot = nullptr;
}

void MJ_SpriteCardManage::DropSprites(SpriteCard& card) {
    DropSprite(card.pFace);
    DropSprite(card.pBackground);
}

void MJ_SpriteCardManage::DropMeldSprites(CPGSpriteInfo& meld) {
    for (SpriteCard& card : meld.cards) DropSprites(card);
}

// The old sprite goes even when the new one is missing, so a false result leaves the slot empty.
bool MJ_SpriteCardManage::PutSprite(engine::RefPtr<engine::Sprite>& slot, engine::RefPtr<engine::Sprite> sprite,
                                    const char* who) {
    DropSprite(slot);
    if (!sprite) {
        engine::log("%s:seat[%d] a tile sprite could not be made, tile skipped", who, m_iSeat);
        return false;
    }
    addChild(sprite, sprite->getZOrder());
    slot = std::move(sprite);
    return true;
}

// White is set explicitly so that a sprite tinted for an earlier bao tile loses its tint.
void MJ_SpriteCardManage::TintBao(engine::Sprite* sprite, int card) {
    if (!sprite) return;
    if (card == m_iBaoCardNum) sprite->setColor(engine::Color3B(255, 203, 203));
    else sprite->setColor(engine::Color3B(255, 255, 255));
}

void MJ_SpriteCardManage::AfterChange(bool reorder) {
    if (reorder) ReorderCard();
    else ResetAllCardPosition();
}

void MJ_SpriteCardManage::SwitchViewModel(int model) {
    (void)model;
    for (SpriteCard* card : m_vcCards) {
        card->iSlot = -1;
        DropSprites(*card);
    }
    for (CPGSpriteInfo* meld : m_vcCPG) {
        meld->iSlot = -1;
        DropMeldSprites(*meld);
    }
    ResetAllCardPosition();
}

// The returned pointer survives sorting, which swaps only pointers, and ends with the record's
// removal.
SpriteCard* MJ_SpriteCardManage::AddCard(int card, bool mark, bool reorder) {
    auto* record = new SpriteCard;
    record->iCard = card;
    record->bMark = mark;
    m_vcCards.push_back(record);
    AfterChange(reorder);
    return record;
}

// A peng of tile 5 followed by a gang of tile 5 reuses the same record, so the meld keeps its
// place in the row. Slot -1 makes the subclass draw it afresh with the fourth tile.
void MJ_SpriteCardManage::AddPengCard(const PengType& peng, bool reorder) {
    CPGSpriteInfo* meld = nullptr;
    for (CPGSpriteInfo* old : m_vcCPG) {
        if (old->iIsPengType == 1 && old->peng.iCard == peng.iCard) {
            meld = old;
            DropMeldSprites(*meld);
            break;
        }
    }
    if (!meld) {
        meld = new CPGSpriteInfo;
        m_vcCPG.push_back(meld);
    }
    meld->iSlot = -1;
    meld->iIsPengType = 1;
    meld->peng = peng;
    AfterChange(reorder);
}

void MJ_SpriteCardManage::AddChiCard(const ChiType& chi, bool reorder) {
    auto* meld = new CPGSpriteInfo;
    meld->iIsPengType = 0;
    meld->chi = chi;
    m_vcCPG.push_back(meld);
    AfterChange(reorder);
}

void MJ_SpriteCardManage::RemoveCard(SpriteCard* card, bool reorder) {
    auto it = std::find(m_vcCards.begin(), m_vcCards.end(), card);
    if (it == m_vcCards.end()) return;
    DropSprites(*card);
    m_vcCards.erase(it);
    delete card;
    AfterChange(reorder);
}

// Returns right after the removal, because the erase invalidates the iterator.
void MJ_SpriteCardManage::RemoveCard(int card, bool reorder) {
    for (auto it = m_vcCards.rbegin(); it != m_vcCards.rend(); ++it) {
        if ((*it)->iCard == card) {
            RemoveCard(*it, reorder);
            return;
        }
    }
    AfterChange(reorder);
}

void MJ_SpriteCardManage::DropAllTiles() {
    for (SpriteCard* card : m_vcCards) {
        DropSprites(*card);
        delete card;
    }
    m_vcCards.clear();
}

void MJ_SpriteCardManage::RemoveHandCard() {
    DropAllTiles();
    ResetAllCardPosition();
}

void MJ_SpriteCardManage::RemoveAllCard() {
    DropAllTiles();
    for (CPGSpriteInfo* meld : m_vcCPG) {
        DropMeldSprites(*meld);
        delete meld;
    }
    m_vcCPG.clear();
    ResetAllCardPosition();
}

void MJ_SpriteCardManage::ReorderCard() {
    // Key -100 sorts the bao tile ahead of index 0. With bao 12, the tiles 7, 3, 12 become 12, 3,
    // 7.
    auto key = [](const SpriteCard* card) { return card->iCard == m_iBaoCardNum ? -100 : card->iCard; };
    const std::size_t n = m_vcCards.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (key(m_vcCards[j]) < key(m_vcCards[i])) std::swap(m_vcCards[i], m_vcCards[j]);
        }
    }
    ResetAllCardPosition();
}

void MJ_SpriteCardManage::RemoveSendCardTingArrow() {
    for (SpriteCard* card : m_vcCards) card->bTingArrow = false;
    ResetAllCardPosition();
}

int MJ_SpriteCardManage::GetCard(int* out, int capacity, bool sort) const {
    int count = 0;
    for (const SpriteCard* card : m_vcCards) {
        // The cut comes before the sort: a small capacity yields the first tiles of the list, not
        // the lowest ones. The sort is by plain index, with no special place for the bao tile.
        if (count >= capacity) break;
        out[count++] = card->iCard;
    }
    if (sort) std::sort(out, out + count);
    return count;
}

// Appends to `out`, while the overload for records replaces its content.
void MJ_SpriteCardManage::GetCards(std::vector<int>& out) const {
    for (const SpriteCard* card : m_vcCards) out.push_back(card->iCard);
}

void MJ_SpriteCardManage::MeldTiles(const CPGSpriteInfo& meld, int out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = -1;
    if (meld.iIsPengType == 0) {
        // The claimed tile is shown first: a 5 claimed with 3 and 4 is stored as 3, 5, 4 and comes
        // out as 5, 3, 4.
        out[0] = meld.chi.iCard[1];
        out[1] = meld.chi.iCard[0];
        out[2] = meld.chi.iCard[2];
        return;
    }
    const int copies = meld.peng.iGangType == MJ_CPG_PENG ? 3 : 4;
    for (int i = 0; i < copies; ++i) out[i] = meld.peng.iCard;
}

void MJ_SpriteCardManage::GetCPGType(std::vector<CPGType>& out) const {
    for (const CPGSpriteInfo* meld : m_vcCPG) {
        CPGType type;
        if (meld->iIsPengType == 0) type.iType = MJ_CPGTYPE_CHI;
        else if (meld->peng.iGangType == MJ_CPG_PENG) type.iType = MJ_CPGTYPE_PENG;
        else if (meld->peng.iGangType == MJ_CPG_EXPOSED_GANG) type.iType = MJ_CPGTYPE_GANG;
        else type.iType = MJ_CPGTYPE_AN_GANG;
        MeldTiles(*meld, type.iCard);
        out.push_back(type);
    }
}

// The counts that give 14 are hands with a drawn tile. Ten tiles take slots 3 to 12 and eleven
// take 3 to 13, so the drawn tile lands on slot 13 and the others do not move.
int MJ_SpriteCardManage::HandSpan(int n) {
    if (n == 2 || n == 5 || n == 8 || n == 11) return 14;
    if (n == 14) return 14;
    return 13;
}

void MJ_SpriteCardManage::DrawMeld(CPGSpriteInfo* meld, int k, bool showConcealed, const char* who) {
    meld->iSlot = k;
    DropMeldSprites(*meld);
    int tiles[4];
    MeldTiles(*meld, tiles);
    const bool concealed = meld->iIsPengType == 1 && meld->peng.iGangType == MJ_CPG_CONCEALED_GANG;
    for (int j = 0; j < 4; ++j) {
        if (tiles[j] < 0) continue;
        SpriteCard& card = meld->cards[j];
        card.iCard = tiles[j];
        card.iSlot = 4 * k + j;
        // In a concealed gang the first three tiles are backs in any case; only the fourth depends
        // on showConcealed.
        const bool back = concealed && (j < 3 || !showConcealed);
        const int kind = back ? MJ_TILE_CPG_BACK : MJ_TILE_CPG;
        // A back stops here without face or tint, so it does not give away a bao tile. A failed
        // background also skips its face.
        if (!PutSprite(card.pBackground, MJSpriteInterface::CreateCardBg(card.iSlot, m_iSeat, kind), who) || back) continue;
        PutSprite(card.pFace, MJSpriteInterface::CreateCardNum(tiles[j] + 1, card.iSlot, m_iSeat, kind), who);
        TintBao(card.pBackground, tiles[j]);
        TintBao(card.pFace, tiles[j]);
    }
}

std::string MJ_SpriteCardManage::describe() const {
    return "seat=" + std::to_string(m_iSeat) + " tiles=" + std::to_string(m_vcCards.size()) + " melds=" + std::to_string(m_vcCPG.size());
}

void MJ_SpriteCardManage::onExit() {
    // Runs before the base class's exit; the layout it triggers finds both lists empty.
    RemoveAllCard();
    ZorvGameLayer::onExit();
}

}  // namespace fourmj_Zuqhimvelo
