#pragma once
// Which rows of a count table split into sets, looked up instead of searched. A row's counts
// (0..4 per value) read as a number in base 5 index a table of one bit per row: for a row of
// 3k tiles whether it splits fully into triplets and sequences, for a row of 3k + 2 tiles
// whether it splits into sets and one pair (a row of 3k + 1 tiles never does). The suit table
// has 5^9 bits, the honour table (7 values, triplets only) 5^7 (about 250 KB together). They
// are filled on first use, once, from every combination of up to four sets and a pair (the
// most a row of a 14-tile hand holds); safe from any thread.

namespace fourmj_Zuqhimvelo {

// Weight of value v (1..9) in a row's index: 5^(v - 1).
constexpr int MJRowWeight(int v) { return v <= 1 ? 1 : 5 * MJRowWeight(v - 1); }

// The index of a row of counts (elements 1..9; element 0, the total, is not read). Counts
// must be 0..4 and an honour row must hold nothing at 8 and 9.
inline int MJRowIndex(const int* row) {
    int index = 0;
    for (int v = 9; v >= 1; --v) index = index * 5 + row[v];
    return index;
}

// The two tables, one bit per row index.
struct MJWinPatternBits {
    const unsigned char* m_pSuit;
    const unsigned char* m_pHonour;
};

// The tables, filled on the first call.
const MJWinPatternBits& MJWinPatterns();

// The bit of row `index` (in range) in one of the tables.
inline bool MJRowBit(const unsigned char* bits, int index) { return ((bits[index >> 3] >> (index & 7)) & 1) != 0; }

// Whether the row of index `index` and `total` tiles splits fully into sets (`bPair` false)
// or into sets and one pair (`bPair` true); an honour row takes no sequences.
bool MJRowSplits(int index, int total, bool bHonourRow, bool bPair);

}  // namespace fourmj_Zuqhimvelo
