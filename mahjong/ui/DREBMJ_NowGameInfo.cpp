#include "mahjong/ui/DREBMJ_NowGameInfo.h"

#include <cstdio>

namespace fourmj_Zuqhimvelo {

DREBMJ_NowGameInfo* g_pDREBMJ_NowGameInfo = nullptr;

DREBMJ_NowGameInfo* SHareDREBMJ_NowGameInfo() {
    if (!g_pDREBMJ_NowGameInfo) g_pDREBMJ_NowGameInfo = engine::createNode<DREBMJ_NowGameInfo>();
    return g_pDREBMJ_NowGameInfo;
}

DREBMJ_NowGameInfo::~DREBMJ_NowGameInfo() {
    if (g_pDREBMJ_NowGameInfo == this) g_pDREBMJ_NowGameInfo = nullptr;
}

void DREBMJ_NowGameInfo::SetGameNum(int total, int index) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", index + 1, total);
    m_strGameNum = text;
}

std::string DREBMJ_NowGameInfo::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "room=%d games=%s type=%d players=%d free=%d", m_iRoomNum, m_strGameNum.c_str(),
                  m_iGameType, m_iPlayerNum, m_cFreeState);
    return text;
}

}  // namespace fourmj_Zuqhimvelo
