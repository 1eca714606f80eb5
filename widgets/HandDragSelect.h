#pragma once
// The drag selection of the player's own hand on the card tables: the touch that begins on a
// card marks that card, and moving the finger marks exactly the run of cards between it and
// the card under the finger (a finger off the cards leaves the run as it is). The hand keeps
// the index of the first card (-1: the touch began off the cards) and decides on the touch's
// end what the marked cards do. `Card` is a table's card record with its picture in
// pCardSprite; `mark(card, on)` sets or clears one card's drag mark with its shadow. Engine
// thread only.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/ContentScale.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

// The index of the topmost card (the last in display order) whose picture holds the touch,
// or -1. The pictures' boxes are compared in pixels.
template <class Card>
int HitHandCardIndex(const engine::Node& hand, const std::vector<Card*>& cards, const engine::Touch* touch) {
    const float factor = engine::contentScaleFactor();
    const engine::Vec2 point = hand.convertTouchToNodeSpace(touch) * factor;
    for (std::size_t i = cards.size(); i-- > 0;) {
        const engine::Sprite* picture = cards[i]->pCardSprite;
        if (!picture) continue;
        const engine::Rect box = picture->boundingBox();
        if (engine::Rect(box.origin * factor, box.size * factor).containsPoint(point)) return static_cast<int>(i);
    }
    return -1;
}

// The touch begins: `beginIndex` becomes the card under the first touch (or -1), which is marked.
template <class Card, class Mark>
void BeginHandDrag(const engine::Node& hand, const std::vector<Card*>& cards, const engine::TouchList& touches,
                   int& beginIndex, Mark mark) {
    if (touches.empty()) return;
    beginIndex = HitHandCardIndex(hand, cards, touches[0]);
    if (beginIndex >= 0) mark(cards[static_cast<std::size_t>(beginIndex)], true);
}

// The touch moves: over a card, the marks are cleared and the run from the first card to that
// one is marked; off the cards, or after a touch that began off them, nothing changes.
template <class Card, class Mark>
void MoveHandDrag(const engine::Node& hand, const std::vector<Card*>& cards, const engine::TouchList& touches,
                  int beginIndex, Mark mark) {
    if (touches.empty() || beginIndex < 0) return;
    const int hit = HitHandCardIndex(hand, cards, touches[0]);
    if (hit < 0) return;
    for (Card* card : cards) mark(card, false);
    const int from = std::min(beginIndex, hit);
    const int to = std::max(beginIndex, hit);
    for (int i = from; i <= to; ++i) mark(cards[static_cast<std::size_t>(i)], true);
}
