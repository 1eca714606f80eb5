#pragma once
// Helpers of the card-rules tests: card numbers written by face value.
#include <initializer_list>
#include <vector>

namespace ddz_test {

// Card number of face value `face` (3..13, 14 ace, 15 two, 16 small joker, 17 big joker) in
// suit row `row` (jokers are always row 0).
inline int Card(int face, int row = 0) {
    if (face == 16) return 13;
    if (face == 17) return 14;
    int index = face == 14 ? 0 : face == 15 ? 1 : face - 1;
    return row * 15 + index;
}

// Card numbers of the given face values; repeated values take the next suit row, so the list
// is a set of real cards of one deck.
inline std::vector<int> Cards(std::initializer_list<int> faces) {
    std::vector<int> cards;
    int seen[18] = {};
    for (int face : faces) cards.push_back(Card(face, seen[face]++));
    return cards;
}

}  // namespace ddz_test
