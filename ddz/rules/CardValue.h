#pragma once
// The card forms of the Dou Di Zhu rules and the lookups shared by every rules class.
//
// Card number (0..59): row * 15 + index. Row 0..3 is the suit row; index 0 ace, 1 two,
//   2..12 three to king, 13 small joker, 14 big joker. A 54-card deck uses indexes 0..12 of
//   every row and the jokers 13 and 14 (row 0); 28 is the card widgets' marked card.
// Face value: 3..13 three to king, 14 ace, 15 two, 16 small joker, 17 big joker.
// Wire byte: row << 5 | face, with face 1 for the ace and 2 for the two; 0 is an empty slot.
// Comparison value: the face value with 15 -> 20, 16 -> 25, 17 -> 26 (and the widgets'
//   marked value 18 -> 30), so the two never continues a run and only the jokers neighbour.
// All functions are pure and may be called from any thread.

namespace ns_ddz_Zuqhimvelo {

constexpr int kCardNumCount = 60;
constexpr int kCardsPerRow = 15;

// Face value by index within a row: the one table every copy of the lookups uses.
inline constexpr int g_iCardFaceValue[kCardsPerRow] = {14, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};

// Suit code by row (row 0 -> 4 ... row 3 -> 1); -1 for a number outside 0..59.
int CheckCardType(int cardNum);

// Face value of a card number; -1 for a number outside 0..59.
int CheckCardValue(int cardNum);

}  // namespace ns_ddz_Zuqhimvelo
