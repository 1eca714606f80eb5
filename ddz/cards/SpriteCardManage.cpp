/*
 * Builds the pictures of a row of cards and keeps each card's record in step with its sprites.
 * AddCard makes the record, its picture and its overlays, then has the row sorted or laid out
 * again; removing and deselecting also end in a new layout, while marking or turning a card
 * redraws its picture. A card's list index fixes its z order, index + 100, which its sprites
 * share. Subclasses supply ResetAllCardPosition, so a new sprite has no final place until that has
 * run. Rows filled from wire bytes go through AddCardBytes, which calls AddCard for each usable
 * byte.
 */
#include "ddz/cards/SpriteCardManage.h"

#include <algorithm>
#include <cstdio>

#include "ddz/rules/CardShape.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/ui/PT.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kMarkedCardNum = 28;
constexpr int kMarkedCardValue = 18;
constexpr int kSmallJoker = 13;
constexpr int kBigJoker = 14;

// Adds a child picture of the sheet at a pixel position with a scale.
void AddFramePart(engine::Sprite* base, const char* frame, const engine::Point& at, float scale) {
    engine::Sprite* part = SpriteCardManage::CreateFrameSprite(frame);
    part->setPositionInPixels(at);
    part->setScale(scale);
    base->addChild(part);
}

}  // namespace

// 28 is tested first because it also passes IsCardNumValid and would otherwise go to the rules
// code. A number outside the range gives 0 and never gets there.
int SpriteCardManage::CheckCardValue(int number) {
    if (number == kMarkedCardNum) return kMarkedCardValue;
    return IsCardNumValid(number) ? SanRenJudgeCard::CheckCardValue(number) : 0;
}

// Overlays are named by number % 15, so the suits share them: 41 gives "CJCard11.png". 28 keeps
// its own name because 28 % 15 is 13, the small joker's number.
void SpriteCardManage::MakeCJFrameName(char* out, int size, int number) {
    std::snprintf(out, static_cast<std::size_t>(size), "CJCard%d.png",
                  number == kMarkedCardNum ? kMarkedCardNum : number % 15);
}

// The tests run in order of precedence: a face-down card shows its back even when marked, and a
// marked one shows card28.png whatever its number. For a plain face, number / 15 picks the suit
// and number % 15 the numeral: 41 is row 2, index 11, so it uses "new_card_num_0_11.png",
// "new_card_type_s_2.png" and the big picture "new_card_type_11.png".
engine::Sprite* SpriteCardManage::CreateCardSprite(SpriteCard* card, int number, bool back, bool noSmallSuit,
                                                   bool noBigPicture, bool showStyle) {
    char name[64];
    const int index = number % 15;
    const int row = number / 15;
    engine::Sprite* sprite = nullptr;
    if (back) {
        sprite = CreateFrameSprite("cardback.png");
    } else if ((card && card->bMarked) || number == kMarkedCardNum) {
        sprite = CreateFrameSprite("card28.png");
    } else if (number == kSmallJoker || number == kBigJoker) {
        if (showStyle) {
            sprite = CreateFrameSprite("show_card_bg.png");
            std::snprintf(name, sizeof name, "show_cards_%d.png", number);
            AddFramePart(sprite, name, engine::Point(11, 22), 1.0f);
        } else {
            std::snprintf(name, sizeof name, "card%d.png", number);
            sprite = CreateFrameSprite(name);
        }
    } else if (showStyle) {
        sprite = CreateFrameSprite("show_card_bg.png");
        std::snprintf(name, sizeof name, "new_card_num_%d_%d.png", row % 2, index);
        AddFramePart(sprite, name, PT::g_ptCardNum2, 0.5f);
        std::snprintf(name, sizeof name, "new_card_type_s_%d.png", row);
        AddFramePart(sprite, name, PT::g_ptCardTypeSmall2, 0.5f);
    } else {
        sprite = CreateFrameSprite("new_card_bg.png");
        std::snprintf(name, sizeof name, "new_card_num_%d_%d.png", row % 2, index);
        AddFramePart(sprite, name, PT::g_ptCardNum, 1.0f);
        if (!noSmallSuit) {
            std::snprintf(name, sizeof name, "new_card_type_s_%d.png", row);
            AddFramePart(sprite, name, PT::g_ptCardTypeSmall, 1.0f);
        }
        if (!noBigPicture) {
            // Jack, queen and king have pictures of their own; every other card its suit's.
            std::snprintf(name, sizeof name, "new_card_type_%d.png", index >= 10 && index <= 12 ? index : row);
            AddFramePart(sprite, name, PT::g_ptCardTypeBig, 1.0f);
        }
    }
    if (showStyle) {
        // Added after the numeral and suit, and laid over whichever picture was chosen above,
        // backs and jokers included.
        engine::Sprite* cover = CreateFrameSprite("show_card_bg.png");
        cover->setColor(engine::Color3B(20, 20, 20));
        cover->setOpacity(20);
        cover->setAnchorPoint(engine::Vec2(0, 0));
        cover->setVisible(true);
        sprite->addChild(cover);
    }
    return sprite;
}

