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

// Comparison value of a face value (3..18), in place of the JockerSwitch branches in loops.
constexpr int CompareValueOfFace(int face) {
    return face == 15 ? 20 : face == 16 ? 25 : face == 17 ? 26 : face == 18 ? 30 : face;
}

// Face value and comparison value by card number, for the loops over whole hands and plays.
struct CardNumTables {
    unsigned char m_aFace[kCardNumCount] = {};
    unsigned m_aCompareBit[kCardNumCount] = {};  // 1 << comparison value
};

constexpr CardNumTables MakeCardNumTables() {
    CardNumTables t;
    for (int n = 0; n < kCardNumCount; ++n) {
        t.m_aFace[n] = static_cast<unsigned char>(g_iCardFaceValue[n % kCardsPerRow]);
        t.m_aCompareBit[n] = 1u << CompareValueOfFace(g_iCardFaceValue[n % kCardsPerRow]);
    }
    return t;
}

inline constexpr CardNumTables g_CardNumTables = MakeCardNumTables();

// Face value of a card number; 0 for a number outside 0..59 (as the rules class gives).
inline int FaceOfCardNum(int cardNum) {
    return static_cast<unsigned>(cardNum) < static_cast<unsigned>(kCardNumCount) ? g_CardNumTables.m_aFace[cardNum] : 0;
}

// 1 << the comparison value of a card number (a set of one value); 0 for a number outside
// 0..59. The legal-play search gives a card the same value (its search scale agrees with the
// comparison scale on cards).
inline unsigned CompareBitOfCardNum(int cardNum) {
    return static_cast<unsigned>(cardNum) < static_cast<unsigned>(kCardNumCount) ? g_CardNumTables.m_aCompareBit[cardNum] : 0;
}

// Suit code by row (row 0 -> 4 ... row 3 -> 1); -1 for a number outside 0..59.
int CheckCardType(int cardNum);

// Face value of a card number; -1 for a number outside 0..59.
int CheckCardValue(int cardNum);

}  // namespace ns_ddz_Zuqhimvelo
