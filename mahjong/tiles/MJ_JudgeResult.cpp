#include "mahjong/tiles/MJ_JudgeResult.h"

#include <cstdint>
#include <cstring>

#include "mahjong/tiles/MJ_GangFinder.h"
#include "mahjong/tiles/MJ_RulesLog.h"
#include "mahjong/tiles/MJ_WinPatterns.h"

namespace fourmj_Zuqhimvelo {

namespace {

constexpr int kHonourRow = 3;
constexpr int kHonourValues = 7;

bool IsCardNum(int iCard) { return iCard >= 0 && iCard < MJ_TILE_KINDS; }

// A tile's weight in its row's pattern index (MJ_WinPatterns.h), by its place in the row.
constexpr int kTileWeight[9] = {MJRowWeight(1), MJRowWeight(2), MJRowWeight(3), MJRowWeight(4), MJRowWeight(5),
                                MJRowWeight(6), MJRowWeight(7), MJRowWeight(8), MJRowWeight(9)};

// What one tile adds to the running counts of a list: to its row's 32-bit lane of `m_row`
// (the row's pattern index, MJ_WinPatterns.h, in bits 0..20 and its total in bits 21..25) and
// to its own four-bit copy count (tiles 0..31 in `m_copies`; tiles 32 and 33 in bits 26..29
// of the lanes of rows 0 and 1). The counts of a list are then sums, made without a store per
// tile.
using Wide = unsigned __int128;

struct TileAdd {
    Wide m_row = 0;
    Wide m_copies = 0;
};

constexpr int kIndexBits = 21;
constexpr int kLaneCopiesShift = 26;

struct TileAdds {
    TileAdd m_aTile[MJ_TILE_KINDS];
};

constexpr TileAdds MakeTileAdds() {
    TileAdds t;
    for (int iCard = 0; iCard < MJ_TILE_KINDS; ++iCard) {
        const Wide lane = (Wide(1) << kIndexBits) + Wide(kTileWeight[iCard % 9]);
        t.m_aTile[iCard].m_row = lane << (32 * (iCard / 9));
        if (iCard < 32) t.m_aTile[iCard].m_copies = Wide(1) << (4 * iCard);
        else t.m_aTile[iCard].m_row += Wide(1) << (32 * (iCard - 32) + kLaneCopiesShift);
    }
    return t;
}

constexpr TileAdds kTileAdds = MakeTileAdds();

// Nibbles of `x` holding more than four (each nibble counts up to 15).
constexpr Wide NibblesAboveFour(Wide x) {
    constexpr Wide kOnes = (Wide(0x1111111111111111ull) << 64) | Wide(0x1111111111111111ull);
    return (x >> 3 & kOnes) | (x >> 2 & kOnes & ((x >> 1 & kOnes) | (x & kOnes)));
}

constexpr int kMod3[MJ_MAX_HAND_TILES + 1] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};

// The rows' pattern indices and totals mod 3 of a list of tile indices; false when the count,
// a tile or a tile's copies are refused (ReadTiles says which).
bool CountRows(const int* piCards, int iCount, int (&aiIndex)[4], int (&aiRest)[4]) {
    if (iCount < 0 || iCount > MJ_MAX_HAND_TILES || (iCount > 0 && piCards == nullptr)) return false;
    Wide row = 0;
    Wide copies = 0;
    for (int i = 0; i < iCount; ++i) {
        const unsigned iCard = static_cast<unsigned>(piCards[i]);
        if (iCard >= static_cast<unsigned>(MJ_TILE_KINDS)) return false;
        row += kTileAdds.m_aTile[iCard].m_row;
        copies += kTileAdds.m_aTile[iCard].m_copies;
    }
    const Wide laneCopies = (row >> kLaneCopiesShift) & ((Wide(0xF) << 32) | Wide(0xF));
    if ((NibblesAboveFour(copies) | NibblesAboveFour(laneCopies)) != 0) return false;
    for (int r = 0; r < 4; ++r) {
        const uint32_t lane = static_cast<uint32_t>(row >> (32 * r));
        aiIndex[r] = static_cast<int>(lane & ((1u << kIndexBits) - 1));
        aiRest[r] = kMod3[(lane >> kIndexBits) & 0x1F];
    }
    return true;
}

// Rows 0..2 carry values 1..9, row 3 the winds 1..4, row 4 the dragons 1..3.
bool IsRowValue(int iRow, int iValue) {
    if (iValue < 1) return false;
    if (iRow >= 0 && iRow <= 2) return iValue <= 9;
    if (iRow == 3) return iValue <= 4;
    if (iRow == 4) return iValue <= 3;
    return false;
}

bool HasMelds(const ResultType& melds) { return melds.m_iChiCount != 0 || melds.m_iPengCount != 0; }

bool CheckMelds(const ResultType& melds, const char* szFunc) {
    if (melds.m_iChiCount < 0 || melds.m_iChiCount > MJ_MAX_MELDS || melds.m_iPengCount < 0 ||
        melds.m_iPengCount > MJ_MAX_MELDS) {
        MJRulesLog("%s:chi[%d],peng[%d] meld counts refused", szFunc, melds.m_iChiCount, melds.m_iPengCount);
        return false;
    }
    return true;
}

// Checks a tile list (count, tile indices, at most four copies of a tile; refusals logged),
// handing each tile to `take`, which counts it and returns how many copies it has now.
template <typename Take>
bool ReadTiles(const int* piCards, int iCount, const char* szFunc, Take take) {
    if (iCount < 0 || iCount > MJ_MAX_HAND_TILES || (iCount > 0 && piCards == nullptr)) {
        MJRulesLog("%s:count[%d] refused", szFunc, iCount);
        return false;
    }
    for (int i = 0; i < iCount; ++i) {
        const int iCard = piCards[i];
        if (!IsCardNum(iCard)) {
            MJRulesLog("%s:card[%d] at [%d] is no tile", szFunc, iCard, i);
            return false;
        }
        if (take(iCard) > MJ_MAX_TILE_COPIES) {
            MJRulesLog("%s:card[%d] held more than %d times", szFunc, iCard, MJ_MAX_TILE_COPIES);
            return false;
        }
    }
    return true;
}

bool ReadCards(const int* piCards, int iCount, MJCardTable& cards, const char* szFunc) {
    std::memset(cards, 0, sizeof(MJCardTable));
    const bool bOk = ReadTiles(piCards, iCount, szFunc, [&cards](int iCard) {
        int* row = cards[iCard / 9];
        ++row[0];
        return ++row[iCard % 9 + 1];
    });
    if (!bOk) std::memset(cards, 0, sizeof(MJCardTable));
    return bOk;
}

bool CheckRow(const int* row, int iRow, const char* szFunc) {
    int iTotal = 0;
    for (int v = 1; v <= 9; ++v) {
        const bool bNoTile = iRow == kHonourRow && v > kHonourValues;
        if (row[v] < 0 || row[v] > MJ_MAX_TILE_COPIES || (bNoTile && row[v] != 0)) {
            MJRulesLog("%s:row[%d] value[%d] count[%d] refused", szFunc, iRow, v, row[v]);
            return false;
        }
        iTotal += row[v];
    }
    if (iTotal != row[0] || iTotal > MJ_MAX_HAND_TILES) {
        MJRulesLog("%s:row[%d] total[%d] against counts[%d] refused", szFunc, iRow, row[0], iTotal);
        return false;
    }
    return true;
}

bool CheckCardTable(const MJCardTable& cards, const char* szFunc) {
    int iTotal = 0;
    for (int r = 0; r < 4; ++r) {
        if (!CheckRow(cards[r], r, szFunc)) return false;
        iTotal += cards[r][0];
    }
    if (iTotal > MJ_MAX_HAND_TILES) {
        MJRulesLog("%s:total[%d] refused", szFunc, iTotal);
        return false;
    }
    return true;
}

int CardTotal(const MJCardTable& cards) { return cards[0][0] + cards[1][0] + cards[2][0] + cards[3][0]; }

// Records of the split; a null result records nothing. A full record keeps what it has.
bool PushPeng(ResultType* pResult, int iRow, int iValue) {
    if (pResult == nullptr || pResult->m_iPengCount >= MJ_MAX_MELDS) return false;
    MJPengRecord& rec = pResult->m_PengRecord[pResult->m_iPengCount++];
    rec = MJPengRecord{0, iRow, iValue, MJ_PENG_PLAIN, -1};
    return true;
}

bool PushChi(ResultType* pResult, int iRow, int iValue) {
    if (pResult == nullptr || pResult->m_iChiCount >= MJ_MAX_MELDS) return false;
    MJChiRecord& rec = pResult->m_ChiRecord[pResult->m_iChiCount++];
    rec = MJChiRecord{0, iRow, {iValue, iValue + 2, iValue + 1}, -1};
    return true;
}

// The row must be consistent (element 0 the total of elements 1..9).
bool AnalyzeRow(int* row, bool bHonourRow, int iRow, ResultType* pResult) {
    if (row[0] == 0) return true;
    int v = 1;
    while (row[v] == 0) ++v;
    if (row[v] >= 3) {
        row[v] -= 3;
        row[0] -= 3;
        const bool bPushed = PushPeng(pResult, iRow, v);
        const bool bOk = AnalyzeRow(row, bHonourRow, iRow, pResult);
        row[v] += 3;
        row[0] += 3;
        if (bOk) return true;
        if (bPushed) --pResult->m_iPengCount;
    }
    if (!bHonourRow && v <= 7 && row[v + 1] > 0 && row[v + 2] > 0) {
        --row[v];
        --row[v + 1];
        --row[v + 2];
        row[0] -= 3;
        const bool bPushed = PushChi(pResult, iRow, v);
        const bool bOk = AnalyzeRow(row, bHonourRow, iRow, pResult);
        ++row[v];
        ++row[v + 1];
        ++row[v + 2];
        row[0] += 3;
        if (bOk) return true;
        if (bPushed) --pResult->m_iChiCount;
    }
    return false;
}

// Sum of value x copies mod 3. A triplet (3v) and a sequence (3v + 3) add nothing to it, so a
// row that splits fully has 0 and a row of sets and the pair v has 2v mod 3.
int ValueSumMod3(const int* row) {
    int iSum = 0;
    for (int v = 1; v <= 9; ++v) iSum += v * row[v];
    return iSum % 3;
}

// Tries each pair of the row (values held exactly twice first) with the rest split fully.
bool AnalyzePairRow(int* row, int iRow, ResultType* pResult) {
    const int iSum = ValueSumMod3(row);
    for (int iPass = 0; iPass < 2; ++iPass) {
        for (int v = 1; v <= 9; ++v) {
            if (iPass == 0 ? row[v] != 2 : row[v] <= 2) continue;
            if ((2 * v) % 3 != iSum) continue;  // the rest could not split fully
            row[v] -= 2;
            row[0] -= 2;
            const bool bOk = AnalyzeRow(row, iRow == kHonourRow, iRow, pResult);
            row[v] += 2;
            row[0] += 2;
            if (bOk) {
                if (pResult != nullptr) {
                    pResult->m_iPairRow = iRow;
                    pResult->m_iPairValue = v;
                }
                return true;
            }
        }
    }
    return false;
}

// The row holding the pair: the only row whose total is 2 mod 3 while every other is 0 mod 3;
// -1 when the totals allow no such split.
int PairRowOf(const int (&aiRest)[4]) {
    int iPairRow = -1;
    for (int r = 0; r < 4; ++r) {
        if (aiRest[r] == 1) return -1;
        if (aiRest[r] == 2) {
            if (iPairRow >= 0) return -1;
            iPairRow = r;
        }
    }
    return iPairRow;
}

// A row's part of a normal hu: sets only, or sets and the pair. Without a record of the split
// the answer is looked up (MJ_WinPatterns.h); with one the row is split by the search.
bool RowFits(int* row, int iRow, bool bPairRow, ResultType* pResult) {
    if (pResult == nullptr) return MJRowSplits(MJRowIndex(row), row[0], iRow == kHonourRow, bPairRow);
    if (bPairRow) return AnalyzePairRow(row, iRow, pResult);
    return ValueSumMod3(row) == 0 && AnalyzeRow(row, iRow == kHonourRow, iRow, pResult);
}

void RowRests(const MJCardTable& cards, int (&aiRest)[4]) {
    for (int r = 0; r < 4; ++r) aiRest[r] = cards[r][0] % 3;
}

// The table must be consistent. The rows without the pair are split first, then the pair row.
bool NormalHu(MJCardTable& cards, ResultType* pResult) {
    int aiRest[4];
    RowRests(cards, aiRest);
    const int iPairRow = PairRowOf(aiRest);
    if (iPairRow < 0) return false;
    const int iChiCount = pResult != nullptr ? pResult->m_iChiCount : 0;
    const int iPengCount = pResult != nullptr ? pResult->m_iPengCount : 0;
    bool bOk = true;
    for (int r = 0; r < 4 && bOk; ++r) {
        if (r != iPairRow) bOk = RowFits(cards[r], r, false, pResult);
    }
    bOk = bOk && RowFits(cards[iPairRow], iPairRow, true, pResult);
    if (!bOk && pResult != nullptr) {
        pResult->m_iChiCount = iChiCount;
        pResult->m_iPengCount = iPengCount;
    }
    return bOk;
}

bool QiDui(const MJCardTable& cards) {
    int iPairs = 0;
    for (int r = 0; r < 4; ++r) {
        for (int v = 1; v <= 9; ++v) {
            if (cards[r][v] % 2 != 0) return false;
            iPairs += cards[r][v] / 2;
        }
    }
    return iPairs == 7;
}

// The table must be consistent. -1 when its total mod 3 is not 2, else 1 hu, 0 not.
int Hu(MJCardTable& cards, bool bQiDui, ResultType* pResult) {
    if (CardTotal(cards) % 3 != 2) return -1;
    if (bQiDui && QiDui(cards)) return 1;
    return NormalHu(cards, pResult) ? 1 : 0;
}

// A tile can only complete a hand when the hand holds it or, in a suit, a neighbour within 2.
bool CanTouch(const MJCardTable& cards, int iRow, int v) {
    const int* row = cards[iRow];
    if (row[v] > 0) return true;
    if (iRow == kHonourRow) return false;
    return (v > 1 && row[v - 1] > 0) || (v > 2 && row[v - 2] > 0) || (v < 9 && row[v + 1] > 0) ||
           (v < 8 && row[v + 2] > 0);
}

void ClearWinners(int (&aiWinners)[MJ_MAX_TING_WINNERS]) {
    for (int& iWinner : aiWinners) iWinner = -1;
}

// Winners of a consistent table into the list (cleared first); returns their number. A tile
// added to one row leaves the other rows as they are, so their part is judged once.
int TingWinners(MJCardTable& cards, bool bQiDui, int (&aiWinners)[MJ_MAX_TING_WINNERS]) {
    ClearWinners(aiWinners);
    if (CardTotal(cards) % 3 != 1) return 0;
    const MJWinPatternBits& bits = MJWinPatterns();
    const unsigned char* apRowBits[4] = {bits.m_pSuit, bits.m_pSuit, bits.m_pSuit, bits.m_pHonour};
    int aiRest[4];
    RowRests(cards, aiRest);
    int aiIndex[4];
    bool abFits[4];
    for (int r = 0; r < 4; ++r) {
        aiIndex[r] = MJRowIndex(cards[r]);
        abFits[r] = aiRest[r] != 1 && MJRowBit(apRowBits[r], aiIndex[r]);
    }
    int iFound = 0;
    for (int iCard = 0; iCard < MJ_TILE_KINDS && iFound < MJ_MAX_TING_WINNERS; ++iCard) {
        const int r = iCard / 9;
        const int v = iCard % 9 + 1;
        if (cards[r][v] >= MJ_MAX_TILE_COPIES || !CanTouch(cards, r, v)) continue;
        int aiAfter[4] = {aiRest[0], aiRest[1], aiRest[2], aiRest[3]};
        aiAfter[r] = (aiRest[r] + 1) % 3;
        const int iPairRow = PairRowOf(aiAfter);
        bool bOthersFit = iPairRow >= 0;
        for (int o = 0; o < 4 && bOthersFit; ++o) bOthersFit = o == r || abFits[o];
        // With the pair row found, the row's new total is 3k (sets) or 3k + 2 (the pair row),
        // the case its bit answers.
        bool bWins = bOthersFit && MJRowBit(apRowBits[r], aiIndex[r] + kTileWeight[v - 1]);
        if (!bWins && bQiDui && cards[r][v] % 2 == 1) {
            ++cards[r][v];
            bWins = QiDui(cards);
            --cards[r][v];
        }
        if (bWins) aiWinners[iFound++] = iCard;
    }
    return iFound;
}

void TakeCard(MJCardTable& cards, int iCard, int iCopies) {
    cards[iCard / 9][iCard % 9 + 1] -= iCopies;
    cards[iCard / 9][0] -= iCopies;
}

int CardCount(const MJCardTable& cards, int iCard) { return cards[iCard / 9][iCard % 9 + 1]; }

// Winners of the hand the ting was declared on: without one copy of the bao tile when held.
void WinnersWithoutBao(const MJCardTable& cards, MJCardChar cBaoCard, bool bQiDui,
                       int (&aiWinners)[MJ_MAX_TING_WINNERS]) {
    MJCardTable hand;
    std::memcpy(hand, cards, sizeof(MJCardTable));
    const int iBao = MJ_JudgeResult::MakeCharToCardNum(cBaoCard);
    if (iBao >= 0 && CardCount(hand, iBao) > 0) TakeCard(hand, iBao, 1);
    TingWinners(hand, bQiDui, aiWinners);
}

// A concealed gang after a ting declaration must leave the winners as they are.
bool GangKeepsWinners(const MJCardTable& cards, int iCard, const int (&aiBefore)[MJ_MAX_TING_WINNERS]) {
    MJCardTable hand;
    std::memcpy(hand, cards, sizeof(MJCardTable));
    TakeCard(hand, iCard, MJ_MAX_TILE_COPIES);
    int aiAfter[MJ_MAX_TING_WINNERS];
    // The quad becomes a meld, so seven pairs is out.
    TingWinners(hand, false, aiAfter);
    return MJ_JudgeResult::isEquivalent(aiBefore, MJ_MAX_TING_WINNERS, aiAfter, MJ_MAX_TING_WINNERS);
}

bool AddGang(SpecialCardsHuReq& req, int iCard, int iKind) {
    if (req.m_iGangCount >= MJ_MAX_GANG_OPTIONS) return false;
    req.m_iGangCard[req.m_iGangCount] = iCard;
    req.m_iGangType[req.m_iGangCount] = iKind;
    ++req.m_iGangCount;
    return true;
}

bool IsPlainPengOf(const MJPengRecord& rec, int iCard) {
    return rec.m_iGangType == MJ_PENG_PLAIN && rec.m_iValue == iCard % 9 + 1 && rec.m_iType == iCard / 9;
}

bool ReadHand(const int* piCards, int iCount, const ResultType& melds, MJCardTable& cards, const char* szFunc) {
    return CheckMelds(melds, szFunc) && ReadCards(piCards, iCount, cards, szFunc);
}

}  // namespace

