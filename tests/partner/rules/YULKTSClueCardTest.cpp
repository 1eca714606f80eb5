// The hint engine: answers per shape, repeated presses, joker bombs in bomb order, the end of a
// cycle, the four jokers, group listing, and the rule that every hint is a play the play button
// accepts, checked on many real two-deck hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/YULKTSClueCard.h"
#include "tests/partner/rules/PartnerCards.h"

using partner_test::Cards;

namespace {

struct Press {
    const char* answer;  // "" for none
    int code;
    int key;
};

// Presses the hint button once per expected answer, passing the updated shape back in.
void ExpectPresses(const char* hand, CardShape shape, std::initializer_list<Press> presses) {
    YULKTSClueCard clue;
    const std::vector<int> cards = Cards(hand);
    int n = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(hand) + " press " + std::to_string(++n));
        EXPECT_EQ(clue.ClueCardsTS(cards, shape), Cards(p.answer));
        EXPECT_EQ(shape.m_iCode, p.code);
        EXPECT_EQ(shape.m_iKey, p.key);
    }
}

TEST(PartnerHint, SingleIsAnsweredFromPairThenTripleThenTheCycleEnds) {
    ExpectPresses("8s 8h 9s 9h 9c", {1, 7},
                  {{"8s", 1, 8}, {"9s", 1, 9}, {"", 0, 0}});
    // The own hand then starts again from the table's shape.
    ExpectPresses("8s 8h 9s 9h 9c", {1, 7}, {{"8s", 1, 8}});
}

TEST(PartnerHint, PairIsAnsweredBySingleAndJokerOnlyWhenNothingElseBeatsIt) {
    ExpectPresses("Ks sj 4s", {32, 10}, {{"Ks sj", 32, 13}, {"", 0, 0}});
    ExpectPresses("Ks sj 4s Qs Qh", {32, 10}, {{"Qs Qh", 32, 12}});
    ExpectPresses("Ks Jh Jc Js", {32, 10}, {{"Jh Jc", 32, 11}});
    ExpectPresses("Ks sj 4s 4h 4c", {32, 10}, {{"4s 4h 4c sj", 112, 4}});  // a bomb comes first
    ExpectPresses("Ks 4s", {32, 10}, {{"", 0, 0}});
}

TEST(PartnerHint, TripleIsAnsweredByPairOrSingleWithJokers) {
    ExpectPresses("Qs Qh sj 3s", {48, 9}, {{"Qs Qh sj", 48, 12}});
    ExpectPresses("Qs sj bj 3s", {48, 9}, {{"Qs sj bj", 48, 12}});
    ExpectPresses("Qs Qh 3s", {48, 9}, {{"", 0, 0}});
}

TEST(PartnerHint, BombsComeInBombOrderNaturalBeforeJokerBombs) {
    const char* hand = "5s 5h 5c 9s 9h 9c 9d sj bj 3s";
    YULKTSClueCard clue;
    clue.AnalyzeCards(Cards(hand));
    std::vector<std::vector<int>> order;  // code, jokers, value
    for (const VaildHand& b : clue.GetBombs()) order.push_back({b.m_iCode, b.m_iJokers, b.m_iValue});
    const std::vector<std::vector<int>> expected = {
        {112, 0, 9}, {112, 1, 5}, {113, 1, 9}, {113, 2, 5}, {114, 2, 9}};
    EXPECT_EQ(order, expected);
    ExpectPresses(hand, {112, 4},
                  {{"9s 9h 9c 9d", 112, 9}, {"9s 9h 9c 9d sj", 113, 9},
                   {"9s 9h 9c 9d sj bj", 114, 9}, {"", 0, 0}});
}

TEST(PartnerHint, FourJokersAreNeverOfferedWhereThePlayButtonRefusesThem) {
    // The lists rate the four jokers 116 (after every eight-card bomb); the judge rates them
    // 115, so against an eight-card bomb they are no answer.
    const char* jokersOnly = "sj sj bj bj 4s";
    YULKTSClueCard clue;
    clue.AnalyzeCards(Cards(jokersOnly));
    ASSERT_EQ(clue.GetBombs().size(), 1u);
    EXPECT_EQ(clue.GetBombs()[0].m_iCode, 116);
    EXPECT_EQ(clue.GetBombs()[0].m_iValue, 17);

    ExpectPresses(jokersOnly, {116, 3}, {{"", 0, 0}});
    ExpectPresses("sj sj bj bj 5s 5h 5c 5d 5s 5h 5c 5d", {116, 3},
                  {{"5s 5h 5c 5d 5s 5h 5c 5d", 116, 5}, {"", 0, 0}});
    ExpectPresses(jokersOnly, {115, 13}, {{"sj sj bj bj", 116, 17}, {"", 0, 0}});
    ExpectPresses(jokersOnly, {1, 15}, {{"sj", 1, 16}, {"bj", 1, 17}, {"sj sj bj bj", 116, 17}});
}

