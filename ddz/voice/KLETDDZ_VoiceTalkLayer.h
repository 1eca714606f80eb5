#pragma once
// KLETDDZ_VoiceTalkLayer: push-to-talk voice messages of a room-card table
// (widgets/PushToTalkLayer.h). Holding the speak icon mutes the music and effects; the view
// sends an uploaded message's file id (SRGameView::SendGameUserSound, 0xA043) and hands a
// seat's voice notice to StarDownloadFile; a played message's bubble is hidden and the volumes
// restored 0.8 s after it ends. Without a room number the icon and the overlay show but the
// voice service is not started.
//
// The view adds the layer at z 5 and outlives it. Engine thread only.
#include <string>

#include "widgets/PushToTalkLayer.h"

namespace ns_ddz_Zuqhimvelo {

class SRGameView;

class KLETDDZ_VoiceTalkLayer : public PushToTalkLayer {
public:
    // The view is not retained.
    explicit KLETDDZ_VoiceTalkLayer(SRGameView* view);

    // The voice room's number (the view passes its game id and room id as "%d%d"): at most 15
    // characters are kept; empty means no voice.
    void initGameRoomNum(const char* number);
    // state=S fail=C engine=0|1 bubbles=B0,B1,B2,B3
    std::string describe() const override;

    SRGameView* m_pGameView;

protected:
    bool WantsVoiceEngine() const override { return m_szRoomNum[0] != '\0'; }
    const char* VoiceOpenId() const override;
    std::string VoiceText(VoiceLine line, int code) const override;
    engine::Point BubblePoint(int position) const override;
    void SendVoiceFileId(const char* fileId) override;
    void OnVoiceMoment(VoiceMoment moment) override;
};

}  // namespace ns_ddz_Zuqhimvelo
