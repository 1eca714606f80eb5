// Intelligent selection (completing touched cards into plays), the searches behind it, and the
// four-seat hint and search that nothing on the table calls yet.
#include <gtest/gtest.h>

#include <climits>

#include "partner/rules/SRClueCard.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/SRSearchCard.h"
#include "tests/partner/rules/PartnerCards.h"

using partner_test::Card;
using partner_test::Cards;

namespace {

struct SelectCase {
    const char* table;     // "" for a free lead
    const char* hand;      // display order: highest first
    const char* selected;
    const char* expected;  // "" for no completion
};

TEST(PartnerIntelligentSelect, CompletesTouchedCardsIntoPlays) {
    const char* hand = "bj 2s As Ks Qs Js Jh Jh Ts 9s 8s 7s 7h 6s 5s 5h 4s 4h 3s";
    const SelectCase cases[] = {
        // Free lead: a pair run holding every selected card, else a straight among them.
        {"", hand, "5s 5h 4s 4h 3s 3h", "3s 3h 4s 4h 5s 5h"},
        {"", hand, "8s 7s 6s 5s 4s 3s Ks", "3s 4s 5s 6s 7s 8s"},
        {"", hand, "5s 5h 4s 4h 3s 3h 7s", ""},  // no run of all seven, no straight
        {"", hand, "5s 4s 3s 7s", ""},                  // four cards or fewer: nothing
        {"", hand, "5s 5h 4s 4h Ks", ""},
        // A pair on the table: the tapped card and another card of its value.
        {"9s 9h", hand, "Jh", "Jh Js"},
        {"9s 9h", "Ks Js Js 3s", "Js", ""},        // the other deck's copy is never its partner
        {"9s 9h", hand, "7s", ""},                  // not above the table
        {"Qs Qh", hand, "2s", ""},
        {"9s 9h 9c", "Ks Js Js Jh Jc 3s", "Js", "Js Jc Jh"},
        {"9s 9h 9c 4d", "Ks Js Jh Jc 3s", "Js", "Js Jc Jh"},   // triple with one on the table
        // A straight on the table: up from the tapped card towards the hand's start.
        {"3s 4s 5s 6s 7s", hand, "8s", "8s 9s Ts Jh Qs"},  // the nearest jack
        {"3s 4s 5s 6s 7s", hand, "7h", ""},
        {"3s 4s 5s 6s 7s", hand, "Js", ""},         // too few cards before it in the hand
        {"3s 4s 5s 6s sj", hand, "8s", ""},         // a joker play is no shape to this judge
        {"5s", hand, "8s", ""},                     // singles are never completed
        {"2h", hand, "bj", ""},
        // More than one card selected with a play on the table: the same searches.
        {"9s 9h", hand, "5s 5h 4s 4h 3s 3h", "3s 3h 4s 4h 5s 5h"},
        {"9s 9h", hand, "4s 3s", ""},
    };
    for (const SelectCase& c : cases) {
        std::vector<int> out = {99};
        bool done = SRJudgeCard::IntelligentSelectCard(Cards(c.table), Cards(c.hand),
                                                       Cards(c.selected), out);
        EXPECT_EQ(done, *c.expected != '\0') << c.table << " / " << c.selected;
        EXPECT_EQ(out, Cards(c.expected)) << c.table << " / " << c.selected;
    }
}

TEST(PartnerIntelligentSelect, AceLowRunIsSelectedThoughThePlayButtonRefusesIt) {
    std::vector<int> out;
    ASSERT_TRUE(SRJudgeCard::IntelligentSelectCard({}, Cards("3s 2s As 5s 4s"),
                                                   Cards("3s 2s As 5s 4s"), out));
    EXPECT_EQ(out, Cards("As 2s 3s 4s 5s"));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShapeTS(out, nullptr));
}

TEST(PartnerIntelligentSelect, BadInputCompletesNothing) {
    std::vector<int> out;
    EXPECT_FALSE(SRJudgeCard::IntelligentSelectCard(Cards("9s 9h"), {}, {}, out));
    EXPECT_FALSE(SRJudgeCard::IntelligentSelectCard(Cards("9s 9h"), Cards("Ks"), Cards("Js"), out));
    EXPECT_FALSE(SRJudgeCard::IntelligentSelectCard({60, 61}, Cards("Js Jh"), Cards("Js"), out));
    EXPECT_FALSE(SRJudgeCard::IntelligentSelectCard(Cards("3s 4s 5s 6s 7s"), Cards("8s"),
                                                    Cards("8s"), out));
    EXPECT_TRUE(out.empty());
}

