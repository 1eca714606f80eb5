// The four-seat Dou Di Zhu judge: the relation words its tables must hold, the shapes it reads
// from real cards (jokers not wild, low aces and twos, planes, long plays), bombs while bombs
// are off, the report check and bad input.
#include <gtest/gtest.h>

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/SRShapeWordTable.h"
#include "tests/partner/rules/PartnerCards.h"

using partner_test::Cards;

namespace {

// A relation word holds two bits per card, the first card lowest. The first card is 01; a later
// one is 11 when equal to the card before it, 10 when one higher and 01 otherwise. So 5 5 5 3 3
// reads 01 11 11 01 11 from the low end, which is 893.
struct WordCase {
    std::vector<char> values;  // judge values, in the order the judge reads them
    unsigned int word;
    int code;
};

TEST(FourSeatJudge, TablesHoldTheKnownWords) {
    const WordCase cases[] = {
        {{5, 5}, 13, 32},
        {{5, 5, 5}, 61, 48},
        {{5, 5, 5, 5}, 253, 112},
        {{5, 5, 5, 5, 5}, 1021, 113},
        {{5, 5, 5, 5, 5, 5}, 4093, 114},
        {{5, 5, 5, 5, 5, 5, 5}, 16381, 115},
        {{5, 5, 5, 5, 5, 5, 5, 5}, 65533, 116},
        {{3, 4, 5, 6, 7}, 681, 21},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 44739241, 29},
        {{3, 3, 4, 4, 5, 5}, 3821, 35},
        {{5, 5, 5, 6, 6}, 957, 50},
        {{5, 5, 5, 3, 3}, 893, 50},
        {{3, 3, 7, 7, 7}, 989, 50},
        {{3, 3, 4, 4, 4}, 1005, 50},
        {{3, 3, 3, 4, 4, 4}, 4029, 55},
        {{25, 25, 26, 26}, 237, 129},
    };
    for (const WordCase& c : cases) {
        unsigned int word = 0, tail = 0;
        unsigned char ext = 0;
        SRJudgeCard::MakeRelationWord(c.values.data(), static_cast<int>(c.values.size()), word, ext, tail);
        EXPECT_EQ(word, c.word);
        // The lookup gets the expected word, not the one just built, so an encoding error and a
        // table error show up separately. The first value goes along because a word holds steps,
        // not values.
        EXPECT_EQ(SRJudgeCard::CheckShapeWord(c.word, c.values[0]), c.code) << c.word;
    }
    // The four jokers' word is a pair of neighbouring pairs when no small joker leads it.
    EXPECT_EQ(SRJudgeCard::CheckShapeWord(237, 3), -1);
    // The table must be free of conflicts, or one word could stand for two shapes and the code
    // found would depend on which one was kept.
    EXPECT_EQ(SRShapeWordTable::Get().ConflictCount(), 0);
}

TEST(FourSeatJudge, LongPlaysSpreadOverTheExtensionByteAndTheTail) {
    // Ten pairs: the relations of cards 17 to 20 fill the extension byte.
    std::vector<char> pairs;
    // The list grows by two equal values per step, 3 3 4 4 up to 12 12, which makes 20 cards.
    for (char v = 3; v <= 12; ++v) pairs.insert(pairs.end(), {v, v});
    unsigned int word = 0, tail = 0;
    unsigned char ext = 0;
    EXPECT_EQ(SRJudgeCard::MakeRelationWord(pairs.data(), 20, word, ext, tail), 12);
    // Sixteen cards fill the 32 bits. The first pair is 01 11, hex D, and each later pair is 10
    // 11, hex E. Cards 17 to 20 add two more E digits in the extension byte.
    EXPECT_EQ(word, 0xEEEEEEEDu);
    EXPECT_EQ(ext, 0xEE);
    EXPECT_EQ(tail, 0u);
    // Pair runs are coded 32 plus the number of pairs, so ten pairs give 42 and eleven give 43.
    EXPECT_EQ(SRJudgeCard::MoreCard(word, ext), 42);
    pairs.insert(pairs.end(), {13, 13});
    SRJudgeCard::MakeRelationWord(pairs.data(), 22, word, ext, tail);
    // The eleventh pair is cards 21 and 22, past the extension byte, so its E lands in the tail
    // and the lookup has to take the tail as well.
    EXPECT_EQ(tail, 0xEu);
    EXPECT_EQ(SRJudgeCard::MoreCard1(word, ext, tail), 43);
}

