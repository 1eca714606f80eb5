// The mahjong tile codec and judges fed arbitrary bytes and counts: tile bytes and indices
// that are no tiles, counts above the record sizes, meld records and count tables of any
// content. Lists are passed in buffers of exactly their stated size, so any read past a
// refused count is caught by the sanitizers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mahjong/tiles/MJ_GangFinder.h"
#include "mahjong/tiles/MJ_JudgeIfHu.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/tiles/MJ_SpecialState.h"

namespace {

using namespace fourmj_Zuqhimvelo;

// Read cursor over the fuzz input, which it does not own, so the buffer must outlive it. Past the
// end it yields zeros instead of failing: a short or empty input still runs a whole target, with
// its missing choices all zero.
class Bytes {
public:
    Bytes(const uint8_t* pData, size_t uSize) : m_pData(pData), m_uSize(uSize) {}
    uint8_t Next() { return m_uPos < m_uSize ? m_pData[m_uPos++] : 0; }
    int8_t NextSigned() { return static_cast<int8_t>(Next()); }
    // Goes through Next, so a record larger than the bytes left gets a tail of zeros and no byte
    // stays uninitialised.
    void Fill(void* pOut, size_t uLength) {
        auto* p = static_cast<uint8_t*>(pOut);
        for (size_t i = 0; i < uLength; ++i) p[i] = Next();
    }

private:
    const uint8_t* m_pData;
    size_t m_uSize;
    size_t m_uPos = 0;
};

// Uses abort rather than assert, so the checks also hold in builds that define NDEBUG.
void Check(bool bHolds) {
    if (!bHolds) std::abort();
}

void CheckRecord(const SpecialCardsHuReq& req) {
    Check(req.m_iGangCount >= 0 && req.m_iGangCount <= MJ_MAX_GANG_OPTIONS);
    Check(req.m_iTingCount >= 0 && req.m_iTingCount <= MJ_MAX_TING_CANDIDATES);
    // A win counts as one option whatever the flag's value: flag 2 with 1 chi, 1 peng, 2 gang and
    // 0 ting must total 1+1+1+2+0 = 5.
    Check(req.m_iTotalCount == (req.m_cHuFlag != 0) + req.m_iChiCount + req.m_iPengCount + req.m_iGangCount +
                                   req.m_iTingCount);
    // Checked in both directions: slots below the count hold a tile index, and the slots after it
    // must be negative, so no stale gang tile is left behind the count.
    for (int i = 0; i < MJ_MAX_GANG_OPTIONS; ++i) Check((i < req.m_iGangCount) == (req.m_iGangCard[i] >= 0));
}

void FuzzCodec(Bytes& in) {
    const char cByte = static_cast<char>(in.Next());
    const int iCard = MJ_JudgeResult::MakeCharToCardNum(cByte);
    Check(iCard >= -1 && iCard < MJ_TILE_KINDS);
    if (iCard >= 0) {
        Check(MJ_JudgeResult::MakeCardNumToChar(iCard) == cByte);
        Check(MJ_JudgeResult::MakeCharByClientTypeValue(MJ_JudgeResult::GetClientTypeByChar(cByte),
                                                        MJ_JudgeResult::GetClientValueByChar(cByte)) == cByte);
    } else {
        Check(MJ_JudgeResult::GetClientTypeByChar(cByte) == -1 && MJ_JudgeResult::GetClientValueByChar(cByte) == -1);
    }
    // Multiplying by 3 widens the index to -384..381, so negative and far too large indices occur
    // beside real ones.
    const int iAny = in.NextSigned() * 3;
    const char cMade = MJ_JudgeResult::MakeCardNumToChar(iAny);
    // Zero is the refusal value; any other byte must lead back to the very index it was made from.
    Check(cMade == 0 || MJ_JudgeResult::MakeCharToCardNum(cMade) == iAny);
    const char cServer = MJ_JudgeResult::GetCharByServerTypeValue(in.NextSigned(), in.NextSigned());
    Check(cServer == 0 || MJ_JudgeResult::MakeCharToCardNum(cServer) >= 0);
    const char cClient = MJ_JudgeResult::MakeCharByClientTypeValue(in.NextSigned(), in.NextSigned());
    Check(cClient == 0 || MJ_JudgeResult::MakeCharToCardNum(cClient) >= 0);
    char a, b, c, d;
    GetSpecialState(cByte, a, b, c, d);
    // Only the low four bits survive the split and rebuild: 0xB5 must come back as 0x05.
    Check(SetSpecialState(a, b, c, d) == static_cast<char>(static_cast<uint8_t>(cByte) & 0x0F));
}

void FuzzJudgeClass(Bytes& in) {
    // A tile list of the stated size: mostly real tile indices, sometimes anything.
    const int iCount = in.NextSigned() % 20;
    // The remainder keeps its sign, so iCount runs from -19 to 19. A negative count gives an empty
    // list but is still passed on unchanged.
    std::vector<int> cards(iCount > 0 ? iCount : 0);
    const bool bWild = in.Next() % 4 == 0;
    for (int& iCard : cards) iCard = bWild ? in.NextSigned() : in.Next() % MJ_TILE_KINDS;
    ResultType melds;
    // Overwrites the whole record with raw input, so its counts and tiles can hold anything until
    // the next step tames two counts.
    in.Fill(&melds, sizeof(melds));
    if (in.Next() % 2 == 0) {  // plausible meld counts most of the time
        melds.m_iChiCount = in.Next() % 5;
        melds.m_iPengCount = in.Next() % 5;
    }
    const int* piCards = cards.empty() ? nullptr : cards.data();
    const char cBao = static_cast<char>(in.Next());
    const uint8_t uFlags = in.Next();

    SpecialCardsHuReq req;
    JudgeYULKSpecialResult(piCards, iCount, cBao, melds, uFlags & 1, uFlags & 2, req);
    CheckRecord(req);
    // The record still holds the first judge's answer, so the check after this call also covers
    // results left over from it.
    MJ_JudgeResult::JudgeSpecialResult(piCards, iCount, melds, cBao, uFlags & 4, uFlags & 8, req);
    CheckRecord(req);
    ResultType split;
    const int iHu = MJ_JudgeResult::JudgeHu(piCards, iCount, melds, &split);
    Check(iHu >= -1 && iHu <= 1);
    // Without a split to record the rows are looked up, not split: the same answer.
    Check(MJ_JudgeResult::JudgeHu(piCards, iCount, melds) == iHu);
    // The split is examined only for the answer 1; for other answers its content is not relied on.
    if (iHu == 1) Check(split.m_iChiCount <= MJ_MAX_MELDS && split.m_iPengCount <= MJ_MAX_MELDS);
    SpecialCardsChiReq chi;
    MJ_JudgeResult::JudgeSpecialChiResult(piCards, iCount, melds, chi, in.NextSigned());
    Check(chi.m_iChiCount >= 0 && chi.m_iChiCount <= MJ_MAX_CHI_OPTIONS);
    // Both tiles of every option are in the hand.
    for (int i = 0; i < chi.m_iChiCount * 2; ++i) Check(std::count(cards.begin(), cards.end(), chi.m_iChiCard[i]) > 0);
    MJ_JudgeResult::isEquivalent(piCards, iCount, piCards, iCount);

    // A count table of any content.
    MJCardTable table;
    // Entries range from -5 to 5, so negative tile counts and more than four copies are reached.
    for (auto& row : table) {
        for (int& n : row) n = in.NextSigned() % 6;
    }
    if (uFlags & 16) {  // make the totals match, so the deeper checks are reached
        for (auto& row : table) row[0] = row[1] + row[2] + row[3] + row[4] + row[5] + row[6] + row[7] + row[8] + row[9];
    }
    int aiWinners[MJ_MAX_TING_WINNERS];
    // From here on no result is checked; these calls only have to survive the table.
    MJ_JudgeResult::JudgeHu(table, melds, &split);
    MJ_JudgeResult::JudgeTing(table, aiWinners, melds);
    MJ_JudgeResult::JudgeSpecialTing(table, melds);
    MJ_JudgeResult::JudgeQiDui(table, melds);
    MJ_JudgeResult::JudgeNormalHu(table, split);
    MJ_JudgeResult::Analyze(table[in.Next() % 4], uFlags & 32, in.NextSigned(), split);
}

void FuzzJudgeIfHu(Bytes& in) {
    const int iCount = in.NextSigned() % 20;
    std::vector<char> tiles(iCount > 0 ? iCount : 0);
    for (char& c : tiles) c = static_cast<char>(in.Next());
    const uint8_t uFlags = in.Next();
    const int iCode = JudgeIfHu(tiles.empty() ? nullptr : tiles.data(), in.NextSigned() % 16, iCount,
                                in.NextSigned() % 6, in.NextSigned() % 6, uFlags & 1, uFlags & 2, uFlags & 4,
                                uFlags & 8, static_cast<char>(in.Next()));
    // The units digit must be 1 to 3: 13 and 22 pass, while 20 and 24 fail. Negative codes fail
    // too, as their remainder is never positive.
    Check(iCode == 0 || (iCode % 10 >= 1 && iCode % 10 <= 3 && iCode <= 23));

    const int iValues = in.NextSigned() % 18;
    std::vector<int> values(iValues > 0 ? iValues : 0);
    for (int& v : values) v = in.NextSigned() % 12;
    int s, p, d, t, o;
    const int* piValues = values.empty() ? nullptr : values.data();
    // The outputs are read only on success, when the groups must account for each value once: with
    // 8 values, s=1, p=1, d=1 and the rest 0 give 3*2 + 2*1 + 0 = 8.
    if (JudgeWBTShunTwoFirstEnd(piValues, iValues, s, p, d, t, o)) Check(3 * (s + p) + 2 * (d + t) + o == iValues);
    if (JudgeDNXBPengDuiFirst(piValues, iValues, s, p, d, t, o)) Check(3 * (s + p) + 2 * (d + t) + o == iValues);
}

}  // namespace

// The first byte picks one target by its remainder and the rest feeds it; an empty input reads as
// 0 and runs the codec on zeros.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize) {
    Bytes in(pData, uSize);
    switch (in.Next() % 3) {
        case 0: FuzzCodec(in); break;
        case 1: FuzzJudgeClass(in); break;
        default: FuzzJudgeIfHu(in); break;
    }
    return 0;
}