void SpriteCardManage::AddCardChild(SpriteCard* card, engine::Sprite* sprite) {
    addChild(sprite, static_cast<int>(card->fZOrder));
}

// The number is refused before anything is allocated. The row owns the returned record and deletes
// it on removal, so a caller must not hold it longer than that. Position and scale are left to the
// layout at the end.
SpriteCard* SpriteCardManage::AddCard(int number, bool back, bool selected, bool reorder, bool marked, bool gold,
                                      bool showStyle) {
    if (!IsCardNumValid(number)) {
        engine::log("SpriteCardManage::AddCard card number[%d] names no card", number);
        return nullptr;
    }
    SpriteCard* card = new SpriteCard;
    card->iCardNum = number;
    card->bBack = back;
    card->bSelected = selected;
    card->bMarked = marked || number == kMarkedCardNum;
    card->bGold = gold;
    // Read before the record joins the list, so the size equals the new card's index: the fifth
    // card gets 104.
    card->fZOrder = static_cast<float>(m_vcCardList.size() + 100);

    card->pCardSprite = CreateCardSprite(card, number, back, false, false, showStyle);
    AddCardChild(card, card->pCardSprite);
    if (m_bHaveShadow) {
        card->pShadowSprite = CreateFrameSprite("p_shadow.png");
        card->pShadowSprite->setVisible(false);
        AddCardChild(card, card->pShadowSprite);
    }
    // The overlay carries the card's own number over the card28.png face: card 17 added with the
    // mark flag gets "CJCard2.png".
    if (card->bMarked) {
        char name[32];
        MakeCJFrameName(name, sizeof name, number);
        card->pCJSprite = CreateFrameSprite(name);
        AddCardChild(card, card->pCJSprite);
    }
    if (gold) {
        card->pGoldSprite = CreateFrameSprite("gold_card_focus.png");
        AddCardChild(card, card->pGoldSprite);
    }
    // Has to come before the sort and layout below, which walk the list.
    m_vcCardList.push_back(card);
    // The shadow needs no line here, since it was created hidden.
    if (!m_bIsVisible) {
        card->pCardSprite->setVisible(false);
        if (card->pCJSprite) card->pCJSprite->setVisible(false);
        if (card->pGoldSprite) card->pGoldSprite->setVisible(false);
    }
    FreshSpecialCardType(false);
    SortOrLayOut(reorder);
    return card;
}

void SpriteCardManage::SetCardZOrder(int index) {
    SpriteCard* card = m_vcCardList[static_cast<std::size_t>(index)];
    card->fZOrder = static_cast<float>(index + 100);
    const int z = index + 100;
    // One z for all sprites of a card keeps its overlays below the next card's picture. Sprites
    // that are null or not children of this row are skipped, as reorderChild needs a child.
    for (engine::Sprite* sprite : {card->pCardSprite, card->pShadowSprite, card->pCJSprite, card->pGoldSprite,
                                   card->pBombShadowSprite, card->pLandSprite}) {
        if (sprite && sprite->getParent() == this) reorderChild(sprite, z);
    }
}

void SpriteCardManage::ReorderCard() {
    SortCardsBy(&SpriteCardManage::CheckCardValue);
    ResetAllCardPosition();
}

