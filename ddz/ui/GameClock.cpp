#include "ddz/ui/GameClock.h"

#include <cstdio>

namespace ns_ddz_Zuqhimvelo {

GameClock::GameClock(SpriteCardManage* hand) : ZorvGameLayer(nullptr), m_pHandCard(hand) { setVisible(false); }

void GameClock::ShowClock(int seconds, int seat, CLOCK_TYPE kind, const engine::Point& at) {
    m_iSeconds = seconds;
    m_iSeat = seat;
    m_eType = kind;
    m_ptClock = at;
    setVisible(true);
}

void GameClock::ResetClock() {
    m_iSeconds = 0;
    setVisible(false);
}

std::string GameClock::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "seat=%d seconds=%d kind=%d", m_iSeat, m_iSeconds, static_cast<int>(m_eType));
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
