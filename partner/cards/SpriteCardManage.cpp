#include "partner/cards/SpriteCardManage.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/ui/PT.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int kSmallJoker = 13;
constexpr int kBigJoker = 14;
constexpr unsigned char kBombFocusOpacity = 153;

// A part drawn on a card's background at a point of the background with a scale.
void AddPart(engine::Sprite* background, const char* frame, const engine::Point& at, float scale) {
    engine::Sprite* part = SpriteCardManage::CreateFrameSprite(frame);
    part->setPositionInPixels(at);
    part->setScale(scale);
    background->addChild(part);
}

void SpecialFrameName(char* out, std::size_t size, int number) {
    std::snprintf(out, size, "CJCard%d.png", number == SpriteCardManage::kSpecialCard ? number : number % 15);
}

}  // namespace

bool SpriteCardManage::IsCardNumValid(int number) {
    return number == kSpecialCard || SRJudgeCard::IsCardInDecks(number);
}

int SpriteCardManage::CheckCardValue(int number) {
    if (number == kSpecialCard) return 18;
    if (!SRJudgeCard::IsCardInDecks(number)) return 0;
    const int face = number % 15;
    if (face == 0) return 14;
    if (face == 1) return 15;
    if (face == kSmallJoker) return 16;
    if (face == kBigJoker) return 17;
    return face + 1;
}

int SpriteCardManage::ConvertValueToNum(int value) {
    static const int kNumbers[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1, kSmallJoker, kBigJoker, kSpecialCard};
    return value >= 3 && value <= 18 ? kNumbers[value - 3] : 0;
}

engine::Sprite* SpriteCardManage::CreateCardSprite(int number, bool back, bool special, bool small) {
    char name[64];
    const int face = number % 15;
    const int row = number / 15;
    const int colour = row % 2;
    engine::Sprite* sprite = nullptr;
    if (back) {
        sprite = CreateFrameSprite("cardback.png");
    } else if (special || number == kSpecialCard) {
        sprite = CreateFrameSprite("card28.png");
    } else if (face == kSmallJoker || face == kBigJoker) {
        if (small) {
            sprite = CreateFrameSprite("show_card_bg.png");
            std::snprintf(name, sizeof name, "show_cards_%d.png", face);
            AddPart(sprite, name, engine::Point(11, 22), 1.0f);
        } else {
            sprite = CreateFrameSprite("new_card_bg.png");
            std::snprintf(name, sizeof name, "new_card_num_0_%d.png", face);
            const engine::Size size = sprite->getContentSize();
            AddPart(sprite, name, engine::Point(size.width / 2, size.height / 2), 1.0f);
        }
    } else if (small) {
        sprite = CreateFrameSprite("show_card_bg.png");
        std::snprintf(name, sizeof name, "new_card_num_%d_%d.png", colour, face);
        AddPart(sprite, name, PT::g_ptCardNum2, 0.5f);
        std::snprintf(name, sizeof name, "new_card_type_s_%d.png", row);
        AddPart(sprite, name, PT::g_ptCardTypeSmall2, 0.5f);
    } else {
        sprite = CreateFrameSprite("new_card_bg.png");
        std::snprintf(name, sizeof name, "new_card_num_%d_%d.png", colour, face);
        AddPart(sprite, name, PT::g_ptCardNum, 1.0f);
        std::snprintf(name, sizeof name, "new_card_type_s_%d.png", row);
        AddPart(sprite, name, PT::g_ptCardTypeSmall, 1.0f);
        // Jack, queen and king have pictures of their own; every other card its suit's.
        const bool court = face >= 10 && face <= 12;
        std::snprintf(name, sizeof name, "new_card_type_%d.png", court ? face : row);
        AddPart(sprite, name, court ? PT::g_ptCardTypeFlower : PT::g_ptCardTypeBig, 1.0f);
    }
    if (small) {
        engine::Sprite* dark = CreateFrameSprite("show_card_bg.png");
        dark->setColor(engine::Color3B(20, 20, 20));
        dark->setOpacity(20);
        dark->setAnchorPoint(engine::Vec2(0, 0));
        sprite->addChild(dark);
    }
    return sprite;
}

