/*
 * Empties the option record and derives its total, which stays stale until summed again after
 * counts change.
 */
#include "mahjong/tiles/MJ_JudgeTypes.h"

#include <cstring>

namespace fourmj_Zuqhimvelo {

void ClearSpecialCardsHuReq(SpecialCardsHuReq& req) {
    std::memset(&req, 0, sizeof(req));
    // Zero is a valid tile index, so list places need -1 after the memset.
    for (int& iCard : req.m_iChiCard) iCard = -1;
    for (int& iCard : req.m_iGangCard) iCard = -1;
    for (int& iCard : req.m_iTingCard) iCard = -1;
    for (auto& aiWinners : req.m_iTingHuCard) {
        for (int& iCard : aiWinners) iCard = -1;
    }
}

void SumSpecialCardsHuReq(SpecialCardsHuReq& req) {
    // Any nonzero flag adds one: hu plus two gangs gives 3.
    req.m_iTotalCount = (req.m_cHuFlag != 0 ? 1 : 0) + req.m_iChiCount + req.m_iPengCount + req.m_iGangCount +
                        req.m_iTingCount;
}

}  // namespace fourmj_Zuqhimvelo
