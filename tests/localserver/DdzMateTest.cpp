// The Dou Di Zhu seat-mate's choices: on random deals a lead is always a legal play of cards
// it holds, an answer is a pass or a legal play above the table, a fellow farmer's play is
// let through, a bomb is kept for when it matters; and the check of a player's play refuses
// cards not held, repeated cards and weaker plays.
#include "ddz/rules/CardShape.h"
#include "support/localserver/LocalDdzMate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;

std::vector<int> Deck() {
    std::vector<int> deck;
    for (int row = 0; row < 4; ++row)
        for (int index = 0; index < 13; ++index) deck.push_back(row * 15 + index);
    deck.push_back(13);
    deck.push_back(14);
    return deck;
}

bool Holds(const std::vector<int>& hand, const std::vector<int>& cards) {
    std::vector<int> left = hand;
    for (int card : cards) {
        auto it = std::find(left.begin(), left.end(), card);
        if (it == left.end()) return false;
        left.erase(it);
    }
    return true;
}

TEST(DdzMate, LeadsAndAnswersOnRandomDealsAreLegalPlaysOfHeldCards) {
    std::mt19937 random(2024);
    int answered = 0, passed = 0;
    for (int deal = 0; deal < 400; ++deal) {
        std::vector<int> deck = Deck();
        std::shuffle(deck.begin(), deck.end(), random);
        const std::vector<int> leader(deck.begin(), deck.begin() + 20);
        const std::vector<int> other(deck.begin() + 20, deck.begin() + 37);
        localddz::PlaySituation lead;
        const std::vector<int> led = localddz::ChoosePlay(leader, lead);
        ASSERT_FALSE(led.empty()) << "a lead is never a pass";
        ASSERT_TRUE(localddz::IsLegalPlay(leader, {}, led)) << deal;

        localddz::PlaySituation answer;
        answer.vcTable = led;
        answer.iFewestOpponentCards = static_cast<int>(leader.size() - led.size());
        const std::vector<int> played = localddz::ChoosePlay(other, answer);
        if (played.empty()) {
            ++passed;
            continue;
        }
        ++answered;
        ASSERT_TRUE(Holds(other, played));
        ASSERT_TRUE(localddz::IsLegalPlay(other, led, played)) << deal;
    }
    EXPECT_GT(answered, 50);
    EXPECT_GT(passed, 50);
}

TEST(DdzMate, AFellowFarmersPlayIsLetThroughAndABombWaitsForItsMoment) {
    // Card numbers: row * 15 + index (0 ace, 1 two, 2..12 three to king).
    const std::vector<int> hand = {2, 17, 32, 47, 8, 9, 10};  // four threes, nine, ten, jack
    const std::vector<int> kingSingle = {12};
    localddz::PlaySituation partner;
    partner.vcTable = {5};
    partner.bTableByPartner = true;
    EXPECT_TRUE(localddz::ChoosePlay(hand, partner).empty());

    localddz::PlaySituation far;
    far.vcTable = kingSingle;
    far.iFewestOpponentCards = 12;
    EXPECT_TRUE(localddz::ChoosePlay(hand, far).empty()) << "no single above the king but the bomb: kept";
    localddz::PlaySituation near = far;
    near.iFewestOpponentCards = 2;
    const std::vector<int> bomb = localddz::ChoosePlay(hand, near);
    EXPECT_EQ(localddz::ShapeOf(bomb), kShapeBomb) << "an opponent about to go out: the bomb";
}

TEST(DdzMate, BidsFollowTheHandsStrength) {
    const std::vector<int> weak = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 18, 19, 20, 21, 22, 23};
    const std::vector<int> strong = {13, 14, 1, 16, 31, 46, 0, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(localddz::ChooseBid(weak, 0), 0);
    EXPECT_EQ(localddz::ChooseBid(strong, 0), 3);
    EXPECT_EQ(localddz::ChooseBid(strong, 3), 0) << "nothing above the highest bid";
}

TEST(DdzMate, APlayersPlayMustBeHeldOnceLegalAndAboveTheTable) {
    const std::vector<int> hand = {2, 17, 5, 20, 12};  // threes, sixes, a king
    struct Case {
        const char* name;
        std::vector<int> table, cards;
        bool legal;
    } cases[] = {
        {"a held pair on a lead", {}, {2, 17}, true},
        {"a card not held", {}, {3}, false},
        {"the same card twice", {}, {2, 2}, false},
        {"not a shape", {}, {2, 5}, false},
        {"a pair above the table's", {32, 47}, {5, 20}, true},
        {"a pair below the table's", {5, 20}, {2, 17}, false},
        {"another shape than the table's", {4}, {2, 17}, false},
        {"nothing at all", {}, {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(localddz::IsLegalPlay(hand, c.table, c.cards), c.legal) << c.name;
}

}  // namespace