// The key is the value that ranks the play: the top of a run, or the value of the triples whatever
// cards they carry. Twos and jokers appear with their switched values 20, 25 and 26. A refused
// play has code -1 and key 0.
struct JudgeCase {
    const char* cards;
    int code;
    int key;
};

TEST(FourSeatJudge, ShapesOfRealPlays) {
    // Codes grow with length: a straight of n cards is 16 + n, n pairs in a row are 32 + n, and n
    // bare triples in a row are 53 + n. Thus 3 to ace, twelve cards, is 28 with key 14, while ace
    // to 5 is 21 with key 5 since the ace counts low there.
    const JudgeCase cases[] = {
        {"5s sj", -1, 0},                        // jokers are not wild here
        {"sj bj", -1, 0},
        {"sj sj bj bj", 129, 26},
        {"2s", 1, 20}, {"sj", 1, 25}, {"bj", 1, 26}, {"9h 9c", 32, 9}, {"sj sj", 32, 25},
        {"Ts Js Qs Ks As", 21, 14},
        {"As 2s 3s 4s 5s", 21, 5},                // ace and two count low
        {"2s 3s 4s 5s 6s", 21, 6},
        {"Js Qs Ks As 2s", -1, 0},
        {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", 28, 14},
        {"5s 5h 5c 3s", 49, 5}, {"5s 5h 5c 6s", 49, 5},
        {"5s 5h 5c 3s 3h", 50, 5}, {"5s 5h 5c sj sj", 50, 5},
        {"3s 3h 3c 4s 4h 4c", 55, 4},
        {"3s 3h 3c 4s 4h 4c 7s 9s", 97, 4},
        {"3s 3h 3c 4s 4h 4c 6s 6h 7s 7h", 98, 4},
        {"3s 3h 3c 4s 4h 4c 6s 6h 9s 9h", -1, 0},  // wing pairs must be neighbours
        {"3s 3h 3c 4s 4h 4c 5s 5h 5c 7s 7h 8s 8h 9s 9h", 100, 5},
        {"3s 3h 3c 4s 4h 4c 5s 5h 5c 6s 6h 6c 8s 8h 9s 9h Ts Th Js Jh", 102, 6},
        {"3s 3h 3c 4s 4h 4c 5s 5h 5c 6s 6h 6c 7s 7h 7c 9s Js Ks As 2s", 103, 7},
        {"8s 8h 8c 8d", 112, 8}, {"8s 8h 8c 8d 8s 8h 8c 8d", 116, 8},
        {"3s 3h 4s 4h", -1, 0}, {"3s 3h 4s 4h 5s 5h", 35, 5},
        {"3s 3s 4s 4s 5s 5s 6s 6s 7s 7s 8s 8s 9s 9s Ts Ts Js Js", 41, 11},
        {"3s 3s 4s 4s 5s 5s 6s 6s 7s 7s 8s 8s 9s 9s Ts Ts Js Js Qs Qs Ks Ks", 43, 13},
        {"As As 2s 2s 3s 3s 4s 4s 5s 5s 6s 6s 7s 7s 8s 8s 9s 9s Ts Ts Js Js Qs Qs Ks Ks", 45, 13},
        {"3s 3h 3c 4s 4h 4c 5s 5h 5c 6s 6h 6c 7s 7h 7c 8s 8h 8c", 59, 8},
        {"3s 3h 3c 4s 4h 4c 5s 5h 5c 6s 6h 6c 7s 7h 7c 8s 8h 8c 9s 9h 9c", 60, 9},
    };
    for (const JudgeCase& c : cases) {
        // Each row gets its own shape, so nothing is left over from the row before.
        CardShape shape;
        bool valid = SRJudgeCard::JudgeCardShape(Cards(c.cards), &shape, 10, nullptr, nullptr, 0);
        EXPECT_EQ(valid, c.code != -1) << c.cards;
        EXPECT_EQ(shape.m_iCode, c.code) << c.cards;
        EXPECT_EQ(shape.m_iKey, c.key) << c.cards;
    }
    CardShape shape;
    // This overload takes order values instead of card numbers. The two is passed as 15, not as
    // its switched value 20, and the result must match As 2s 3s 4s 5s above.
    const char lowStraight[] = {14, 15, 3, 4, 5};
    EXPECT_TRUE(SRJudgeCard::JudgeCardShape(lowStraight, 5, &shape, 1, nullptr, nullptr, 0));
    EXPECT_EQ(shape.m_iCode, 21);
    EXPECT_EQ(shape.m_iKey, 5);
}

TEST(FourSeatJudge, BombsWhileBombsAreOffAreNoPlay) {
    for (const char* bomb : {"8s 8h 8c 8d", "sj sj bj bj", "8s 8h 8c 8d 8s"}) {
        CardShape shape;
        EXPECT_FALSE(SRJudgeCard::JudgeCardShape(Cards(bomb), &shape, 0, nullptr, nullptr, 0));
        // Code -2 keeps a bomb that is switched off apart from cards that form no shape, which
        // give -1.
        EXPECT_EQ(shape.m_iCode, -2) << bomb;
    }
}

TEST(FourSeatJudge, ReportedCardsMustBeInThePlay) {
    const std::vector<int> play = Cards("5s 5h 5c 3s");
    // The two arrays run in parallel: a reported face and how many of it. The play holds three
    // fives, so the first report passes; it holds one three, so a report of two fails.
    const int fives[] = {5}, threeOf[] = {3}, three[] = {3}, twoOf[] = {2};
    CardShape shape;
    EXPECT_TRUE(SRJudgeCard::JudgeCardShape(play, &shape, 1, fives, threeOf, 1));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(play, &shape, 1, three, twoOf, 1));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(play, &shape, 1, nullptr, nullptr, 1));
    // Reports use the face numbering, in which an ace is 1 and not 14. Face 17 with a count of 4
    // matches two small and two big jokers, so it covers both kinds.
    const int jokers[] = {17}, four[] = {4}, ace[] = {1}, one[] = {1};
    EXPECT_TRUE(SRJudgeCard::JudgeCardShape(Cards("sj sj bj bj"), &shape, 1, jokers, four, 1));
    EXPECT_TRUE(SRJudgeCard::JudgeCardShape(Cards("As"), &shape, 1, ace, one, 1));
}