// ---- Tile codec ----

MJCardChar MJ_JudgeResult::MakeCardNumToChar(MJCardNum iCard) {
    if (!IsCardNum(iCard)) return 0;
    const int iRow = iCard / 9;
    const int iRank = iCard % 9;
    if (iRow == kHonourRow && iRank > 3) return static_cast<MJCardChar>(0x40 | (iRank - 3));
    return static_cast<MJCardChar>((iRow << 4) | (iRank + 1));
}

MJCardNum MJ_JudgeResult::MakeCharToCardNum(MJCardChar cCard) {
    const int iByte = static_cast<unsigned char>(cCard);
    const int iRow = iByte >> 4;
    const int iValue = iByte & 0x0F;
    if (!IsRowValue(iRow, iValue)) return -1;
    if (iRow == 4) return iValue + 4 + 27 - 1;
    return iValue + iRow * 9 - 1;
}

int MJ_JudgeResult::GetClientTypeByChar(MJCardChar cCard) {
    const int iCard = MakeCharToCardNum(cCard);
    return iCard < 0 ? -1 : iCard / 9;
}

int MJ_JudgeResult::GetClientValueByChar(MJCardChar cCard) {
    const int iCard = MakeCharToCardNum(cCard);
    return iCard < 0 ? -1 : iCard % 9 + 1;
}

