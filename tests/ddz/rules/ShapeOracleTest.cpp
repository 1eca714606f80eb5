// The pattern-word judge checked against an independent classifier that counts values and
// applies the shape rules directly, on many seeded random hands.
#include "ddz/rules/SanRenJudgeCard.h"
#include "tests/ddz/rules/CardTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using ns_ddz_Zuqhimvelo::CardShape;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;
using ddz_test::Card;

// The jump from 14 to 20 keeps the two from ever following the ace in a run.
int CompareValue(int face) {
    return face == 15 ? 20 : face == 16 ? 25 : face == 17 ? 26 : face;
}

// Consecutive values within three to ace.
bool IsRun(const std::vector<int>& values) {
    // Expects ascending values. A single value passes this loop, so callers that need a longer run
    // must check the length themselves.
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] != values[i - 1] + 1) return false;
    // Checking the last value is enough because the list ascends. This is what refuses the jokers,
    // whose values 25 and 26 do follow each other.
    return !values.empty() && values.back() <= 14;
}

// The shape of a play of card numbers, by counting values.
CardShape Classify(const std::vector<int>& cards) {
    // The map is ordered by value, which makes the lists below ascending and its last entry the
    // highest value of the play.
    std::map<int, int> count;
    for (int c : cards) ++count[CompareValue(SanRenJudgeCard::CheckCardValue(c))];
    // The cards must be distinct cards of one deck. A fifth card of one value would index past the
    // end of this array.
    std::vector<int> byCount[5];  // values held 1..4 times, ascending
    for (const auto& [value, n] : count) byCount[n].push_back(value);
    const std::vector<int>& ones = byCount[1];
    const std::vector<int>& twos = byCount[2];
    const std::vector<int>& threes = byCount[3];
    const std::vector<int>& fours = byCount[4];
    const int n = static_cast<int>(cards.size());
    const int kinds = static_cast<int>(count.size());
    const int top = kinds ? count.rbegin()->first : 0;

    if (n == 1) return {1, top};
    if (n == 2 && kinds == 1) return {32, top};
    if (n == 2 && ones == std::vector<int>{25, 26}) return {113, 26};
    if (n == 3 && kinds == 1) return {48, top};
    if (n == 4 && kinds == 1) return {112, top};
    // The code grows with the length: five cards give 21 and twelve, three to ace, give 28. Pair
    // runs and triple runs below work alike, with three pairs at 35 and two triples at 59.
    if (kinds == n && n >= 5 && n <= 12 && IsRun(ones)) return {16 + n, top};
    if (static_cast<int>(twos.size()) == kinds && kinds >= 3 && kinds <= 10 && IsRun(twos)) return {32 + kinds, top};
    if (static_cast<int>(threes.size()) == kinds && kinds >= 2 && kinds <= 6 && IsRun(threes)) return {57 + kinds, top};
    if (n == 4 && threes.size() == 1 && ones.size() == 1) return {49, threes[0]};
    if (n == 5 && threes.size() == 1 && twos.size() == 1) return {50, threes[0]};
    // Both jokers together are refused as the two kickers of a four, while one joker beside
    // another card is accepted. The planes below have no such exception.
    if (n == 6 && fours.size() == 1 && ones.size() == 2 && ones != std::vector<int>{25, 26}) return {66, fours[0]};
    if (n == 8 && fours.size() == 1 && twos.size() == 2) return {67, fours[0]};
    const int t = static_cast<int>(threes.size());
    // The limits on t come from the 20 cards of a hand: five triples with five singles make 20,
    // and so do four triples with four pairs.
    if (t >= 2 && t <= 5 && IsRun(threes) && fours.empty()) {
        // The codes interleave, even for single wings and odd for pairs: three triples give 98
        // with singles and 99 with pairs.
        if (n == 4 * t && static_cast<int>(ones.size()) == t) return {92 + 2 * t, threes.back()};
        if (t <= 4 && n == 5 * t && static_cast<int>(twos.size()) == t) return {93 + 2 * t, threes.back()};
    }
    return {-1, 0};
}

