#pragma once
// MJ_SpriteCardManage: the base layer of every group of tiles on the mahjong table (the own
// hand, the other seats' hands, lying and laid-down hands, discard rows, the chi chooser). It
// keeps the group's loose tiles and its melds as two lists of records, each holding the tile
// numbers and the sprites that show them, and offers adding, removing, sorting and reading
// back. Where sprites stand is the subclasses' business: after every change the virtual
// ResetAllCardPosition runs, which each subclass implements with the tile sprite factory
// (MJSpriteInterface).
//
// Tiles are tile indices 0..33 (mahjong/tiles/MJ_JudgeTypes.h; 0 also for a tile shown only as
// its back). A slot is where a tile or meld was last laid out, -1 until then and after a view
// switch; a subclass draws a record again when its slot changes.
//
// Ownership: the holder owns its records; a record keeps its sprites (children of the holder)
// through RefPtr, and removing a record removes them. Leaving the stage empties the holder.
// Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

// One loose tile.
struct SpriteCard {
    int iSlot = -1;
    int iCard = 0;            // tile index
    bool bMark = false;       // the subclass's mark (the claimed tile of the chi chooser)
    bool bSelected = false;   // raised out of the own hand
    bool bDisabled = false;   // grey and not playable (own hand)
    bool bTingArrow = false;  // playing it keeps a ready hand (own hand)
    engine::RefPtr<engine::Sprite> pFace;
    engine::RefPtr<engine::Sprite> pBackground;
    // The draw orders the factory gave the sprites (a raised tile is drawn above and comes
    // back to them).
    int iBgZOrder = 0;
    int iFaceZOrder = 0;
};

// Gang kinds of PengType::iGangType.
enum { MJ_CPG_PENG = 0, MJ_CPG_EXPOSED_GANG = 1, MJ_CPG_CONCEALED_GANG = 2 };

// A peng or gang meld.
struct PengType {
    int iFromDiscard = 0;  // 1 when the meld took another seat's discard
    int iSpare = 0;
    int iCard = -1;        // tile index
    int iGangType = MJ_CPG_PENG;  // 0 peng, 1 exposed gang (on a discard or added), 2 concealed
    int iFromSeat = -1;    // source seat, -1 for a gang from the own hand
};

// A chi meld: the table view puts the two tiles from the claimer's hand first and third and
// the claimed discard second.
struct ChiType {
    int iMarker = 1;
    int iSuitType = 0;
    int iCard[3] = {-1, -1, -1};
    int iFromSeat = -1;
};

// One meld and the sprites of its up to four tiles.
struct CPGSpriteInfo {
    int iSlot = -1;
    int iIsPengType = 0;  // 1 peng or gang (from a PengType), 0 chi
    PengType peng;
    ChiType chi;
    SpriteCard cards[4];
};

// A meld as read out: type 0 chi, 1 peng, 2 exposed gang, 4 concealed gang; up to four tile
// indices (-1 none); a spare.
enum { MJ_CPGTYPE_CHI = 0, MJ_CPGTYPE_PENG = 1, MJ_CPGTYPE_GANG = 2, MJ_CPGTYPE_AN_GANG = 4 };
struct CPGType {
    int iType = MJ_CPGTYPE_CHI;
    int iCard[4] = {-1, -1, -1, -1};
    int iSpare = -1;
};

class MJ_SpriteCardManage : public ZorvGameLayer {
public:
    explicit MJ_SpriteCardManage(int seat = -1);
    ~MJ_SpriteCardManage() override;

    // --- virtual operations, in slot order ------------------------------------------------
    virtual void Touch(const engine::Point& point) { (void)point; }
    // Every slot -1, every sprite removed, then ResetAllCardPosition for the new model.
    virtual void SwitchViewModel(int model);
    virtual void ResetAllCardPosition() {}

    // Appends a tile (slot -1, flags clear), then ReorderCard or ResetAllCardPosition.
    SpriteCard* AddCard(int card, bool mark, bool reorder);
    // A pung-type meld of the same tile is rewritten in place (a peng becomes an added gang);
    // else a meld is appended.
    void AddPengCard(const PengType& peng, bool reorder);
    void AddChiCard(const ChiType& chi, bool reorder);
    // Removes that record (nothing when it is not in the list), then reorder or lay out.
    void RemoveCard(SpriteCard* card, bool reorder);
    // Removes the last tile with that index (an absent index only reorders or lays out).
    void RemoveCard(int card, bool reorder);
    // Every loose tile (not the melds), then ResetAllCardPosition.
    void RemoveHandCard();
    // Every tile and meld, then ResetAllCardPosition.
    void RemoveAllCard();
    // Sorts the loose tiles by index, the bao tile first, then ResetAllCardPosition.
    void ReorderCard();
    void RemoveSendCardTingArrow();

    int GetCount() const { return static_cast<int>(m_vcCards.size()); }
    // The loose tiles' indices in list order (ascending when `sort`), at most `capacity`;
    // returns how many were written.
    int GetCard(int* out, int capacity, bool sort) const;
    void GetCards(std::vector<SpriteCard*>& out) const { out = m_vcCards; }
    void GetCards(std::vector<int>& out) const;
    void GetCPGType(std::vector<CPGType>& out) const;
    int GetCPGCard(int* out) const {
        (void)out;
        return 1;
    }
    // The tiles a meld shows, in the order it shows them (-1 for none): a chi second, first,
    // third; a peng three times; a gang four times.
    static void MeldTiles(const CPGSpriteInfo& meld, int out[4]);
    // The slot span of a hand of n tiles: 14 for 2, 5, 8, 11; n for 14; else 13 (tile i of n
    // takes slot span + i - n, so the hand is right-aligned).
    static int HandSpan(int n);

    void onExit() override;
    // "seat=S tiles=N melds=M" for scene dumps.
    std::string describe() const override;

    int m_iSeat;  // screen position 0..3
    std::vector<SpriteCard*> m_vcCards;     // owned
    std::vector<CPGSpriteInfo*> m_vcCPG;    // owned
    // Tile index of the current bao tile, -1 until the table sets it.
    static int m_iBaoCardNum;

protected:
    // Adds a new sprite of the factory as a child at its own draw order into `slot` (the old
    // one removed); false when there is none (logged with the widget's name).
    bool PutSprite(engine::RefPtr<engine::Sprite>& slot, engine::RefPtr<engine::Sprite> sprite, const char* who);
    static void DropSprite(engine::RefPtr<engine::Sprite>& slot);
    static void DropSprites(SpriteCard& card);
    static void DropMeldSprites(CPGSpriteInfo& meld);
    // Every loose tile with its sprites, without laying out.
    void DropAllTiles();
    // White, or the bao tint for the bao tile.
    static void TintBao(engine::Sprite* sprite, int card);
    void AfterChange(bool reorder);
    // Draws meld `k` on lying-row indices 4k .. 4k + 3 (kinds 3 face up, 4 face down) with new
    // sprites: a chi its second, first and third tile, a peng three tiles, an exposed gang a
    // fourth on 4k + 3; a concealed gang three backs and on 4k + 3 its tile face up when
    // `showConcealed`, else a fourth back. Face-up tiles equal to the bao tile are tinted.
    void DrawMeld(CPGSpriteInfo* meld, int k, bool showConcealed, const char* who);
};

}  // namespace fourmj_Zuqhimvelo
