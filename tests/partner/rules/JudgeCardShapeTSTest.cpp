// Shape judging and comparison of the partner game: every shape with and without jokers, the
// illegal look-alikes, bad input, and comparison across shapes and bombs.
#include <gtest/gtest.h>

#include "partner/rules/SRJudgeCard.h"
#include "tests/partner/rules/PartnerCards.h"

using partner_test::Cards;

namespace {

struct ShapeCase {
    const char* cards;
    int code;  // -1: not a play
    int key;
};

void ExpectShapes(const ShapeCase* begin, const ShapeCase* end) {
    for (const ShapeCase* c = begin; c != end; ++c) {
        CardShape shape;
        bool valid = SRJudgeCard::JudgeCardShapeTS(Cards(c->cards), &shape);
        EXPECT_EQ(valid, c->code != -1) << c->cards;
        EXPECT_EQ(shape.m_iCode, c->code) << c->cards;
        EXPECT_EQ(shape.m_iKey, c->code == -1 ? 0 : c->key) << c->cards;
    }
}

TEST(PartnerJudge, GroupsAndBombsWithAndWithoutJokers) {
    const ShapeCase cases[] = {
        {"5h", 1, 5},  {"2s", 1, 15}, {"As", 1, 14}, {"sj", 1, 17}, {"bj", 1, 17},
        {"5h 5c", 32, 5}, {"5h 5h", 32, 5}, {"5h sj", 32, 5}, {"2d bj", 32, 15},
        {"7s 7h 7d", 48, 7}, {"7s 7s sj", 48, 7}, {"7s sj bj", 48, 7},
        {"8s 8h 8c 8d", 112, 8}, {"8s 8h 8h sj", 112, 8}, {"8s sj sj bj", 112, 8},
        {"2s 2h 2c 2d", 112, 15}, {"sj sj bj bj", 115, 17},
        {"9s 9h 9c 9d 9s", 113, 9}, {"9s 9h 9c 9d sj", 113, 9}, {"9s 9h sj sj bj", 113, 9},
        {"9s 9h 9c 9d 9s 9h", 114, 9}, {"9s 9h 9c 9d 9s sj", 114, 9},
        {"Ks Kh Kc Kd Ks Kh Kc", 115, 13}, {"Ks Kh Kc Kd sj sj bj", 115, 13},
        {"Ks Kh Kc Kd Ks Kh Kc Kd", 116, 13}, {"Ks Kh Kc Kd Ks sj bj bj", 116, 13},
    };
    ExpectShapes(std::begin(cases), std::end(cases));
}

TEST(PartnerJudge, StraightsWithJokersFillingEitherEndAndTheMiddle) {
    const ShapeCase cases[] = {
        {"3s 4h 5c 6d 7s", 21, 7},
        {"5s sj 7h 8c 9d", 21, 9},          // joker in the middle
        {"3s sj 5h sj 7c", 21, 7},          // two gaps
        {"3s 4h 5c 6d sj", 21, 7},          // joker on top
        {"sj 4h 5c 6d 7s", 21, 8},          // a left-over joker extends upwards
        {"Ts Js Qs Ks sj", 21, 14},
        {"Js Qs Ks As sj", 21, 14},         // capped at the ace
        {"Js Qs Ks As sj bj", 22, 14},
        {"3s 4h sj sj bj bj", 22, 8},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", 28, 14},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As sj", 29, 14},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js sj Ks As bj", 29, 14},
    };
    ExpectShapes(std::begin(cases), std::end(cases));
}

TEST(PartnerJudge, PairRunsWithJokersFillingEitherEndAndTheMiddle) {
    const ShapeCase cases[] = {
        {"3s 3h 4s 4h 5s 5h", 35, 5},
        {"3s 3h 4s sj 5s 5h", 35, 5},       // a lone card completed
        {"3s 3h sj bj 5s 5h", 35, 5},       // a missing pair in the middle
        {"3s 3h 4s 4h sj sj", 35, 5},       // jokers on top
        {"sj bj 4s 4h 5s 5h", 35, 6},       // left-over pair extends upwards
        {"Ks Kh As Ah sj bj", 35, 14},      // capped at the ace
        {"3s sj 4s bj 5s 5h", 35, 5},
        {"3s 3s 4s 4s 5s 5s 6s 6s 7s 7s 8s 8s 9s 9s Ts Ts Js Js Qs Qs Ks Ks As As", 44, 14},
        {"3s 3s 4s 4s 5s 5s 6s 6s 7s 7s 8s 8s 9s 9s Ts Ts Js Js Qs Qs Ks Ks As As sj bj", 45, 14},
        {"3s 3s 4s 4s 5s 5s 6s 6s 7s sj 8s 8s 9s bj Ts Ts Js Js Qs Qs Ks Ks As As sj bj", 45, 14},
    };
    ExpectShapes(std::begin(cases), std::end(cases));
}

