#pragma once
// The start-now vote dialog, in its least form: it keeps the proposer's seat and the seated
// count it was opened with, each other seat's vote (1 agreed, 2 refused, 0 waiting) and
// whether its agree and refuse buttons show; the names, the vote marks and the buttons with
// their 0xA035 answers come with the vote dialogs' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_StartNowLayer : public ZorvGameLayer {
public:
    MJ_StartNowLayer(int proposerSeat, int seatedNum) : m_iProposerSeat(proposerSeat), m_iSeatedNum(seatedNum) {}

    // The vote of `seat` (0..3; others ignored).
    void SetAgreeState(int seat, int state) {
        if (seat >= 0 && seat < 4) m_iState[seat] = state;
    }
    void SetBtnVisible(bool show) { m_bBtnVisible = show; }

    // "proposer=P seated=N votes=a,b,c,d buttons=B".
    std::string describe() const override {
        return "proposer=" + std::to_string(m_iProposerSeat) + " seated=" + std::to_string(m_iSeatedNum) + " votes=" +
               std::to_string(m_iState[0]) + "," + std::to_string(m_iState[1]) + "," + std::to_string(m_iState[2]) + "," +
               std::to_string(m_iState[3]) + " buttons=" + (m_bBtnVisible ? "1" : "0");
    }

    int m_iProposerSeat;
    int m_iSeatedNum;
    int m_iState[4] = {};
    bool m_bBtnVisible = true;
};

}  // namespace fourmj_Zuqhimvelo
