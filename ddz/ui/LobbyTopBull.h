#pragma once
// The table's notice bar for the game server's broadcasts, in its least form: it keeps the
// queue of notices given to it. Scrolling them through its window comes with the bar's own
// work. The view builds it when its loading ends (z 104). Engine thread only.
#include <deque>
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class LobbyTopBull : public ZorvGameLayer {
public:
    LobbyTopBull() : ZorvGameLayer(nullptr) { setVisible(false); }

    // Queues a notice; null is ignored.
    void ShowNotice(const char* text);

    std::deque<std::string> m_vcNotice;  // oldest first
};

}  // namespace ns_ddz_Zuqhimvelo