TEST(PartnerJudge, LookAlikesAreNotPlays) {
    const ShapeCase cases[] = {
        {"sj bj", -1, 0}, {"sj sj", -1, 0}, {"sj sj bj", -1, 0},   // joker pairs and triples
        {"5h 6h", -1, 0}, {"5h 5c 6d", -1, 0},
        {"3s 3h 4s 4h", -1, 0},                    // two pairs are no pair run
        {"3s 3h 3c 4s", -1, 0}, {"5s 5h 5c 6s 6h", -1, 0},
        {"3s 4s 5s 6s", -1, 0},                    // a straight needs five cards
        {"3s 4s 5s 6s 8s", -1, 0}, {"3s 4s 5s sj 8s 9s", -1, 0},
        {"As 2s 3s 4s 5s", -1, 0}, {"Js Qs Ks As 2s", -1, 0},    // no two inside a run
        {"2s 2h 3s 3h 4s 4h", -1, 0},
        {"3s 3h 5s 5h 6s sj", -1, 0},              // the missing fours need two jokers
        {"3s 3h 3c 4s 4h 4c", -1, 0},              // a value three times in a run
        {"3s 3h 4s 4h 5s", -1, 0},                 // odd count
        {"9s 9h 9c 9d 9s 9h 9c 9d sj", -1, 0},     // nine of one value
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As sj bj", -1, 0},  // fourteen-card straight
        {"", -1, 0},
    };
    ExpectShapes(std::begin(cases), std::end(cases));
}

TEST(PartnerJudge, ListsThatNoTwoDecksHoldAreRefused) {
    const std::vector<int> bad[] = {
        {28}, {59}, {60}, {-1}, {2, 17, 32, 47, 62},
        Cards("5h 5h 5h"),                      // three copies of one card
        Cards("sj sj sj bj"),
    };
    for (const std::vector<int>& cards : bad) {
        CardShape shape;
        EXPECT_FALSE(SRJudgeCard::JudgeCardShapeTS(cards, &shape));
        EXPECT_EQ(shape.m_iCode, -1);
    }
    EXPECT_TRUE(SRJudgeCard::JudgeCardShapeTS(Cards("5h"), nullptr));  // no result wanted
}

struct CompareCase {
    const char* mine;
    const char* table;  // "" for an empty table
    int expected;
};

TEST(PartnerCompare, AcrossShapesAndBombs) {
    const CompareCase cases[] = {
        {"6s", "5h", 1}, {"5s", "5h", -1}, {"4s", "5h", -1},
        {"sj", "bj", -1}, {"bj", "sj", -1}, {"sj", "2h", 1},     // lone jokers share key 17
        {"7s 7h", "6s 6h", 1}, {"7s 7h", "6s 6h 6c", -1},
        {"4s 5s 6s 7s 8s", "3s 4s 5s 6s 7s", 1}, {"4s 5s 6s 7s 8s 9s", "3s 4s 5s 6s 7s", -1},
        {"3s 3h 3c 3d", "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", 2},
        {"3s 3h 3c 3d", "3s 3s 4s 4s 5s 5s 6s 6s 7s 7s 8s 8s 9s 9s Ts Ts Js Js Qs Qs Ks Ks As As", 2},
        {"3s 3h 3c 3d 3s", "As Ah Ac Ad", 2}, {"4s 4h 4c 4d", "3s 3h 3c 3d", 2},
        {"3s 3h 3c 3d", "3s 3h 3c 3d", -1}, {"As Ah Ac Ad", "3s 3h 3c 3d 3s", -1},
        {"sj sj bj bj", "2s 2h 2c 2d 2s 2h 2c", 2},    // four jokers beat every seven-card bomb
        {"sj sj bj bj", "2s 2h 2c 2d 2s 2h", 2},
        {"3s 3h 3c 3d 3s 3h 3c 3d", "sj sj bj bj", 2}, // and lose to any eight-card bomb
        {"sj sj bj bj", "3s 3h 3c 3d 3s 3h 3c 3d", -1},
        {"5s", "", 1}, {"5s 5h 5c 5d", "", 2}, {"5s 6s", "", -1},
    };
    for (const CompareCase& c : cases) {
        CardShape mine, table;
        SRJudgeCard::JudgeCardShapeTS(Cards(c.mine), &mine);
        SRJudgeCard::JudgeCardShapeTS(Cards(c.table), &table);
        EXPECT_EQ(SRJudgeCard::CompareCardShape(&mine, &table), c.expected)
            << c.mine << " over " << c.table;
    }
}

TEST(PartnerCompare, NothingFoundShapeCountsAsAnEmptyTable) {
    CardShape mine{32, 5}, nothing{0, 0}, bomb{112, 3};
    EXPECT_EQ(SRJudgeCard::CompareCardShape(&mine, &nothing), 1);
    EXPECT_EQ(SRJudgeCard::CompareCardShape(&bomb, &nothing), 2);
    EXPECT_EQ(SRJudgeCard::CompareCardShape(&nothing, &mine), -1);
    EXPECT_EQ(SRJudgeCard::CompareCardShape(nullptr, &mine), -1);
    EXPECT_EQ(SRJudgeCard::CompareCardShape(&mine, nullptr), 1);
}

}  // namespace
