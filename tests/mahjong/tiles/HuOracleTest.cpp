// The judge class against a brute-force checker written straight from the rules of a winning
// hand: a pair and sets taken from the catalogue of every possible set (34 triplets and the
// 21 suit sequences), or seven pairs. It shares no code and no search order with the judge.
#include "mahjong/tiles/MJ_JudgeResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "MJTestHands.h"

namespace {

using namespace fourmj_Zuqhimvelo;
using Counts = std::array<int, MJ_TILE_KINDS>;

struct Set {
    int aiCards[3];
};

std::vector<Set> AllSets() {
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

const std::vector<Set>& Catalogue() {
    static const std::vector<Set> sets = AllSets();
    return sets;
}

bool TakeSet(Counts& c, const Set& s, int iSign) {
    bool bOk = true;
    for (int t : s.aiCards) {
        c[t] -= iSign;
        bOk = bOk && c[t] >= 0;
    }
    return bOk;
}

// Sets are taken in catalogue order (a multiset of sets), never fewer tiles than needed.
bool AllInSets(Counts& c, int iLeft, size_t iFrom) {
    if (iLeft == 0) return true;
    for (size_t s = iFrom; s < Catalogue().size(); ++s) {
        const bool bFits = TakeSet(c, Catalogue()[s], 1);
        const bool bDone = bFits && AllInSets(c, iLeft - 3, s);
        TakeSet(c, Catalogue()[s], -1);
        if (bDone) return true;
    }
    return false;
}

bool OracleNormalHu(Counts c) {
    int iTotal = 0;
    for (int n : c) iTotal += n;
    if (iTotal % 3 != 2) return false;
    for (int p = 0; p < MJ_TILE_KINDS; ++p) {
        if (c[p] < 2) continue;
        c[p] -= 2;
        const bool bOk = AllInSets(c, iTotal - 2, 0);
        c[p] += 2;
        if (bOk) return true;
    }
    return false;
}

bool OracleSevenPairs(const Counts& c) {
    int iPairs = 0;
    for (int n : c) {
        if (n % 2 != 0) return false;
        iPairs += n / 2;
    }
    return iPairs == 7;
}

bool OracleHu(const Counts& c) { return OracleNormalHu(c) || OracleSevenPairs(c); }

Counts CountsOf(const std::vector<int>& hand) {
    Counts c{};
    for (int t : hand) ++c[t];
    return c;
}

// Hands of real tiles (at most four copies): plain deals, built winning hands, built winning
// hands with one tile changed, and seven pairs, so that wins and near-wins are both common.
class HandMaker {
public:
    explicit HandMaker(unsigned uSeed) : m_rng(uSeed) {}

    std::vector<int> Make(int iSize) {
        switch (m_rng() % 4) {
            case 0: return Deal(iSize);
            case 1: return Built(iSize, false);
            case 2: return Built(iSize, true);
            default: return SevenPairs(iSize);
        }
    }

private:
    int Tile() { return static_cast<int>(m_rng() % MJ_TILE_KINDS); }

    std::vector<int> Deal(int iSize) {
        std::vector<int> wall;
        for (int t = 0; t < MJ_TILE_KINDS; ++t) wall.insert(wall.end(), 4, t);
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
        while (!Add(hand, c, Tile()) || !Add(hand, c, hand.back())) {
            hand.clear();
            c = Counts{};
        }
        while (static_cast<int>(hand.size()) + 3 <= 14) {
            const Set& s = Catalogue()[m_rng() % Catalogue().size()];
            Counts after = c;
            if (!TakeSet(after, s, -1) || *std::max_element(after.begin(), after.end()) > 4) continue;
            c = after;
            hand.insert(hand.end(), s.aiCards, s.aiCards + 3);
        }
        if (bChange) {
            const size_t i = m_rng() % hand.size();
            int t;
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
            if (c[t] <= 2) {
                c[t] += 2;
                hand.insert(hand.end(), 2, t);
            }
        }
        Trim(hand, iSize);
        return hand;
    }

    void Trim(std::vector<int>& hand, int iSize) {
        std::shuffle(hand.begin(), hand.end(), m_rng);
        hand.resize(iSize);
    }

    std::mt19937 m_rng;
};

TEST(HuOracle, JudgeHuAgreesWithBruteForceOnSeededHands) {
    HandMaker maker(20240611u);
    int iWins = 0;
    int iNormalWins = 0;
    const ResultType melds = mjtest::NoMelds();
    for (int n = 0; n < 6000; ++n) {
        const std::vector<int> hand = maker.Make(14);
        const Counts c = CountsOf(hand);
        const bool bNormal = OracleNormalHu(c);
        const bool bHu = bNormal || OracleSevenPairs(c);
        MJCardTable cards;
        ASSERT_TRUE(MJ_JudgeResult::MakeCardTable(hand.data(), 14, cards));
        ASSERT_EQ(MJ_JudgeResult::JudgeHu(hand.data(), 14, melds), bNormal ? 1 : 0) << ::testing::PrintToString(hand);
        ASSERT_EQ(MJ_JudgeResult::JudgeHu(cards, melds), bHu ? 1 : 0) << ::testing::PrintToString(hand);
        iWins += bHu;
        iNormalWins += bNormal;
    }
    // The sample holds both outcomes in numbers.
    EXPECT_GT(iNormalWins, 1000);
    EXPECT_GT(iWins - iNormalWins, 500);
    EXPECT_LT(iWins, 5000);
}

TEST(HuOracle, JudgeTingAgreesWithBruteForceOnSeededHands) {
    HandMaker maker(977u);
    int iWaiting = 0;
    const ResultType melds = mjtest::NoMelds();
    for (int n = 0; n < 3000; ++n) {
        const std::vector<int> hand = maker.Make(13);
        Counts c = CountsOf(hand);
        std::vector<int> expected;
        for (int t = 0; t < MJ_TILE_KINDS; ++t) {
            if (c[t] >= 4) continue;  // no fifth copy exists
            ++c[t];
            if (OracleHu(c)) expected.push_back(t);
            --c[t];
        }
        ASSERT_EQ(mjtest::Winners(hand, melds), expected) << ::testing::PrintToString(hand);
        iWaiting += !expected.empty();
    }
    EXPECT_GT(iWaiting, 1000);
    EXPECT_LT(iWaiting, 2900);
}

}  // namespace
