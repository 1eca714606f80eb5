#include "ddz/ui/OtherPlayerInfo.h"

#include <cstdio>

namespace ns_ddz_Zuqhimvelo {

OtherPlayerInfo::OtherPlayerInfo(int seatPos, SRGameView* view)
    : ZorvGameLayer(nullptr), m_iSeatPos(seatPos), m_pGameView(view) {
    setVisible(false);
}

void OtherPlayerInfo::SetPlayerInfo(const PlayerNodeDef* player) {
    if (!player) return;
    m_PlayerInfo = *player;
    setVisible(true);
}

void OtherPlayerInfo::ShowPlayerInfo2() {
    if (m_bSameIP || m_bTooClose) m_bPopupShown = true;
}

std::string OtherPlayerInfo::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "seat=%d user=%d score=%d popup=%d", m_iSeatPos, m_PlayerInfo.iUserID,
                  m_PlayerInfo.iScore, m_bPopupShown ? 1 : 0);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