void SpriteCardManage::AddCompanion(SpriteCard* card, engine::Sprite*& slot, const char* frame) {
    slot = CreateFrameSprite(frame);
    PlaceSprite(slot, card->fX, card->fY, card->fScale);
    if (!m_bIsVisible) slot->setVisible(false);
    addChild(slot, card->iZOrder);
}

SpriteCard* SpriteCardManage::AddCard(int number, bool back, bool selected, bool sort, bool special, bool focus,
                                      bool small) {
    if (!IsCardNumValid(number)) {
        engine::log("SpriteCardManage::AddCard card number[%d] names no card", number);
        return nullptr;
    }
    SpriteCard* card = new SpriteCard;
    card->iCardNum = number;
    card->iZOrder = 100 + GetCardCount();
    card->bBack = back;
    card->bSelected = selected;
    card->bSpecial = special || number == kSpecialCard;
    card->bFocus = focus;
    card->bSmall = small;
    card->pCardSprite = CreateCardSprite(number, back, card->bSpecial, small);
    if (!m_bIsVisible) card->pCardSprite->setVisible(false);
    addChild(card->pCardSprite, card->iZOrder);
    if (card->bSpecial) {
        char name[32];
        SpecialFrameName(name, sizeof name, number);
        AddCompanion(card, card->pSpecialSprite, name);
    }
    if (focus) AddCompanion(card, card->pFocusSprite, "gold_card_focus.png");
    m_vcCardList.push_back(card);
    FreshSpecialCardType(false);
    SortOrLayOut(sort);
    return card;
}

void SpriteCardManage::SetCardZOrder(int index) {
    SpriteCard* card = m_vcCardList[static_cast<std::size_t>(index)];
    card->iZOrder = 100 + index;
    for (engine::Sprite* sprite : {card->pCardSprite, card->pShadowSprite, card->pSpecialSprite, card->pFocusSprite,
                                   card->pBombSprite, card->pSideSprite}) {
        if (sprite && sprite->getParent() == this) reorderChild(sprite, card->iZOrder);
    }
}

void SpriteCardManage::ReorderCard() {
    SortCardsBy(&SpriteCardManage::CheckCardValue);
    ResetAllCardPosition();
}

void SpriteCardManage::RemoveCardSprites(SpriteCard* card) {
    for (engine::Sprite** sprite : {&card->pCardSprite, &card->pShadowSprite, &card->pSpecialSprite,
                                    &card->pFocusSprite, &card->pBombSprite, &card->pSideSprite}) {
        DropSprite(*sprite);
    }
}

engine::Point SpriteCardManage::RemoveCard(SpriteCard* target, bool sort) {
    engine::Point where;
    auto it = std::find(m_vcCardList.begin(), m_vcCardList.end(), target);
    if (target && it != m_vcCardList.end()) {
        where = engine::Point(target->fX, target->fY);
        RemoveCardSprites(target);
        m_vcCardList.erase(it);
        delete target;
    }
    SortOrLayOut(sort);
    return where;
}

engine::Point SpriteCardManage::RemoveCard(int number, bool sort) {
    auto it = std::find_if(m_vcCardList.begin(), m_vcCardList.end(),
                           [number](const SpriteCard* card) { return card->iCardNum == number; });
    return RemoveCard(it == m_vcCardList.end() ? nullptr : *it, sort);
}

void SpriteCardManage::ResetAllSelectCard() {
    for (int i = 0; i < GetCardCount(); ++i) {
        JudgeIfChangeToCJCard(i);
        m_vcCardList[static_cast<std::size_t>(i)]->bSelected = false;
    }
    ResetAllCardPosition();
}

