#pragma once
// The table centre of the mahjong table (direction arrows and tiles left), in its least
// form: it keeps the direction, the banker and the tiles-left count; the arrows, the label
// and the warning frame come with the display bars' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameInfo : public ZorvGameLayer {
public:
    void ShowTableDirect(int pos, bool restart) {
        (void)restart;
        m_iDirect = pos;
    }
    // Stores the count, or -1 when hidden.
    void ShowCardCount(bool show, int count) { m_iCardCount = show ? count : -1; }
    void HideAllInfo() {
        ShowCardCount(false, 0);
        m_iDirect = -1;
    }
    void SetBanker(int pos) { m_iBanker = pos; }
    void SwitchViewModel() {}

    std::string describe() const override {
        return "direct=" + std::to_string(m_iDirect) + " banker=" + std::to_string(m_iBanker) +
               " left=" + std::to_string(m_iCardCount);
    }

    int m_iDirect = -1;
    int m_iBanker = -1;
    int m_iCardCount = -1;
};

}  // namespace fourmj_Zuqhimvelo
