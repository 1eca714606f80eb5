#pragma once
// SpriteCardManage: the base of every row of cards on the Dou Di Zhu table (own hand, the
// opponents' stacks, the dealing pile, played, shown and replay rows). It owns a list of
// SpriteCard records in display order, builds each card's picture from the card sheet
// ("CardLayer1.plist", loaded by the table view) and keeps the per-card marks; subclasses lay
// the cards out in ResetAllCardPosition.
//
// Card numbers are CardNum values 0..59 (ddz/rules/CardValue.h); AddCard refuses any other
// number (logged, null returned), so a number from outside never indexes anything. Positions
// and scales are pixel values from the layout globals (PT) and are set with the in-pixels
// position setter. The records belong to the row; their sprites are children of the row.
// Engine thread only.
#include <cstdint>
#include <vector>

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "widgets/CardRowLayer.h"

namespace ns_ddz_Zuqhimvelo {

// One card of a row; created by AddCard, deleted when removed.
struct SpriteCard {
    int iCardNum = 0;
    float fX = 0;
    float fY = 0;
    float fZOrder = 100;  // index in the row + 100
    float fScale = 1.0f;
    bool bSelected = false;
    bool bInSlide = false;  // covered by the running touch slide (its shadow shows)
    bool bBack = false;     // drawn face down
    bool bMarked = false;   // number 28, or added with the mark flag
    bool bGold = false;
    bool bBombFocus = false;
    // Children of the row; each may be null.
    engine::Sprite* pCardSprite = nullptr;
    engine::Sprite* pShadowSprite = nullptr;  // "p_shadow.png"
    engine::Sprite* pCJSprite = nullptr;      // mark overlay "CJCard%d.png"
    engine::Sprite* pGoldSprite = nullptr;    // "gold_card_focus.png"
    engine::Sprite* pBombShadowSprite = nullptr;
    engine::Sprite* pLandSprite = nullptr;    // landlord sign "srddz_landower.png"
};

class SpriteCardManage : public CardRowLayer<SpriteCard> {
public:
    // Adds a card (see the .cpp for the pictures made) and re-orders or re-lays the row.
    // Null for a number outside 0..59.
    virtual SpriteCard* AddCard(int number, bool back, bool selected = false, bool reorder = false,
                                bool marked = false, bool gold = false, bool showStyle = false);
    // Sorts by widget value, highest first (exchange pass), renumbers the z orders, re-lays.
    void ReorderCard() override;
    virtual void FreshSpecialCardType(bool) {}
    virtual void AutoPressBtn() {}

    // The picture of a card: back, marked card, joker, face; in the show style (a dimmed
    // framed look) when `showStyle`. `card` may be null. Never null: a frame missing from the
    // sheet gives an empty sprite (logged by the engine). Not added to any parent.
    static engine::Sprite* CreateCardSprite(SpriteCard* card, int number, bool back, bool noSmallSuit,
                                            bool noBigPicture, bool showStyle);
    // The widget value: the face value, 18 for the marked card 28; 0 for a number outside
    // 0..59.
    static int CheckCardValue(int number);
    static bool IsCardNumValid(int number) { return number >= 0 && number < 60; }

    // Removes the first card with that number and its sprites; returns its position (the zero
    // point when not found). The row is re-ordered or re-laid either way.
    engine::Point RemoveCard(int number, bool reorder = false);
    // Deselects every card (a selected marked card first becomes number 28), re-lays.
    void ResetAllSelectCard();
    // A selected marked card becomes number 28, drawn face up.
    void JudgeIfChangeToCJCard(int index);
    // Redraws the card face up or down at its position and scale.
    void ShowBackSingleCard(SpriteCard* card, bool back);
    // Creates (once) and shows the card's shadow and / or mark overlay; bad index ignored.
    void AddCardShadowOrCJSprite(int index, bool shadow, bool mark);
    // The landlord sign on card `index`: only for kind 2 (landlord) or more; bad index ignored.
    void ShowLandFarmerSign(int index, int kind, bool on);

    // --- fields, in order ---
    bool m_bHaveShadow = false;             // new cards get a hidden shadow sprite
    bool m_bIsVisible = true;               // off: new pictures and overlays are added hidden

protected:
    // Adds a row of wire bytes (shown, replay and small rows): at most 20, sorted ascending,
    // empty bytes skipped, bytes that name no card refused (logged). Returns the cards added.
    int AddCardBytes(const char* bytes, int count, bool selected, bool showStyle, const char* who);
    void SetCardZOrder(int index) override;
    // Adds the nine-slice frame of a shown block ("kletddz_kuang_tp.png"): `size` points,
    // anchored at its top-left corner at pixel position `at`. Null when the frame is missing.
    engine::Scale9Sprite* AddBlockFrame(const engine::Size& size, const engine::Point& at);
    // Shows or hides the row; hiding also empties it.
    void ShowBlock(bool show);
    // The card's overlays (mark, gold, bomb shadow, landlord sign) at a card position.
    void PlaceCardOverlays(SpriteCard* card, float x, float y, float scale);
    // The frame name of the mark overlay of a card number.
    static void MakeCJFrameName(char* out, int size, int number);

private:
    void RemoveCardSprites(SpriteCard* card) override;
    void AddCardChild(SpriteCard* card, engine::Sprite* sprite);
};

}  // namespace ns_ddz_Zuqhimvelo
