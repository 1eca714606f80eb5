/*
 * Decides whether a hand of tile bytes, helped by a number of wild tiles, wins, and returns a code
 * for the kind of win and its colour. The bytes are first checked and sorted into five rows, then
 * three tests run from the highest kind down, and the colour is added to the first that passes.
 * The ordinary test asks several greedy splitters for each suit and wind row, keeps the cheapest
 * split per row, and adds the rows up before counting the wilds for the whole hand. The splitters
 * share one routine and differ only in a small order record; they work on local copies, so no
 * state survives a call.
 */
#include "mahjong/tiles/MJ_JudgeIfHu.h"

#include <cstring>

#include "mahjong/tiles/MJ_RulesLog.h"

namespace fourmj_Zuqhimvelo {

namespace {

constexpr int kSuitValues = 9;
constexpr int kWindValues = 4;
constexpr int kDragonValues = 3;
constexpr int kRows = 5;  // three suits, winds, dragons: the high nibble of a tile byte

// How the tiles of a row, or of the summed hand, were divided. The parts account for each tile
// once: 3 * iShun + 3 * iPeng + 2 * iDui + 2 * iTwo + iSingle is the number of tiles split.
struct RowSplit {
    int iShun;
    int iPeng;
    int iDui;
    int iTwo;
    int iSingle;
};

// Wild tiles the row needs when each pair becomes a triplet.
int RowCost(const RowSplit& split) { return split.iTwo + 2 * split.iSingle + split.iDui; }

// Fewer wild tiles first; at equal cost more pairs, since one of them can be the hand's pair.
bool IsBetter(const RowSplit& first, const RowSplit& second) {
    // Example: values 1,1,1,2,3 split as a triplet and the partial 2-3, or as the sequence 1-2-3
    // and the pair 1-1. Both cost 1, and the second wins because it holds a pair.
    const int iFirst = RowCost(first);
    const int iSecond = RowCost(second);
    return iFirst < iSecond || (iFirst == iSecond && first.iDui > second.iDui);
}

// Wild tiles a whole hand needs: one pair (or one single plus a wild) is the hand's pair,
// else two wilds are.
int WildsNeeded(const RowSplit& total) {
    // The cost charges a pair 1 wild and a single 2, as if each grew into a set. The one that
    // becomes the hand's pair needs one less: a pair needs 0, a single 1. Four triplets and a pair
    // cost 1, so 0 wilds are needed.
    const int iCost = RowCost(total);
    return (total.iDui > 0 || total.iSingle > 0) ? iCost - 1 : iCost + 2;
}

// Wilds left over must form whole triplets among themselves, hence the test for a multiple of 3.
// The comparison comes first, so the remainder is taken only of a number that is not negative.
bool WildsSuffice(const RowSplit& total, int iWilds) {
    const int iNeeded = WildsNeeded(total);
    return iNeeded <= iWilds && (iWilds - iNeeded) % 3 == 0;
}

// Rows are added before WildsNeeded runs because the hand has one pair in total; taking the pair's
// discount row by row would grant it several times.
void AddSplit(RowSplit& total, const RowSplit& part) {
    total.iShun += part.iShun;
    total.iPeng += part.iPeng;
    total.iDui += part.iDui;
    total.iTwo += part.iTwo;
    total.iSingle += part.iSingle;
}

// The choices that tell one splitter from another. GreedyWinds does not read bPairFirst; for winds
// it matters only in SplitRow, which uses it to decide whether pairs are set aside.
struct SplitOrder {
    bool bPengFirst;
    bool bPairFirst;  // "Dui": any one pair set aside first; leftover pairs before partial sets
    bool bFromHigh;
};

// Copies of each value of a row (element v for value v); `iSingles` gets the values outside
// 1..iValues.
void CountValues(const int* piValues, int iCount, int iValues, int (&aiCopies)[10], int& iSingles) {
    std::memset(aiCopies, 0, sizeof(aiCopies));
    iSingles = 0;
    for (int i = 0; i < iCount; ++i) {
        if (piValues[i] >= 1 && piValues[i] <= iValues) {
            ++aiCopies[piValues[i]];
        } else {
            // Such a value is not stored in aiCopies, which keeps the index inside the ten
            // elements and the greedy steps unaware of it.
            ++iSingles;
        }
    }
}

// Maps loop step 0..iValues-1 to a value. With 9 values, step 0 is value 1 from the low end and
// value 9 from the high end.
int ScanValue(int iStep, int iValues, bool bFromHigh) { return bFromHigh ? iValues - iStep : iStep + 1; }

bool TakeTriplet(int* c, int v, RowSplit& split) {
    if (c[v] < 3) return false;
    c[v] -= 3;
    ++split.iPeng;
    return true;
}

bool InSuit(int v) { return v >= 1 && v <= kSuitValues; }

// A suit sequence from v towards the scan direction.
bool TakeSuitSequence(int* c, int v, int iDir, RowSplit& split) {
    const int v1 = v + iDir;
    const int v2 = v + 2 * iDir;
    // v2 is the farther tile, so its range check also covers v1, and it must stay ahead of the
    // array reads: from v = 9 upwards v2 is 11, beyond the ten elements. The caller guarantees
    // that c[v] is above 0.
    if (!InSuit(v2) || c[v1] == 0 || c[v2] == 0) return false;
    --c[v];
    --c[v1];
    --c[v2];
    ++split.iShun;
    return true;
}

// Two tiles one wild completes: v with its next value, else with the one after.
bool TakeSuitPartial(int* c, int v, int iDir, RowSplit& split) {
    // The adjacent value is tried before the one with a gap. As with the sequence, c[v] must be
    // above 0 on entry, and nothing is changed when no partner is found.
    for (int iGap = 1; iGap <= 2; ++iGap) {
        const int w = v + iGap * iDir;
        if (InSuit(w) && c[w] > 0) {
            --c[v];
            --c[w];
            ++split.iTwo;
            return true;
        }
    }
    return false;
}

bool TakePair(int* c, int v, RowSplit& split) {
    if (c[v] < 2) return false;
    c[v] -= 2;
    ++split.iDui;
    return true;
}

// Works in two passes over the same counts: complete sets first, then whatever is left. Sequences
// and partials reach only in the scan direction, so tiles left behind the scan are not picked up
// by a later value; that is why low and high scans can give different results.
void GreedySuit(int* c, const SplitOrder& order, RowSplit& split) {
    const int iDir = order.bFromHigh ? -1 : 1;
    for (int i = 0; i < kSuitValues; ++i) {
        const int v = ScanValue(i, kSuitValues, order.bFromHigh);
        // The loop stays on v while sets still come out of it, so four copies can give a triplet
        // and then a sequence. It breaks with copies left for the second pass.
        while (c[v] > 0) {
            if (order.bPengFirst && TakeTriplet(c, v, split)) continue;
            if (TakeSuitSequence(c, v, iDir, split)) continue;
            if (!order.bPengFirst && TakeTriplet(c, v, split)) continue;
            break;
        }
    }
    for (int i = 0; i < kSuitValues; ++i) {
        const int v = ScanValue(i, kSuitValues, order.bFromHigh);
        while (c[v] > 0) {
            // Each turn removes at least one tile, the single being the fallback, so the loop ends
            // with no copy of v left.
            if (order.bPairFirst ? (TakePair(c, v, split) || TakeSuitPartial(c, v, iDir, split))
                                 : (TakeSuitPartial(c, v, iDir, split) || TakePair(c, v, split))) {
                continue;
            }
            --c[v];
            ++split.iSingle;
        }
    }
}

// The three (or two) winds held most often, ties in scan order; false when fewer are held.
bool PickWinds(const int* c, bool bFromHigh, int iWanted, int* piPicked) {
    bool abUsed[kWindValues + 1] = {};
    for (int k = 0; k < iWanted; ++k) {
        int iBest = 0;
        for (int i = 0; i < kWindValues; ++i) {
            const int v = ScanValue(i, kWindValues, bFromHigh);
            // The strict comparison keeps the first wind met on a tie. Taking the most-held winds
            // keeps the counts level: 2,2,1,1 gives two sequences, while using up the two lone
            // winds together in one sequence would strand the rest.
            if (!abUsed[v] && c[v] > 0 && (iBest == 0 || c[v] > c[iBest])) iBest = v;
        }
        if (iBest == 0) return false;
        abUsed[iBest] = true;
        piPicked[k] = iBest;
    }
    return true;
}

// Removes one copy of each picked wind only after the whole pick succeeded, so a failed call
// leaves the counts untouched. iSets is the counter to raise: iShun for three winds, iTwo for two.
// iWanted must not exceed the 3 places of aiPicked.
bool TakeWinds(int* c, bool bFromHigh, int iWanted, int& iSets) {
    int aiPicked[3];
    if (!PickWinds(c, bFromHigh, iWanted, aiPicked)) return false;
    for (int k = 0; k < iWanted; ++k) --c[aiPicked[k]];
    ++iSets;
    return true;
}

bool TakeAnyWindTriplet(int* c, bool bFromHigh, RowSplit& split) {
    for (int i = 0; i < kWindValues; ++i) {
        if (TakeTriplet(c, ScanValue(i, kWindValues, bFromHigh), split)) return true;
    }
    return false;
}

// The order of steps matters: sets come before leftovers, and pairs before two-wind partials. The
// second triplet loop is the first one for "Shun" orders, and for "Peng" orders it finds nothing
// new.
void GreedyWinds(int* c, const SplitOrder& order, RowSplit& split) {
    if (order.bPengFirst) {
        while (TakeAnyWindTriplet(c, order.bFromHigh, split)) {}
    }
    while (TakeWinds(c, order.bFromHigh, 3, split.iShun)) {}
    while (TakeAnyWindTriplet(c, order.bFromHigh, split)) {}
    for (int i = 0; i < kWindValues; ++i) {
        const int v = ScanValue(i, kWindValues, order.bFromHigh);
        while (TakePair(c, v, split)) {}
    }
    while (TakeWinds(c, order.bFromHigh, 2, split.iTwo)) {}
    // After the pair loop a wind has at most one copy left, and after the partials at most one
    // wind is left in total.
    for (int v = 1; v <= kWindValues; ++v) split.iSingle += c[v];
}

// One splitter: the greedy split in its order, with, for "Dui" orders, each pair of the row
// tried as a pair set aside first; the best split is kept.
bool SplitRow(const char* szFunc, const int* piValues, int iCount, bool bWinds, const SplitOrder& order, int& iShun,
              int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    // The outputs are cleared before the count check, so a refused call still hands back zeros.
    iShun = iPeng = iDui = iTwo = iSingle = 0;
    if (iCount < 0 || iCount > MJ_MAX_HAND_TILES || (iCount > 0 && piValues == nullptr)) {
        MJRulesLog("%s:count[%d] refused", szFunc, iCount);
        return false;
    }
    const int iValues = bWinds ? kWindValues : kSuitValues;
    int aiCopies[10];
    int iOutside = 0;
    CountValues(piValues, iCount, iValues, aiCopies, iOutside);
    RowSplit best{};
    bool bHaveBest = false;
    // Round 0 sets no pair aside and runs for every order; later rounds run only for "Dui" orders
    // and values held at least twice. With 1,1,1,2,3, round 1 sets 1-1 aside and the rest forms
    // 1-2-3.
    for (int iPair = 0; iPair <= iValues; ++iPair) {
        if (iPair > 0 && (!order.bPairFirst || aiCopies[iPair] < 2)) continue;
        // The greedy step uses up its counts, so each round needs a fresh copy of aiCopies.
        int aiWork[10];
        std::memcpy(aiWork, aiCopies, sizeof(aiWork));
        RowSplit split{};
        if (iPair > 0) TakePair(aiWork, iPair, split);
        if (bWinds) {
            GreedyWinds(aiWork, order, split);
        } else {
            GreedySuit(aiWork, order, split);
        }
        if (!bHaveBest || IsBetter(split, best)) best = split;
        bHaveBest = true;
    }
    iShun = best.iShun;
    iPeng = best.iPeng;
    iDui = best.iDui;
    iTwo = best.iTwo;
    // Outside values are added after the choice; they are the same for each round and cannot
    // change which split is best.
    iSingle = best.iSingle + iOutside;
    return true;
}

using Splitter = bool (*)(const int*, int, int&, int&, int&, int&, int&);

// A suit row is tried with all eight orders, a wind row with four, since the wind split has no
// separate "Two" order. On equal splits the earlier entry is kept.
const Splitter kSuitSplitters[] = {JudgeWBTPengDuiFirst, JudgeWBTPengDuiFirstEnd, JudgeWBTShunDuiFirst,
                                   JudgeWBTShunDuiFirstEnd, JudgeWBTPengTwoFirst, JudgeWBTPengTwoFirstEnd,
                                   JudgeWBTShunTwoFirst, JudgeWBTShunTwoFirstEnd};
const Splitter kWindSplitters[] = {JudgeDNXBPengDuiFirst, JudgeDNXBPengDuiFirstEnd, JudgeDNXBShunDuiFirst,
                                   JudgeDNXBShunDuiFirstEnd};

template <size_t N>
RowSplit BestSplit(const Splitter (&splitters)[N], const int* piValues, int iCount) {
    // The result of the splitter call is not tested: the rows come from ReadRows, whose counts lie
    // in the range SplitRow accepts.
    RowSplit best{};
    for (size_t i = 0; i < N; ++i) {
        RowSplit split{};
        splitters[i](piValues, iCount, split.iShun, split.iPeng, split.iDui, split.iTwo, split.iSingle);
        if (i == 0 || IsBetter(split, best)) best = split;
    }
    return best;
}

// The hand as rows of values, by the tile byte's high nibble.
struct HandRows {
    // The same tiles in two forms, filled together by ReadRows: the lists feed the splitters, the
    // copies serve the triplet and seven-pairs tests and the limit per tile.
    int aaiValues[kRows][MJ_MAX_HAND_TILES];
    int aiCount[kRows];
    int aaiCopies[kRows][10];
};

// Every value as triplets, pairs and singles (no sequences): the dragons' only split, and the
// all-triplets split of every row.
RowSplit SplitWithoutSequences(const int* c, int iValues) {
    RowSplit split{};
    for (int v = 1; v <= iValues; ++v) {
        // Four copies give one triplet and one single; five cannot occur, as ReadRows refuses
        // them.
        split.iPeng += c[v] / 3;
        if (c[v] % 3 == 2) ++split.iDui;
        if (c[v] % 3 == 1) ++split.iSingle;
    }
    return split;
}

const int kRowValues[kRows] = {kSuitValues, kSuitValues, kSuitValues, kWindValues, kDragonValues};

// Uses the same wild count as the ordinary win, only on splits without sequences, so a leftover
// single needs two wilds to become a triplet.
bool IsPengPeng(const HandRows& hand, int iWilds) {
    RowSplit total{};
    for (int r = 0; r < kRows; ++r) AddSplit(total, SplitWithoutSequences(hand.aaiCopies[r], kRowValues[r]));
    return WildsSuffice(total, iWilds);
}

bool IsPing(const HandRows& hand, int iWilds) {
    RowSplit total{};
    for (int r = 0; r < 3; ++r) AddSplit(total, BestSplit(kSuitSplitters, hand.aaiValues[r], hand.aiCount[r]));
    AddSplit(total, BestSplit(kWindSplitters, hand.aaiValues[3], hand.aiCount[3]));
    AddSplit(total, SplitWithoutSequences(hand.aaiCopies[4], kDragonValues));
    return WildsSuffice(total, iWilds);
}

// Seven pairs: every value held an odd number of times takes one wild; the rest pair up.
bool IsQiDui(const HandRows& hand, int iWilds) {
    // Wilds beyond the odd values must pair up with each other. With one odd value and three
    // wilds, one wild completes it and the other two are a pair.
    int iOdd = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int v = 1; v <= kRowValues[r]; ++v) iOdd += hand.aaiCopies[r][v] % 2;
    }
    return iOdd <= iWilds && (iWilds - iOdd) % 2 == 0;
}

