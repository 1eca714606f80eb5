#include "ddz/ui/SanRenBottomUI.h"

#include <cstdio>

#include "ddz/view/PlayerNodeDef.h"

namespace ns_ddz_Zuqhimvelo {

void SanRenBottomUI::SetUIInfo(const PlayerNodeDef* player) {
    if (player) m_iScore = player->iScore;
}

void SanRenBottomUI::SetMoneyIcon(int gameType) {
    if (m_iMoneyIconType < 0) m_iMoneyIconType = gameType == 1 ? 1 : 0;
}

void SanRenBottomUI::SetGameFlag(int, int) {}

std::string SanRenBottomUI::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "score=%d money=%d", m_iScore, m_iMoneyIconType);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
