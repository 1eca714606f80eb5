#pragma once
// The turn clock in the middle of the table, in its least form: it keeps the seat it runs for
// and the seconds it was set to; the digits, the one-second tick, the discard tip and the
// tick sounds come with the seat panels' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameClock : public ZorvGameLayer {
public:
    // Nothing changes while the clock already runs for `seat` and `force` is false.
    void SetClock(int seconds, int seat, bool force) {
        if (seat == m_iSeat && !force) return;
        m_iSeconds = seconds;
        m_iSeat = seat;
    }
    void ResetClock() { m_iSeat = -1; }
    void ClearClock() {
        m_iSeat = -1;
        m_iSeconds = 0;
    }
    void SwitchViewModel() {}

    std::string describe() const override { return "seat=" + std::to_string(m_iSeat) + " seconds=" + std::to_string(m_iSeconds); }

    int m_iSeconds = 0;
    int m_iSeat = -1;
};

}  // namespace fourmj_Zuqhimvelo
