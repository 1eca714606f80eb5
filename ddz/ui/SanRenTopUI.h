#pragma once
// The table's top bar (room code, game count, base point, cap, multiplier, time and
// battery), in its least form: it keeps what the table view shows on it, and its describe()
// text names those values in the scene dump. Its pictures and labels come with the bar's own
// work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class SanRenTopUI : public ZorvGameLayer {
public:
    SanRenTopUI() : ZorvGameLayer(nullptr) {}

    void SetTableID(int code) { m_iTableID = code; }
    // The games played (total - remaining) out of the total.
    void SetPlayNum(int total, int remaining);
    void SetBasePoint(int point) { m_iBasePoint = point; }
    // Values below 1 are kept as 0 (no cap).
    void SetFendDing(int cap) { m_iFendDing = cap < 1 ? 0 : cap; }
    // Values below 1 are kept as 1.
    void SetBeiShu(int multiplier) { m_iBeiShu = multiplier < 1 ? 1 : multiplier; }
    void setShowDeviceInfo(bool show) { m_bShowDeviceInfo = show; }

    std::string describe() const override;

    int m_iTableID = 0;
    int m_iPlayedNum = 0;
    int m_iTotalNum = 0;
    int m_iBasePoint = 0;
    int m_iFendDing = 0;  // cap, 0 none
    int m_iBeiShu = 1;    // multiplier
    bool m_bShowDeviceInfo = true;
};

}  // namespace ns_ddz_Zuqhimvelo
