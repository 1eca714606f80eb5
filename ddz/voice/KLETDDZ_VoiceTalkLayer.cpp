#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"

#include "framework/store/BoundedCopy.h"

namespace ns_ddz_Zuqhimvelo {

KLETDDZ_VoiceTalkLayer::KLETDDZ_VoiceTalkLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {
    m_szRoomNum[0] = '\0';
}

void KLETDDZ_VoiceTalkLayer::initGameRoomNum(const char* number) {
    CopyBounded(m_szRoomNum, static_cast<int>(sizeof m_szRoomNum), number);
}

void KLETDDZ_VoiceTalkLayer::StarDownloadFile(int position, const char* fileId) {
    m_vcDownload.emplace_back(position, fileId ? fileId : "");
}

}  // namespace ns_ddz_Zuqhimvelo
