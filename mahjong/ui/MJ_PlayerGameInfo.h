#pragma once
// The state marks of one screen position (ready, offline, ting bar, voice flag, chat bubble,
// face), in its least form: it keeps which marks are shown and lists them in its describe()
// text; the pictures and the bubble, voice and face animations come with the seat panels' own
// work. Never shows the ready mark for the own position (1). Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_PlayerGameInfo : public ZorvGameLayer {
public:
    explicit MJ_PlayerGameInfo(int seat) : m_iSeat(seat) {}

    void ShowReady(bool on) { m_bReady = on && m_iSeat != 1; }
    void ShowOffLine(bool on) { m_bOffLine = on; }
    // Removes every mark.
    void HideAllInfo() { m_bReady = m_bOffLine = false; }
    void SwitchViewMode() {}

    bool IsReadyShown() const { return m_bReady; }
    bool IsOffLineShown() const { return m_bOffLine; }
    std::string describe() const override {
        return std::string("ready=") + (m_bReady ? "1" : "0") + " offline=" + (m_bOffLine ? "1" : "0");
    }

    int m_iSeat;

private:
    bool m_bReady = false;
    bool m_bOffLine = false;
};

}  // namespace fourmj_Zuqhimvelo
