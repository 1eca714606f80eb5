#pragma once

#include <vector>

#include "partner/rules/CardShape.h"

// Card values, sorting, shape judging and comparison of the partner card game (four seats, two
// full decks: 108 cards, both copies of a card share one card number), plus the four-seat Dou
// Di Zhu judge that intelligent selection uses to read the play on the table.
//
// Card number: row * 15 + face index (0 ace, 1 two, 2..12 three..king, 13 small joker, 14 big
// joker); jokers exist only in row 0. Card byte: row << 5 | face (ace 1 .. king 13, jokers 16,
// 17). Order value: 3..13 for three..king, 14 ace, 15 two, 16 small joker, 17 big joker.
//
// Every function is static and stateless, except ClueHandCard, which keeps the last hinted
// shape in m_CardShapeNow (engine thread only). Input is never trusted: card numbers outside
// the two decks, more than two copies of a card and counts beyond the buffers give "not a
// play" (code -1), never a crash.
class SRJudgeCard {
public:
    // ---- values and conversions ----------------------------------------------------------
    // Order value of a card number; 0 for a negative number.
    static int CheckCardValue(int cardNum);
    // Order value of a card byte; 0 for a byte whose face is not a card face.
    static int CheckCardValue(char cardByte);
    // Face of the card byte for a card number (ace 1, two 2, jokers 16 and 17); 0 if negative.
    static int CheckCardToServerValue(int cardNum);
    // Suit code by row: rows 0..3 give 4, 3, 2, 1; any other row (or a negative number) -1.
    static int CheckCardType(int cardNum);
    // Card byte of a card of the two decks; 0 for any other number.
    static char MakeCardNumToChar(int cardNum);
    static int MakeCharToCardNum(char cardByte);
    // Order value to the four-seat judge's value and back: 15<->20, 16<->25, 17<->26, 18<->30.
    static void JockerSwitch(char& value);
    static void JockerSwitchTwo(char& value);
    // True for the 54 card numbers of a deck.
    static bool IsCardInDecks(int cardNum);
    // True when every number is a card and none occurs more than twice (two decks).
    static bool IsTwoDeckList(const int* cards, int count);

    // ---- sorting (exchange sorts, in place) ----------------------------------------------
    static void SortIntDesc(std::vector<int>& cards);      // highest order value first
    static void SortIntAsc(std::vector<int>& cards);       // lowest order value first
    static void SortCardByValue(std::vector<int>& cards);  // highest value, then higher suit code

    // ---- partner game shapes ---------------------------------------------------------------
    // Classifies a play (cards in any order). Fills *out (when not null) and returns whether
    // the cards are a play: codes 1, 32, 48, 21..29 straights, 35..45 pair runs, 112..116 bombs
    // (115 with key 17 for the four jokers); jokers are wild in straights, pair runs and bombs.
    static bool JudgeCardShapeTS(const std::vector<int>& cards, CardShape* out);
    static bool JudgeCardShapeTS(const int* cards, int count, CardShape* out);
    // -1: mine does not beat the table (or is no play: code 0 or below); 1: beats it as the
    // same kind; 2: beats it as a bomb. A table code of 0 or below is an empty table.
    static int CompareCardShape(const CardShape* mine, const CardShape* table);

    // ---- four-seat Dou Di Zhu judge (jokers not wild) --------------------------------------
    // Report lists: each report value (1 and 2 read as 14 and 15; 17 for both jokers) must occur
    // in the play exactly its report count of times; a report size of 0 checks nothing.
    // Returns true when the code is neither -1 nor -2 (-2: a bomb while bombsAllowed <= 0).
    static bool JudgeCardShape(const std::vector<int>& cards, CardShape* out, int bombsAllowed,
                               const int* reportValues, const int* reportCounts, int reportSize);
    static bool JudgeCardShape(const int* cards, int count, CardShape* out, int bombsAllowed,
                               const int* reportValues, const int* reportCounts, int reportSize);
    // The same for a list of order values (1..18; 1 and 2 are a low ace and a low two).
    static bool JudgeCardShape(const char* values, int count, CardShape* out, int bombsAllowed,
                               const int* reportValues, const int* reportCounts, int reportSize);
    // The shape code of up to 33 order values, the key in the judge's values (two 20, jokers
    // 25 and 26); -1 with key 0 for no shape.
    static int JudageCardShapeInner(const char* values, int count, int& key, int bombsAllowed);
    // Regroups values (0..30) by how often they occur, most often first (lower value on a tie);
    // gives the largest count.
    static int SortByMaxCount(char* values, int count);
    // Planes whose wing pairs include a four of a kind split in two: 94 + 2 * triples, or 0.
    static int CheckMashRule(const char* values, int count, int& key);
    // Triples, triple runs and triples with pairs in a regrouped list; 0 when not one of them.
    static int GetCardType(int groupSize, int& key, const char* values, int count);
    // Relation word of a sorted (or regrouped) list: 1, then two bits per neighbour pair from
    // the low end up (3 equal, 2 one higher, 1 otherwise); relations of cards 2..16 in `word`,
    // of cards 17..20 in `ext`, of cards 21..33 in `tail`. Gives the key: the value closing the
    // longest run of equal values (the later one on a tie).
    static int MakeRelationWord(const char* values, int count, unsigned int& word,
                                unsigned char& ext, unsigned int& tail);
    // Shape of a relation word of 1..16 cards (-1 if none); `firstValue` tells the four jokers
    // (small joker first) from a plain pair of pairs.
    static int CheckShapeWord(unsigned int word, char firstValue);
    static int MoreCard(unsigned int word, unsigned char ext);                     // 17..20 cards
    static int MoreCard1(unsigned int word, unsigned char ext, unsigned int tail);  // 21..33
    // 0 when the play holds the reported cards, -1 when not.
    static int JudgeSendReportCard(const char* values, int count, const int* reportValues,
                                   const int* reportCounts, int reportSize);

    // ---- selection helpers -----------------------------------------------------------------
    // Completes a touched selection into a play: a pair run or straight among the selected
    // cards, or the partners of one tapped card that match the table's single, pair, triple or
    // straight. `hand` is in display order (highest first). True with the cards in `out`.
    static bool IntelligentSelectCard(const std::vector<int>& table, const std::vector<int>& hand,
                                      const std::vector<int>& selected, std::vector<int>& out);
    // Four-seat hint: the next larger play than m_CardShapeNow (the judged table play on the
    // first call, a single from the lowest on an empty table), then bombs. False (and the
    // shape reset) when the answers run out. Not thread safe: uses m_CardShapeNow.
    static bool ClueHandCard(const std::vector<int>& table, const std::vector<int>& hand,
                             std::vector<int>& out);
    static void CleanClueCardShape();
    // An inline variable: one object even where the rules are linked into both the shared
    // library and an executable.
    static inline CardShape m_CardShapeNow = {-1, -1};

    // ---- logging ---------------------------------------------------------------------------
    // The rules code writes its few log lines through this optional callback (none by default).
    using LogCallBack = void (*)(const char* line);
    static void SetLogCallBack(LogCallBack callBack);
    static void Log(const char* line);
};