TEST(FourSeatJudge, BadInputIsNoShape) {
    CardShape shape;
    std::vector<int> tooMany(34, 2);
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(tooMany, &shape, 1, nullptr, nullptr, 0));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(std::vector<int>{60}, &shape, 1, nullptr, nullptr, 0));
    // Two decks hold two copies of a card, so a third copy of the same five is refused before its
    // shape can matter.
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(Cards("5s 5s 5s"), &shape, 1, nullptr, nullptr, 0));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(std::vector<int>{}, &shape, 1, nullptr, nullptr, 0));
    // Order values of real cards run from 3 to 17; 0 and 19 lie outside them.
    const char zero[] = {0, 5};
    const char high[] = {19, 19};
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(zero, 2, &shape, 1, nullptr, nullptr, 0));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(high, 2, &shape, 1, nullptr, nullptr, 0));
    EXPECT_FALSE(SRJudgeCard::JudgeCardShape(static_cast<const char*>(nullptr), 3, &shape, 1,
                                             nullptr, nullptr, 0));
    // The key starts at 7 so that the 0 below proves the call writes it on failure too.
    int key = 7;
    EXPECT_EQ(SRJudgeCard::JudageCardShapeInner(high, 2, key, 1), -1);
    EXPECT_EQ(key, 0);
}

TEST(FourSeatJudge, SortByMaxCountPutsTheLargestGroupsFirst) {
    char values[] = {3, 5, 5, 5, 7, 7, 9, 9};
    // The result 3 is the size of the largest group, the fives. Groups of equal size stay in
    // ascending order, so the sevens remain ahead of the nines and the lone three goes last.
    EXPECT_EQ(SRJudgeCard::SortByMaxCount(values, 8), 3);
    const char expected[] = {5, 5, 5, 7, 7, 9, 9, 3};
    EXPECT_TRUE(std::equal(values, values + 8, expected));
}

}  // namespace