MJCardChar MJ_JudgeResult::MakeCharByClientTypeValue(int iType, int iValue) {
    // Client types stop at the honour row; the server's dragon row 4 is no client type.
    if (iType < 0 || iType > kHonourRow) return 0;
    if (iType == kHonourRow && iValue > 4) return GetCharByServerTypeValue(4, iValue - 4);
    return GetCharByServerTypeValue(iType, iValue);
}

MJCardChar MJ_JudgeResult::GetCharByServerTypeValue(int iRow, int iValue) {
    if (!IsRowValue(iRow, iValue)) return 0;
    return static_cast<MJCardChar>(iValue | (iRow << 4));
}

// ---- Hand judges ----

bool MJ_JudgeResult::MakeCardTable(const int* piCards, int iCount, MJCardTable& cards) {
    return ReadCards(piCards, iCount, cards, "MakeCardTable");
}

bool MJ_JudgeResult::JudgeQiDui(const MJCardTable& cards, const ResultType& melds) {
    if (!CheckMelds(melds, "JudgeQiDui") || !CheckCardTable(cards, "JudgeQiDui")) return false;
    return !HasMelds(melds) && QiDui(cards);
}

bool MJ_JudgeResult::Analyze(int (&aiRow)[10], bool bHonourRow, int iRow, ResultType& result) {
    if (!CheckMelds(result, "Analyze") || !CheckRow(aiRow, bHonourRow ? kHonourRow : 0, "Analyze")) return false;
    return AnalyzeRow(aiRow, bHonourRow, iRow, &result);
}

