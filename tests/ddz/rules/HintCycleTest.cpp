#include "ddz/rules/RulesLog.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"
#include "tests/ddz/rules/CardTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using ns_ddz_Zuqhimvelo::CardShape;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;
using ns_ddz_Zuqhimvelo::SanRenSearchCard;
using ddz_test::Cards;

// Face values of a list of card numbers, in list order.
std::vector<int> Faces(const std::vector<int>& cards) {
    std::vector<int> faces;
    for (int c : cards) faces.push_back(SanRenJudgeCard::CheckCardValue(c));
    return faces;
}

// A hand in display order: highest first.
std::vector<int> Hand(std::initializer_list<int> faces) {
    std::vector<int> hand = Cards(faces);
    SanRenJudgeCard::SortCardByValue(hand);
    return hand;
}

class HintCycle : public ::testing::Test {
protected:
    void SetUp() override { SanRenJudgeCard::CleanClueCardShape(); }
    void TearDown() override { SanRenJudgeCard::CleanClueCardShape(); }

    // Presses the hint `presses.size()` times and checks each answer (face values in hand
    // order; an empty list is the end of the cycle).
    void ExpectPresses(const std::vector<int>& table, const std::vector<int>& hand,
                       const std::vector<std::vector<int>>& presses) {
        for (size_t i = 0; i < presses.size(); ++i) {
            std::vector<int> out;
            EXPECT_EQ(SanRenJudgeCard::ClueHandCard(table, hand, out), 1) << "press " << i;
            EXPECT_EQ(Faces(out), presses[i]) << "press " << i;
        }
    }
};

TEST_F(HintCycle, SingleStepsThroughSinglesThenSplitsPairsThenEndsAndRestarts) {
    std::vector<int> hand = Hand({3, 7, 8, 8});
    ExpectPresses(Cards({5}), hand, {{7}, {8}, {}, {7}});
    // The split 8 is the first 8 of the hand.
    SanRenJudgeCard::CleanClueCardShape();
    std::vector<int> out;
    SanRenJudgeCard::ClueHandCard(Cards({5}), hand, out);
    SanRenJudgeCard::ClueHandCard(Cards({5}), hand, out);
    EXPECT_EQ(out, std::vector<int>{hand[0]});
}

TEST_F(HintCycle, NothingBeatsTheTableOnTheFirstPress) {
    std::vector<int> out{99};
    // A triple above the table's but no kicker.
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard(Cards({5, 5, 5, 3}), Hand({9, 9, 9}), out), 0);
    EXPECT_TRUE(out.empty());
    // The table's shape stays until the turn resets it: the next press ends that cycle.
    EXPECT_EQ(SanRenJudgeCard::m_CardShapeNow.iType, 49);
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard(Cards({5, 5, 5, 3}), Hand({9, 9, 9}), out), 1);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(SanRenJudgeCard::m_CardShapeNow.iType, -1);
}

TEST_F(HintCycle, EmptyOrIllegalInputGivesZero) {
    std::vector<int> out;
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard({}, Hand({9}), out), 0);
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard(Cards({5}), {}, out), 0);
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard(Cards({5, 6}), Hand({9, 9}), out), 0);
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard(Cards({5}), std::vector<int>(21, 2), out), 0);
    EXPECT_EQ(SanRenJudgeCard::m_CardShapeNow.iType, -1);
    // Card numbers that are no card are skipped, never matched.
    EXPECT_EQ(SanRenJudgeCard::ClueHandCard(Cards({5}), {-3, 75, ddz_test::Card(9)}, out), 1);
    EXPECT_EQ(Faces(out), std::vector<int>{9});
}

TEST_F(HintCycle, TriplePairUsesTheOtherTripleAsItsPair) {
    ExpectPresses(Cards({5, 5, 5, 3, 3}), Hand({6, 6, 6, 9, 9, 9}), {{9, 9, 6, 6, 6}, {9, 9, 9, 6, 6}, {}});
}

TEST_F(HintCycle, BombsClimbToTheRocketThenEnd) {
    ExpectPresses(Cards({5, 5, 5, 5}), Hand({7, 7, 7, 7, 9, 9, 9, 9, 16, 17}),
                  {{7, 7, 7, 7}, {9, 9, 9, 9}, {17, 16}, {}, {7, 7, 7, 7}});
}

TEST_F(HintCycle, TwosAnswerAPairOfAces) {
    ExpectPresses(Cards({14, 14}), Hand({15, 15, 4}), {{15, 15}, {}});
}

TEST_F(HintCycle, RocketAnswersAPlayWhenNoFourIsHeld) {
    ExpectPresses(Cards({10, 10}), Hand({17, 16, 4, 3}), {{17, 16}, {}});
}

// Following the search as written: the jokers are singles too, so a single or a kicker takes
// a joker before the rocket is offered.
TEST_F(HintCycle, SingleJokersComeBeforeTheRocket) {
    ExpectPresses(Cards({15}), Hand({17, 16, 4, 3}), {{16}, {17}, {17, 16}, {}});
}

TEST_F(HintCycle, KickerComesFromTheSinglesFirst) {
    // The two is a single, the threes a pair: the two is the kicker.
    ExpectPresses(Cards({5, 5, 5, 4}), Hand({15, 9, 9, 9, 3, 3}), {{15, 9, 9, 9}, {}});
    SanRenJudgeCard::CleanClueCardShape();
    ExpectPresses(Cards({5, 5, 5, 4}), Hand({17, 16, 9, 9, 9}), {{16, 9, 9, 9}, {17, 16}, {}});
}

