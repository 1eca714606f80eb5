#pragma once
// The choices of a Dou Di Zhu seat-mate of the local server, made with the project's own card
// rules (ddz/rules: the shape judge, the comparison and the legal-play search behind the hint
// button), and the check of a player's play against the same rules. Cards are card numbers
// (0..59, ddz/rules/CardValue.h). Pure functions: they keep no state, so they never disturb
// the hint cycle of a table view in the same process. Any thread.
#include <vector>

namespace localddz {

// The bid of a seat-mate holding `hand` when the highest bid so far is `highest`: 0 (no bid)
// or a bid above `highest` (1 to 3), by the strength of the hand (jokers, twos, aces, bombs).
int ChooseBid(const std::vector<int>& hand, int highest);

// What the table looks like to the seat-mate that is to play.
struct PlaySituation {
    std::vector<int> vcTable;  // the play to beat; empty: a free lead
    bool bTableByPartner = false;   // a farmer whose fellow farmer made that play
    int iFewestOpponentCards = 20;  // cards left in the shortest opposing hand
};

// The play of a seat-mate: the cards to play, or empty to pass (never empty on a free lead
// while the hand holds a card). Always a play IsLegalPlay accepts.
std::vector<int> ChoosePlay(const std::vector<int>& hand, const PlaySituation& situation);

// Whether `cards` is a play `hand` may make over `table` (empty: a free lead): every card in
// the hand once, a legal shape, and above the table's play. A pass (no cards) is not a play.
bool IsLegalPlay(const std::vector<int>& hand, const std::vector<int>& table, const std::vector<int>& cards);

// Shape code of a play (-1 when it is none), for the bombs and springs of the scores.
int ShapeOf(const std::vector<int>& cards);

}  // namespace localddz