bool MJ_JudgeResult::JudgeNormalHu(MJCardTable& cards, ResultType& result) {
    if (!CheckMelds(result, "JudgeNormalHu") || !CheckCardTable(cards, "JudgeNormalHu")) return false;
    return NormalHu(cards, &result);
}

int MJ_JudgeResult::JudgeHu(const int* piCards, int iCount, const ResultType& melds, ResultType* pSplit) {
    if (pSplit == nullptr) {
        if (!CheckMelds(melds, "JudgeHu")) return -1;
        // No split to record: the rows' pattern indices, made in one pass, are looked up.
        int aiIndex[4];
        int aiRest[4];
        if (!CountRows(piCards, iCount, aiIndex, aiRest)) {
            MJCardTable cards;
            ReadCards(piCards, iCount, cards, "JudgeHu");  // logs the refusal
            return -1;
        }
        if (iCount % 3 != 2) return -1;
        if (PairRowOf(aiRest) < 0) return 0;
        const MJWinPatternBits& bits = MJWinPatterns();
        return MJRowBit(bits.m_pSuit, aiIndex[0]) && MJRowBit(bits.m_pSuit, aiIndex[1]) &&
                       MJRowBit(bits.m_pSuit, aiIndex[2]) && MJRowBit(bits.m_pHonour, aiIndex[3])
                   ? 1
                   : 0;
    }
    MJCardTable cards;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeHu")) return -1;
    if (iCount % 3 != 2) return -1;
    if (pSplit != nullptr) *pSplit = melds;
    return NormalHu(cards, pSplit) ? 1 : 0;
}