TEST(PartnerHint, NineCardJokerBombIsNeverOffered) {
    // Eight fives and a joker rate 117 in the lists, above any eight-card bomb, but nine cards
    // are no play.
    const char* hand = "5s 5h 5c 5d 5s 5h 5c 5d sj 3s";
    YULKTSClueCard clue;
    clue.AnalyzeCards(Cards(hand));
    ASSERT_EQ(clue.GetBombs().back().m_iCode, 117);
    ExpectPresses(hand, {116, 7}, {{"", 0, 0}});
    ExpectPresses(hand, {116, 3}, {{"5s 5h 5c 5d 5s 5h 5c 5d", 116, 5}, {"", 0, 0}});
}

TEST(PartnerHint, StraightsNaturalFirstThenWithJokersThenBombs) {
    ExpectPresses("5s 6s 7s 8s 9s Ts sj", {21, 7},
                  {{"5s 6s 7s 8s 9s", 21, 9}, {"6s 7s 8s 9s Ts", 21, 10},
                   {"7s 8s 9s Ts sj", 21, 11}, {"", 0, 0}});
    ExpectPresses("4s 5s 7s 8s sj 9s", {21, 7}, {{"4s 5s sj 7s 8s", 21, 8}});
    // A straight topped by the ace (the longest ones among them) is beaten only by a bomb.
    ExpectPresses("4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 6h 6c 6d", {28, 14},
                  {{"6s 6h 6c 6d", 112, 6}, {"", 0, 0}});
    ExpectPresses("4s 5s 6s 7s 8s 9s Ts Js Qs Ks As sj", {29, 14}, {{"", 0, 0}});
}

TEST(PartnerHint, PairRunsTakeOneJokerPerLoneCardAndTwoPerMissingPair) {
    ExpectPresses("6s 6h 7s 7h 8s sj 9s 9h", {35, 5}, {{"6s 6h 7s 7h 8s sj", 35, 8}});
    // Past the runs come the bombs the jokers make with the pairs.
    ExpectPresses("6s 6h sj bj 8s 8h", {35, 5},
                  {{"6s 6h sj bj 8s 8h", 35, 8}, {"6s 6h sj bj", 112, 6}, {"8s 8h sj bj", 112, 8},
                   {"", 0, 0}});
    ExpectPresses("6s 6h 7s 7h 8s 8h 9s 9h", {35, 5},
                  {{"6s 6h 7s 7h 8s 8h", 35, 8}, {"7s 7h 8s 8h 9s 9h", 35, 9}, {"", 0, 0}});
}

TEST(PartnerHint, FreeLeadTakesTheLowestSmallGroup) {
    ExpectPresses("3s 3h 3c 3d 5s Ks", {0, 0}, {{"5s", 1, 5}, {"Ks", 1, 13}});
    ExpectPresses("3s 3h 3c 3d 4s 4h 4c 4d", {0, 0}, {{"3s 3h 3c 3d", 112, 3}});
    ExpectPresses("sj sj bj", {0, 0}, {{"sj", 1, 16}});
    ExpectPresses("Kd 7s 7h", {0, 0}, {{"7s 7h", 32, 7}});
}

TEST(PartnerHint, GroupListingTakesNaturalBombsAndOnlyTheFirstJokerBomb) {
    YULKTSClueCard clue;
    clue.AnalyzeCards(Cards("3s 4s 4h 5s 5h 5c 6s 6h 6c 6d sj Kd"));
    auto set = [](const char* text) {
        std::vector<int> v = Cards(text);
        return std::set<int>(v.begin(), v.end());
    };
    EXPECT_EQ(clue.GetAllCardsType(1), set("3s Kd sj"));
    EXPECT_EQ(clue.GetAllCardsType(32), set("4s 4h"));
    EXPECT_EQ(clue.GetAllCardsType(48), set("5s 5h 5c"));
    // 6666, then 555 + joker (the first joker bomb); 6666 + joker is skipped.
    EXPECT_EQ(clue.GetAllCardsType(112), set("6s 6h 6c 6d 5s 5h 5c sj"));
    EXPECT_TRUE(clue.GetAllCardsType(113).empty());
}

