/*
 * Checks the judging functions of MJ_JudgeResult against small tables of named hands. A hand is a
 * list of tile indexes from 0 to 33, where index / 9 is the row and index % 9 + 1 the value. It
 * goes in either as that list or as a count table, whose rows hold their total in element 0 and
 * the counts of values 1 to 9 after it. JudgeHu answers 1 for a win, 0 for no win and -1 for
 * refused input. The ting, gang and chi tests read records that are filled from the front, with -1
 * in unused places.
 */
#include "mahjong/tiles/MJ_JudgeResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "MJTestHands.h"

namespace {

using namespace fourmj_Zuqhimvelo;
using mjtest::NoMelds;
using mjtest::Winners;
using mjtest::WithPengs;

// Fills the caller's table and returns the same reference, so the call can stand as an argument
// inside a judge call. The check is an EXPECT: a refused hand is reported, but the test goes on
// with whatever the table then holds.
MJCardTable& TableOf(const std::vector<int>& hand, MJCardTable& cards) {
    EXPECT_TRUE(MJ_JudgeResult::MakeCardTable(hand.data(), static_cast<int>(hand.size()), cards));
    return cards;
}

// Goes through the count table, the route that also accepts seven pairs; HuOfTiles takes the tile
// list, where seven pairs alone give 0.
int HuOfTable(const std::vector<int>& hand, const ResultType& melds) {
    MJCardTable cards;
    return MJ_JudgeResult::JudgeHu(TableOf(hand, cards), melds);
}

int HuOfTiles(const std::vector<int>& hand) {
    return MJ_JudgeResult::JudgeHu(hand.data(), static_cast<int>(hand.size()), NoMelds());
}

TEST(JudgeQiDui, QuadCountsAsTwoPairsAndMeldsRuleItOut) {
    struct Case {
        const char* szName;
        std::vector<int> hand;
        ResultType melds;
        bool bQiDui;
    };
    // The third hand repeats the first and adds only a meld, so the meld alone must turn the
    // answer. In the second, four 0s fill two of the seven pairs: 4 + 5 * 2 = 14 tiles. The
    // triplet hand has odd counts, three 0s and one 33, and so cannot be split into pairs.
    const Case kCases[] = {
        {"seven pairs", {0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 33, 33}, NoMelds(), true},
        {"a quad as two pairs", {0, 0, 0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27}, NoMelds(), true},
        {"with an exposed peng", {0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 33, 33}, WithPengs({{5, 0}}), false},
        {"six pairs and two singles", {0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 32, 33}, NoMelds(), false},
        {"a triplet", {0, 0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 33}, NoMelds(), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        MJCardTable cards;
        EXPECT_EQ(MJ_JudgeResult::JudgeQiDui(TableOf(c.hand, cards), c.melds), c.bQiDui);
        // The count-table judge wins on seven pairs; the tile-list judge is the normal hu only.
        if (c.bQiDui) {
            EXPECT_EQ(HuOfTable(c.hand, c.melds), 1);
            EXPECT_EQ(HuOfTiles(c.hand), 0);
        }
    }
}

TEST(JudgeNormalHu, EachPairChoiceIsFoundAndRecorded) {
    struct Case {
        const char* szName;
        std::vector<int> hand;
        int iPairRow;
        int iPairValue;
    };
    // The expected pair is given as row and value: 33 is row 3, value 33 % 9 + 1 = 7. With four
    // 0s, the pair 0 0 leaves 0 0 1 1 2 2, which is two sequences. In the last hand, taking 5 5
    // leaves 4 6 6 7 8 8 and taking 6 6 leaves 4 5 5 7 8 8, neither of which splits; only 8 8
    // leaves 4 5 6 and 5 6 7. The search must therefore go on after a failed pair.
    const Case kCases[] = {
        {"pair held exactly twice, honours", {0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27, 27, 33, 33}, 3, 7},
        {"pair out of a triplet", {0, 0, 0, 1, 2, 12, 13, 14, 24, 25, 26, 27, 27, 27}, 0, 1},
        {"pair out of four copies", {0, 0, 0, 0, 1, 1, 2, 2, 12, 13, 14, 27, 27, 27}, 0, 1},
        {"first exact pair fails, a later one fits", {4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 27, 27, 27}, 0, 9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        ResultType split;
        // The optional last argument receives the split. It starts uninitialised here, so the
        // ASSERT stops the test before the fields are read if there was no win.
        ASSERT_EQ(MJ_JudgeResult::JudgeHu(c.hand.data(), 14, NoMelds(), &split), 1);
        EXPECT_EQ(split.m_iPairRow, c.iPairRow);
        EXPECT_EQ(split.m_iPairValue, c.iPairValue);
        // Three sequences and the wind triplet in each hand.
        EXPECT_EQ(split.m_iChiCount, 3);
        EXPECT_EQ(split.m_iPengCount, 1);
    }
}

TEST(JudgeNormalHu, SplitFollowsTheExposedMelds) {
    // One exposed peng and 11 standing tiles: three concealed sets and a pair.
    const ResultType melds = WithPengs({{30, 0}});
    // Splits into 0 1 2, 12 12 12, 20 21 22 and the pair 33 33. Together with the exposed peng
    // that makes four sets, which is why 11 tiles are enough.
    const std::vector<int> hand = {0, 1, 2, 12, 12, 12, 20, 21, 22, 33, 33};
    ResultType split;
    ASSERT_EQ(MJ_JudgeResult::JudgeHu(hand.data(), 11, melds, &split), 1);
    EXPECT_EQ(split.m_iPengCount, 2);
    EXPECT_EQ(split.m_PengRecord[0].m_iValue, 4);  // the exposed meld stays first
    // Both pengs have value 4 (30 % 9 + 1 and 12 % 9 + 1), so the type is what tells the concealed
    // one from the exposed one.
    EXPECT_EQ(split.m_PengRecord[1].m_iType, 1);
    EXPECT_EQ(split.m_PengRecord[1].m_iValue, 4);
    ASSERT_EQ(split.m_iChiCount, 2);
    // The sequences are expected in row order, each with its lowest value first: index 20 is type
    // 2, value 20 % 9 + 1 = 3.
    EXPECT_EQ(split.m_ChiRecord[0].m_iType, 0);
    EXPECT_EQ(split.m_ChiRecord[0].m_iValue[0], 1);
    EXPECT_EQ(split.m_ChiRecord[1].m_iType, 2);
    EXPECT_EQ(split.m_ChiRecord[1].m_iValue[0], 3);
    EXPECT_EQ(split.m_iPairRow, 3);
    EXPECT_EQ(split.m_iPairValue, 7);
}

TEST(JudgeNormalHu, NoSequenceOfHonoursOrAcrossRows) {
    struct Case {
        const char* szName;
        std::vector<int> hand;
    };
    // Apart from the three tiles named in its title, each hand is three sequences and a pair, so
    // it would win if those three counted as a set. Their indexes are consecutive, which must not
    // be enough: 7 8 9 crosses from row 0 to row 1. 29 30 31 stays inside row 3, so a row check
    // alone would not stop it; honours need a rule of their own.
    const Case kCases[] = {
        {"three winds", {27, 28, 29, 0, 1, 2, 3, 4, 5, 9, 10, 11, 33, 33}},
        {"three dragons", {31, 32, 33, 0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27}},
        {"8-9 of a suit and 1 of the next", {7, 8, 9, 0, 1, 2, 3, 4, 5, 12, 13, 14, 33, 33}},
        {"8-9 of the last suit and the first wind", {25, 26, 27, 0, 1, 2, 3, 4, 5, 12, 13, 14, 33, 33}},
        {"last wind and first dragon", {29, 30, 31, 0, 1, 2, 3, 4, 5, 12, 13, 14, 18, 18}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(HuOfTiles(c.hand), 0);
        EXPECT_EQ(HuOfTable(c.hand, NoMelds()), 0);
    }
}

TEST(JudgeHu, RefusedInputIsNeverAWin) {
    struct Case {
        const char* szName;
        std::vector<int> hand;
    };
    // These must give -1, not the 0 of a valid hand that does not win. 34 34 would be the pair of
    // an otherwise complete hand, so taking it as a tile would report a win. Thirteen tiles are
    // refused because without melds a full hand is 14; one exposed peng lowers that to 11, as in
    // the split test above.
    const Case kCases[] = {
        {"no tile (-1)", {-1, 0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27, 27, 33}},
        {"index past the tiles", {34, 34, 0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27, 27}},
        {"fifteen tiles", {0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27, 27, 33, 33, 33}},
        {"a tile five times", {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8}},
        {"thirteen tiles", {0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27, 27, 33}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(HuOfTiles(c.hand), -1);
    }
}

TEST(JudgeHu, InconsistentCountTableIsRefusedNotReportedAsWin) {
    const std::vector<int> hand = {0, 1, 2, 3, 4, 5, 9, 10, 11, 27, 27, 27, 33, 33};
    MJCardTable good;
    TableOf(hand, good);
    // Proves that the undamaged table wins, so each -1 below comes from the damage and not from
    // the hand.
    ASSERT_EQ(MJ_JudgeResult::JudgeHu(good, NoMelds()), 1);

    struct Damage {
        const char* szName;
        int iRow;
        int iIndex;
        int iDelta;
        bool bKeepTotal;  // adjust element 0 too, so only the count itself is wrong
    };
    // The good table has row totals 6, 3, 0 and 5. Adding 1 to value 4 of row 0 makes the counts
    // add up to 7 against a total of 6. The entries that keep the total pass such a sum check and
    // must be caught by the count itself: value 8 does not exist in the honour row, row 2 gets a
    // count of -1, and the first wind goes from 3 copies to 5.
    const Damage kCases[] = {
        {"row total one too high", 0, 0, 1, false}, {"row total one too low", 1, 0, -1, false},
        {"value without its total", 0, 4, 1, false}, {"honour value 8 counted", 3, 8, 1, true},
        {"negative count", 2, 5, -1, true},          {"a tile five times", 3, 1, 2, true},
    };
    for (const Damage& d : kCases) {
        SCOPED_TRACE(d.szName);
        MJCardTable cards;
        // A fresh copy for each case keeps the damage from adding up.
        std::memcpy(cards, good, sizeof(cards));
        cards[d.iRow][d.iIndex] += d.iDelta;
        if (d.bKeepTotal) cards[d.iRow][0] += d.iDelta;
        EXPECT_EQ(MJ_JudgeResult::JudgeHu(cards, NoMelds()), -1);
        // Left uninitialised on purpose of the check below: a -1 in the first place has to be
        // written by JudgeTing even when it refuses the table.
        int aiWinners[MJ_MAX_TING_WINNERS];
        EXPECT_FALSE(MJ_JudgeResult::JudgeTing(cards, aiWinners, NoMelds()));
        EXPECT_EQ(aiWinners[0], -1);
    }
}

TEST(Analyze, SplitsOneRowAndLeavesItAsGiven) {
    // Element 0 is the total, 6 = 1 + 1 + 1 + 3, for one sequence 1 2 3 and a triplet of 7. The
    // third argument of Analyze comes back as the type in the records.
    int aiRow[10] = {6, 1, 1, 1, 0, 0, 0, 3, 0, 0};
    ResultType result = NoMelds();
    EXPECT_TRUE(MJ_JudgeResult::Analyze(aiRow, false, 2, result));
    EXPECT_EQ(result.m_iChiCount, 1);
    EXPECT_EQ(result.m_ChiRecord[0].m_iType, 2);
    EXPECT_EQ(result.m_ChiRecord[0].m_iValue[0], 1);
    EXPECT_EQ(result.m_iPengCount, 1);
    EXPECT_EQ(result.m_PengRecord[0].m_iValue, 7);
    // The row has to come back with the same counts, so that a caller can go on using it after the
    // split.
    const int aiSame[10] = {6, 1, 1, 1, 0, 0, 0, 3, 0, 0};
    EXPECT_EQ(0, std::memcmp(aiRow, aiSame, sizeof(aiRow)));

    ResultType honours = NoMelds();
    // The same 1 2 3 that forms a sequence above must fail once the honour flag is true, and the
    // failed call must leave no sequence in the record.
    int aiWinds[10] = {3, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(MJ_JudgeResult::Analyze(aiWinds, true, 3, honours));
    EXPECT_EQ(honours.m_iChiCount, 0);
    int aiHigh[10] = {3, 0, 0, 0, 0, 0, 0, 0, 1, 1};  // 8 and 9 alone start no sequence
    EXPECT_FALSE(MJ_JudgeResult::Analyze(aiHigh, false, 0, honours));
}

TEST(JudgeTing, WinnersOfKnownWaits) {
    struct Case {
        const char* szName;
        std::vector<int> hand;
        std::vector<int> winners;
    };
    // Each hand has 13 tiles, and the winners are the tiles that complete it. In the hand with
    // four 0s, 0 0 0 is a set and 0 1 2 3 would wait on 0 and 3, but a fifth 0 does not exist, so
    // only 3 remains. The seven pairs entry shows that JudgeTing counts that form too.
    const Case kCases[] = {
        {"edge wait", {0, 1, 9, 10, 11, 12, 13, 14, 18, 19, 20, 27, 27}, {2}},
        {"closed wait", {0, 2, 9, 10, 11, 12, 13, 14, 18, 19, 20, 27, 27}, {1}},
        {"two-sided wait", {3, 4, 9, 10, 11, 12, 13, 14, 18, 19, 20, 27, 27}, {2, 5}},
        {"pair wait on a dragon", {0, 1, 2, 9, 10, 11, 12, 13, 14, 18, 19, 20, 33}, {33}},
        {"nine gates", {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"seven pairs", {0, 0, 3, 3, 9, 9, 12, 12, 20, 20, 27, 27, 33}, {33}},
        {"a tile held four times is no winner", {0, 0, 0, 0, 1, 2, 3, 9, 10, 11, 12, 13, 14}, {3}},
        {"no wait", {0, 4, 8, 9, 13, 17, 18, 22, 26, 27, 28, 29, 30}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(Winners(c.hand, NoMelds()), c.winners);
    }
}

TEST(JudgeSpecialTing, TrueOnlyWhenSomeDiscardLeavesAWait) {
    MJCardTable cards;
    // Discarding 30 leaves the nine gates hand, which waits on nine tiles. The second hand has no
    // two equal tiles, and its suit tiles lie four apart, so no discard brings it within one tile
    // of a win.
    EXPECT_TRUE(MJ_JudgeResult::JudgeSpecialTing(TableOf({0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 30}, cards),
                                                 NoMelds()));
    EXPECT_FALSE(MJ_JudgeResult::JudgeSpecialTing(TableOf({0, 4, 8, 9, 13, 17, 18, 22, 26, 27, 28, 29, 30, 31}, cards),
                                                  NoMelds()));
}

TEST(JudgeTingResult, EachDistinctDiscardOnceWithItsWinners) {
    const std::vector<int> hand = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 30};
    SpecialCardsHuReq req;
    ClearSpecialCardsHuReq(req);
    ASSERT_TRUE(MJ_JudgeResult::JudgeTingResult(hand.data(), 14, NoMelds(), req));
    ASSERT_GT(req.m_iTingCount, 0);
    ASSERT_LE(req.m_iTingCount, MJ_MAX_TING_CANDIDATES);
    // The loop would also pass if the discard of 30 were missing from the list, so its appearance
    // is recorded and checked afterwards.
    bool bSawWind = false;
    for (int i = 0; i < req.m_iTingCount; ++i) {
        if (i > 0) {
            EXPECT_LT(req.m_iTingCard[i - 1], req.m_iTingCard[i]);  // ascending, no repeats
        }
        std::vector<int> rest = hand;
        // Erasing by iterator removes one copy only: discarding one of the three 0s leaves two.
        // The winners of the remaining 13 tiles are then worked out afresh through JudgeTing and
        // compared.
        rest.erase(std::find(rest.begin(), rest.end(), req.m_iTingCard[i]));
        EXPECT_EQ(mjtest::WinnerList(req.m_iTingHuCard[i], MJ_MAX_TING_WINNERS), Winners(rest, NoMelds()));
        if (req.m_iTingCard[i] == 30) {
            bSawWind = true;
            EXPECT_EQ(mjtest::WinnerList(req.m_iTingHuCard[i], MJ_MAX_TING_WINNERS),
                      (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        }
    }
    EXPECT_TRUE(bSawWind);
    for (int i = req.m_iTingCount; i < MJ_MAX_TING_CANDIDATES; ++i) {
        EXPECT_EQ(req.m_iTingCard[i], -1);
        EXPECT_EQ(req.m_iTingHuCard[i][0], -1);
    }
}

TEST(JudgeGangResult, AfterTingAConcealedGangMustKeepTheWinners) {
    struct Case {
        const char* szName;
        std::vector<int> hand;
        bool bTing;
        std::vector<int> gangs;
    };
    // Each hand already contains the drawn fourth copy of index 1, so the wait before the gang is
    // that of the other 13 tiles. The values in the notes below are index + 1: index 1 is the 2.
    // Winners 1, 3 and 4 shrinking to 3 is a change, so that gang is not offered after ting, while
    // the same hand without ting offers it.
    const Case kCases[] = {
        // Waiting on the East wind before and after the quad is set aside.
        {"gang keeps the wait", {1, 1, 1, 1, 3, 4, 5, 9, 10, 11, 18, 19, 20, 27}, true, {1}},
        // 2223 waits on 1, 3 and 4; after the gang of 2 only 3 is left.
        {"gang narrows the wait", {1, 1, 1, 1, 2, 9, 10, 11, 12, 13, 14, 18, 19, 20}, true, {}},
        {"without ting every quad", {1, 1, 1, 1, 2, 9, 10, 11, 12, 13, 14, 18, 19, 20}, false, {1}},
    };
    const char cBao = MJ_JudgeResult::MakeCardNumToChar(1);  // the tile just drawn
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.szName);
        SpecialCardsHuReq req;
        ClearSpecialCardsHuReq(req);
        MJ_JudgeResult::JudgeGangResult(c.hand.data(), 14, NoMelds(), req, cBao, c.bTing);
        EXPECT_EQ(std::vector<int>(req.m_iGangCard, req.m_iGangCard + req.m_iGangCount), c.gangs);
    }
}

TEST(JudgeSpecialResult, TingDeclaredGivesHuFlagInsteadOfCandidates) {
    const std::vector<int> winning = {1, 1, 1, 3, 4, 5, 9, 10, 11, 18, 19, 20, 27, 27};
    // The record is not cleared here and is used for three calls in a row, so JudgeSpecialResult
    // must reset it itself. The hu flag 1 of the first call has to be 0 after the second.
    SpecialCardsHuReq req;
    ASSERT_TRUE(MJ_JudgeResult::JudgeSpecialResult(winning.data(), 14, NoMelds(), 0, true, true, req));
    EXPECT_EQ(req.m_cHuFlag, 1);
    EXPECT_EQ(req.m_iTingCount, 0);
    EXPECT_EQ(req.m_iGangCount, 0);
    EXPECT_EQ(req.m_iTotalCount, 1);

    const std::vector<int> quad = {1, 1, 1, 1, 3, 4, 5, 9, 10, 11, 18, 19, 20, 27};
    ASSERT_TRUE(MJ_JudgeResult::JudgeSpecialResult(quad.data(), 14, NoMelds(), 0, false, true, req));
    EXPECT_EQ(req.m_cHuFlag, 0);
    EXPECT_GT(req.m_iTingCount, 0);
    EXPECT_EQ(req.m_iGangCount, 1);
    // The total adds up what is offered: the ting discards plus the one gang here, the hu flag
    // alone in the first call.
    EXPECT_EQ(req.m_iTotalCount, req.m_iTingCount + 1);

    // A refused hand returns false and must also wipe the gang and the counts left by the call
    // before.
    const std::vector<int> refused = {1, 1, 1, 1, 1};
    EXPECT_FALSE(MJ_JudgeResult::JudgeSpecialResult(refused.data(), 5, NoMelds(), 0, false, true, req));
    EXPECT_EQ(req.m_iTotalCount, 0);
    EXPECT_EQ(req.m_iGangCard[0], -1);
}

// The four flags in have stand for discard - 2, - 1, + 1 and + 2. The options in pairs are
// flattened, two tile indexes for each.
struct ChiCase {
    const char* szName;
    std::vector<int> hand;
    int iDiscard;
    std::vector<int> have;
    std::vector<int> pairs;
};

void ExpectChiOptions(const ChiCase& c) {
    SCOPED_TRACE(c.szName);
    SpecialCardsChiReq chi;
    const bool bAny = MJ_JudgeResult::JudgeSpecialChiResult(c.hand.data(), static_cast<int>(c.hand.size()), NoMelds(),
                                                            chi, c.iDiscard);
    // The return value says whether there is at least one option, not whether a flag is set: a
    // single neighbour sets its flag and still gives false.
    EXPECT_EQ(bAny, !c.pairs.empty());
    EXPECT_EQ(std::vector<int>(chi.m_iHave, chi.m_iHave + 4), c.have);
    EXPECT_EQ(std::vector<int>(chi.m_iChiCard, chi.m_iChiCard + chi.m_iChiCount * 2), c.pairs);
    for (int i = chi.m_iChiCount * 2; i < MJ_MAX_CHI_OPTIONS * 2; ++i) EXPECT_EQ(chi.m_iChiCard[i], -1);
}

TEST(JudgeSpecialChiResult, NeighboursWithinTheSuitOnly) {
    // 7 and 8 lie just below 9 as indexes, but 9 is value 1 of the next suit, so even the flags
    // must stay 0.
    const ChiCase kCases[] = {
        {"middle value, all three", {2, 3, 5, 6}, 4, {1, 1, 1, 1}, {2, 3, 3, 5, 5, 6}},
        {"value 1", {1, 2, 8}, 0, {0, 0, 1, 1}, {1, 2}},
        {"value 9", {6, 7, 0}, 8, {1, 1, 0, 0}, {6, 7}},
        {"8 and 9 of the suit below", {7, 8}, 9, {0, 0, 0, 0}, {}},
        {"1 and 2 of the suit above", {9, 10}, 8, {0, 0, 0, 0}, {}},
        {"winds", {28, 29}, 27, {0, 0, 0, 0}, {}},
        {"discard that is no tile", {0, 1}, 34, {0, 0, 0, 0}, {}},
    };
    for (const ChiCase& c : kCases) ExpectChiOptions(c);
}

// A chi option is a pair of own tiles: both must be in the hand, not only the nearer one.
TEST(JudgeSpecialChiResult, AnOptionNeedsBothOfItsTiles) {
    // An option needs two neighbouring flags: {1, 0, 1, 1} gives only the last pair, 3 4, and {0,
    // 1, 0, 1} gives none although two flags are set.
    const ChiCase kCases[] = {
        {"1 3 4 5 on a 3: no 2, so no 1-2", {0, 2, 3, 4}, 2, {1, 0, 1, 1}, {3, 4}},
        {"2 5 on a 3: no 4, so neither 2-4 nor 4-5", {1, 4}, 2, {0, 1, 0, 1}, {}},
        {"1 4 on a 3: no 2, so neither 1-2 nor 2-4", {0, 3}, 2, {1, 0, 1, 0}, {}},
        {"2 4 on a 3: only 2-4", {1, 3}, 2, {0, 1, 1, 0}, {1, 3}},
    };
    for (const ChiCase& c : kCases) ExpectChiOptions(c);
}

TEST(IsEquivalent, OrderFreeAndEmptyPlacesSkipped) {
    struct Case {
        std::vector<int> first;
        std::vector<int> second;
        bool bSame;
    };
    // {1, 1, 2} and {1, 2, 2} have the same length and the same distinct values, so the copies
    // must be counted. The two lists of 15 are equal, yet the answer is false because a hand has
    // at most 14 tiles.
    const Case kCases[] = {
        {{1, 2, 3}, {3, 2, 1}, true},
        {{1, 2, 3, -1, -1}, {2, 3, 1}, true},
        {{1, 1, 2}, {1, 2, 2}, false},
        {{1, 2}, {1, 2, 5}, false},
        {{}, {-1, -1}, true},
        {std::vector<int>(15, 1), std::vector<int>(15, 1), false},  // longer than a hand: refused
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(MJ_JudgeResult::isEquivalent(c.first.data(), static_cast<int>(c.first.size()), c.second.data(),
                                               static_cast<int>(c.second.size())),
                  c.bSame);
    }
}

}  // namespace
