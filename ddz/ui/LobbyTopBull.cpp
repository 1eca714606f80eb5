#include "ddz/ui/LobbyTopBull.h"

namespace ns_ddz_Zuqhimvelo {

void LobbyTopBull::ShowNotice(const char* text) {
    if (text) m_vcNotice.push_back(text);
}

}  // namespace ns_ddz_Zuqhimvelo