int MJ_JudgeResult::JudgeHu(const MJCardTable& cards, const ResultType& melds, ResultType* pSplit) {
    if (!CheckMelds(melds, "JudgeHu") || !CheckCardTable(cards, "JudgeHu")) return -1;
    MJCardTable hand;
    std::memcpy(hand, cards, sizeof(MJCardTable));
    if (pSplit != nullptr) *pSplit = melds;
    return Hu(hand, !HasMelds(melds), pSplit);
}

bool MJ_JudgeResult::JudgeHuResult(const int* piCards, int iCount, const ResultType& melds, SpecialCardsHuReq& req) {
    MJCardTable cards;
    req.m_cHuFlag = 0;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeHuResult")) return false;
    if (Hu(cards, !HasMelds(melds), nullptr) == 1) req.m_cHuFlag = 1;
    return req.m_cHuFlag != 0;
}

bool MJ_JudgeResult::isEquivalent(const int* piFirst, int iFirstCount, const int* piSecond, int iSecondCount) {
    if (iFirstCount < 0 || iFirstCount > MJ_MAX_HAND_TILES || iSecondCount < 0 || iSecondCount > MJ_MAX_HAND_TILES ||
        (iFirstCount > 0 && piFirst == nullptr) || (iSecondCount > 0 && piSecond == nullptr)) {
        MJRulesLog("isEquivalent:counts[%d,%d] refused", iFirstCount, iSecondCount);
        return false;
    }
    int aiCopies[MJ_TILE_KINDS] = {};
    for (int i = 0; i < iFirstCount; ++i) {
        if (IsCardNum(piFirst[i])) ++aiCopies[piFirst[i]];
    }
    for (int i = 0; i < iSecondCount; ++i) {
        if (IsCardNum(piSecond[i])) --aiCopies[piSecond[i]];
    }
    for (int iCopies : aiCopies) {
        if (iCopies != 0) return false;
    }
    return true;
}

