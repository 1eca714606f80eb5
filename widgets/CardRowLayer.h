#pragma once
// CardRowLayer: what every row of cards on the card tables shares: the list of its card
// records in display order (owned, deleted when removed), their sprites as children of the
// row, the lookups by index and the selection. `Card` is a table's card record with an int
// iCardNum (and a bool bSelected where the selection is used); the table's row class removes
// a card's sprites (RemoveCardSprites) and lays the list out (ResetAllCardPosition).
// Positions are pixels, set with the in-pixels setter. Engine thread only.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"

template <class Card>
class CardRowLayer : public ZorvGameLayer {
public:
    ~CardRowLayer() override {
        // The sprites belong to the node tree; only the records are ours.
        for (Card* card : m_vcCardList) delete card;
    }

    // Sorts the row into the table's order and lays it out.
    virtual void ReorderCard() = 0;
    virtual void ResetAllCardPosition() {}

    int GetCardCount() const { return static_cast<int>(m_vcCardList.size()); }
    // The card at `index`, or null.
    Card* GetCard(int index) const {
        return index >= 0 && index < GetCardCount() ? m_vcCardList[static_cast<std::size_t>(index)] : nullptr;
    }
    // The card numbers in display order.
    std::vector<int> GetCardNums() const {
        std::vector<int> numbers;
        numbers.reserve(m_vcCardList.size());
        for (const Card* card : m_vcCardList) numbers.push_back(card->iCardNum);
        return numbers;
    }
    // Removes every card with its sprites, then lays the (empty) row out.
    void RemoveAllCard() {
        std::vector<Card*> cards;
        cards.swap(m_vcCardList);
        for (Card* card : cards) {
            RemoveCardSprites(card);
            delete card;
        }
        ResetAllCardPosition();
    }

    void onExit() override {
        RemoveAllCard();
        ZorvGameLayer::onExit();
    }

    // The numbers of the selected cards (records with a bSelected flag), in display order.
    std::vector<int> GetSelectedNums() const {
        std::vector<int> numbers;
        for (const Card* card : m_vcCardList) {
            if (card->bSelected) numbers.push_back(card->iCardNum);
        }
        return numbers;
    }

    bool ContainCard(int number) const {
        for (const Card* card : m_vcCardList) {
            if (card->iCardNum == number) return true;
        }
        return false;
    }

    // A sprite of the named sheet frame, or an empty sprite when the frame is missing.
    static engine::Sprite* CreateFrameSprite(const char* frameName) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
        return sprite ? sprite : engine::Sprite::create();
    }

    std::vector<Card*> m_vcCardList;  // display order; owned

protected:
    CardRowLayer() : ZorvGameLayer(nullptr) {}

    // Sorts the list by `value`, highest first, with the exchange pass (every later card that
    // belongs before the card at i moves there at once), then renumbers the z orders.
    void SortCardsBy(int (*value)(int number)) {
        const std::size_t n = m_vcCardList.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                if (value(m_vcCardList[i]->iCardNum) < value(m_vcCardList[j]->iCardNum)) {
                    std::swap(m_vcCardList[i], m_vcCardList[j]);
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) SetCardZOrder(static_cast<int>(i));
    }
    // Deselects every card, then selects, for each number, the first unselected card with it.
    void SelectCardNums(const std::vector<int>& numbers) {
        for (Card* card : m_vcCardList) card->bSelected = false;
        for (int number : numbers) {
            for (Card* card : m_vcCardList) {
                if (card->bSelected || card->iCardNum != number) continue;
                card->bSelected = true;
                break;
            }
        }
    }
    // ReorderCard when `sort`, else ResetAllCardPosition.
    void SortOrLayOut(bool sort) {
        if (sort) {
            ReorderCard();
        } else {
            ResetAllCardPosition();
        }
    }
    // Gives card `index` the z order index + 100 and re-orders all its sprites to it.
    virtual void SetCardZOrder(int index) = 0;
    // Takes the card's sprites out of the row and clears its slots.
    virtual void RemoveCardSprites(Card* card) = 0;
    // Removes one sprite slot's sprite when it is a child of the row; the slot becomes null.
    void DropSprite(engine::Sprite*& sprite) {
        if (sprite && sprite->getParent() == this) removeChild(sprite, true);
        sprite = nullptr;
    }
    // Places a sprite at a pixel position with a scale; nothing for null.
    static void PlaceSprite(engine::Sprite* sprite, float x, float y, float scale) {
        if (!sprite) return;
        sprite->setScale(scale);
        sprite->setPositionInPixels(engine::Vec2(x, y));
    }
    // Milliseconds of the engine's clock: the step gates of the animated rows.
    static int64_t NowMs() { return engine::clock().monotonicMs(); }
};