int ColourCode(const HandRows& hand, const bool (&abSuitMeld)[3], bool bHonourMeld) {
    int iSuits = 0;
    // A suit counts once whether it appears in the standing hand, in a meld or in both. Wild tiles
    // belong to no row and so do not affect the colour.
    for (int r = 0; r < 3; ++r) iSuits += (hand.aiCount[r] > 0 || abSuitMeld[r]) ? 1 : 0;
    const bool bHonours = hand.aiCount[3] > 0 || hand.aiCount[4] > 0 || bHonourMeld;
    // Covers both no suit at all (honours only) and two or three suits.
    if (iSuits != 1) return 0;
    return bHonours ? MJ_HU_HUN_YI_SE : MJ_HU_QING_YI_SE;
}

bool ReadRows(const char* pTiles, int iCount, HandRows& hand) {
    std::memset(&hand, 0, sizeof(hand));
    for (int i = 0; i < iCount; ++i) {
        // char may be signed; without the cast a byte of 0x80 or more could give a negative row
        // and pass the upper bound check.
        const int iByte = static_cast<unsigned char>(pTiles[i]);
        const int iRow = iByte >> 4;
        const int iValue = iByte & 0x0F;
        // The row is tested first because kRowValues has only five entries. Byte 0x43 is row 4,
        // value 3 and is accepted; 0x35 is refused since the wind row ends at 4.
        if (iRow >= kRows || iValue < 1 || iValue > kRowValues[iRow]) {
            MJRulesLog("JudgeIfHu:byte[0x%02x] at [%d] is no tile", iByte, i);
            return false;
        }
        if (++hand.aaiCopies[iRow][iValue] > MJ_MAX_TILE_COPIES) {
            MJRulesLog("JudgeIfHu:byte[0x%02x] held more than %d times", iByte, MJ_MAX_TILE_COPIES);
            return false;
        }
        hand.aaiValues[iRow][hand.aiCount[iRow]++] = iValue;
    }
    return true;
}