void SpriteCardManage::RemoveCardSprites(SpriteCard* card) {
    for (engine::Sprite** sprite : {&card->pCardSprite, &card->pShadowSprite, &card->pCJSprite, &card->pGoldSprite,
                                    &card->pBombShadowSprite, &card->pLandSprite}) {
        DropSprite(*sprite);
    }
}

// With duplicates, one call takes away the first match only.
engine::Point SpriteCardManage::RemoveCard(int number, bool reorder) {
    engine::Point where;
    auto it = std::find_if(m_vcCardList.begin(), m_vcCardList.end(),
                           [number](const SpriteCard* card) { return card->iCardNum == number; });
    if (it != m_vcCardList.end()) {
        SpriteCard* card = *it;
        where = engine::Point(card->fX, card->fY);
        // The sprites go while the record still holds their pointers. Erasing the list entry does
        // not free the record, hence the delete after it.
        RemoveCardSprites(card);
        m_vcCardList.erase(it);
        delete card;
    }
    SortOrLayOut(reorder);
    return where;
}

void SpriteCardManage::ResetAllSelectCard() {
    for (int i = 0; i < GetCardCount(); ++i) {
        // Must run before the flag is cleared, because it acts only on a card that is still
        // selected.
        JudgeIfChangeToCJCard(i);
        m_vcCardList[static_cast<std::size_t>(i)]->bSelected = false;
    }
    ResetAllCardPosition();
}

void SpriteCardManage::JudgeIfChangeToCJCard(int index) {
    SpriteCard* card = GetCard(index);
    if (!card || !card->bSelected || !card->bMarked) return;
    // Changed before the redraw, so the overlay is looked up as "CJCard28.png". The card's former
    // number is lost from here on.
    card->iCardNum = kMarkedCardNum;
    ShowBackSingleCard(card, false);
}

// Replaces the picture sprite instead of changing it. The mark overlay is kept and given a new
// frame, but only when the frame cache has that name; otherwise it keeps its old one.
void SpriteCardManage::ShowBackSingleCard(SpriteCard* card, bool back) {
    if (!card) return;
    card->bBack = back;
    const int z = static_cast<int>(card->fZOrder);
    if (card->bMarked) {
        char name[32];
        MakeCJFrameName(name, sizeof name, card->iCardNum);
        if (!card->pCJSprite) {
            card->pCJSprite = CreateFrameSprite(name);
            AddCardChild(card, card->pCJSprite);
        } else if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
            card->pCJSprite->setDisplayFrameWithName(name);
        }
        card->pCJSprite->setVisible(true);
    }
    engine::Vec2 at(card->fX, card->fY);
    float scale = card->fScale;
    // The sprite on screen wins over the record, since it may stand elsewhere than fX and fY say.
    // Its place and scale are read before the removal, which can destroy it.
    if (card->pCardSprite) {
        at = card->pCardSprite->getPositionInPixels();
        scale = card->pCardSprite->getScale();
        if (card->pCardSprite->getParent() == this) removeChild(card->pCardSprite, true);
    }
    card->pCardSprite = CreateCardSprite(card, card->iCardNum, back, false, false, false);
    PlaceSprite(card->pCardSprite, at.x, at.y, scale);
    AddCardChild(card, card->pCardSprite);
    // The new picture joined at the same z after the mark and the shadow, so both are ordered
    // again to stay above it.
    if (card->pCJSprite && card->pCJSprite->getParent() == this) reorderChild(card->pCJSprite, z);
    if (card->pShadowSprite && card->pShadowSprite->getParent() == this) reorderChild(card->pShadowSprite, z);
}

