#include "partner/voice/KLETDDZ_VoiceTalkLayer.h"

#include "engine/Log.h"

namespace ns_yulkts_Zuqhimvelo {

void KLETDDZ_VoiceTalkLayer::StarDownloadFile(int position, const char* fileId) {
    const char* id = fileId ? fileId : "";
    engine::log("KLETDDZ_VoiceTalkLayer StarDownloadFile pos[%d] file[%s]", position, id);
    m_vcDownload.emplace_back(position, id);
}

}  // namespace ns_yulkts_Zuqhimvelo