// Fields in order: triplets first, pair first, scan from the high end.
constexpr SplitOrder kPengDui{true, true, false};
constexpr SplitOrder kPengDuiEnd{true, true, true};
constexpr SplitOrder kShunDui{false, true, false};
constexpr SplitOrder kShunDuiEnd{false, true, true};
constexpr SplitOrder kPengTwo{true, false, false};
constexpr SplitOrder kPengTwoEnd{true, false, true};
constexpr SplitOrder kShunTwo{false, false, false};
constexpr SplitOrder kShunTwoEnd{false, false, true};

}  // namespace

int JudgeIfHu(const char* pTiles, int iBaoCount, int iCount, int iChiCount, int iPengCount, bool bRow0Meld,
              bool bRow1Meld, bool bRow2Meld, bool bHonourMeld, char cBaoCard) {
    (void)cBaoCard;
    // Each number is bounded before the sum is formed, so the sum cannot overflow. Example: 8
    // tiles, one chi and one peng give 8 + 3 + 3 = 14 with no wild. A gang also counts as 3 here.
    const bool bCountsOk = iCount >= 0 && iCount <= MJ_MAX_HAND_TILES && iBaoCount >= 0 &&
                           iBaoCount <= MJ_MAX_HAND_TILES && iChiCount >= 0 && iChiCount <= MJ_MAX_MELDS &&
                           iPengCount >= 0 && iPengCount <= MJ_MAX_MELDS &&
                           iCount + 3 * iChiCount + 3 * iPengCount + iBaoCount == MJ_MAX_HAND_TILES &&
                           (iCount == 0 || pTiles != nullptr);
    if (!bCountsOk) {
        MJRulesLog("JudgeIfHu:count[%d],bao[%d],chi[%d],peng[%d] refused", iCount, iBaoCount, iChiCount, iPengCount);
        return MJ_HU_NONE;
    }
    HandRows hand;
    if (!ReadRows(pTiles, iCount, hand)) return MJ_HU_NONE;

    int iKind = MJ_HU_NONE;
    // Tested from the highest kind down, so the first hit is the one to report:
    // 1,1,2,2,3,3,4,4,5,5,6,6,7,7 of one suit is also an ordinary win but gives 3 + 20 = 23.
    if (iChiCount + iPengCount == 0 && IsQiDui(hand, iBaoCount)) {
        iKind = MJ_HU_QI_DUI;
    } else if (iChiCount == 0 && IsPengPeng(hand, iBaoCount)) {
        iKind = MJ_HU_PENG_PENG;
    } else if (IsPing(hand, iBaoCount)) {
        iKind = MJ_HU_PING;
    }
    // Must come before the colour is added, or a losing hand of one suit would return a nonzero
    // code.
    if (iKind == MJ_HU_NONE) return MJ_HU_NONE;
    const bool abSuitMeld[3] = {bRow0Meld, bRow1Meld, bRow2Meld};
    return iKind + ColourCode(hand, abSuitMeld, bHonourMeld);
}