TEST_F(HintCycle, StraightsClimbOneValueAtATime) {
    ExpectPresses(Cards({3, 4, 5, 6, 7}), Hand({10, 9, 8, 7, 6, 5, 4, 3}),
                  {{8, 7, 6, 5, 4}, {9, 8, 7, 6, 5}, {10, 9, 8, 7, 6}, {}});
}

TEST_F(HintCycle, PlaneTakesTheLowestWingsOutsideItsTriples) {
    std::vector<int> hand = Hand({15, 15, 14, 13, 12, 12, 11, 10, 9, 8, 8, 8, 7, 7, 7, 6, 6, 6, 5, 3});
    ExpectPresses(Cards({3, 3, 3, 4, 4, 4, 9, 10}), hand,
                  {{7, 7, 7, 6, 6, 6, 5, 3}, {8, 8, 8, 7, 7, 7, 5, 3}, {}});
}

TEST_F(HintCycle, FourWithTwoSkipsJokersAndOtherFours) {
    ExpectPresses(Cards({5, 5, 5, 5, 3, 4}), Hand({17, 16, 9, 9, 9, 9, 8, 8, 8, 8, 6, 6, 3}),
                  {{8, 8, 8, 8, 6, 3}, {9, 9, 9, 9, 6, 3}, {8, 8, 8, 8}, {9, 9, 9, 9}, {17, 16}, {}});
}

TEST_F(HintCycle, EveryHintBeatsTheTableAndTheCycleEnds) {
    std::mt19937 rng(77);
    std::vector<int> deck;
    for (int c = 0; c < 60; ++c)
        if (c % 15 < 13 || c == 13 || c == 14) deck.push_back(c);
    int hints = 0;
    for (int round = 0; round < 300; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<int> hand(deck.begin(), deck.begin() + 20);
        SanRenJudgeCard::SortCardByValue(hand);
        // The table play: the first hint another random hand finds against a random single.
        std::vector<int> other(deck.begin() + 20, deck.begin() + 37);
        std::vector<int> table;
        CardShape tableShape;
        for (size_t size = 1 + rng() % 8; table.empty() || !SanRenJudgeCard::JudgeCardShape(table, &tableShape);) {
            std::shuffle(other.begin(), other.end(), rng);
            table.assign(other.begin(), other.begin() + std::min(size--, other.size()));
            if (size == 0) size = 1;
        }
        SanRenJudgeCard::CleanClueCardShape();
        int presses = 0;
        for (;; ++presses) {
            ASSERT_LT(presses, 80) << "hint cycle never ends";
            std::vector<int> out;
            int result = SanRenJudgeCard::ClueHandCard(table, hand, out);
            if (result == 0 || out.empty()) break;
            ++hints;
            CardShape hint;
            ASSERT_TRUE(SanRenJudgeCard::JudgeCardShape(out, &hint));
            EXPECT_GT(SanRenJudgeCard::CompareCardShape(&hint, &tableShape), 0);
            for (int card : out) EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end());
        }
    }
    EXPECT_GT(hints, 300);
}

std::string g_logged;

TEST(SearchCard, NonPositiveTypeLogsAndFindsNothing) {
    auto previous = ns_ddz_Zuqhimvelo::SetRulesLogHandler([](const char* line) { g_logged += line; });
    char hand[20] = {3, 4, 5};
    char out[20];
    std::fill(out, out + 20, 9);
    SanRenSearchCard search;
    EXPECT_EQ(search.GetLegalCard(hand, out, 0, 3), 0);
    EXPECT_EQ(g_logged, "error input iNowType=0\n");
    EXPECT_EQ(std::vector<char>(out, out + 6), (std::vector<char>{0, 0, 0, 0, 9, 9}));
    EXPECT_EQ(search.GetLegalCard(nullptr, out, 1, 3), 0);
    ns_ddz_Zuqhimvelo::SetRulesLogHandler(previous);
}

TEST(SearchCard, AnalysisSplitsTheHandIntoGroups) {
    // Wire bytes: 3 3 3 3, 5 5 5, 7 7, 9, two, both jokers, packed from slot 0.
    char hand[20] = {3, 35, 67, 99, 5, 37, 69, 7, 39, 9, 2, 16, 17};
    SanRenSearchCard search;
    search.AnalyseHandCard(hand);
    auto values = [](const SanRenSearchCard::ValueList& l) { return std::vector<int>(l.m_szValue, l.m_szValue + l.m_iCount); };
    EXPECT_EQ(values(search.m_Four), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(values(search.m_Triad), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(values(search.m_Pair), (std::vector<int>{7, 7}));
    EXPECT_EQ(values(search.m_Single), (std::vector<int>{9, 20, 25, 26}));
    EXPECT_EQ(values(search.m_Rocket), (std::vector<int>{25, 26}));
    EXPECT_EQ(values(search.m_Distinct), (std::vector<int>{3, 5, 7, 9, 20, 25, 26}));
    EXPECT_EQ(values(search.m_AtLeastTwo), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(values(search.m_AtLeastThree), (std::vector<int>{3, 5}));

    // The play is written as face values; the buffer after it is left alone.
    char out[20];
    std::fill(out, out + 20, 9);
    EXPECT_EQ(search.GetLegalCard(hand, out, 50, 4), 5);
    EXPECT_EQ(std::vector<char>(out, out + 6), (std::vector<char>{5, 5, 5, 7, 7, 9}));
}

}  // namespace