TEST(PartnerClueCard, SearchesConsumeTheWorkingListAndFilterTakesGroupsOut) {
    SRClueCard clue;
    clue.Init(Cards("3s 3h 4s 4h 5s 9d"));
    EXPECT_EQ(clue.FilterCardType(32, 0), 2);
    EXPECT_EQ(clue.GetCards(), Cards("9d 5s"));

    clue.Init(Cards("sj sj bj bj 6s 6h 6c 6d 6s Ks Kh Kc Kd"));
    EXPECT_GE(clue.SearchFourCard(-1), 0);
    EXPECT_EQ(clue.GetResult().size(), 5u);  // the five sixes before the four kings
    EXPECT_TRUE(clue.GetCards().empty());
    clue.Init(Cards("sj sj bj bj 6s"));
    EXPECT_EQ(clue.SearchFourCard(-1), 14);
    EXPECT_EQ(clue.GetResultShape(), 129);

    clue.Init(Cards("3s 3h 3c 4s 4h 4c 5s 5h 5c 9s 9h 9c"));
    EXPECT_GE(clue.SearchPlane(-1), 0);
    EXPECT_EQ(clue.GetResult().size(), 9u);
    clue.Init(Cards("Ks Kh Kc 9s"), nullptr);
    EXPECT_EQ(clue.SearchThreeCard(Card("Qs")), Card("Kc"));
    const std::vector<int> noKings = {13};
    clue.Init(Cards("Ks Kh Kc 9s 9h"), &noKings);
    EXPECT_EQ(clue.SearchThreeCard(-1), -1);
    EXPECT_EQ(clue.SearchPairCard(-1), -1);  // consumed: Init again before the next search
}

TEST(FourSeatHint, NextLargerPlayThenBombsThenTheShapeResets) {
    SRJudgeCard::CleanClueCardShape();
    const std::vector<int> hand = Cards("Qs Js Ts 9s 8s 5s 5h 5c 3s 3h");
    std::vector<int> out;
    ASSERT_TRUE(SRJudgeCard::ClueHandCard(Cards("4s 4h"), hand, out));
    EXPECT_EQ(out, Cards("5s 5h"));
    EXPECT_EQ(SRJudgeCard::m_CardShapeNow.m_iCode, 32);
    EXPECT_FALSE(SRJudgeCard::ClueHandCard(Cards("4s 4h"), hand, out));
    EXPECT_EQ(SRJudgeCard::m_CardShapeNow.m_iCode, -1);
    SRJudgeCard::CleanClueCardShape();
    ASSERT_TRUE(SRJudgeCard::ClueHandCard(Cards("3d 4d 5d 6d 7d"), hand, out));
    EXPECT_EQ(out, Cards("8s 9s Ts Js Qs"));
    SRJudgeCard::CleanClueCardShape();
    ASSERT_TRUE(SRJudgeCard::ClueHandCard(Cards("Kd Kc"), Cards("3s 3h 3c 3d 9s"), out));
    EXPECT_EQ(out, Cards("3s 3h 3c 3d"));
    EXPECT_EQ(SRJudgeCard::m_CardShapeNow.m_iCode, 112);
    SRJudgeCard::CleanClueCardShape();
}

TEST(FourSeatSearch, PlanesComeWithNeighbouringWingPairsTheJudgeAccepts) {
    SRSearchCard search;
    const char hand[] = {3, 3, 3, 4, 4, 4, 6, 6, 7, 7, 9, 9, 15};
    char out[SRSearchCard::kMaxResult];
    int count = 0, key = 0;
    ASSERT_TRUE(search.GetLegalCard(hand, 13, 98, 0, out, count, key));
    const char expected[] = {3, 3, 3, 4, 4, 4, 6, 6, 7, 7};
    ASSERT_EQ(count, 10);
    EXPECT_TRUE(std::equal(out, out + count, expected));
    EXPECT_EQ(key, 4);
    CardShape shape;
    EXPECT_TRUE(SRJudgeCard::JudgeCardShape(out, count, &shape, 1, nullptr, nullptr, 0));
    EXPECT_EQ(shape.m_iCode, 98);
    // Twos and jokers come back as their card faces.
    const char twos[] = {15, 15, 16, 17};
    ASSERT_TRUE(search.GetLegalCard(twos, 4, 32, 14, out, count, key));
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(key, 20);
    EXPECT_FALSE(search.GetLegalCard(twos, 4, 777, 0, out, count, key));
}

TEST(FourSeatSearch, KeyOutsideTheJudgesValuesFindsNothing) {
    SRSearchCard search;
    const char hand[] = {3, 4, 5, 6, 7, 8, 8, 9, 9, 9, 9};
    char out[SRSearchCard::kMaxResult];
    int count = 0, key = 0;
    for (int code : {1, 32, 21, 112}) {
        for (int bad : {INT_MIN, -1, 31, INT_MAX}) {
            EXPECT_FALSE(search.GetLegalCard(hand, 11, code, bad, out, count, key)) << code << "/" << bad;
            EXPECT_EQ(count, 0);
        }
        EXPECT_TRUE(search.GetLegalCard(hand, 11, code, 0, out, count, key)) << code;
    }
}

}  // namespace
