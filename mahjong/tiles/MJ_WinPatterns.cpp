#include "mahjong/tiles/MJ_WinPatterns.h"

namespace fourmj_Zuqhimvelo {

namespace {

constexpr int kSuitValues = 9;
constexpr int kHonourValues = 7;
constexpr int kSuitPatterns = MJRowWeight(kSuitValues) * 5;
constexpr int kHonourPatterns = MJRowWeight(kHonourValues) * 5;
constexpr int kMostSets = 4;

struct PatternTables {
    unsigned char m_aSuit[(kSuitPatterns + 7) / 8];
    unsigned char m_aHonour[(kHonourPatterns + 7) / 8];
};

void Mark(unsigned char* bits, int index) { bits[index >> 3] = static_cast<unsigned char>(bits[index >> 3] | 1u << (index & 7)); }

// The row `counts` (values 1..n) splits into sets: mark it, mark it with every pair that fits,
// and go on with every further set of kind `from` or later. Kinds 0..n-1 are the triplets of
// values 1..n, kinds n..n+6 (suits only) the sequences starting at 1..7.
void MarkFrom(int (&counts)[kSuitValues + 3], int index, int from, int setsLeft, int values, bool bSequences,
              unsigned char* bits) {
    Mark(bits, index);
    for (int v = 1; v <= values; ++v)
        if (counts[v] <= 2) Mark(bits, index + 2 * MJRowWeight(v));
    if (setsLeft == 0) return;
    const int kinds = values + (bSequences ? 7 : 0);
    for (int kind = from; kind < kinds; ++kind) {
        const bool bTriplet = kind < values;
        const int first = bTriplet ? kind + 1 : kind - values + 1;
        const int span = bTriplet ? 1 : 3;
        const int copies = bTriplet ? 3 : 1;
        bool bFits = true;
        for (int v = first; v < first + span; ++v) bFits = bFits && counts[v] + copies <= 4;
        if (!bFits) continue;
        int next = index;
        for (int v = first; v < first + span; ++v) {
            counts[v] += copies;
            next += copies * MJRowWeight(v);
        }
        MarkFrom(counts, next, kind, setsLeft - 1, values, bSequences, bits);
        for (int v = first; v < first + span; ++v) counts[v] -= copies;
    }
}

}  // namespace

const MJWinPatternBits& MJWinPatterns() {
    static PatternTables tables;  // zero before the first call fills it
    static const MJWinPatternBits bits = [] {
        int counts[kSuitValues + 3] = {};
        MarkFrom(counts, 0, 0, kMostSets, kSuitValues, true, tables.m_aSuit);
        MarkFrom(counts, 0, 0, kMostSets, kHonourValues, false, tables.m_aHonour);
        return MJWinPatternBits{tables.m_aSuit, tables.m_aHonour};
    }();
    return bits;
}

bool MJRowSplits(int index, int total, bool bHonourRow, bool bPair) {
    if (index < 0 || index >= (bHonourRow ? kHonourPatterns : kSuitPatterns)) return false;
    if (total % 3 != (bPair ? 2 : 0)) return false;
    const MJWinPatternBits& bits = MJWinPatterns();
    return MJRowBit(bHonourRow ? bits.m_pHonour : bits.m_pSuit, index);
}

}  // namespace fourmj_Zuqhimvelo
