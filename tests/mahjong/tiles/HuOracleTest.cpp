// The judge class against a brute-force checker written straight from the rules of a winning
// hand: a pair and sets taken from the catalogue of every possible set (34 triplets and the
// 21 suit sequences), or seven pairs. It shares no code and no search order with the judge.
#include "mahjong/tiles/MJ_JudgeResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "MJHandMaker.h"
#include "MJTestHands.h"

namespace {

using namespace fourmj_Zuqhimvelo;
using mjtest::Catalogue;
using mjtest::Counts;
using mjtest::CountsOf;
using mjtest::HandMaker;
using mjtest::TakeSet;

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