TEST(PartnerHint, UnknownShapesAndBadHandsGiveNothingAndNeverCrash) {
    YULKTSClueCard clue;
    std::vector<int> hand = Cards("5s 5s 5s 6h");  // three copies of one card
    hand.push_back(28);
    hand.push_back(60);
    hand.push_back(-7);
    for (CardShape shape : {CardShape{999, 3}, CardShape{-1, 0}, CardShape{49, 5}, CardShape{0, 0},
                            CardShape{1, 0}, CardShape{112, 0}}) {
        std::vector<int> answer = clue.ClueCardsTS(hand, shape);
        if (!answer.empty()) {
            EXPECT_TRUE(SRJudgeCard::JudgeCardShapeTS(answer, nullptr));
        }
        EXPECT_TRUE(std::find(answer.begin(), answer.end(), 28) == answer.end());
    }
    CardShape shape{1, 3};
    EXPECT_TRUE(clue.ClueCardsTS({}, shape).empty());
    EXPECT_EQ(shape.m_iCode, 0);
}

// A table shape from outside the judge's range (a key beyond the order values, as a corrupt
// or hostile record could carry) is no shape to answer: nothing, never a bomb or a crash.
TEST(PartnerHint, ShapeWithAKeyOutsideTheOrderValuesGetsNoAnswer) {
    const std::vector<int> hand =
        Cards("4s 5s 6s 7s 8s 9s Ts Js 4h 5h 6h 7h 8h 9h 9c 9d 3s 3h 3c 3d sj bj");
    const CardShape kShapes[] = {
        {21, INT_MIN}, {21, INT_MAX}, {29, INT_MIN + 5}, {35, INT_MIN}, {45, INT_MAX},
        {1, INT_MIN},  {1, 18},       {32, -1},          {48, 1000},    {112, INT_MAX},
        {116, -5},     {0, INT_MIN},
    };
    YULKTSClueCard clue;
    for (CardShape shape : kShapes) {
        SCOPED_TRACE(std::to_string(shape.m_iCode) + "/" + std::to_string(shape.m_iKey));
        EXPECT_TRUE(clue.ClueCardsTS(hand, shape).empty());
        EXPECT_EQ(shape.m_iCode, 0);
        EXPECT_EQ(shape.m_iKey, 0);
    }
    // The same hand answers the shapes of real plays.
    CardShape straight{21, 7};
    EXPECT_EQ(clue.ClueCardsTS(hand, straight), Cards("4s 5s 6s 7s 8s"));
    CardShape lead{0, 0};
    EXPECT_FALSE(clue.ClueCardsTS(hand, lead).empty());
}

// Every play the tests put on the table.
const char* const kTablePlays[] = {
    "7s", "As", "2s", "sj", "9s 9h", "2s 2h", "Kc sj", "5s 5h 5c", "3s 4s 5s 6s 7s",
    "9s Ts Js Qs Ks", "6s 7s 8s 9s Ts Js", "3s 4s 5s 6s 7s 8s 9s Ts Js Qs", "3s 3h 4s 4h 5s 5h",
    "7s 7h 8s 8h 9s 9h Ts Th", "4s 4h 4c 4d", "5s 5h 5c 5d 5s", "Ks Kh Kc Kd Ks Kh Kc",
    "3s 3h 3c 3d 3s 3h 3c 3d", "sj sj bj bj",
};

bool HandHolds(std::vector<int> hand, const std::vector<int>& cards) {
    for (int c : cards) {
        auto it = std::find(hand.begin(), hand.end(), c);
        if (it == hand.end()) return false;
        hand.erase(it);
    }
    return true;
}

TEST(PartnerHint, EveryHintOnRealHandsIsAPlayThePlayButtonAccepts) {
    int answers = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::vector<int> hand = partner_test::DealHand(seed);
        SRJudgeCard::SortCardByValue(hand);
        YULKTSClueCard clue;
        for (const char* play : kTablePlays) {
            CardShape table;
            ASSERT_TRUE(SRJudgeCard::JudgeCardShapeTS(Cards(play), &table)) << play;
            CardShape shape = table;
            int presses = 0;
            for (;; ++presses) {
                ASSERT_LT(presses, 200) << "no end of the cycle against " << play;
                std::vector<int> answer = clue.ClueCardsTS(hand, shape);
                if (answer.empty()) {
                    EXPECT_EQ(shape.m_iCode, 0);
                    break;
                }
                CardShape judged;
                ASSERT_TRUE(SRJudgeCard::JudgeCardShapeTS(answer, &judged))
                    << ::testing::PrintToString(answer);
                ASSERT_GE(SRJudgeCard::CompareCardShape(&judged, &table), 1)
                    << ::testing::PrintToString(answer) << " against " << play;
                ASSERT_TRUE(HandHolds(hand, answer));
                ++answers;
            }
        }
        // Free leads: the answers are plays of the hand.
        CardShape lead{0, 0};
        std::vector<int> first = clue.ClueCardsTS(hand, lead);
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(SRJudgeCard::JudgeCardShapeTS(first, nullptr));
    }
    EXPECT_GT(answers, 4000);
}

}  // namespace
