#pragma once
// KLETDDZ_VoiceTalkLayer: the push-to-talk voice messages of the partner table
// (widgets/PushToTalkLayer.h). The view sends an uploaded message's file id
// (SRGameView::SendGameUserSound, 0xA043) and hands a seat's voice notice (0xA044) to
// StarDownloadFile. The music is turned down while a message records or plays and the volumes
// come back afterwards (and when the finger slides off the icon). The layer also keeps the
// voice room's microphone and speaker switches, which no screen uses.
//
// The view adds the layer at z 49 and outlives it. Engine thread only.
#include "widgets/PushToTalkLayer.h"

class ZorvButton;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class KLETDDZ_VoiceTalkLayer : public PushToTalkLayer {
public:
    explicit KLETDDZ_VoiceTalkLayer(SRGameView* view);

    void onEnter() override;
    void onExit() override;

    // Not used by any screen.
    void ApplyMessageKey();
    void onBtnVoice(engine::Ref* sender);
    void onBtnMic(engine::Ref* sender);
    void DelayOpenMic(float dt);
    void OnJoinRoom(int code, const char* roomName, int memberID) override;

    ZorvButton* m_pBtnMic = nullptr;  // hidden; child while on the stage
    SRGameView* m_pGameView;
    bool m_bMicOff = true;
    bool m_bSpeakerOn = false;

protected:
    bool VoiceOffered() const override;
    const char* VoiceOpenId() const override;
    std::string VoiceText(VoiceLine line, int code) const override;
    engine::Point BubblePoint(int position) const override;
    void SendVoiceFileId(const char* fileId) override;
    void OnVoiceMoment(VoiceMoment moment) override;

private:
    void LowerVolumes();
};

}  // namespace ns_yulkts_Zuqhimvelo
