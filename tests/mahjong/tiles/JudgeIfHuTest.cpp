/*
 * Checks the win code that JudgeIfHu returns, and the row splitters that break a sorted row into
 * sequences, triplets, pairs, partial sets and singles. Hands are written as tile indexes and
 * turned into bytes before each call. Fixed cases pin down the codes and the refusals, while
 * seeded hands compare the win verdict with that of MJ_JudgeResult. The splitters are run as a
 * group over an enumeration of complete rows, and then singly on rows where their orders matter.
 */
#include "mahjong/tiles/MJ_JudgeIfHu.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "MJHandMaker.h"
#include "MJTestHands.h"
#include "mahjong/tiles/MJ_JudgeResult.h"

namespace {

using namespace fourmj_Zuqhimvelo;

std::string BytesOf(const std::vector<int>& hand) {
    std::string bytes;
    for (int t : hand) bytes.push_back(MJ_JudgeResult::MakeCardNumToChar(t));
    return bytes;
}

// Wild tiles are counted in iBao and are not listed in tiles. Listed tiles, wilds and three per
// meld make 14 together, for example 13 + 1 or 11 + 3. The defaults let a case without wilds or
// melds give its tiles alone.
struct Hand {
    std::vector<int> tiles;
    int iBao = 0;
    int iChi = 0;
    int iPeng = 0;
    bool abMeld[4] = {false, false, false, false};  // melds in suit rows 0..2, honours
};

// The count passed is that of the listed tiles only, without wilds or melds.
int Judge(const Hand& h) {
    const std::string bytes = BytesOf(h.tiles);
    return JudgeIfHu(bytes.data(), h.iBao, static_cast<int>(bytes.size()), h.iChi, h.iPeng, h.abMeld[0], h.abMeld[1],
                     h.abMeld[2], h.abMeld[3], 0);
}

// Marks a single row as melded, 0 to 2 for the suits and 3 for honours, whatever the two counts
// are.
Hand Melded(std::vector<int> tiles, int iChi, int iPeng, int iMeldRow) {
    Hand h;
    h.tiles = std::move(tiles);
    h.iChi = iChi;
    h.iPeng = iPeng;
    h.abMeld[iMeldRow] = true;
    return h;
}

Hand Wild(std::vector<int> tiles, int iBao) {
    Hand h;
    h.tiles = std::move(tiles);
    h.iBao = iBao;
    return h;
}

// The last digit is the shape: 1 ordinary, 2 all triplets, 3 seven pairs. The tens are 0 for
// mixed, 1 for one suit with honours and 2 for one suit only, so seven pairs in one suit with
// honours is 13. Melds count towards both digits: a chi meld in another suit turns 21 into 1, and
// any chi meld rules out all triplets.
TEST(JudgeIfHu, CodeOfEachKindOfWin) {
    struct Case {
        const char* szName;
        Hand hand;
        int iCode;
    };
    const Case kCases[] = {
        {"ordinary, mixed", {{0, 1, 2, 12, 13, 14, 24, 25, 26, 27, 27, 27, 33, 33}}, 1},
        {"ordinary, one suit with honours", {{0, 1, 2, 3, 4, 5, 6, 7, 8, 27, 27, 27, 33, 33}}, 11},
        {"ordinary, one suit only", {{0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 1, 4, 4}}, 21},
        {"all triplets, mixed", {{0, 0, 0, 10, 10, 10, 20, 20, 20, 27, 27, 27, 33, 33}}, 2},
        {"all triplets, one suit with honours", {{0, 0, 0, 2, 2, 2, 4, 4, 4, 27, 27, 27, 33, 33}}, 12},
        {"all triplets, one suit only", {{0, 0, 0, 2, 2, 2, 4, 4, 4, 6, 6, 6, 8, 8}}, 22},
        {"seven pairs, mixed", {{0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 33, 33}}, 3},
        {"seven pairs with a quad, one suit with honours", {{0, 0, 0, 0, 2, 2, 4, 4, 6, 6, 27, 27, 33, 33}}, 13},
        {"seven pairs over ordinary, one suit only", {{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}}, 23},
        {"three different winds as a sequence", {{27, 28, 29, 0, 1, 2, 12, 13, 14, 24, 25, 26, 33, 33}}, 1},
        {"wind pair and the other three winds", {{27, 27, 28, 29, 30, 0, 1, 2, 3, 4, 5, 12, 13, 14}}, 1},
        {"six winds as two sequences", {{27, 28, 29, 29, 30, 30, 0, 1, 2, 3, 4, 5, 33, 33}}, 11},
        {"a wild completes a partial set", Wild({0, 1, 12, 13, 14, 24, 25, 26, 27, 27, 27, 33, 33}, 1), 1},
        {"a wild pairs a single", Wild({0, 1, 2, 12, 13, 14, 24, 25, 26, 27, 27, 27, 33}, 1), 1},
        {"two wilds are the pair", Wild({0, 1, 2, 12, 13, 14, 24, 25, 26, 27, 27, 27}, 2), 1},
        {"a wild in seven pairs", Wild({0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 33}, 1), 3},
        {"a wild in all triplets", Wild({0, 0, 10, 10, 10, 20, 20, 20, 27, 27, 27, 33, 33}, 1), 2},
        {"a chi meld of the same suit", Melded({0, 1, 2, 3, 4, 5, 6, 6, 6, 8, 8}, 1, 0, 0), 21},
        {"a chi meld of another suit", Melded({0, 1, 2, 3, 4, 5, 6, 6, 6, 8, 8}, 1, 0, 1), 1},
        {"an honour peng meld", Melded({0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, 0, 1, 3), 11},
        {"triplets but a chi meld", Melded({0, 0, 0, 10, 10, 10, 20, 20, 20, 33, 33}, 1, 0, 1), 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(Judge(c.hand), c.iCode);
    }
}

TEST(JudgeIfHu, NonWinningAndRefusedHandsGiveZero) {
    const std::string junk = BytesOf({0, 4, 8, 9, 13, 17, 18, 22, 26, 27, 28, 29, 30, 31});
    EXPECT_EQ(JudgeIfHu(junk.data(), 0, 14, 0, 0, false, false, false, false, 0), 0);
    const std::string win = BytesOf({0, 1, 2, 12, 13, 14, 24, 25, 26, 27, 27, 27, 33, 33});
    // Shows that the unaltered hand wins, so that the zeros below come from what each case
    // changes.
    ASSERT_EQ(JudgeIfHu(win.data(), 0, 14, 0, 0, false, false, false, false, 0), 1);
    struct Refused {
        const char* szName;
        std::string bytes;
        int iBao;
        int iCount;
        int iChi;
        int iPeng;
    };
    std::string noTile = win;
    noTile[3] = 0x35;
    std::string zero = win;
    zero[0] = 0;
    // Two cases keep the total at 14 so that only the sign can be at fault: 14 - 3 + 3 with
    // negative wilds, and 14 - 3 + 3 with a negative chi and one peng. With a count of 15 the
    // extra byte is the string's terminating zero, so reading it stays within the string.
    const Refused kCases[] = {
        {"one tile short", win, 0, 13, 0, 0},
        {"counts past 14", win, 0, 14, 1, 0},
        {"negative wild count", win, -3, 14, 1, 0},
        {"negative chi count offset by pengs", win, 0, 14, -1, 1},
        {"count past the tile list's size", win, 0, 15, 0, 0},
        {"a byte that is no tile", noTile, 0, 14, 0, 0},
        {"a zero byte", zero, 0, 14, 0, 0},
        {"a tile five times", BytesOf({0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8}), 0, 14, 0, 0},
    };
    for (const Refused& c : kCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(JudgeIfHu(c.bytes.data(), c.iBao, c.iCount, c.iChi, c.iPeng, false, false, false, false, 0), 0);
    }
}

// Only win or no win is compared, since the class does not return these codes. The two can agree
// in both directions only without winds, because JudgeIfHu also takes three different winds as a
// set.
TEST(JudgeIfHu, AgreesWithTheJudgeClassWithoutWildsOrWinds) {
    mjtest::HandMaker maker(4242u, false);
    int iWins = 0;
    for (int n = 0; n < 4000; ++n) {
        const std::vector<int> hand = maker.Make(14);
        MJCardTable cards;
        ASSERT_TRUE(MJ_JudgeResult::MakeCardTable(hand.data(), 14, cards));
        const bool bHu = MJ_JudgeResult::JudgeHu(cards, mjtest::NoMelds()) == 1;
        const std::string bytes = BytesOf(hand);
        ASSERT_EQ(JudgeIfHu(bytes.data(), 0, 14, 0, 0, false, false, false, false, 0) != 0, bHu)
            << ::testing::PrintToString(hand);
        iWins += bHu;
    }
    EXPECT_GT(iWins, 1000);
}

TEST(JudgeIfHu, EveryClassWinIsAWinWithWinds) {
    mjtest::HandMaker maker(99u);
    for (int n = 0; n < 4000; ++n) {
        const std::vector<int> hand = maker.Make(14);
        MJCardTable cards;
        ASSERT_TRUE(MJ_JudgeResult::MakeCardTable(hand.data(), 14, cards));
        // With winds the check runs one way: hands the class rejects are skipped, as JudgeIfHu may
        // still accept them.
        if (MJ_JudgeResult::JudgeHu(cards, mjtest::NoMelds()) != 1) continue;
        const std::string bytes = BytesOf(hand);
        ASSERT_NE(JudgeIfHu(bytes.data(), 0, 14, 0, 0, false, false, false, false, 0), 0)
            << ::testing::PrintToString(hand);
    }
}

using Splitter = bool (*)(const int*, int, int&, int&, int&, int&, int&);

// Every row of up to four sets and at most one pair, built from the row's catalogue of sets
// (tiles as values 1..iValues), is found whole by one of the row's splitters.
void ExpectSplittersFindEveryCompleteRow(int iValues, const std::vector<std::array<int, 3>>& sets,
                                         const std::vector<Splitter>& splitters) {
    int iRows = 0;
    // Values start at 1, so index 0 stays unused and a pair of 0 can mean no pair.
    std::vector<int> copies(iValues + 1, 0);
    // Each call checks the sets chosen so far with no pair and with every pair that fits, then
    // adds one more set. Going on from index i rather than 0 allows repeats of a set but visits
    // each combination of sets once. The first row is empty, and it too must come out with nothing
    // left over.
    std::function<void(size_t, int)> build = [&](size_t iFrom, int iSetsLeft) {
        for (int iPair = 0; iPair <= iValues; ++iPair) {
            if (iPair > 0 && copies[iPair] + 2 > 4) continue;
            if (iPair > 0) copies[iPair] += 2;
            std::vector<int> values;
            for (int v = 1; v <= iValues; ++v) values.insert(values.end(), copies[v], v);
            bool bFound = false;
            for (Splitter pfn : splitters) {
                int s, p, d, t, o;
                pfn(values.data(), static_cast<int>(values.size()), s, p, d, t, o);
                // One splitter finding the row is enough, as a fixed order can miss a split. For
                // 1,1,1,2,3 the order with partial sets before pairs takes the triplet and leaves
                // 2,3 unfinished, while the order with pairs first finds 1,1 and 1,2,3.
                bFound = bFound || (t == 0 && o == 0 && d == (iPair > 0 ? 1 : 0));
            }
            EXPECT_TRUE(bFound) << ::testing::PrintToString(values);
            ++iRows;
            if (iPair > 0) copies[iPair] -= 2;
        }
        if (iSetsLeft == 0) return;
        for (size_t i = iFrom; i < sets.size(); ++i) {
            bool bFits = true;
            // The increment stands to the left of && so that it runs for all three tiles even
            // after one has passed four copies. The loop below lowers all three again without
            // looking at bFits.
            for (int v : sets[i]) bFits = ++copies[v] <= 4 && bFits;
            if (bFits) build(i, iSetsLeft - 1);
            for (int v : sets[i]) --copies[v];
        }
    };
    build(0, 4);
    EXPECT_GT(iRows, 500);  // the enumeration itself ran
}

TEST(Splitters, TogetherTheyFindEveryCompleteSuitRow) {
    std::vector<std::array<int, 3>> sets;
    for (int v = 1; v <= 9; ++v) sets.push_back({v, v, v});
    for (int v = 1; v <= 7; ++v) sets.push_back({v, v + 1, v + 2});
    ExpectSplittersFindEveryCompleteRow(9, sets,
                                        {JudgeWBTPengDuiFirst, JudgeWBTPengDuiFirstEnd, JudgeWBTShunDuiFirst,
                                         JudgeWBTShunDuiFirstEnd, JudgeWBTPengTwoFirst, JudgeWBTPengTwoFirstEnd,
                                         JudgeWBTShunTwoFirst, JudgeWBTShunTwoFirstEnd});
}

TEST(Splitters, TogetherTheyFindEveryCompleteWindRow) {
    std::vector<std::array<int, 3>> sets;
    for (int v = 1; v <= 4; ++v) sets.push_back({v, v, v});
    // Any three of the four winds form a set, so each is built by leaving one out: leaving out 4
    // gives 1,2,3 and leaving out 1 gives 2,3,4.
    for (int iLeftOut = 4; iLeftOut >= 1; --iLeftOut) {
        std::array<int, 3> three{};
        int k = 0;
        for (int v = 1; v <= 4; ++v) {
            if (v != iLeftOut) three[k++] = v;
        }
        sets.push_back(three);
    }
    ExpectSplittersFindEveryCompleteRow(
        4, sets, {JudgeDNXBPengDuiFirst, JudgeDNXBPengDuiFirstEnd, JudgeDNXBShunDuiFirst, JudgeDNXBShunDuiFirstEnd});
}

struct SplitCase {
    const char* szName;
    Splitter pfnSplit;
    std::vector<int> values;
    std::vector<int> counts;  // sequences, triplets, pairs, partial sets, singles
};

TEST(Splitters, EachOrderSplitsItsWay) {
    // For winds 1,2,3,3,4,4, starting from the most held gives 3,4 with 1 and 3,4 with 2, two full
    // sequences; taking 1,2,3 first would leave 3,4,4. From the high end, 1,2,3,4 becomes 2,3,4
    // and a single 1.
    const SplitCase kCases[] = {
        {"triplets first still finds the pair", JudgeWBTPengDuiFirst, {1, 1, 1, 2, 3}, {1, 0, 1, 0, 0}},
        {"partial sets before pairs", JudgeWBTPengTwoFirst, {1, 1, 1, 2, 3}, {0, 1, 0, 1, 0}},
        {"sequences first", JudgeWBTShunTwoFirst, {1, 1, 1, 2, 3}, {1, 0, 1, 0, 0}},
        {"from the high end", JudgeWBTShunTwoFirstEnd, {1, 2, 3, 4}, {1, 0, 0, 0, 1}},
        {"a gapped partial set", JudgeWBTPengTwoFirstEnd, {7, 9}, {0, 0, 0, 1, 0}},
        {"a value outside the suit is a single", JudgeWBTPengDuiFirst, {1, 2, 3, 10}, {1, 0, 0, 0, 1}},
        {"winds: pair and three others", JudgeDNXBPengDuiFirst, {1, 1, 2, 3, 4}, {1, 0, 1, 0, 0}},
        {"winds: two sequences from the most held", JudgeDNXBShunDuiFirst, {1, 2, 3, 3, 4, 4}, {2, 0, 0, 0, 0}},
        {"winds: triplet and a sequence", JudgeDNXBPengDuiFirstEnd, {1, 2, 3, 3, 3, 4}, {1, 1, 0, 0, 0}},
        {"winds: two different are a partial set", JudgeDNXBShunDuiFirstEnd, {1, 4}, {0, 0, 0, 1, 0}},
        {"winds: a dragon value is a single", JudgeDNXBShunDuiFirst, {1, 2, 3, 5}, {1, 0, 0, 0, 1}},
    };
    for (const SplitCase& c : kCases) {
        SCOPED_TRACE(c.szName);
        // Filled with -1, which no count can be, so an output left unwritten fails the comparison.
        std::vector<int> out(5, -1);
        ASSERT_TRUE(c.pfnSplit(c.values.data(), static_cast<int>(c.values.size()), out[0], out[1], out[2], out[3],
                               out[4]));
        EXPECT_EQ(out, c.counts);
    }
}

TEST(Splitters, CountOutsideARowIsRefused) {
    const std::vector<int> values(15, 1);
    // Non-zero starting values show that a refusal also clears the outputs.
    int a = 7, b = 7, c = 7, d = 7, e = 7;
    EXPECT_FALSE(JudgeWBTPengDuiFirst(values.data(), 15, a, b, c, d, e));
    EXPECT_EQ(a + b + c + d + e, 0);
    EXPECT_FALSE(JudgeDNXBShunDuiFirst(values.data(), -1, a, b, c, d, e));
    EXPECT_FALSE(JudgeWBTShunTwoFirstEnd(nullptr, 3, a, b, c, d, e));
}

}  // namespace