// Matches the codes Classify can return apart from -1. The list drives the building of plays and
// also the final check that each code was seen, so a new shape has to be added here as well.
const int kAllCodes[] = {1,  21, 22, 23, 24, 25, 26, 27, 28, 32, 35, 36, 37, 38, 39, 40, 41, 42, 48, 49,  50,
                         59, 60, 61, 62, 63, 66, 67, 96, 97, 98, 99, 100, 101, 102, 112, 113};

// The 54 cards of a deck, with the cards already dealt out marked.
struct Deck {
    // Indexed by card number. Four rows of 15 make 60 slots, of which DealRest treats 54 as cards.
    bool used[60] = {};

    // Hands out the first free copy of a face, or -1 when none is left. A joker has one copy, the
    // other faces four.
    int Take(int face) {
        for (int row = 0; row < (face >= 16 ? 1 : 4); ++row) {
            int card = Card(face, row);
            if (!used[card]) {
                used[card] = true;
                return card;
            }
        }
        return -1;
    }
    int Free(int face) const {
        int n = 0;
        for (int row = 0; row < (face >= 16 ? 1 : 4); ++row) n += used[Card(face, row)] ? 0 : 1;
        return n;
    }
};

// GoogleTest builds a new fixture for each test, so the generator restarts from its fixed seed and
// the counters from zero. A failure therefore repeats with the same hands.
class ShapeOracle : public ::testing::Test {
protected:
    void Check(const std::vector<int>& cards) {
        CardShape judged;
        SanRenJudgeCard::JudgeCardShape(cards, &judged);
        CardShape expected = Classify(cards);
        ++checked_;
        // Records what the judge answered, not what the classifier expected, so the coverage check
        // at the end speaks for the judge.
        if (judged.iType != -1) seen_.insert(judged.iType);
        if (judged.iType == expected.iType && judged.iKey == expected.iKey) return;
        std::string text;
        for (int c : cards) text += std::to_string(SanRenJudgeCard::CheckCardValue(c)) + " ";
        ADD_FAILURE() << "play " << text << ": judge " << judged.iType << "/" << judged.iKey << ", oracle "
                      << expected.iType << "/" << expected.iKey;
    }

    // A play shaped like `code` (wings and kickers chosen at random, so it may turn out to be
    // another shape or none), taken from `deck`; empty when the deck cannot supply it.
    std::vector<int> ShapedPlay(int code, Deck& deck) {
        std::vector<int> faces;
        auto run = [&](int groups, int size) {
            // Keeps the run at or below the ace: with 5 groups the start is 3 to 10, and with 12
            // groups it can only be 3.
            int start = 3 + static_cast<int>(rng_() % (14 - groups - 1));
            for (int g = 0; g < groups; ++g) faces.insert(faces.end(), size, start + g);
        };
        // Draws from values not yet in the play, so a kicker cannot enlarge a group already
        // chosen. Asking for enough free copies also keeps a joker out of pairs. If the pool is
        // too small, fewer groups are added.
        auto others = [&](int groups, int size) {
            std::vector<int> pool;
            for (int f = 3; f <= 17; ++f)
                if (std::count(faces.begin(), faces.end(), f) == 0 && deck.Free(f) >= size) pool.push_back(f);
            std::shuffle(pool.begin(), pool.end(), rng_);
            for (int g = 0; g < groups && g < static_cast<int>(pool.size()); ++g) faces.insert(faces.end(), size, pool[g]);
        };
        if (code >= 21 && code <= 28) run(code - 16, 1);
        else if (code >= 35 && code <= 42) run(code - 32, 2);
        else if (code >= 59 && code <= 63) run(code - 57, 3);
        else if (code >= 96) run(code == 113 ? 0 : (code - 92) / 2, 3);
        switch (code) {
        case 1: others(1, 1); break;
        case 32: others(1, 2); break;
        case 48: others(1, 3); break;
        case 49: others(1, 3); others(1, 1); break;
        case 50: others(1, 3); others(1, 2); break;
        case 66: others(1, 4); others(2, 1); break;
        case 67: others(1, 4); others(2, 2); break;
        case 112: others(1, 4); break;
        case 113: faces = {16, 17}; break;
        default:
            // The division drops the remainder, so 100 and 101 both ask for four wings, singles
            // for the even code and pairs for the odd one.
            if (code >= 96) others((code - 92) / 2, code % 2 == 0 ? 1 : 2);
        }
        std::vector<int> cards;
        for (int f : faces) {
            int card = deck.Take(f);
            // Cards taken up to this point stay marked, so the deck is no longer usable for
            // another play; the caller skips the round and makes a new one.
            if (card < 0) return {};
            cards.push_back(card);
        }
        return cards;
    }

