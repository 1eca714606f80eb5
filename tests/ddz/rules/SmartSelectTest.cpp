/*
 * Tests card selection on two levels: IntelligentSelectCard, which turns selected or touched cards
 * into a group to play, and the SanRenClueCard searches for pairs, straights and pair sequences.
 * The first is driven by one table of cases. The searches take a lower bound that is itself
 * excluded, -1 meaning none, and return one card of the group found or -1. The whole group is left
 * in m_vcResult, which the next search replaces.
 */
#include "ddz/rules/SanRenClueCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "tests/ddz/rules/CardTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using ns_ddz_Zuqhimvelo::SanRenClueCard;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;
using ddz_test::Card;
using ddz_test::Cards;

// Sorts its own copy, so two lists compare equal in whatever order they came; duplicates stay, so
// an extra or missing copy of a card still fails.
std::vector<int> Sorted(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// A hand in display order: highest first.
std::vector<int> Hand(std::vector<int> cards) {
    SanRenJudgeCard::SortCardByValue(cards);
    return cards;
}

struct SelectCase {
    const char* what;
    std::vector<int> table;
    std::vector<int> hand;
    std::vector<int> selected;
    bool result;
    std::vector<int> out;  // compared as a set; ignored on false
};

TEST(IntelligentSelectCard, TableOfSelections) {
    const int seven0 = Card(7, 0), seven1 = Card(7, 1);
    // There is no 8, so the only straights are 3 to 7 and 9 to 13; the doubled 7 and 13 show which
    // copy is kept.
    const std::vector<int> straightHand = Cards({3, 4, 5, 6, 7, 7, 9, 10, 11, 12, 13, 13});
    // Without the 13 the run from 9 has four cards, one short of a straight.
    const std::vector<int> noKing = Cards({3, 4, 5, 6, 7, 9, 10, 11, 12});
    // The same selection 3 3 4 4 5 5 9 is refused when leading but merely loses its 9 against a
    // table play. For one touched card, a missing pair still selects the 8 alone, while a missing
    // triple gives false.
    const SelectCase cases[] = {
        {"leading: a second seven drops out of the straight", {}, straightHand, Cards({3, 4, 5, 6, 7, 7}), true,
         {Card(3), Card(4), Card(5), Card(6), seven1}},
        {"leading: a pair straight of every selected card", {}, Cards({3, 3, 4, 4, 5, 5, 9}), Cards({3, 3, 4, 4, 5, 5}),
         true, Cards({3, 3, 4, 4, 5, 5})},
        {"leading: pairs and a stray card make nothing", {}, Cards({3, 3, 4, 4, 5, 5, 9}),
         Cards({3, 3, 4, 4, 5, 5, 9}), false, {}},
        {"leading: four cards are too few", {}, Cards({3, 4, 5, 6, 7}), Cards({3, 4, 5, 6}), false, {}},
        {"leading: the two never joins a straight", {}, Cards({11, 12, 13, 14, 15}), Cards({11, 12, 13, 14, 15}), false,
         {}},
        {"an illegal table play", Cards({5, 6}), Cards({3, 4, 5, 6, 7}), Cards({3, 4, 5, 6, 7}), false, {}},
        {"several cards: a pair straight whatever the table", Cards({9}), Cards({3, 3, 4, 4, 5, 5, 9}),
         Cards({3, 3, 4, 4, 5, 5, 9}), true, Cards({3, 3, 4, 4, 5, 5})},
        {"several cards: else a straight", Cards({9}), straightHand, Cards({9, 10, 11, 12, 13, 13}), true,
         {Card(9), Card(10), Card(11), Card(12), Card(13, 1)}},
        {"several cards: nothing", Cards({9}), straightHand, Cards({9, 13}), false, {}},
        {"touched 9 completes the table's straight", Cards({4, 5, 6, 7, 8}), straightHand, {Card(9)}, true,
         {Card(9), Card(10), Card(11), Card(12), Card(13, 1)}},
        {"touched 9 without the king", Cards({4, 5, 6, 7, 8}), noKing, {Card(9)}, false, {}},
        {"touched card not above the straight's key", Cards({4, 5, 6, 7, 8}), straightHand, {seven0}, false, {}},
        {"touched 8 finds its pair", Cards({5, 5}), Cards({3, 8, 8, 9}), {Card(8, 0)}, true, Cards({8, 8})},
        {"touched 8 with no pair still selects it", Cards({5, 5}), Cards({3, 8, 9}), {Card(8)}, true, {Card(8)}},
        {"touched 8 not above a pair of nines", Cards({9, 9}), Cards({8, 8}), {Card(8)}, false, {}},
        {"touched 8 completes a triple", Cards({5, 5, 5, 3}), Cards({3, 8, 8, 8, 9}), {Card(8, 1)}, true,
         Cards({8, 8, 8})},
        {"touched 8 without a third", Cards({5, 5, 5}), Cards({3, 8, 8, 9}), {Card(8)}, false, {}},
        {"touched card against a single", Cards({5}), Cards({3, 8, 8, 9}), {Card(8)}, false, {}},
        {"too many selected cards", {}, std::vector<int>(21, 2), std::vector<int>(21, 2), false, {}},
    };
    for (const SelectCase& c : cases) {
        std::vector<int> out;
        bool result = SanRenJudgeCard::IntelligentSelectCard(c.table, Hand(c.hand), c.selected, out) != 0;
        EXPECT_EQ(result, c.result) << c.what;
        // A wrong result is already reported above; the cards are compared only when both sides
        // say true.
        if (result && c.result) {
            EXPECT_EQ(Sorted(out), Sorted(c.out)) << c.what;
        }
    }
}

TEST(ClueCard, PairSearchTakesTheLowestPairAboveTheBound) {
    SanRenClueCard clue(Cards({9, 9, 5, 5, 5, 3, 4}));
    // Of the three fives the pair is the two with the higher second arguments, and the returned
    // card is the last one in m_vcResult.
    EXPECT_EQ(clue.SearchPairCard(-1), Card(5, 1));
    EXPECT_EQ(clue.m_vcResult, (std::vector<int>{Card(5, 2), Card(5, 1)}));
    EXPECT_EQ(clue.SearchPairCard(Card(5)), Card(9, 0));
    EXPECT_EQ(clue.SearchPairCard(Card(9)), -1);
    EXPECT_TRUE(clue.m_vcResult.empty());
}

TEST(ClueCard, StraightStartsAboveTheBoundAndRunsAsFarAsItCan) {
    SanRenClueCard clue(Cards({3, 4, 5, 6, 7, 8, 8, 10, 11, 12, 13, 14, 15, 16}));
    // 3 to 8 is six cards and stops at the missing 9; the returned card is the top one.
    EXPECT_EQ(clue.SearchSingleStraight(-1), Card(8, 1));
    EXPECT_EQ(clue.m_vcResult.size(), 6u);
    // Above 4 the run 5..8 is too short; 10..ace is the next.
    EXPECT_EQ(clue.SearchSingleStraight(Card(4)), Card(14));
    EXPECT_EQ(clue.m_vcResult.size(), 5u);
    // Above 10 only 11 to 14 are left, four cards, because 15 and 16 do not extend a straight.
    EXPECT_EQ(clue.SearchSingleStraight(Card(10)), -1);
    EXPECT_TRUE(clue.m_vcResult.empty());
}

TEST(ClueCard, PairSequenceRestartsAfterAShortRun) {
    SanRenClueCard clue(Cards({3, 3, 4, 4, 6, 6, 7, 7, 8, 8, 10, 10, 15, 15}));
    // 3 and 4 are two pairs with no 5 after them, so the search starts over at 6; it takes three
    // pairs in a row.
    EXPECT_EQ(clue.SearchPairSequence(-1), Card(8, 0));
    EXPECT_EQ(Sorted(clue.m_vcResult), Sorted(Cards({6, 6, 7, 7, 8, 8})));

    SanRenClueCard twoPairs(Cards({3, 3, 4, 4, 6, 6}));
    EXPECT_EQ(twoPairs.SearchPairSequence(-1), -1);
    EXPECT_TRUE(twoPairs.m_vcResult.empty());

    SanRenClueCard empty(std::vector<int>{});
    EXPECT_EQ(empty.SearchPairSequence(-1), -1);
    EXPECT_EQ(empty.SearchSingleStraight(-1), -1);
    EXPECT_EQ(empty.SearchPairCard(-1), -1);
}

}  // namespace
