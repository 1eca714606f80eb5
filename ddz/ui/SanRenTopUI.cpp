#include "ddz/ui/SanRenTopUI.h"

#include <cstdio>

namespace ns_ddz_Zuqhimvelo {

void SanRenTopUI::SetPlayNum(int total, int remaining) {
    m_iTotalNum = total;
    m_iPlayedNum = total - remaining;
}

std::string SanRenTopUI::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "room=%d games=%dx%d base=%d cap=%d multiple=%d", m_iTableID, m_iPlayedNum,
                  m_iTotalNum, m_iBasePoint, m_iFendDing, m_iBeiShu);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
