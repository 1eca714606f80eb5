#pragma once

#include <vector>

// One card of a search pass: the value it counts as in a run (an ace counts 1 and 14, a two
// 2) and its card number.
struct SendCardSort {
    int iValue;
    int iCardNum;
};
bool ClueCardValueMore(const SendCardSort& a, const SendCardSort& b);  // higher value first
bool ClueCardValueSub(const SendCardSort& a, const SendCardSort& b);   // lower value first

// Searches a list of card numbers for one combination at a time (intelligent selection uses
// the pair-sequence and straight searches). Init sorts the working list (SortCardByValue);
// every search consumes it, so Init again before the next search. A search gives the card
// number of the last card of its result, or -1, and leaves the result in GetResult(). A key is
// a card number: results must lie above its order value (-1 for none).
class SRClueCard {
public:
    // `excluded`: order values to leave out, or null.
    void Init(const std::vector<int>& cards, const std::vector<int>* excluded = nullptr);
    // Forgets the result and the result's shape.
    void ClueCardInit();

    // The lowest run of 3..13 consecutive pairs (aces also low, no jokers).
    int SearchPairSequence(int key);
    // The lowest run of 5..13 consecutive values, as long as it goes (aces also low, no jokers).
    int SearchSingleStraight(int key);
    int SearchPairCard(int key);   // the lowest pair
    int SearchThreeCard(int key);  // the lowest triple
    // The bomb of the most equal cards (eight down to four; jokers never count), else the four
    // jokers.
    int SearchFourCard(int key);
    int SearchBigBomb();           // the two small and the two big jokers
    int SearchPlane(int key);      // the lowest run of two or more triples, three to ace
    // Finds up to `count` combinations of the kind of `code` (21..29 straight, 32 pair, 35..45
    // pair run, 48 triple, 112 or more bomb; count <= 0: as many as there are), taking each
    // out of the working list. Gives how many were taken out.
    int FilterCardType(int code, int count);
    // Takes the cards of the last result out of the working list.
    void FilterResult();

    const std::vector<int>& GetCards() const { return m_vcCards; }
    const std::vector<int>& GetResult() const { return m_vcResult; }
    int GetResultShape() const { return m_iResultShape; }  // code of the last result, or -1
    int GetResultKey() const { return m_iResultKey; }      // top order value, or -1

private:
    std::vector<SendCardSort> TakeEntries(bool runValues);
    int TakeGroup(int size, int key, bool jokersToo);
    int SetResult(std::vector<int> cards, int shape, int key);

    std::vector<int> m_vcCards;
    std::vector<int> m_vcResult;
    int m_iResultShape = -1;
    int m_iResultKey = -1;
};
