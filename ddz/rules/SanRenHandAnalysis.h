#pragma once
// A hand analysed for the legal-play search: the sets of search-scale values (see
// SanRenSearchCard.h for the scale) the search walks, read off the copies held of each value.
// Built once per hand and kept while the hand does not change; every search is then a few
// mask operations.
// A plain value: copy it, keep it, share it read-only between threads.
//
// The groups follow the search's analysis of a hand: a value held n times gives n / 4 fours
// and one group of the remaining n % 4 cards (a single, a pair or a triple).
#include "ddz/rules/ValueMask.h"

namespace ns_ddz_Zuqhimvelo {

class SanRenHandAnalysis {
public:
    // The analysis of the cards counted in `counts` (search-scale values; value 0, an empty
    // slot, is not a card).
    void Analyse(const ValueCounter& counts);

    // The search for shape `type` above `key`, with the fallback to the lowest bomb and then
    // the rocket: the play as search-scale values into `out` (room for 20), the number of
    // cards returned (0: nothing found). A type of 0 or below finds nothing.
    int Search(int type, int key, char* out) const;

    // The searches of one shape family each (see SanRenSearchCard for what they take).
    int SearchSingleCard(int key, char* out) const;
    int SearchPairCard(int key, char* out) const;
    int SearchTriadCard(int key, char* out) const;
    int SearchTriadSingleCard(int key, char* out) const;
    int SearchTriadPairCard(int key, char* out) const;
    int SearchSingleSequence(int type, int key, char* out) const;
    int SearchPairSequence(int type, int key, char* out) const;
    int SearchTriadSequence(int type, int key, char* out) const;
    int SearchQuatSequence(int type, int key, char* out) const;
    int SearchPlane(int type, int key, char* out) const;
    int SearchBomb(int key, char* out) const;
    int SearchFallback(int type, char* out) const;

    ValueMask m_uDistinct = 0;      // values held
    ValueMask m_uSingle = 0;        // values whose last group is a single
    ValueMask m_uPair = 0;          // ... a pair
    ValueMask m_uTriad = 0;         // ... a triple
    ValueMask m_uFour = 0;          // values held four times or more
    ValueMask m_uAtLeastTwo = 0;    // values held twice or more
    ValueMask m_uAtLeastThree = 0;  // values held three times or more
    bool m_bRocket = false;         // both jokers, the big one once
};

}  // namespace ns_ddz_Zuqhimvelo
