#pragma once
// Card lists of the local server's games (card or tile numbers, a number as often as it is
// held) and the check every card game makes of a play. Pure functions; any thread.
#include <algorithm>
#include <vector>

namespace localserver {

// Whether every entry of `cards` is in `hand`, each as often as `cards` names it.
inline bool HoldsAll(const std::vector<int>& hand, const std::vector<int>& cards) {
    std::vector<int> left = hand;
    for (int card : cards) {
        auto it = std::find(left.begin(), left.end(), card);
        if (it == left.end()) return false;
        left.erase(it);
    }
    return true;
}

// Takes `copies` of `card` out of `hand` (as many as it holds, at most).
inline void RemoveCard(std::vector<int>& hand, int card, int copies = 1) {
    for (int i = 0; i < copies; ++i) {
        auto it = std::find(hand.begin(), hand.end(), card);
        if (it == hand.end()) return;
        hand.erase(it);
    }
}

// A play of held cards whose shape `judge` (cards, shape*) -> bool accepts and that
// `compare` (mine*, table*) -> int (above 0: it beats) puts above the table's play; any play
// of a legal shape on an empty table.
template <class Shape, class Judge, class Compare>
bool IsLegalPlayOf(const std::vector<int>& hand, const std::vector<int>& table, const std::vector<int>& cards,
                   Judge judge, Compare compare) {
    Shape mine, beat;
    if (cards.empty() || !HoldsAll(hand, cards) || !judge(cards, &mine)) return false;
    return table.empty() || (judge(table, &beat) && compare(&mine, &beat) > 0);
}

}  // namespace localserver
