/*
 * Holds the card shape judge to fixed tables of plays, where a legal play gives a shape code and a
 * key and an illegal one gives -1 and 0. The table rows pass through ExpectJudged, which feeds one
 * play to both the face value overload and the card number overload, so the two cannot drift
 * apart. Bad sizes, pointers and values are tried on their own. The remaining tests go below the
 * judge to the pattern words in shape_pattern: single lookups, the number of words per code, and
 * the wing placements left out for five triples.
 */
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/rules/ShapePatternTable.h"
#include "tests/ddz/rules/CardTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ns_ddz_Zuqhimvelo::CardShape;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;
namespace sp = ns_ddz_Zuqhimvelo::shape_pattern;

// The faces may stand in any order, as {7, 3, 5, 4, 6} does. The key is on the comparing scale,
// where three to ace stay 3 to 14, the two is 20 and the jokers are 25 and 26. With code -1 the
// key is not read, because ExpectJudged then wants 0.
struct JudgeCase {
    std::vector<int> faces;
    int code;
    int key;
};

std::string Describe(const std::vector<int>& faces) {
    std::string s;
    for (int f : faces) s += std::to_string(f) + " ";
    return s;
}

// Judges a play given as face values both ways: as face values and as real card numbers.
void ExpectJudged(const JudgeCase& c) {
    SCOPED_TRACE(Describe(c.faces));
    std::vector<char> values(c.faces.begin(), c.faces.end());
    // No play has the key 99, so a judge that returns without writing the key is caught, for
    // illegal plays too.
    int key = 99;
    EXPECT_EQ(SanRenJudgeCard::JudgeCardShape(values.data(), static_cast<int>(values.size()), key), c.code);
    EXPECT_EQ(key, c.code == -1 ? 0 : c.key);

    std::vector<int> cards;
    // Counts the copies of each face so far, so that repeats become different cards: {7, 7} asks
    // for row 0 and then row 1 of the seven. The largest face is 17, hence 18 slots.
    int seen[18] = {};
    for (int f : c.faces) cards.push_back(ddz_test::Card(f, seen[f]++));
    CardShape shape;
    EXPECT_EQ(SanRenJudgeCard::JudgeCardShape(cards, &shape), c.code != -1);
    EXPECT_EQ(shape.iType, c.code);
    EXPECT_EQ(shape.iKey, c.code == -1 ? 0 : c.key);
}

// The key is the value that decides between two plays of one code: the top value of a run, but the
// triple or four when kickers are present. {6, 6, 6, 7, 7} therefore has key 6 although a 7 is
// held, and a plane such as 3 3 3 4 4 4 with 9 9 10 10 has key 4.
TEST(JudgeCardShape, EveryShapeCodeAndItsKey) {
    const JudgeCase cases[] = {
        {{5}, 1, 5},
        {{15}, 1, 20},
        {{16}, 1, 25},
        {{17}, 1, 26},
        {{7, 3, 5, 4, 6}, 21, 7},
        {{10, 11, 12, 13, 14}, 21, 14},
        {{3, 4, 5, 6, 7, 8}, 22, 8},
        {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 28, 14},
        {{7, 7}, 32, 7},
        {{15, 15}, 32, 20},
        {{3, 3, 4, 4, 5, 5}, 35, 5},
        {{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}, 40, 10},
        {{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11}, 41, 11},
        {{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12}, 42, 12},
        {{9, 9, 9}, 48, 9},
        {{15, 15, 15}, 48, 20},
        {{3, 3, 3, 4}, 49, 3},
        {{3, 4, 4, 4}, 49, 4},
        {{5, 5, 5, 17}, 49, 5},
        {{6, 6, 6, 4, 4}, 50, 6},
        {{6, 6, 6, 7, 7}, 50, 6},
        {{15, 15, 15, 3, 3}, 50, 20},
        {{3, 3, 3, 4, 4, 4}, 59, 4},
        {{3, 3, 3, 4, 4, 4, 5, 5, 5}, 60, 5},
        {{3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}, 61, 6},
        {{10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14}, 62, 14},
        {{3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8}, 63, 8},
        {{3, 3, 3, 3, 5, 9}, 66, 3},
        {{9, 9, 9, 9, 3, 4}, 66, 9},
        {{9, 3, 9, 14, 9, 9}, 66, 9},
        {{3, 3, 3, 3, 15, 16}, 66, 3},
        {{5, 5, 5, 5, 3, 3, 8, 8}, 67, 5},
        {{15, 15, 15, 15, 3, 3, 14, 14}, 67, 20},
        {{3, 3, 3, 4, 4, 4, 16, 17}, 96, 4},
        {{9, 9, 9, 10, 10, 10, 3, 15}, 96, 10},
        {{3, 3, 3, 4, 4, 4, 9, 9, 10, 10}, 97, 4},
        {{7, 7, 7, 8, 8, 8, 9, 9, 9, 3, 5, 15}, 98, 9},
        {{7, 7, 7, 8, 8, 8, 9, 9, 9, 3, 3, 5, 5, 15, 15}, 99, 9},
        {{4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 3, 9, 11, 17}, 100, 7},
        {{4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 3, 3, 9, 9, 11, 11, 15, 15}, 101, 7},
        {{10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 3, 4, 5, 6, 7}, 102, 14},
        {{3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 9, 10, 15, 16, 17}, 102, 7},
        {{3, 3, 3, 3}, 112, 3},
        {{15, 15, 15, 15}, 112, 20},
        {{17, 16}, 113, 26},
    };
    for (const JudgeCase& c : cases) ExpectJudged(c);
}

