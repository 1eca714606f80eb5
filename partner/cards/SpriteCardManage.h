#pragma once
// SpriteCardManage: the base of every row of cards on the partner table (the own hand, the
// other players' face-down hands, the played cards of a seat, the deal, the shown cards and
// the face-up rows of the teammate's cards and the replay). It owns a list of SpriteCard
// records in display order, draws each card from the card sheet ("CardLayer1.plist", loaded
// by the table view) in a large or a small picture, keeps the per-card marks, and lets each
// row lay its list out in ResetAllCardPosition.
//
// Card numbers are those of the two decks (partner/rules/SRJudgeCard.h) and 28, the special
// card; AddCard refuses any other number (logged, null), so a number from outside never
// indexes anything. Positions and scales are pixels from the layout (PT); sprites are placed
// with the in-pixels setter. The records belong to the row, their sprites are children of the
// row. Engine thread only.
#include <cstdint>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Types.h"
#include "widgets/CardRowLayer.h"

namespace ns_yulkts_Zuqhimvelo {

// One card of a row; made by AddCard, deleted when removed.
struct SpriteCard {
    int iCardNum = 0;
    float fX = 0;  // centre, pixels
    float fY = 0;
    int iZOrder = 100;  // 100 + its index when added
    float fScale = 1.0f;
    bool bSelected = false;
    bool bDragged = false;  // covered by the running touch
    bool bBack = false;     // face down
    bool bSpecial = false;  // the special card (number 28, or added with the flag)
    bool bFocus = false;
    bool bBombFocus = false;
    bool bGoldMark = false;  // the called-card mark
    bool bSmall = false;     // drawn with the small picture
    // Children of the row; each may be null.
    engine::Sprite* pCardSprite = nullptr;
    engine::Sprite* pShadowSprite = nullptr;   // "p_shadow.png"
    engine::Sprite* pSpecialSprite = nullptr;  // "CJCard%d.png"
    engine::Sprite* pFocusSprite = nullptr;    // "gold_card_focus.png"
    engine::Sprite* pBombSprite = nullptr;     // "p_shadow.png" at opacity 153
    engine::Sprite* pSideSprite = nullptr;     // side sign
};

class SpriteCardManage : public CardRowLayer<SpriteCard> {
public:
    static constexpr int kSpecialCard = 28;

    // --- virtual operations, in slot order ----------------------------------------------
    // Adds a card (z 100 plus the count; special when asked or for number 28), then
    // FreshSpecialCardType(false) and ReorderCard (sort) or ResetAllCardPosition. Null for a
    // number naming no card.
    virtual SpriteCard* AddCard(int number, bool back, bool selected = false, bool sort = false,
                                bool special = false, bool focus = false, bool small = false);
    // Exchange sort by display order, highest first; z orders 100, 101, ... in the new order.
    void ReorderCard() override;
    virtual void FreshSpecialCardType(bool) {}
    virtual void AutoPressBtn() {}

    // Removes the first card of that number with its sprites; the point where it lay (0, 0
    // when none matched). Then ReorderCard or ResetAllCardPosition.
    engine::Point RemoveCard(int number, bool sort = false);
    engine::Point RemoveCard(SpriteCard* card, bool sort = false);
    // Deselects every card (a selected special card turns into 28 first) and lays out.
    void ResetAllSelectCard();
    // A selected card with the special flag becomes number 28, redrawn face up.
    void JudgeIfChangeToCJCard(int index);
    // Redraw a card (or all) with or without its face, keeping position, scale and z order.
    void ShowBackSingleCard(SpriteCard* card, bool back);
    void ShowBackAllCard(bool back);
    // The called-card mark: the card's background becomes "yulkts_handcard_bg_3.png", or
    // "new_card_bg.png" again when off.
    void ShowGoldCard(int index, bool on);
    // Shows (creating when missing) the shadow and / or the special overlay of one card.
    void AddCardShadowOrCJSprite(int index, bool shadow, bool special);
    // A number for an order value 3..18 (0 outside).
    static int ConvertValueToNum(int value);
    // A "p_shadow.png" highlight at opacity 153 over the card.
    void ShowBombCardTypeFocus(int index, bool on);
    // Removes the side sign when `kind` is 2 or more and `on` is false; nothing else.
    void ShowLandFarmerSign(int index, int kind, bool on);

    // --- pictures ---------------------------------------------------------------------------
    // The picture of a card (never null: a frame missing from the sheet gives an empty sprite).
    static engine::Sprite* CreateCardSprite(int number, bool back, bool special, bool small);
    // Display order: ace 14, two 15, three..king 3..13, small joker 16 (the special card 18),
    // big joker 17; 0 for a number naming no card.
    static int CheckCardValue(int number);
    static bool IsCardNumValid(int number);

    // --- fields, in order ---
    bool m_bIsVisible = true;               // off: new cards are added hidden

protected:
    // Places the card and its companions at a pixel point with a scale.
    void PlaceCard(SpriteCard* card, float x, float y, float scale);
    // Re-gives card `index` the z order index + 100, with its companions.
    void SetCardZOrder(int index) override;

private:
    void AddCompanion(SpriteCard* card, engine::Sprite*& slot, const char* frame);
    void RemoveCardSprites(SpriteCard* card) override;
};

}  // namespace ns_yulkts_Zuqhimvelo
