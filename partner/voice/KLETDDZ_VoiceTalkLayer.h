#pragma once
// KLETDDZ_VoiceTalkLayer: the push-to-talk voice messages of the partner table, over the voice
// service (platform/GCloudVoice.h). Holding the talk icon records (from 0.15 s after the
// touch) into "voice_date.mp3" of the writable folder; releasing after more than 1 s uploads
// it and the view sends the file id (SRGameView::SendGameUserSound, 0xA043); a shorter press
// shows the "too short" panel and sends nothing; sliding off the icon and releasing drops the
// recording; at 14.5 s the message goes by itself. A voice notice (0xA044) downloads the
// seat's message into "voice_date_<position>.mp3" and plays it with that position's bubble,
// hidden 0.8 s after it ends. The music and effects are turned down while a message records
// or plays and back up afterwards. Without a voice engine (voice off, or its start failed)
// the panels still show but nothing is recorded, sent or played.
//
// Send state: 0 idle, 1 recording with the finger on the icon, 2 finger off the icon, above
// 2 the code of a start that failed; a release always returns to 0. The view adds the layer
// at z 49 and outlives it. The voice service reports from its Poll, which Update calls every
// frame: everything runs on the engine thread.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "platform/GCloudVoice.h"

class ZorvButton;

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class KLETDDZ_VoiceTalkLayer : public ZorvGameLayer, public gcloud_voice::IGCloudVoiceNotify {
public:
    static constexpr int kPositions = 4;
    static constexpr float kStartDelay = 0.15f;
    static constexpr float kAutoSendCheck = 0.2f;
    static constexpr unsigned kAutoSendMs = 14500;
    static constexpr unsigned kShortestMs = 1000;
    static constexpr int kKeyTimeoutMs = 6000;
    static constexpr int kUploadTimeoutMs = 6000;
    static constexpr int kDownloadTimeoutMs = 15000;
    static constexpr int kQuitTimeoutMs = 10000;
    static constexpr int kMaxMessageMs = 15000;
    static constexpr int kFileIdSize = 256;
    enum { STATE_IDLE = 0, STATE_INSIDE = 1, STATE_OUTSIDE = 2 };
    enum { TIMER_RESTORE_VOLUME = 1, TIMER_TOO_SHORT = 2, TIMER_HIDE_BUBBLE = 10 };  // + position
    static const char* const kOwnFile;  // "voice_date.mp3"

    explicit KLETDDZ_VoiceTalkLayer(SRGameView* view);
    ~KLETDDZ_VoiceTalkLayer() override;

    // Fills the voice service's game id and key (g_strVoiceGameID, g_strAppKey) from the
    // deployment keys when the hosting application left them empty.
    static void LoadVoiceAppInfo();
    // The position a received message's file name carries ("voice_date_0.mp3" .. "_3"), -1 none.
    static int PositionOfFile(const char* path);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    // A position's message to fetch by its file id.
    void StarDownloadFile(int position, const char* fileId);
    void initGameRoomNum(const char*) {}
    void Update(float dt);
    void NextRecordedFile(float dt);
    void OnAutoSendSound(float dt);
    void NextUpload(engine::Ref* sender);
    void OnTimer(int id) override;
    // Not used by any screen.
    void ApplyMessageKey();
    void onPause();
    void onResume();
    void onBtnVoice(engine::Ref* sender);
    void onBtnMic(engine::Ref* sender);
    void DelayOpenMic(float dt);

    // The voice service's reports.
    void OnJoinRoom(int code, const char* roomName, int memberID) override;
    void OnMemberVoice(const unsigned* members, int count) override;
    void OnUploadFile(int code, const char* filePath, const char* fileID) override;
    void OnDownloadFile(int code, const char* filePath, const char* fileID) override;
    void OnPlayRecordedFile(int code, const char* filePath) override;
    void OnApplyMessageKey(int code) override;

    bool IsRecordPanelShown() const { return m_pRecordPanel != nullptr; }
    bool IsTooShortShown() const { return m_pTooShortPanel != nullptr; }
    bool IsBubbleShown(int position) const;
    std::string RecordText() const;

    ZorvButton* m_pBtnMic = nullptr;  // hidden; child while on the stage
    SRGameView* m_pGameView;
    engine::Sprite* m_pTalkIcon = nullptr;
    int m_iIfSendSound = STATE_IDLE;
    engine::Sprite* m_pBubble[kPositions] = {};
    unsigned m_uRecordStart = 0;  // GetTime() ms of the recording's start, 0 none
    engine::Node* m_pRecordPanel = nullptr;
    engine::Sprite* m_pRecordPic = nullptr;
    engine::ProgressTimer* m_pRecordBar = nullptr;
    engine::Sprite* m_pCancelIcon = nullptr;
    engine::LabelTTF* m_pRecordLabel = nullptr;
    engine::Node* m_pTooShortPanel = nullptr;
    char m_szRoomName[16] = {};
    bool m_bMicOff = true;
    bool m_bSpeakerOn = false;
    gcloud_voice::IGCloudVoiceEngine* m_pVoiceEngine = nullptr;  // the process's engine, not owned

private:
    std::string OwnFilePath() const;
    void LowerVolumes();
    void RestoreVolumes();
    void ShowAni();
    void RemoveRecordPanel();
    void ShowTipsTimeMin();
    void DisShowTipsTimeMin();
    void HideAllBubbles();
    bool IsInsideIcon(const engine::Touch* touch) const;
};

}  // namespace ns_yulkts_Zuqhimvelo
