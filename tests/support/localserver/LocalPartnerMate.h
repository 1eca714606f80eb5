#pragma once
// The choices of a partner-game seat-mate of the local server, made with the project's own
// card rules (partner/rules: the shape judge, the comparison and the hint engine behind the
// hint button), and the check of a player's play. Cards are card numbers of the two decks
// (partner/rules/SRJudgeCard.h; both copies of a card share its number). The functions keep no
// state of their own: the hint engine they use is the caller's (one per seat-mate), never the
// table view's. Any thread, one engine per thread.
#include <vector>

class YULKTSClueCard;

namespace localpartner {

// The card a banker seat-mate calls to find its partner: the card of the highest value it
// holds exactly once (its other copy is in another hand).
int ChooseCalledCard(const std::vector<int>& hand);

struct PlaySituation {
    std::vector<int> vcTable;        // the play to beat; empty: a free lead
    bool bTableByTeammate = false;   // made by a teammate the seat-mate knows
    int iFewestOpponentCards = 27;   // cards left in the shortest opposing hand it knows of
};

// The play of a seat-mate (empty: a pass; never on a free lead while the hand holds a card).
// Always a play IsLegalPlay accepts.
std::vector<int> ChoosePlay(YULKTSClueCard& clue, const std::vector<int>& hand, const PlaySituation& situation);

// Whether `cards` is a play `hand` may make over `table` (empty: a free lead): every card held
// (each number at most as often as held), a legal shape, above the table's play.
bool IsLegalPlay(const std::vector<int>& hand, const std::vector<int>& table, const std::vector<int>& cards);

// The shape code of a play (-1 when it is none), for the bombs of the TS count.
int ShapeOf(const std::vector<int>& cards);

}  // namespace localpartner
