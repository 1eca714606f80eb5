// The judges that look rows up in the tables of winning patterns (and read tile lists in one
// pass) checked against the search they replaced, kept here as the oracle: each row split by
// trying a triplet or a sequence on its lowest value, and each pair of the pair row. Seeded
// hands of real tiles, random count tables, and lists the judges must refuse.
#include "mahjong/tiles/MJ_JudgeResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "MJHandMaker.h"
#include "MJTestHands.h"

namespace {

using namespace fourmj_Zuqhimvelo;

// ---- The oracle: the row search the tables replaced ---------------------------------------

namespace oracle {

// Index 0 of a row holds its tile count and indexes 1 to 9 the copies of each value, and the two
// must agree: the scan for the lowest held value has no bound of its own. That lowest tile can
// only be in a triplet of its value or a sequence starting there, so trying those two covers every
// split. What is taken is put back before returning, so the caller finds the row unchanged
// whatever the answer.
bool AnalyzeRow(int* row, bool bHonourRow) {
    if (row[0] == 0) return true;
    int v = 1;
    while (row[v] == 0) ++v;
    if (row[v] >= 3) {
        row[v] -= 3;
        row[0] -= 3;
        const bool bOk = AnalyzeRow(row, bHonourRow);
        row[v] += 3;
        row[0] += 3;
        if (bOk) return true;
    }
    // The test v <= 7 comes before the reads of the next two values, which keeps v + 2 within 9.
    // Honours form no sequences here.
    if (!bHonourRow && v <= 7 && row[v + 1] > 0 && row[v + 2] > 0) {
        --row[v];
        --row[v + 1];
        --row[v + 2];
        row[0] -= 3;
        const bool bOk = AnalyzeRow(row, bHonourRow);
        ++row[v];
        ++row[v + 1];
        ++row[v + 2];
        row[0] += 3;
        if (bOk) return true;
    }
    return false;
}

// A triplet of v adds 3v and a sequence from v adds 3v + 3, so a row made of complete sets sums to
// 0 modulo 3.
int ValueSumMod3(const int* row) {
    int iSum = 0;
    for (int v = 1; v <= 9; ++v) iSum += v * row[v];
    return iSum % 3;
}

// Once the pair is out, the rest must sum to 0 modulo 3, so only values with 2v equal to the row's
// sum modulo 3 are tried. For 1,1,1,2,3 the sum is 8, rest 2, which allows 1, 4 and 7; taking the
// pair of 1 leaves the sequence 1,2,3.
bool AnalyzePairRow(int* row, int iRow) {
    const int iSum = ValueSumMod3(row);
    for (int iPass = 0; iPass < 2; ++iPass) {
        for (int v = 1; v <= 9; ++v) {
            // The first pass tries values held exactly twice, the second those held three or four
            // times. The order affects only how soon a split is found, not whether one is.
            if (iPass == 0 ? row[v] != 2 : row[v] <= 2) continue;
            if ((2 * v) % 3 != iSum) continue;
            row[v] -= 2;
            row[0] -= 2;
            const bool bOk = AnalyzeRow(row, iRow == 3);
            row[v] += 2;
            row[0] += 2;
            if (bOk) return true;
        }
    }
    return false;
}

// Sets leave a row's count with rest 0, and sets plus the pair leave rest 2. A rest of 1 or a
// second rest of 2 therefore rules out an ordinary win, and -1 also covers no pair row at all.
// Counts 5, 3, 6, 0 give rests 2, 0, 0, 0 and so row 0.
int PairRowOf(const int (&aiRest)[4]) {
    int iPairRow = -1;
    for (int r = 0; r < 4; ++r) {
        if (aiRest[r] == 1) return -1;
        if (aiRest[r] == 2) {
            if (iPairRow >= 0) return -1;
            iPairRow = r;
        }
    }
    return iPairRow;
}

// The sum is a cheap necessary condition, checked before the recursive search. An empty row passes
// both.
bool RowFits(int* row, int iRow, bool bPairRow) {
    if (bPairRow) return AnalyzePairRow(row, iRow);
    return ValueSumMod3(row) == 0 && AnalyzeRow(row, iRow == 3);
}

// The table is not const because the row search takes tiles out and puts them back; it is
// unchanged on return.
bool NormalHu(MJCardTable& cards) {
    int aiRest[4];
    for (int r = 0; r < 4; ++r) aiRest[r] = cards[r][0] % 3;
    const int iPairRow = PairRowOf(aiRest);
    if (iPairRow < 0) return false;
    bool bOk = true;
    for (int r = 0; r < 4 && bOk; ++r)
        if (r != iPairRow) bOk = RowFits(cards[r], r, false);
    return bOk && RowFits(cards[iPairRow], iPairRow, true);
}

// Four of a kind count as two pairs. Needing seven pairs means that only a table of 14 tiles can
// pass.
bool QiDui(const MJCardTable& cards) {
    int iPairs = 0;
    for (int r = 0; r < 4; ++r) {
        for (int v = 1; v <= 9; ++v) {
            if (cards[r][v] % 2 != 0) return false;
            iPairs += cards[r][v] / 2;
        }
    }
    return iPairs == 7;
}

int Total(const MJCardTable& cards) { return cards[0][0] + cards[1][0] + cards[2][0] + cards[3][0]; }

// A total that is not 3n + 2 gives -1, which is distinct from 0 for a complete hand that does not
// win. An empty table also gives -1.
int Hu(MJCardTable& cards, bool bQiDui) {
    if (Total(cards) % 3 != 2) return -1;
    if (bQiDui && QiDui(cards)) return 1;
    return NormalHu(cards) ? 1 : 0;
}

// A drawn tile with no equal tile and, in a suit, none within two values would stand alone in its
// row and could join no pair or set. For value 5 of a suit, something among 3 to 7 must be held.
bool CanTouch(const MJCardTable& cards, int iRow, int v) {
    const int* row = cards[iRow];
    if (row[v] > 0) return true;
    if (iRow == 3) return false;
    return (v > 1 && row[v - 1] > 0) || (v > 2 && row[v - 2] > 0) || (v < 9 && row[v + 1] > 0) ||
           (v < 8 && row[v + 2] > 0);
}

std::vector<int> TingWinners(MJCardTable& cards, bool bQiDui) {
    std::vector<int> winners;
    if (Total(cards) % 3 != 1) return winners;
    int aiRest[4];
    for (int r = 0; r < 4; ++r) aiRest[r] = cards[r][0] % 3;
    bool abFits[4];
    // Adding a tile changes one row only, so the verdict on each row as it stands is worked out
    // once and reused for every candidate. A row with rest 1 fits nothing until it gets another
    // tile.
    for (int r = 0; r < 4; ++r) abFits[r] = aiRest[r] != 1 && RowFits(cards[r], r, aiRest[r] == 2);
    for (int iCard = 0; iCard < MJ_TILE_KINDS && winners.size() < MJ_MAX_TING_WINNERS; ++iCard) {
        const int r = iCard / 9;
        const int v = iCard % 9 + 1;
        if (cards[r][v] >= 4 || !CanTouch(cards, r, v)) continue;
        int aiAfter[4] = {aiRest[0], aiRest[1], aiRest[2], aiRest[3]};
        // With rests 2, 2, 0, 0, a tile added to row 0 gives 0, 2, 0, 0, and row 1 becomes the
        // only pair row. The other rows keep their rests, so their stored verdicts were made with
        // the right pair setting.
        aiAfter[r] = (aiRest[r] + 1) % 3;
        const int iPairRow = PairRowOf(aiAfter);
        bool bOthersFit = iPairRow >= 0;
        for (int o = 0; o < 4 && bOthersFit; ++o) bOthersFit = o == r || abFits[o];
        ++cards[r][v];
        ++cards[r][0];
        // Seven pairs is searched only if the added tile makes its own count even, since an odd
        // count already rules it out.
        const bool bWins = (bOthersFit && RowFits(cards[r], r, iPairRow == r)) || (bQiDui && cards[r][v] % 2 == 0 && QiDui(cards));
        if (bWins) winners.push_back(iCard);
        --cards[r][v];
        --cards[r][0];
    }
    return winners;
}

// Ting candidates with their winners, as JudgeTingResult lists them.
std::vector<std::vector<int>> TingResult(const MJCardTable& hand, bool bQiDui) {
    MJCardTable cards;
    std::memcpy(cards, hand, sizeof(MJCardTable));
    std::vector<std::vector<int>> candidates;
    for (int iCard = 0; iCard < MJ_TILE_KINDS && candidates.size() < MJ_MAX_TING_CANDIDATES; ++iCard) {
        // Each kind is tried once as the discard, however many copies are held. The count and the
        // row's total are lowered together and restored together.
        int& n = cards[iCard / 9][iCard % 9 + 1];
        if (n == 0) continue;
        --n;
        --cards[iCard / 9][0];
        std::vector<int> winners = TingWinners(cards, bQiDui);
        if (!winners.empty()) {
            // The discard goes in front of its winners, the layout in which the test assembles the
            // judge's answer.
            winners.insert(winners.begin(), iCard);
            candidates.push_back(winners);
        }
        ++n;
        ++cards[iCard / 9][0];
    }
    return candidates;
}

// The concealed gangs JudgeGangResult offers after a ting declaration.
std::vector<int> GangsAfterTing(const MJCardTable& cards, int iBao, bool bQiDui) {
    MJCardTable declared;
    std::memcpy(declared, cards, sizeof(MJCardTable));
    // Taking out the declared tile leaves the 13 tiles that wait; -1 takes out nothing.
    if (iBao >= 0 && declared[iBao / 9][iBao % 9 + 1] > 0) {
        --declared[iBao / 9][iBao % 9 + 1];
        --declared[iBao / 9][0];
    }
    std::vector<int> before = TingWinners(declared, bQiDui);
    std::vector<int> gangs;
    for (int iCard = 0; iCard < MJ_TILE_KINDS; ++iCard) {
        if (cards[iCard / 9][iCard % 9 + 1] < 4) continue;
        MJCardTable without;
        std::memcpy(without, cards, sizeof(MJCardTable));
        without[iCard / 9][iCard % 9 + 1] -= 4;
        without[iCard / 9][0] -= 4;
        // A quad is offered only if the wait without it has exactly the same winners. Removing 4
        // of 14 tiles leaves 10, still 3n + 1, but a drawn tile then makes 11, too few for seven
        // pairs, hence false.
        if (TingWinners(without, false) == before && gangs.size() < MJ_MAX_GANG_OPTIONS) gangs.push_back(iCard);
    }
    return gangs;
}

}  // namespace oracle

// Tile 30 goes to row 3, value 4. Tiles outside 0 to 33 would index outside the table, so callers
// rule them out first.
MJCardTable* TableOf(const std::vector<int>& hand, MJCardTable& cards) {
    std::memset(cards, 0, sizeof(MJCardTable));
    for (int t : hand) {
        ++cards[t / 9][t % 9 + 1];
        ++cards[t / 9][0];
    }
    return &cards;
}

// Out-of-range tiles are skipped so that they never index the counts; the caller looks for them
// separately.
bool HoldsFiveOf(const std::vector<int>& hand) {
    mjtest::Counts c{};
    for (int t : hand)
        if (t >= 0 && t < MJ_TILE_KINDS && ++c[t] > 4) return true;
    return false;
}

TEST(MahjongFastPathOracle, HuOfListsAndTablesIsTheSearchsAnswer) {
    mjtest::HandMaker maker(4242u);
    std::mt19937 rng(99);
    const ResultType melds = mjtest::NoMelds();
    const ResultType withPeng = mjtest::WithPengs({{5, 0}});
    int wins = 0;
    int refused = 0;
    for (int n = 0; n < 40000; ++n) {
        // Every fifth hand is cut to a random size from 0 to 14, and the others keep 11 or 14
        // tiles, so sizes that can never win are compared too.
        const int size = n % 5 == 0 ? static_cast<int>(rng() % 15) : n % 7 == 0 ? 11 : 14;
        std::vector<int> hand = maker.Make(14);
        hand.resize(static_cast<size_t>(size));
        if (n % 50 == 0 && !hand.empty()) hand[rng() % hand.size()] = n % 100 == 0 ? 34 + static_cast<int>(rng() % 5) : -1;
        if (n % 40 == 0 && hand.size() >= 5) hand.assign(5, hand[0]);
        const bool bBad = HoldsFiveOf(hand) ||
                          std::any_of(hand.begin(), hand.end(), [](int t) { return t < 0 || t >= MJ_TILE_KINDS; });
        const ResultType& m = n % 3 == 0 ? withPeng : melds;

        int expected = -1;
        MJCardTable cards;
        if (!bBad) {
            TableOf(hand, cards);
            // The list form is held to ordinary wins only. Seven pairs enters further down,
            // through the table form, and only for the hands judged without a peng.
            expected = hand.size() % 3 == 2 ? (oracle::NormalHu(cards) ? 1 : 0) : -1;
        }
        ASSERT_EQ(MJ_JudgeResult::JudgeHu(hand.data(), static_cast<int>(hand.size()), m), expected)
            << ::testing::PrintToString(hand);
        ResultType split;
        ASSERT_EQ(MJ_JudgeResult::JudgeHu(hand.data(), static_cast<int>(hand.size()), m, &split), expected);
        if (!bBad) {
            ASSERT_EQ(MJ_JudgeResult::JudgeHu(cards, m), oracle::Hu(cards, n % 3 != 0)) << ::testing::PrintToString(hand);
        }
        wins += expected == 1;
        refused += bBad;
    }
    // These floors keep the comparison from passing on losing or well-formed hands alone.
    EXPECT_GT(wins, 5000);
    EXPECT_GT(refused, 1000);
}

TEST(MahjongFastPathOracle, HuOfRandomCountTablesIsTheSearchsAnswer) {
    std::mt19937 rng(7);
    const ResultType melds = mjtest::NoMelds();
    int wins = 0;
    for (int n = 0; n < 100000; ++n) {
        // Mostly one or two rows: the shapes of one-suit hands that the row tables answer alone.
        MJCardTable cards;
        std::memset(cards, 0, sizeof(MJCardTable));
        int total = 0;
        const int rows = 1 + static_cast<int>(rng() % 2);
        // The target is 2, 5, 8, 11 or 14 tiles. If the tries run out earlier, the table is still
        // valid and the oracle judges whatever total it has.
        const int target = 2 + 3 * static_cast<int>(rng() % 5);
        for (int tries = 0; tries < 200 && total < target; ++tries) {
            // 0 or 1 times 3 modulo 4 gives 0 or 3, so the second row in play is the honour row,
            // whose values stop at 7.
            const int r = static_cast<int>(rng() % static_cast<unsigned>(rows)) * 3 % 4;
            const int v = 1 + static_cast<int>(rng() % (r == 3 ? 7 : 9));
            if (cards[r][v] == 4) continue;
            ++cards[r][v];
            ++cards[r][0];
            ++total;
        }
        ASSERT_EQ(MJ_JudgeResult::JudgeHu(cards, melds), oracle::Hu(cards, true));
        wins += oracle::Hu(cards, true) == 1;
        // One tile fewer: the winners of the wait.
        for (int r = 0; r < 4; ++r) {
            if (cards[r][0] == 0) continue;
            int v = 1;
            while (cards[r][v] == 0) ++v;
            --cards[r][v];
            --cards[r][0];
            int aiWinners[MJ_MAX_TING_WINNERS];
            MJ_JudgeResult::JudgeTing(cards, aiWinners, melds);
            ASSERT_EQ(mjtest::WinnerList(aiWinners, MJ_MAX_TING_WINNERS), oracle::TingWinners(cards, true));
            // One tile is removed per table: the lowest of the first row that holds any.
            break;
        }
    }
    EXPECT_GT(wins, 3000);
}

TEST(MahjongFastPathOracle, TingCandidatesAndGangsAfterTingAreTheSearchsAnswer) {
    mjtest::HandMaker maker(31337u);
    std::mt19937 rng(5);
    const ResultType melds = mjtest::NoMelds();
    int candidates = 0;
    int gangs = 0;
    for (int n = 0; n < 6000; ++n) {
        std::vector<int> hand = maker.Make(14);
        if (n % 2 == 0) {
            // A quad in the hand: four copies of one of its tiles where there is room.
            const int t = hand[rng() % hand.size()];
            std::vector<int> quad(4, t);
            for (int other : hand)
                if (other != t) quad.push_back(other);
            // Four copies plus the other tiles come to at least 14 while t was held at most four
            // times, so this cuts the tail. With t held once, 4 + 13 = 17 and the last three tiles
            // are dropped.
            quad.resize(14, t == 0 ? 1 : 0);
            if (HoldsFiveOf(quad)) continue;
            hand = quad;
        }
        MJCardTable cards;
        TableOf(hand, cards);
        SpecialCardsHuReq req;
        MJ_JudgeResult::JudgeTingResult(hand.data(), 14, melds, req);
        std::vector<std::vector<int>> expected = oracle::TingResult(cards, true);
        ASSERT_EQ(req.m_iTingCount, static_cast<int>(expected.size())) << ::testing::PrintToString(hand);
        for (size_t c = 0; c < expected.size(); ++c) {
            std::vector<int> got = {req.m_iTingCard[c]};
            std::vector<int> winners = mjtest::WinnerList(req.m_iTingHuCard[c], MJ_MAX_TING_WINNERS);
            got.insert(got.end(), winners.begin(), winners.end());
            ASSERT_EQ(got, expected[c]);
        }
        // Added up here, before the same record is handed to JudgeGangResult.
        candidates += req.m_iTingCount;

        MJCardTable whole;
        TableOf(hand, whole);
        ASSERT_EQ(MJ_JudgeResult::JudgeSpecialTing(whole, melds), !expected.empty());

        // The declared tile comes from the hand, so the oracle always has a copy to remove. The
        // judge takes it as a byte, the oracle as an index.
        const int iBao = hand[rng() % hand.size()];
        MJ_JudgeResult::JudgeGangResult(hand.data(), 14, melds, req, MJ_JudgeResult::MakeCardNumToChar(iBao), true);
        std::vector<int> expectedGangs = oracle::GangsAfterTing(cards, iBao, true);
        ASSERT_EQ(std::vector<int>(req.m_iGangCard, req.m_iGangCard + req.m_iGangCount), expectedGangs)
            << ::testing::PrintToString(hand);
        gangs += req.m_iGangCount;
    }
    EXPECT_GT(candidates, 5000);
    EXPECT_GT(gangs, 300);
}

}  // namespace