// Many rows turn on the two: 14 and 15 are neighbours as faces but 14 and 20 on the comparing
// scale, so no run may cross there. Others have the card count of a legal shape but the wrong
// groups, such as eight cards whose wing repeats a triple's value.
TEST(JudgeCardShape, IllegalLookAlikes) {
    const JudgeCase cases[] = {
        {{12, 13, 14, 15, 3}, -1, 0},                 // straight wrapping through the two
        {{11, 12, 13, 14, 15}, -1, 0},                // straight ending in the two
        {{13, 14, 15, 16, 17}, -1, 0},                // straight through the jokers
        {{3, 4, 5, 6}, -1, 0},                        // four-card straight
        {{7, 8}, -1, 0},                              // pair of different values
        {{14, 15}, -1, 0},                            // neighbours on the face scale only
        {{13, 13, 14, 14, 15, 15}, -1, 0},            // pair straight through the two
        {{14, 14, 14, 15, 15, 15}, -1, 0},            // triple straight through the two
        {{6, 6, 6, 7, 8}, -1, 0},                     // triple with two singles
        {{3, 3, 3, 3, 4, 4}, -1, 0},                  // four with one pair
        {{3, 3, 3, 3, 4}, -1, 0},                     // four with one single
        {{5, 5, 5, 5, 8, 8, 8, 8}, -1, 0},            // two fours
        {{15, 15, 15, 15, 16, 17}, -1, 0},            // both jokers as the four's singles
        {{3, 3, 3, 4, 4, 4, 9, 9}, -1, 0},            // plane with one pair
        {{3, 3, 3, 4, 4, 4, 4, 9}, -1, 0},            // wing repeating a triple's value
        {{3, 3, 3, 5, 5, 5, 8, 9}, -1, 0},            // triples not consecutive
        {{7, 7, 7, 8, 8, 8, 9, 9, 9, 3, 3, 3}, -1, 0},  // three triples with three of one value
        {{3, 3, 3, 4, 4, 4, 8, 8, 9}, -1, 0},         // mixed wings
    };
    for (const JudgeCase& c : cases) ExpectJudged(c);
}

TEST(JudgeCardShape, BadInputIsIllegalWithKeyZero) {
    const char play[] = {5, 5};
    int key = 7;
    EXPECT_EQ(SanRenJudgeCard::JudgeCardShape(static_cast<const char*>(nullptr), 2, key), -1);
    EXPECT_EQ(key, 0);
    // The call before has just cleared the key, so it is set again; a leftover 0 would hide a
    // missing write.
    key = 7;
    EXPECT_EQ(SanRenJudgeCard::JudgeCardShape(play, 0, key), -1);
    EXPECT_EQ(key, 0);
    // Ten pairs and one card more. The first 20 values alone are a legal play with code 42, so a
    // judge that cut the input to 20 instead of refusing it would fail here.
    const char long21[21] = {3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};
    EXPECT_EQ(SanRenJudgeCard::JudgeCardShape(long21, 21, key), -1);
    // Values that are no face value: wire faces of the ace and two, empty slots, negatives
    // (which would otherwise pass for the sort's padding).
    for (char bad : {0, 1, 2, 19, -1, -128}) {
        // Two equal values look like a pair, so only the check of the value itself can refuse
        // them.
        const char withBad[] = {bad, bad};
        EXPECT_EQ(SanRenJudgeCard::JudgeCardShape(withBad, 2, key), -1) << int(bad);
    }

    // Starts with values that are not the expected ones, to show that a refused play overwrites
    // both fields.
    CardShape shape{5, 5};
    EXPECT_FALSE(SanRenJudgeCard::JudgeCardShape(std::vector<int>{60}, &shape));
    EXPECT_EQ(shape.iType, -1);
    EXPECT_EQ(shape.iKey, 0);
    EXPECT_FALSE(SanRenJudgeCard::JudgeCardShape(std::vector<int>{-1, -1}, &shape));
    EXPECT_FALSE(SanRenJudgeCard::JudgeCardShape(std::vector<int>(21, 2), &shape));
    EXPECT_FALSE(SanRenJudgeCard::JudgeCardShape(std::vector<int>{}, &shape));
    EXPECT_FALSE(SanRenJudgeCard::JudgeCardShape(static_cast<const int*>(nullptr), 3, &shape));
    // The result pointer is optional: with null the caller still gets the verdict.
    EXPECT_TRUE(SanRenJudgeCard::JudgeCardShape(std::vector<int>{2}, nullptr));
}