bool MJ_JudgeResult::JudgeTing(const MJCardTable& cards, int (&aiWinners)[MJ_MAX_TING_WINNERS],
                               const ResultType& melds) {
    ClearWinners(aiWinners);
    if (!CheckMelds(melds, "JudgeTing") || !CheckCardTable(cards, "JudgeTing")) return false;
    MJCardTable hand;
    std::memcpy(hand, cards, sizeof(MJCardTable));
    return TingWinners(hand, !HasMelds(melds), aiWinners) > 0;
}

bool MJ_JudgeResult::JudgeSpecialTing(const MJCardTable& cards, const ResultType& melds) {
    if (!CheckMelds(melds, "JudgeSpecialTing") || !CheckCardTable(cards, "JudgeSpecialTing")) return false;
    MJCardTable hand;
    std::memcpy(hand, cards, sizeof(MJCardTable));
    int aiWinners[MJ_MAX_TING_WINNERS];
    for (int iCard = 0; iCard < MJ_TILE_KINDS; ++iCard) {
        if (CardCount(hand, iCard) == 0) continue;
        TakeCard(hand, iCard, 1);
        const bool bWaits = TingWinners(hand, !HasMelds(melds), aiWinners) > 0;
        TakeCard(hand, iCard, -1);
        if (bWaits) return true;
    }
    return false;
}

