#pragma once
// The card rules of the three-seat Dou Di Zhu table: conversions between the card forms (see
// CardValue.h), the two sorts, the shape judge and comparison, the hint cycle and the smart
// selection. Everything is static. All calls are pure except the hint cycle, which keeps its
// state in `m_CardShapeNow` and the analysis of the last hand it was asked about; both belong
// to the engine thread.
//
// Bad input never crashes: a null list, a count below 1 or above 20, a card number outside
// 0..59 or a face value outside 3..18 makes a play illegal (-1, key 0); the conversions give
// the failure values named on each.
#include "ddz/rules/CardShape.h"

#include <vector>

namespace ns_ddz_Zuqhimvelo {

class SanRenJudgeCard {
public:
    // --- Card forms ---
    // Suit code 4..1 by row; -1 for a number outside 0..59.
    static int CheckCardType(int cardNum);
    // Face value 3..17; 0 for a number outside 0..59.
    static int CheckCardValue(int cardNum);
    // Wire byte of a card number; 0 (an empty slot) for a number outside 0..59.
    static char MakeCardNumToChar(int cardNum);
    // Card number of a wire byte; -1 for an empty slot and for a byte that names no card.
    // The jokers travel as 16 and 17; faces 16 and 17 in rows 1..3 give indexes 13 and 14 of
    // that row, so every number 0..59 comes back from its own byte.
    static int MakeCharToCardNum(char cardChar);
    // Face value to comparison value, in place: 15 -> 20, 16 -> 25, 17 -> 26, 18 -> 30.
    static void JockerSwitch(char& value);

    // Highest face value first. Equal values keep the order the exchange pass leaves them in
    // (the hint and the smart selection rely on it).
    static void SortIntDesc(std::vector<int>& cards);
    // Highest face value first, then highest suit code first.
    static void SortCardByValue(std::vector<int>& cards);

    // --- Judging ---
    // Shape code of a play given as face values in any order; writes its key (0 on -1).
    static int JudgeCardShape(const char* values, int count, int& key);
    // The same for card numbers; fills `out` (when not null) and returns whether it is legal.
    static bool JudgeCardShape(const int* numbers, int count, CardShape* out);
    static bool JudgeCardShape(const std::vector<int>& numbers, CardShape* out);
    // Shape code of a long play (17 to 20 cards) from its pattern word and extension byte.
    static int MoreCard(int& pattern, char& extension);
    // Whether `test` can be played over `beat`: -1 no, 1 yes, 2 yes as a bomb. A `beat` of -1
    // is an empty table. A null argument gives -1.
    static int CompareCardShape(const CardShape* test, const CardShape* beat);

    // --- Hints ---
    // One press of the hint button. 0: nothing in `hand` beats `table` (or the input is
    // empty, illegal or longer than 20 cards). 1: `out` holds the next hint's card numbers in
    // hand order, or is empty when the cycle is over (the next press starts again).
    static int ClueHandCard(const std::vector<int>& table, const std::vector<int>& hand,
                            std::vector<int>& out);
    // Ends the hint cycle: the next press starts from the table play.
    static void CleanClueCardShape();
    // Completes a touch selection into a sensible play. `hand` is in display order (highest
    // first); `table` is empty when the player leads. On true `out` holds the new selection;
    // on false `out` is to be ignored.
    static int IntelligentSelectCard(const std::vector<int>& table, const std::vector<int>& hand,
                                     const std::vector<int>& selected, std::vector<int>& out);

    // Shape of the last hint shown; -1/-1 when no cycle is running. Engine thread only.
    static CardShape m_CardShapeNow;
};

}  // namespace ns_ddz_Zuqhimvelo
