#include "mahjong/tiles/MJ_GangFinder.h"

#include "mahjong/tiles/MJ_JudgeResult.h"

namespace fourmj_Zuqhimvelo {

bool JudgeYULKSpecialResult(const int* piCards, int iCount, MJCardChar cBaoCard, ResultType melds, bool bGang,
                            bool bSecond, SpecialCardsHuReq& req) {
    (void)bSecond;
    ClearSpecialCardsHuReq(req);
    if (!bGang) return true;
    if (!MJ_JudgeResult::CheckHand(piCards, iCount, melds)) return false;
    // Without a ting declaration the gang search does not look at the bao tile.
    MJ_JudgeResult::JudgeGangResult(piCards, iCount, melds, req, cBaoCard, false);
    SumSpecialCardsHuReq(req);
    return true;
}

}  // namespace fourmj_Zuqhimvelo