bool MJ_JudgeResult::JudgeSpecialChiResult(const int* piCards, int iCount, const ResultType& melds,
                                           SpecialCardsChiReq& chi, MJCardNum iDiscard) {
    std::memset(&chi, 0, sizeof(chi));
    for (int& iCard : chi.m_iChiCard) iCard = -1;
    MJCardTable cards;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeSpecialChiResult")) return false;
    if (!IsCardNum(iDiscard)) {
        MJRulesLog("JudgeSpecialChiResult:discard[%d] is no tile", iDiscard);
        return false;
    }
    const int iRow = iDiscard / 9;
    const int v = iDiscard % 9 + 1;
    if (iRow == kHonourRow) return false;
    const int* row = cards[iRow];
    chi.m_iHave[0] = v >= 3 && row[v - 2] > 0;
    chi.m_iHave[1] = v >= 2 && row[v - 1] > 0;
    chi.m_iHave[2] = v <= 8 && row[v + 1] > 0;
    chi.m_iHave[3] = v <= 7 && row[v + 2] > 0;
    // Neighbour pairs (two below, one below), (one below, one above), (one above, two above):
    // offsets from the discard and the places of m_iHave that say whether each is held.
    static const int kOffsets[MJ_MAX_CHI_OPTIONS][2] = {{-2, -1}, {-1, 1}, {1, 2}};
    static const int kHave[MJ_MAX_CHI_OPTIONS][2] = {{0, 1}, {1, 2}, {2, 3}};
    for (int i = 0; i < MJ_MAX_CHI_OPTIONS; ++i) {
        const int iLow = kOffsets[i][0];
        const int iHigh = kOffsets[i][1];
        if (!chi.m_iHave[kHave[i][0]] || !chi.m_iHave[kHave[i][1]]) continue;
        chi.m_iChiCard[chi.m_iChiCount * 2] = iDiscard + iLow;
        chi.m_iChiCard[chi.m_iChiCount * 2 + 1] = iDiscard + iHigh;
        ++chi.m_iChiCount;
    }
    return chi.m_iChiCount > 0;
}

