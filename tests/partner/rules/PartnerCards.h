#pragma once

// Card notation for the partner rules tests (and benchmarks): "5h" is the five of row 1, "Ts" the ten of row 0,
// a rank without a suit is row 0; "sj" and "bj" are the small and the big joker. Suits by row:
// s 0, h 1, c 2, d 3. Both copies of a card (two decks) are written twice: "5h 5h".
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace partner_test {

inline int Card(const std::string& token) {
    if (token == "sj") return 13;
    if (token == "bj") return 14;
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "shcd";
    int face = static_cast<int>(ranks.find(token[0]));
    int row = token.size() > 1 ? static_cast<int>(suits.find(token[1])) : 0;
    return row * 15 + face;
}

inline std::vector<int> Cards(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) out.push_back(Card(token));
    return out;
}

// The 108 cards of two decks.
inline std::vector<int> TwoDecks() {
    std::vector<int> deck;
    for (int copy = 0; copy < 2; ++copy) {
        for (int row = 0; row < 4; ++row) {
            for (int face = 0; face < 13; ++face) deck.push_back(row * 15 + face);
        }
        deck.push_back(13);
        deck.push_back(14);
    }
    return deck;
}

// A shuffle that gives the same order with every standard library (fixed-seed corpora).
inline void Shuffle(std::vector<int>& cards, std::mt19937& rng) {
    for (size_t i = cards.size(); i > 1; --i) std::swap(cards[i - 1], cards[rng() % i]);
}

// A 27-card hand (a quarter of the two decks) from a fixed seed.
inline std::vector<int> DealHand(unsigned seed, size_t size = 27) {
    std::vector<int> deck = TwoDecks();
    std::mt19937 rng(seed);
    Shuffle(deck, rng);
    deck.resize(size);
    return deck;
}

}  // namespace partner_test
