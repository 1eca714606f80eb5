// The partner-game seat-mate's choices: on random deals of the two decks the called card is
// one its banker holds once, a lead is always a legal play of cards it holds, an answer is a
// pass or a legal play above the table, and a known teammate's play is let through; the check
// of a player's play refuses copies it does not hold and weaker plays.
#include "partner/rules/YULKTSClueCard.h"
#include "support/localserver/LocalPartnerMate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<int> TwoDecks() {
    std::vector<int> deck;
    for (int copy = 0; copy < 2; ++copy) {
        for (int row = 0; row < 4; ++row)
            for (int index = 0; index < 13; ++index) deck.push_back(row * 15 + index);
        deck.push_back(13);
        deck.push_back(14);
    }
    return deck;
}

TEST(PartnerMate, CallsLeadsAndAnswersOnRandomDealsAreLegal) {
    std::mt19937 random(77);
    YULKTSClueCard clue;
    int answered = 0, passed = 0;
    for (int deal = 0; deal < 200; ++deal) {
        std::vector<int> deck = TwoDecks();
        std::shuffle(deck.begin(), deck.end(), random);
        const std::vector<int> banker(deck.begin(), deck.begin() + 27);
        const std::vector<int> other(deck.begin() + 27, deck.begin() + 54);
        const int called = localpartner::ChooseCalledCard(banker);
        ASSERT_EQ(std::count(banker.begin(), banker.end(), called), 1) << deal;

        localpartner::PlaySituation lead;
        const std::vector<int> led = localpartner::ChoosePlay(clue, banker, lead);
        ASSERT_TRUE(localpartner::IsLegalPlay(banker, {}, led)) << deal;
        localpartner::PlaySituation answer;
        answer.vcTable = led;
        const std::vector<int> played = localpartner::ChoosePlay(clue, other, answer);
        if (played.empty()) {
            ++passed;
            continue;
        }
        ++answered;
        ASSERT_TRUE(localpartner::IsLegalPlay(other, led, played)) << deal;
        answer.bTableByTeammate = true;
        EXPECT_TRUE(localpartner::ChoosePlay(clue, other, answer).empty()) << "a teammate's play goes through";
    }
    EXPECT_GT(answered, 100) << "the low leads are mostly answered";
    EXPECT_GT(passed, 0);
}

TEST(PartnerMate, APlayersPlayMustBeHeldAndAboveTheTable) {
    // Card numbers: row * 15 + index (0 ace, 1 two, 2..12 three..king); both decks share them.
    const std::vector<int> hand = {2, 2, 5, 12};  // the three twice, a six, a king
    struct Case {
        const char* name;
        std::vector<int> table, cards;
        bool legal;
    } cases[] = {
        {"both copies held", {}, {2, 2}, true},
        {"a third copy", {}, {2, 2, 2}, false},
        {"a card not held", {}, {6}, false},
        {"a single above the table's", {5}, {12}, true},
        {"a single below it", {12}, {5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(localpartner::IsLegalPlay(hand, c.table, c.cards), c.legal) << c.name;
}

}  // namespace