// The words read as two bits per card from the low end: 01 starts a value that does not follow the
// one before, 10 is the next value up, 11 repeats the value. A pair is 01 11, or 0xD; the jokers
// are 01 10, or 0x9; two unrelated cards are 01 01, or 0x5, which is no shape.
TEST(ShapePatternTable, PatternWordsOfTheShapes) {
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0x1), 1);
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0xD), 32);
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0x3D), 48);
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0xFD), 112);
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0x2A9), 21);
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0x9), 113);
    EXPECT_EQ(sp::Lookup(sp::g_MainPatterns, 0x5), -1);
    int pattern = static_cast<int>(0xEEEEEEEDu);
    char extension = static_cast<char>(0xEE);
    EXPECT_EQ(SanRenJudgeCard::MoreCard(pattern, extension), 42);
    extension = 0x0E;  // nine pairs: the extension holds cards 16 and 17 only
    EXPECT_EQ(SanRenJudgeCard::MoreCard(pattern, extension), 41);
    // With nothing in the extension, the pattern holds just 16 cards, eight pairs. The judge calls
    // that play 40, but this lookup covers the longer plays and finds nothing.
    extension = 0;
    EXPECT_EQ(SanRenJudgeCard::MoreCard(pattern, extension), -1);
}

// The counts follow from where the kickers can sit and whether each boundary is a gap. Two kickers
// around a four have 3 positions times 2 x 2 boundaries, so 12; four wings have 5 x 16 = 80. Five
// wings would have 6 x 32 = 192, but 174 remain once placements that cannot fit are dropped. Codes
// 64 and 103 would need 21 and 25 cards, so they have none.
TEST(ShapePatternTable, HoldsEveryListedPlacementPerCode) {
    const int counts[][2] = {{1, 1},   {21, 1},  {28, 1},   {32, 1},   {35, 1},  {42, 1},  {48, 1},
                             {49, 4},  {50, 4},  {59, 1},   {63, 1},   {66, 12}, {67, 12}, {96, 12},
                             {97, 12}, {98, 32}, {99, 32},  {100, 80}, {101, 80}, {102, 174}, {112, 1},
                             {113, 1}, {64, 0},  {103, 0}};
    for (const auto& c : counts) EXPECT_EQ(sp::g_AllPatterns.CountOf(c[0]), c[1]) << c[0];
    // Long plays (17 to 20 cards) live only in the long-play table.
    for (int i = 0; i < sp::g_LongPatterns.count; ++i) {
        int code = sp::g_LongPatterns.entries[i].code;
        EXPECT_TRUE(code == 41 || code == 42 || code == 63 || code == 101 || code == 102) << code;
    }
}

// Five triples reach at most 10 to ace, which leaves the seven values 3 to 9 for wings below. Five
// low wings can thus skip two values, and four can skip three; one gap more has no room.
TEST(ShapePatternTable, FiveTriplePlaneLeavesOutOnlyTheUnreachableLowWings) {
    // Five single wings below the block, the lower boundaries given from the lowest up
    // (true = gap), then the block.
    auto lowWings = [](std::vector<bool> gaps, int wingsAbove) {
        sp::GroupPlay play;
        int wingsBelow = 5 - wingsAbove;
        // gaps[w - 1] is the boundary between wing w - 1 and wing w, so the lowest wing has none.
        for (int w = 0; w < wingsBelow; ++w) play.Add(1, w > 0 && gaps[w - 1]);
        // Only the first triple can follow a gap, the others continue the run. The index needs at
        // least one wing below the block.
        for (int b = 0; b < 5; ++b) play.Add(3, b == 0 && gaps[wingsBelow - 1]);
        for (int w = 0; w < wingsAbove; ++w) play.Add(1, true);
        return sp::Lookup(sp::g_LongPatterns, play.Key());
    };
    EXPECT_EQ(lowWings({false, false, false, false, true}, 0), 102);  // 3..7 below 10..ace
    EXPECT_EQ(lowWings({true, false, false, false, true}, 0), 102);
    EXPECT_EQ(lowWings({true, true, false, false, true}, 0), -1);
    EXPECT_EQ(lowWings({true, true, true, true, true}, 0), -1);
    EXPECT_EQ(lowWings({true, true, true, false}, 1), 102);
    EXPECT_EQ(lowWings({true, true, true, true}, 1), -1);
}

}  // namespace
