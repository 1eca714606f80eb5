#pragma once
// The push-to-talk voice messages of a room-card table, in their least form: the layer keeps
// the room number the view gives it (at most 15 characters) and the voice notices it is asked
// to fetch; with no voice engine nothing is recorded, uploaded, downloaded or played. The
// speak icon, the bubbles and the voice engine come with the voice layer's own work. The view
// adds it at z 5. Engine thread only.
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class SRGameView;

class KLETDDZ_VoiceTalkLayer : public ZorvGameLayer {
public:
    // The view is not retained.
    explicit KLETDDZ_VoiceTalkLayer(SRGameView* view);

    void initGameRoomNum(const char* number);
    // A seat position's recording to fetch by its file id.
    void StarDownloadFile(int position, const char* fileId);
    void onPause() { m_bPaused = true; }
    void onResume() { m_bPaused = false; }

    SRGameView* m_pGameView;
    char m_szRoomNum[16];
    bool m_bPaused = false;
    std::vector<std::pair<int, std::string>> m_vcDownload;  // position, file id
};

}  // namespace ns_ddz_Zuqhimvelo