void SpriteCardManage::JudgeIfChangeToCJCard(int index) {
    SpriteCard* card = GetCard(index);
    if (!card || !card->bSelected || !card->bSpecial || card->iCardNum == kSpecialCard) return;
    card->iCardNum = kSpecialCard;
    ShowBackSingleCard(card, false);
}

void SpriteCardManage::ShowBackSingleCard(SpriteCard* card, bool back) {
    if (!card) return;
    card->bBack = back;
    engine::Vec2 at(card->fX, card->fY);
    float scale = card->fScale;
    bool visible = m_bIsVisible;
    if (card->pCardSprite) {
        at = card->pCardSprite->getPositionInPixels();
        scale = card->pCardSprite->getScale();
        visible = card->pCardSprite->isVisible();
        if (card->pCardSprite->getParent() == this) removeChild(card->pCardSprite, true);
    }
    card->pCardSprite = CreateCardSprite(card->iCardNum, back, card->bSpecial, card->bSmall);
    PlaceSprite(card->pCardSprite, at.x, at.y, scale);
    card->pCardSprite->setVisible(visible);
    addChild(card->pCardSprite, card->iZOrder);
    if (card->bGoldMark && !back) card->pCardSprite->setDisplayFrameWithName("yulkts_handcard_bg_3.png");
}

void SpriteCardManage::ShowBackAllCard(bool back) {
    for (SpriteCard* card : m_vcCardList) ShowBackSingleCard(card, back);
}

void SpriteCardManage::ShowGoldCard(int index, bool on) {
    SpriteCard* card = GetCard(index);
    if (!card) return;
    card->bGoldMark = on;
    if (card->pCardSprite) card->pCardSprite->setDisplayFrameWithName(on ? "yulkts_handcard_bg_3.png" : "new_card_bg.png");
}

void SpriteCardManage::AddCardShadowOrCJSprite(int index, bool shadow, bool special) {
    SpriteCard* card = GetCard(index);
    if (!card) return;
    if (shadow) {
        if (!card->pShadowSprite) AddCompanion(card, card->pShadowSprite, "p_shadow.png");
        card->pShadowSprite->setVisible(true);
    }
    if (special) {
        if (!card->pSpecialSprite) {
            char name[32];
            SpecialFrameName(name, sizeof name, card->iCardNum);
            AddCompanion(card, card->pSpecialSprite, name);
        }
        card->pSpecialSprite->setVisible(true);
    }
}

void SpriteCardManage::ShowBombCardTypeFocus(int index, bool on) {
    SpriteCard* card = GetCard(index);
    if (!card) return;
    card->bBombFocus = on;
    if (on && !card->pBombSprite) {
        AddCompanion(card, card->pBombSprite, "p_shadow.png");
        card->pBombSprite->setOpacity(kBombFocusOpacity);
    }
    if (card->pBombSprite) card->pBombSprite->setVisible(on);
}

void SpriteCardManage::ShowLandFarmerSign(int index, int kind, bool on) {
    SpriteCard* card = GetCard(index);
    if (!card || kind < 2 || on || !card->pSideSprite) return;
    if (card->pSideSprite->getParent() == this) removeChild(card->pSideSprite, true);
    card->pSideSprite = nullptr;
}

void SpriteCardManage::PlaceCard(SpriteCard* card, float x, float y, float scale) {
    card->fX = x;
    card->fY = y;
    card->fScale = scale;
    PlaceSprite(card->pCardSprite, x, y, scale);
    PlaceSprite(card->pShadowSprite, x, y, scale);
    PlaceSprite(card->pSpecialSprite, x + scale * PT::g_ptCJCardPos.x, y + scale * PT::g_ptCJCardPos.y, scale);
    PlaceSprite(card->pFocusSprite, x, y, scale);
    PlaceSprite(card->pBombSprite, x, y, scale);
    PlaceSprite(card->pSideSprite, x, y, scale);
}

}  // namespace ns_yulkts_Zuqhimvelo
