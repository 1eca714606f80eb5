#include "ddz/rules/CardValue.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/SanRenSearchCard.h"
#include "tests/ddz/rules/CardTestUtil.h"

#include <gtest/gtest.h>

namespace {

using ns_ddz_Zuqhimvelo::SanRenJudgeCard;
using ns_ddz_Zuqhimvelo::SanRenSearchCard;
using ddz_test::Card;

struct CardForms {
    int number;
    int suit;       // CheckCardType
    int value;      // rules CheckCardValue
    int nsValue;    // namespace-level CheckCardValue
    int wire;       // MakeCardNumToChar
};

TEST(CardEncoding, EveryFormOfATableOfCards) {
    const CardForms cases[] = {
        {0, 4, 14, 14, 1},     {1, 4, 15, 15, 2},      {2, 4, 3, 3, 3},       {12, 4, 13, 13, 13},
        {13, 4, 16, 16, 16},   {14, 4, 17, 17, 17},    {15, 3, 14, 14, 33},   {27, 3, 13, 13, 45},
        {28, 3, 16, 16, 48},   {44, 2, 17, 17, 81},    {45, 1, 14, 14, 97},   {59, 1, 17, 17, 113},
        // Outside 0..59: the failure values, never a card of a made-up row.
        {60, -1, 0, -1, 0},    {-1, -1, 0, -1, 0},     {-15, -1, 0, -1, 0},   {1000, -1, 0, -1, 0},
    };
    for (const CardForms& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SanRenJudgeCard::CheckCardType(c.number), c.suit);
        EXPECT_EQ(ns_ddz_Zuqhimvelo::CheckCardType(c.number), c.suit);
        EXPECT_EQ(SanRenJudgeCard::CheckCardValue(c.number), c.value);
        EXPECT_EQ(ns_ddz_Zuqhimvelo::CheckCardValue(c.number), c.nsValue);
        EXPECT_EQ(static_cast<unsigned char>(SanRenJudgeCard::MakeCardNumToChar(c.number)), c.wire);
    }
}

TEST(CardEncoding, EveryCardNumberComesBackFromItsOwnByte) {
    // Includes the jokers' numbers of rows 1..3 (28 is the widgets' marked card), whose bytes
    // would otherwise decode to the ace or two of the next row.
    for (int number = 0; number < 60; ++number)
        EXPECT_EQ(SanRenJudgeCard::MakeCharToCardNum(SanRenJudgeCard::MakeCardNumToChar(number)), number) << number;
    EXPECT_EQ(SanRenJudgeCard::MakeCharToCardNum(16), 13);
    EXPECT_EQ(SanRenJudgeCard::MakeCharToCardNum(17), 14);
}

TEST(CardEncoding, BytesThatNameNoCardDecodeToMinusOne) {
    const int bytes[] = {0, 14, 15, 18, 31, 32, 64 | 14, 96 | 31, 0x80, 0xFF, 0xE1};
    for (int b : bytes) EXPECT_EQ(SanRenJudgeCard::MakeCharToCardNum(static_cast<char>(b)), -1) << b;
}

TEST(CardEncoding, ComparisonAndSearchScales) {
    const int jocker[][2] = {{3, 3}, {14, 14}, {15, 20}, {16, 25}, {17, 26}, {18, 30}};
    for (const auto& c : jocker) {
        char v = static_cast<char>(c[0]);
        SanRenJudgeCard::JockerSwitch(v);
        EXPECT_EQ(v, c[1]) << c[0];
    }
    // Wire byte -> search scale: by the low five bits; anything that is no face becomes empty.
    const int in[][2] = {{1, 14}, {33, 14}, {2, 20}, {98, 20}, {16, 25}, {17, 26}, {3, 3}, {45, 13},
                         {0, 0},  {14, 0},  {15, 0}, {18, 0},  {31, 0}};
    for (const auto& c : in) {
        char v = static_cast<char>(c[0]);
        SanRenSearchCard::ValueSwitchIn(v);
        EXPECT_EQ(v, c[1]) << c[0];
    }
    const int out[][2] = {{20, 15}, {25, 16}, {26, 17}, {14, 14}, {3, 3}};
    for (const auto& c : out) {
        char v = static_cast<char>(c[0]);
        SanRenSearchCard::ValueSwitchOut(v);
        EXPECT_EQ(v, c[1]) << c[0];
    }
}

TEST(CardSort, ByValueThenSuitCode) {
    // King of suit code 1 (row 3) before the king of code 4 (row 0) on the way in.
    std::vector<int> cards = {Card(13, 3), Card(14), Card(13, 0), Card(15)};
    SanRenJudgeCard::SortCardByValue(cards);
    EXPECT_EQ(cards, (std::vector<int>{Card(15), Card(14), Card(13, 0), Card(13, 3)}));

    std::vector<int> jokers = {Card(3), 28, Card(17), Card(16)};
    SanRenJudgeCard::SortCardByValue(jokers);
    EXPECT_EQ(jokers, (std::vector<int>{Card(17), Card(16), 28, Card(3)}));
}

TEST(CardSort, EqualValuesKeepTheExchangeOrder) {
    // The exchange pass moves the first 3 behind the second when it lifts the 5 to the front;
    // the hint picks the first matching card in this order.
    std::vector<int> cards = {Card(3, 0), Card(3, 1), Card(5)};
    SanRenJudgeCard::SortIntDesc(cards);
    EXPECT_EQ(cards, (std::vector<int>{Card(5), Card(3, 1), Card(3, 0)}));

    std::vector<int> withBad = {-7, Card(4), 99, Card(10)};
    SanRenJudgeCard::SortIntDesc(withBad);
    EXPECT_EQ(withBad[0], Card(10));
    EXPECT_EQ(withBad[1], Card(4));

    std::vector<int> empty;
    SanRenJudgeCard::SortCardByValue(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