// Each overlay is created and placed on its first request; later calls only make it visible again
// and do not move it.
void SpriteCardManage::AddCardShadowOrCJSprite(int index, bool shadow, bool mark) {
    SpriteCard* card = GetCard(index);
    if (!card) return;
    const float scale = card->pCardSprite ? card->pCardSprite->getScale() : card->fScale;
    if (shadow) {
        if (!card->pShadowSprite) {
            card->pShadowSprite = CreateFrameSprite("p_shadow.png");
            PlaceSprite(card->pShadowSprite, card->fX, card->fY, scale);
            AddCardChild(card, card->pShadowSprite);
        }
        card->pShadowSprite->setVisible(true);
    }
    if (mark) {
        if (!card->pCJSprite) {
            char name[32];
            MakeCJFrameName(name, sizeof name, card->iCardNum);
            card->pCJSprite = CreateFrameSprite(name);
            // The mark's offset is meant for a full-size card, so it shrinks with the card: at
            // scale 0.5 it is halved.
            PlaceSprite(card->pCJSprite, card->fX + scale * PT::g_ptCJCardPos.x,
                        card->fY + scale * PT::g_ptCJCardPos.y, scale);
            AddCardChild(card, card->pCJSprite);
        }
        card->pCJSprite->setVisible(true);
    }
}

void SpriteCardManage::ShowLandFarmerSign(int index, int kind, bool on) {
    SpriteCard* card = GetCard(index);
    // Tested before `on`, so a sign can also be taken off only with kind 2 or more.
    if (kind < 2 || !card) return;
    if (on) {
        if (!card->pLandSprite) {
            card->pLandSprite = CreateFrameSprite("srddz_landower.png");
            const float scale = card->pCardSprite ? card->pCardSprite->getScale() : card->fScale;
            PlaceSprite(card->pLandSprite, card->fX, card->fY, scale);
            AddCardChild(card, card->pLandSprite);
        }
    } else if (card->pLandSprite) {
        if (card->pLandSprite->getParent() == this) removeChild(card->pLandSprite, true);
        card->pLandSprite = nullptr;
    }
}

// The touch shadow is not among these; a layout that moves cards has to place it separately.
void SpriteCardManage::PlaceCardOverlays(SpriteCard* card, float x, float y, float scale) {
    PlaceSprite(card->pCJSprite, x + scale * PT::g_ptCJCardPos.x, y + scale * PT::g_ptCJCardPos.y, scale);
    PlaceSprite(card->pGoldSprite, x, y, scale);
    PlaceSprite(card->pBombShadowSprite, x, y, scale);
    PlaceSprite(card->pLandSprite, x, y, scale);
}

engine::Scale9Sprite* SpriteCardManage::AddBlockFrame(const engine::Size& size, const engine::Point& at) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("kletddz_kuang_tp.png");
    if (!frame) return nullptr;
    frame->setContentSize(size);
    // Anchored at the top left, the frame extends right and down from `at`, so cards inside it
    // have negative y when `at` is the origin.
    frame->setAnchorPoint(engine::Vec2(0, 1));
    frame->setPositionInPixels(at);
    addChild(frame);
    return frame;
}

// Hiding deletes the records, so the cards must be added again before the block is shown with
// content.
void SpriteCardManage::ShowBlock(bool show) {
    setVisible(show);
    if (!show) RemoveAllCard();
}

// A count outside 0..20 refuses the whole batch before any byte is read, while a bad byte inside a
// batch costs only itself. The sort works on a copy, so the caller's bytes keep their order.
int SpriteCardManage::AddCardBytes(const char* bytes, int count, bool selected, bool showStyle, const char* who) {
    if (!bytes || count < 0 || count > kMaxPlayCards) {
        engine::log("%s::AddCards card count[%d] refused", who, count);
        return 0;
    }
    // As signed values, bytes from 0x80 up sort first, and this does not depend on whether plain
    // char is signed.
    std::vector<signed char> sorted(bytes, bytes + count);
    std::sort(sorted.begin(), sorted.end());
    int added = 0;
    for (signed char byte : sorted) {
        if (byte == 0) continue;
        int number = SanRenJudgeCard::MakeCharToCardNum(static_cast<char>(byte));
        if (!IsCardNumValid(number)) {
            // The mask keeps the log to two digits: 0x85 is held as -123 and would otherwise print
            // as 0xFFFFFF85.
            engine::log("%s::AddCards card byte[0x%02X] names no card", who, byte & 0xFF);
            continue;
        }
        if (AddCard(number, false, selected, true, false, false, showStyle)) ++added;
    }
    return added;
}

}  // namespace ns_ddz_Zuqhimvelo
