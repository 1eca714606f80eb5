// Card values, byte conversions and the three exchange sorts of the partner rules.
#include <gtest/gtest.h>

#include <climits>

#include "partner/rules/SRJudgeCard.h"
#include "tests/partner/rules/PartnerCards.h"

using partner_test::Cards;

namespace {

// One row per card number. Number / 15 gives the row, with suits 4, 3, 2, 1 for rows 0 to 3, and
// the remainder gives the face: 33 is row 2, face 4, suit 2. The order ranks an ace as 14, a two
// as 15 and the jokers as 16 and 17.
struct NumberCase {
    int cardNum;
    int order;
    int face;
    int suit;
};

// Negative numbers give 0, 0 and -1. Past row 3 just the suit is lost: 1000 % 15 is 10, so order
// and face are still 11.
TEST(PartnerCardValues, NumberTablesCoverEveryFaceAndRow) {
    const NumberCase cases[] = {
        {0, 14, 1, 4},     {1, 15, 2, 4},     {2, 3, 3, 4},     {12, 13, 13, 4},
        {13, 16, 16, 4},   {14, 17, 17, 4},   {15, 14, 1, 3},   {33, 4, 4, 2},
        {45, 14, 1, 1},    {57, 13, 13, 1},   {-1, 0, 0, -1},   {-200, 0, 0, -1},
        {60, 14, 1, -1},   {1000, 11, 11, -1},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.cardNum);
        EXPECT_EQ(SRJudgeCard::CheckCardValue(c.cardNum), c.order);
        EXPECT_EQ(SRJudgeCard::CheckCardToServerValue(c.cardNum), c.face);
        EXPECT_EQ(SRJudgeCard::CheckCardType(c.cardNum), c.suit);
    }
}

TEST(PartnerCardValues, EveryDeckCardSurvivesTheByteRoundTrip) {
    for (int n = 0; n < 60; ++n) {
        // Rows 1 to 3 hold no jokers, so numbers such as 28 and 59 name no card and have no byte
        // to come back from.
        if (!SRJudgeCard::IsCardInDecks(n)) continue;
        char b = SRJudgeCard::MakeCardNumToChar(n);
        EXPECT_EQ(SRJudgeCard::MakeCharToCardNum(b), n);
        // The char overload reads a packed byte and the int overload a card number; both must rank
        // the card alike.
        EXPECT_EQ(SRJudgeCard::CheckCardValue(b), SRJudgeCard::CheckCardValue(n));
    }
    EXPECT_EQ(SRJudgeCard::MakeCardNumToChar(13), 16);
    EXPECT_EQ(SRJudgeCard::MakeCardNumToChar(14), 17);
    // The row sits above five face bits: 15 is row 1, face 1, so 32 + 1 = 0x21, and 57 is row 3,
    // face 13, so 96 + 13 = 0x6D.
    EXPECT_EQ(SRJudgeCard::MakeCardNumToChar(15), 0x21);
    EXPECT_EQ(static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(57)), 0x6D);
}

TEST(PartnerCardValues, ByteWithoutACardFaceHasNoValue) {
    // Faces 0 and 18..31 are no card: the byte must not index past the value table.
    for (int b : {0x00, 0x12, 0x1F, 0x3F, 0x80, 0xFF}) {
        EXPECT_EQ(SRJudgeCard::CheckCardValue(static_cast<char>(b)), 0) << b;
    }
    // Faces start at 1, which leaves byte 0 free to mean "no card" in both directions.
    EXPECT_EQ(SRJudgeCard::MakeCharToCardNum(0), -1);
    EXPECT_EQ(SRJudgeCard::MakeCardNumToChar(-3), 0);
}

// Only the cards of the two decks have a byte; the row of a larger number does not fit the
// byte's three row bits (and shifting it overflowed).
TEST(PartnerCardValues, NumberBeyondTheDecksHasNoByte) {
    for (int n : {28, 29, 44, 59, 60, 75, 1000, INT_MAX, INT_MIN}) {
        EXPECT_EQ(SRJudgeCard::MakeCardNumToChar(n), 0) << n;
    }
}

// Both calls change the value in place. The switch opens gaps at 15 and 16, so a two neighbours
// neither ace nor joker, while the jokers stay neighbours at 25 and 26.
TEST(PartnerCardValues, JockerSwitchAndItsInverse) {
    const int pairs[][2] = {{15, 20}, {16, 25}, {17, 26}, {18, 30}, {14, 14}, {3, 3}};
    for (const auto& p : pairs) {
        char v = static_cast<char>(p[0]);
        SRJudgeCard::JockerSwitch(v);
        EXPECT_EQ(v, p[1]);
        SRJudgeCard::JockerSwitchTwo(v);
        EXPECT_EQ(v, p[0]);
    }
}

TEST(PartnerCardValues, DeckMembershipAndCopies) {
    EXPECT_TRUE(SRJudgeCard::IsCardInDecks(13));
    EXPECT_TRUE(SRJudgeCard::IsCardInDecks(57));
    EXPECT_FALSE(SRJudgeCard::IsCardInDecks(28));  // row 1 has no jokers
    EXPECT_FALSE(SRJudgeCard::IsCardInDecks(59));
    EXPECT_FALSE(SRJudgeCard::IsCardInDecks(60));
    EXPECT_FALSE(SRJudgeCard::IsCardInDecks(-1));
    std::vector<int> twice = Cards("5h 5h sj sj");
    EXPECT_TRUE(SRJudgeCard::IsTwoDeckList(twice.data(), 4));
    std::vector<int> thrice = Cards("5h 5h 5h");
    EXPECT_FALSE(SRJudgeCard::IsTwoDeckList(thrice.data(), 3));
    EXPECT_FALSE(SRJudgeCard::IsTwoDeckList(nullptr, 2));
}

struct SortCase {
    const char* input;
    const char* expected;
};

TEST(PartnerCardSorts, SortCardByValuePutsHigherValueThenHigherSuitFirst) {
    std::vector<int> cards = Cards("3d As sj 2h 3s bj Ah 2h Kc");
    SRJudgeCard::SortCardByValue(cards);
    EXPECT_EQ(cards, Cards("bj sj 2h 2h As Ah Kc 3s 3d"));
}

// Trace of 5s 2s bj As, descending: the two takes the first place, then the big joker takes it
// from the two. The two next swaps with the five, and the ace with the five, giving bj 2s As 5s.
TEST(PartnerCardSorts, ExchangeSortsSwapEachLaterCardIntoPlaceAtOnce) {
    // The exchange sort is not stable: 3s 3h 4s becomes 4s 3h 3s.
    const SortCase desc[] = {{"3s 3h 4s", "4s 3h 3s"}, {"3s 4s 3h", "4s 3s 3h"},
                             {"5s 2s bj As", "bj 2s As 5s"}};
    for (const SortCase& c : desc) {
        std::vector<int> cards = Cards(c.input);
        SRJudgeCard::SortIntDesc(cards);
        EXPECT_EQ(cards, Cards(c.expected)) << c.input;
    }
    const SortCase asc[] = {{"4s 4h 3s", "3s 4h 4s"}, {"bj 2s As 5s", "5s As 2s bj"}};
    for (const SortCase& c : asc) {
        std::vector<int> cards = Cards(c.input);
        SRJudgeCard::SortIntAsc(cards);
        EXPECT_EQ(cards, Cards(c.expected)) << c.input;
    }
}

}  // namespace
