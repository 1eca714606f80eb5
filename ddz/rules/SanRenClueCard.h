#pragma once
// Finds pairs, straights and pair straights inside a set of selected cards, for the smart
// selection. Built on the stack for one question; the cards are card numbers, kept ordered
// highest face value first, then highest suit code first. Each search fills `m_vcResult` with
// the cards it found (empty when it found none). `after` is a card number whose face value the
// find must exceed; -1 places no bound.
#include <vector>

namespace ns_ddz_Zuqhimvelo {

class SanRenClueCard {
public:
    explicit SanRenClueCard(const std::vector<int>& cards);
    virtual ~SanRenClueCard();

    // The lowest pair above `after`: the result holds the lower-suit card and its neighbour;
    // returns the neighbour's number, or -1.
    int SearchPairCard(int after);
    // The lowest straight of five or more cards starting above `after` (twos and jokers are
    // dropped from the cards for good); returns the number of its highest card, or -1.
    int SearchSingleStraight(int after);
    // The first run of three or more consecutive pairs above `after` (twos and jokers are
    // dropped for good); returns the number of its last card, or -1.
    int SearchPairSequence(int after);

    // The two run searches over any list of cards, by the copies held of each card: the same
    // finds as the searches on the sorted list (twos, jokers and numbers that are no card are
    // never part of a run). They fill `result` and return its last card, or -1 with `result`
    // empty.
    static int FindSingleStraight(const std::vector<int>& cards, int after, std::vector<int>& result);
    static int FindPairSequence(const std::vector<int>& cards, int after, std::vector<int>& result);

    std::vector<int> m_vcCard;    // the cards searched
    std::vector<int> m_vcResult;  // the cards of the last find

private:
    void DropTwosAndJokers();
};

}  // namespace ns_ddz_Zuqhimvelo
