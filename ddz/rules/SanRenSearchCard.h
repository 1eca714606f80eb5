#pragma once
// Legal-play search of the hint button: analyses a hand into groups of equal values and finds,
// for a shape code and a key to beat, the weakest play of that shape above the key (falling
// back to the lowest bomb, then the rocket). Built on the stack for one search; not shared
// between threads. The searches work on the hand's SanRenHandAnalysis (counts per value);
// the value lists are the same analysis written out for readers.
//
// Values here are on the search scale, made from wire bytes: 3..13 as they are, ace 14,
// two 20, small joker 25, big joker 26, 0 an empty slot (also for a byte that names no card).
// Keys are comparison values (the same numbers). Found plays are written as face values.
#include "ddz/rules/CardShape.h"
#include "ddz/rules/SanRenHandAnalysis.h"

namespace ns_ddz_Zuqhimvelo {

class SanRenSearchCard {
public:
    // Search-scale value of a wire byte, in place.
    static void ValueSwitchIn(char& value);
    // Face value of a search-scale value, in place (20 -> 15, 25 -> 16, 26 -> 17).
    static void ValueSwitchOut(char& value);

    // A short ascending list of search-scale values.
    struct ValueList {
        char m_szValue[kMaxPlayCards] = {};
        int m_iCount = 0;

        void Add(char value) {
            if (m_iCount < kMaxPlayCards) m_szValue[m_iCount++] = value;
        }
    };

    // Fills the analysis and the lists from 20 wire bytes (packed from slot 0, 0 for empty
    // slots).
    void AnalyseHandCard(const char* hand);

    // Analyses `hand` (20 wire bytes) and writes into `out` (20 bytes) the weakest play of
    // shape `type` above `key`, or a bomb or the rocket, as face values. The first four bytes
    // of `out` are cleared first; the bytes after the play are not touched. Returns the number
    // of cards written, 0 when nothing was found. A type of 0 or below finds nothing and logs
    // "error input iNowType=%d\n" through RulesLog.
    int GetLegalCard(const char* hand, char* out, int type, int key);
    // The same search over a hand analysed before (the hint keeps its hand's analysis): the
    // play as face values into `out` (room for 20), the number of cards returned. Logs a type
    // of 0 or below as GetLegalCard does.
    static int SearchAnalysed(const SanRenHandAnalysis& hand, int type, int key, char* out);

    // One search per shape family, over the analysed lists with the type and key that
    // GetLegalCard set. Each writes its play (search-scale values) into `out` and returns the
    // number of cards, 0 when it found none.
    int SearchSingleCard(char* out) const;
    int SearchPairCard(char* out) const;
    int SearchTriadCard(char* out) const;
    int SearchTriadSingleCard(char* out) const;
    int SearchTriadPairCard(char* out) const;
    int SearchSingleSequence(char* out) const;
    int SearchPairSequence(char* out) const;
    int SearchTriadSequence(char* out) const;
    int SearchQuatSequence(char* out) const;  // four with two singles (66) or two pairs (67)
    int SearchPlane(char* out) const;
    int SearchBomb(char* out) const;

    int m_iNowType = 0;  // shape code being answered
    int m_iNowKey = 0;   // key to beat
    ValueList m_Single;  // values held once (jokers included)
    ValueList m_Pair;    // two entries per value held exactly twice
    ValueList m_Triad;   // three entries per value held three times
    ValueList m_Four;    // four entries per value held four times
    ValueList m_Rocket;  // 25 and 26 when both jokers are held
    ValueList m_Distinct;      // the distinct values of the hand
    ValueList m_AtLeastTwo;    // values held at least twice, once each
    ValueList m_AtLeastThree;  // values held at least three times, once each
    SanRenHandAnalysis m_Analysis;
};

}  // namespace ns_ddz_Zuqhimvelo
