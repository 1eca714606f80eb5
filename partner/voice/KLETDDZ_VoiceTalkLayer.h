#pragma once
// The push-to-talk voice messages of the partner table, in their least form: the layer keeps
// the voice notices it is asked to fetch (screen position and file id, logged); with no voice
// engine nothing is recorded, uploaded, downloaded or played. The talk icon, the panels, the
// bubbles and the voice engine come with the voice layer's own work. The view adds it at
// z 49 and outlives it. Engine thread only.
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class KLETDDZ_VoiceTalkLayer : public ZorvGameLayer {
public:
    explicit KLETDDZ_VoiceTalkLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

    // A position's recording to fetch by its file id.
    void StarDownloadFile(int position, const char* fileId);
    void initGameRoomNum(const char*) {}

    SRGameView* m_pGameView;
    std::vector<std::pair<int, std::string>> m_vcDownload;
};

}  // namespace ns_yulkts_Zuqhimvelo