bool MJ_JudgeResult::JudgeTingResult(const int* piCards, int iCount, const ResultType& melds,
                                     SpecialCardsHuReq& req) {
    req.m_iTingCount = 0;
    for (int& iCard : req.m_iTingCard) iCard = -1;
    for (auto& aiWinners : req.m_iTingHuCard) ClearWinners(aiWinners);
    MJCardTable cards;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeTingResult")) return false;
    const bool bQiDui = !HasMelds(melds);
    for (int iCard = 0; iCard < MJ_TILE_KINDS && req.m_iTingCount < MJ_MAX_TING_CANDIDATES; ++iCard) {
        if (CardCount(cards, iCard) == 0) continue;
        TakeCard(cards, iCard, 1);
        if (TingWinners(cards, bQiDui, req.m_iTingHuCard[req.m_iTingCount]) > 0) {
            req.m_iTingCard[req.m_iTingCount++] = iCard;
        }
        TakeCard(cards, iCard, -1);
    }
    return req.m_iTingCount > 0;
}

bool MJ_JudgeResult::JudgeGangResult(const int* piCards, int iCount, const ResultType& melds, SpecialCardsHuReq& req,
                                     MJCardChar cBaoCard, bool bTingDeclared) {
    req.m_iGangCount = 0;
    req.m_iHaveAddGang = 0;
    for (int& iCard : req.m_iGangCard) iCard = -1;
    for (int& iKind : req.m_iGangType) iKind = 0;
    MJCardTable cards;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeGangResult")) return false;

    int aiBefore[MJ_MAX_TING_WINNERS];
    bool bHaveBefore = false;
    for (int iCard = 0; iCard < MJ_TILE_KINDS; ++iCard) {
        if (CardCount(cards, iCard) < MJ_MAX_TILE_COPIES) continue;
        if (bTingDeclared) {
            if (!bHaveBefore) {
                WinnersWithoutBao(cards, cBaoCard, !HasMelds(melds), aiBefore);
                bHaveBefore = true;
            }
            if (!GangKeepsWinners(cards, iCard, aiBefore)) continue;
        }
        AddGang(req, iCard, MJ_GANG_CONCEALED);
    }
    for (int iCard = 0; iCard < MJ_TILE_KINDS; ++iCard) {
        if (CardCount(cards, iCard) == 0) continue;
        for (int i = 0; i < melds.m_iPengCount; ++i) {
            if (!IsPlainPengOf(melds.m_PengRecord[i], iCard)) continue;
            if (AddGang(req, iCard, MJ_GANG_ADDED)) req.m_iHaveAddGang = 1;
            break;
        }
    }
    return req.m_iGangCount > 0;
}

bool MJ_JudgeResult::JudgeSpecialResult(const int* piCards, int iCount, const ResultType& melds, MJCardChar cBaoCard,
                                        bool bTingDeclared, bool bGang, SpecialCardsHuReq& req) {
    ClearSpecialCardsHuReq(req);
    MJCardTable cards;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeSpecialResult")) return false;
    if (!bTingDeclared) JudgeTingResult(piCards, iCount, melds, req);
    if (bGang) JudgeGangResult(piCards, iCount, melds, req, cBaoCard, bTingDeclared);
    if (bTingDeclared) JudgeHuResult(piCards, iCount, melds, req);
    SumSpecialCardsHuReq(req);
    return true;
}

void MJ_JudgeResult::ChangeSResultToCResult() {}

bool JudgeYULKSpecialResult(const int* piCards, int iCount, MJCardChar cBaoCard, ResultType melds, bool bGang,
                            bool bSecond, SpecialCardsHuReq& req) {
    (void)bSecond;
    ClearSpecialCardsHuReq(req);
    if (!bGang) return true;
    MJCardTable cards;
    if (!ReadHand(piCards, iCount, melds, cards, "JudgeYULKSpecialResult")) return false;
    // Without a ting declaration the gang search does not look at the bao tile.
    MJ_JudgeResult::JudgeGangResult(piCards, iCount, melds, req, cBaoCard, false);
    SumSpecialCardsHuReq(req);
    return true;
}

}  // namespace fourmj_Zuqhimvelo
