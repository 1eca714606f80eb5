#pragma once
// Hands and meld records for the mahjong rules tests.
#include "mahjong/tiles/MJ_JudgeResult.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace mjtest {

using fourmj_Zuqhimvelo::ResultType;

inline ResultType NoMelds() {
    ResultType melds;
    std::memset(&melds, 0, sizeof(melds));
    return melds;
}

struct Peng {
    int iCard;      // tile index of the meld
    int iGangType;  // 0 plain peng, 1 exposed or added gang, 2 concealed gang
};

// Exposed peng and gang melds as the table records them (client type and value).
inline ResultType WithPengs(std::initializer_list<Peng> pengs) {
    ResultType melds = NoMelds();
    for (const Peng& p : pengs) {
        auto& rec = melds.m_PengRecord[melds.m_iPengCount++];
        rec.m_cFromOther = 1;
        rec.m_iType = p.iCard / 9;
        rec.m_iValue = p.iCard % 9 + 1;
        rec.m_iGangType = p.iGangType;
        rec.m_iPosition = 0;
    }
    return melds;
}

// The own hand's winners in ascending order (the list ends at the first -1).
inline std::vector<int> WinnerList(const int* piWinners, int iPlaces) {
    std::vector<int> winners;
    for (int i = 0; i < iPlaces && piWinners[i] >= 0; ++i) winners.push_back(piWinners[i]);
    return winners;
}

inline std::vector<int> Winners(const std::vector<int>& hand, const ResultType& melds) {
    fourmj_Zuqhimvelo::MJCardTable cards;
    fourmj_Zuqhimvelo::MJ_JudgeResult::MakeCardTable(hand.data(), static_cast<int>(hand.size()), cards);
    int aiWinners[fourmj_Zuqhimvelo::MJ_MAX_TING_WINNERS];
    fourmj_Zuqhimvelo::MJ_JudgeResult::JudgeTing(cards, aiWinners, melds);
    return WinnerList(aiWinners, fourmj_Zuqhimvelo::MJ_MAX_TING_WINNERS);
}

}  // namespace mjtest