    // Cards already in the hand must have been taken from this deck, or they could be dealt twice.
    // The deck itself is not updated for the cards added here.
    std::vector<int> DealRest(Deck& deck, std::vector<int> hand) {
        std::vector<int> free;
        for (int card = 0; card < 60; ++card)
            if (card % 15 < 13 || card == 13 || card == 14)
                if (!deck.used[card]) free.push_back(card);
        std::shuffle(free.begin(), free.end(), rng_);
        for (size_t i = 0; hand.size() < 20; ++i) hand.push_back(free[i]);
        return hand;
    }

    // Random subsets of every size of the hand, then subsets built by taking some of the
    // cards of each value (which finds groups far more often).
    void CheckSubsets(std::vector<int> hand, int perSize) {
        for (size_t size = 1; size <= hand.size(); ++size) {
            for (int k = 0; k < perSize; ++k) {
                // The first cards of a freshly shuffled hand are a random subset of that size.
                std::shuffle(hand.begin(), hand.end(), rng_);
                Check(std::vector<int>(hand.begin(), hand.begin() + size));
            }
        }
        SanRenJudgeCard::SortIntDesc(hand);
        for (int k = 0; k < perSize * 4; ++k) {
            std::vector<int> play;
            for (size_t i = 0; i < hand.size();) {
                size_t j = i;
                while (j < hand.size() && SanRenJudgeCard::CheckCardValue(hand[j]) == SanRenJudgeCard::CheckCardValue(hand[i])) ++j;
                size_t take = rng_() % 3 == 0 ? 0 : rng_() % (j - i + 1);
                play.insert(play.end(), hand.begin() + i, hand.begin() + i + take);
                i = j;
            }
            if (!play.empty() && play.size() <= 20) Check(play);
        }
    }

    std::mt19937 rng_{20240611};
    std::set<int> seen_;
    int checked_ = 0;
};

TEST_F(ShapeOracle, JudgeAgreesWithCountingOnRandomHands) {
    for (int round = 0; round < 400; ++round) {
        Deck deck;
        CheckSubsets(DealRest(deck, {}), 6);
    }
}

TEST_F(ShapeOracle, JudgeAgreesWithCountingOnHandsHoldingEveryShape) {
    for (int round = 0; round < 60; ++round) {
        for (int code : kAllCodes) {
            Deck deck;
            std::vector<int> play = ShapedPlay(code, deck);
            if (play.empty()) continue;
            // Judged as built and again after shuffling, because the answer must not depend on the
            // order of the cards.
            Check(play);
            std::shuffle(play.begin(), play.end(), rng_);
            Check(play);
            std::vector<int> hand = DealRest(deck, play);
            // The shape with one card swapped for another card of the hand: near misses.
            std::vector<int> nearMiss = play;
            nearMiss[rng_() % nearMiss.size()] = hand[19];
            // When the play already has 20 cards, nothing is dealt and hand[19] is one of its own,
            // so the swap can put one card in twice. Such a play is not possible with one deck and
            // is left out.
            if (std::set<int>(nearMiss.begin(), nearMiss.end()).size() == nearMiss.size()) Check(nearMiss);
            if (round % 6 == 0) CheckSubsets(hand, 2);
        }
    }
    // Agreement alone would also hold if nearly everything were judged illegal, so each code must
    // have come from the judge at least once.
    for (int code : kAllCodes) EXPECT_TRUE(seen_.count(code)) << "no play of shape " << code << " was judged";
    // The 60 rounds of 37 codes give at most 6660 direct checks. The rest must come from the
    // subsets taken in every sixth round, so the limit fails if many plays were skipped.
    EXPECT_GT(checked_, 20000);
}

}  // namespace
