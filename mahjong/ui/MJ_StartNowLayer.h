#pragma once
// The start-now vote dialog, in its least form: it keeps the proposer's seat and the seated
// count it was opened with; the names, vote marks and buttons come with the vote dialogs' own
// work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_StartNowLayer : public ZorvGameLayer {
public:
    MJ_StartNowLayer(int proposerSeat, int seatedNum) : m_iProposerSeat(proposerSeat), m_iSeatedNum(seatedNum) {}

    int m_iProposerSeat;
    int m_iSeatedNum;
};

}  // namespace fourmj_Zuqhimvelo