// The wind splitters pass true for bWinds, which selects four values and GreedyWinds. __func__
// puts the splitter's own name into the log line of a refused count.
bool JudgeDNXBPengDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    return SplitRow(__func__, piValues, iCount, true, kPengDui, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeDNXBPengDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                              int& iSingle) {
    return SplitRow(__func__, piValues, iCount, true, kPengDuiEnd, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeDNXBShunDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    return SplitRow(__func__, piValues, iCount, true, kShunDui, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeDNXBShunDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                              int& iSingle) {
    return SplitRow(__func__, piValues, iCount, true, kShunDuiEnd, iShun, iPeng, iDui, iTwo, iSingle);
}

// Triplets first matters for 1,1,1,2,3,4: it gives 1-1-1 and 2-3-4 at cost 0, while the low scan
// with sequences first takes 1-2-3 and is left with 1-1 and 4 at cost 3.
bool JudgeWBTPengDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kPengDui, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeWBTPengDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kPengDuiEnd, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeWBTShunDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kShunDui, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeWBTShunDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kShunDuiEnd, iShun, iPeng, iDui, iTwo, iSingle);
}

// Leftovers 1,1,2,2 become two partials here and two pairs in the "Dui" orders; both cost 2, and
// IsBetter then prefers the pairs.
bool JudgeWBTPengTwoFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kPengTwo, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeWBTPengTwoFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kPengTwoEnd, iShun, iPeng, iDui, iTwo, iSingle);
}

bool JudgeWBTShunTwoFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kShunTwo, iShun, iPeng, iDui, iTwo, iSingle);
}

// Scanning from the high end helps with 3,5,6,7,8: it takes 8-7-6 and leaves the partial 5-3 at
// cost 1, while the low scan takes 5-6-7 and leaves two singles at cost 4.
bool JudgeWBTShunTwoFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle) {
    return SplitRow(__func__, piValues, iCount, false, kShunTwoEnd, iShun, iPeng, iDui, iTwo, iSingle);
}

}  // namespace fourmj_Zuqhimvelo
