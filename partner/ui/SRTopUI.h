#pragma once
// SRTopUI: the top bar of the partner table (room number, hands played, base point, the called
// card), in its least form: it keeps what the view last set and shows it in its describe()
// text for the scene dump. The frame, word pictures and image-font labels come with the bar's
// own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_yulkts_Zuqhimvelo {

class SRTopUI : public ZorvGameLayer {
public:
    SRTopUI() : ZorvGameLayer(nullptr) {}

    void SetTableID(int id) { m_iTableID = id; }
    // Hand number (count - remaining) of `count`.
    void SetPlayNum(int count, int remaining) {
        m_iPlayCount = count;
        m_iPlayRemaining = remaining;
    }
    void SetBasePoint(int point) { m_iBasePoint = point; }
    // 999 the banker plays alone, else the called card's byte.
    void SetCallCard(int value) { m_iCallCard = value; }
    void ResetCallCard() { m_iCallCard = -1; }

    std::string describe() const override;

    int m_iTableID = 0;
    int m_iPlayCount = 0;
    int m_iPlayRemaining = 0;
    int m_iBasePoint = -1;  // -1: never set
    int m_iCallCard = -1;   // -1: none
};

}  // namespace ns_yulkts_Zuqhimvelo
