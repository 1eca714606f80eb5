/*
 * Makes random but repeatable hands for tests and lists the sets they are built from.
 * HandMaker::Make picks one of four recipes; the built ones start from a pair, add sets from
 * Catalogue up to 14 tiles, and are then shuffled and cut to the wanted size. A Counts array runs
 * beside the hand to keep each tile at four copies or fewer. All choices draw from one generator,
 * so a hand depends on the seed and on the calls made before it.
 */
#pragma once
// Seeded hands of real tiles for the mahjong rules tests, and the catalogue of every set.
#include "mahjong/tiles/MJ_JudgeTypes.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace mjtest {

using fourmj_Zuqhimvelo::MJ_TILE_KINDS;
using Counts = std::array<int, MJ_TILE_KINDS>;

struct Set {
    int aiCards[3];
};

// Gives 34 triplets and 3 * 7 = 21 sequences, 55 sets in all. The start stops at 6 so that a
// sequence stays in its suit: 18 + 6 gives 24 25 26. Honours get triplets only.
inline std::vector<Set> AllSets() {
    std::vector<Set> sets;
    for (int t = 0; t < MJ_TILE_KINDS; ++t) sets.push_back({{t, t, t}});
    for (int iSuit = 0; iSuit < 3; ++iSuit) {
        for (int iStart = 0; iStart < 7; ++iStart) {
            const int t = iSuit * 9 + iStart;
            sets.push_back({{t, t + 1, t + 2}});
        }
    }
    return sets;
}

inline const std::vector<Set>& Catalogue() {
    static const std::vector<Set> sets = AllSets();
    return sets;
}

// A sign of 1 takes the set out and -1 puts it in. All three tiles are applied even when the
// result is false, so a caller that may fail must work on a copy. Going above four copies is not
// checked here.
inline bool TakeSet(Counts& c, const Set& s, int iSign) {
    bool bOk = true;
    for (int t : s.aiCards) {
        c[t] -= iSign;
        bOk = bOk && c[t] >= 0;
    }
    return bOk;
}

inline Counts CountsOf(const std::vector<int>& hand) {
    Counts c{};
    for (int t : hand) ++c[t];
    return c;
}

// Hands of real tiles (at most four copies): plain deals, built winning hands, built winning
// hands with one tile changed, and seven pairs, so that wins and near-wins are both common.
class HandMaker {
public:
    // bWinds false: no wind tiles in any hand.
    explicit HandMaker(unsigned uSeed, bool bWinds = true) : m_rng(uSeed), m_bWinds(bWinds) {}

    // iSize must be from 0 to 14: the built hands hold 14 tiles, and the resize in Trim would fill
    // a longer one with tile 0.
    std::vector<int> Make(int iSize) {
        switch (m_rng() % 4) {
            case 0: return Deal(iSize);
            case 1: return Built(iSize, false);
            case 2: return Built(iSize, true);
            default: return SevenPairs(iSize);
        }
    }

private:
    static bool IsWind(int t) { return t >= 27 && t <= 30; }

    int Tile() {
        int t;
        do t = static_cast<int>(m_rng() % MJ_TILE_KINDS);
        while (!m_bWinds && IsWind(t));
        return t;
    }

    std::vector<int> Deal(int iSize) {
        std::vector<int> wall;
        for (int t = 0; t < MJ_TILE_KINDS; ++t) {
            if (m_bWinds || !IsWind(t)) wall.insert(wall.end(), 4, t);
        }
        std::shuffle(wall.begin(), wall.end(), m_rng);
        return std::vector<int>(wall.begin(), wall.begin() + iSize);
    }

    bool Add(std::vector<int>& hand, Counts& c, int t) {
        if (c[t] >= 4) return false;
        ++c[t];
        hand.push_back(t);
        return true;
    }

    std::vector<int> Built(int iSize, bool bChange) {
        std::vector<int> hand;
        Counts c{};
        // The second Add repeats the tile the first has just appended, so the order of the
        // operands matters.
        while (!Add(hand, c, Tile()) || !Add(hand, c, hand.back())) {
            hand.clear();
            c = Counts{};
        }
        while (static_cast<int>(hand.size()) + 3 <= 14) {
            const Set& s = Catalogue()[m_rng() % Catalogue().size()];
            // Testing the first tile is enough, because the only sets with winds are triplets.
            if (!m_bWinds && IsWind(s.aiCards[0])) continue;
            // The set is tried on a copy, so a refused one leaves the real counts untouched.
            Counts after = c;
            if (!TakeSet(after, s, -1) || *std::max_element(after.begin(), after.end()) > 4) continue;
            c = after;
            hand.insert(hand.end(), s.aiCards, s.aiCards + 3);
        }
        if (bChange) {
            const size_t i = m_rng() % hand.size();
            int t;
            // The new tile may equal the one it replaces, so a changed hand can still be a winning
            // one.
            do t = Tile();
            while (c[t] >= 4);
            --c[hand[i]];
            hand[i] = t;
            ++c[t];
        }
        Trim(hand, iSize);
        return hand;
    }

    std::vector<int> SevenPairs(int iSize) {
        std::vector<int> hand;
        Counts c{};
        while (hand.size() < 14) {
            const int t = Tile();
            // A tile already held as a pair may be drawn again, which makes a quad count as two
            // pairs.
            if (c[t] <= 2) {
                c[t] += 2;
                hand.insert(hand.end(), 2, t);
            }
        }
        Trim(hand, iSize);
        return hand;
    }

    void Trim(std::vector<int>& hand, int iSize) {
        // Shuffling before the cut makes the dropped tiles random ones.
        std::shuffle(hand.begin(), hand.end(), m_rng);
        hand.resize(iSize);
    }

    std::mt19937 m_rng;
    bool m_bWinds;
};

}  // namespace mjtest
