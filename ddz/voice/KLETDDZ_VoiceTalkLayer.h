#pragma once
// KLETDDZ_VoiceTalkLayer: push-to-talk voice messages of a room-card table over the voice
// service (platform/GCloudVoice.h). Holding the speak icon mutes the music and effects and
// records (from 0.15 s after the touch) into "voice_date.mp3" of the writable folder;
// releasing after more than 1 s of recording uploads it and the view sends the file id
// (SRGameView::SendGameUserSound, 0xA043); a shorter press shows the too-short tip and sends
// nothing; sliding off the icon and releasing discards the recording; at 14.5 s the message
// goes by itself. A voice notice downloads the seat's message into "voice_date_<position>.mp3"
// and plays it with that position's bubble, hidden (and the volumes restored) 0.8 s after it
// ends. Without a voice engine (no room number, voice off, or a failed start of the service)
// the icon and the overlay still show but nothing is recorded, sent or played.
//
// The view adds the layer at z 5 and outlives it. The service reports from its Poll, which
// Update calls every frame: everything runs on the engine thread.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "platform/GCloudVoice.h"

class ZorvLableText;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class SRGameView;

class KLETDDZ_VoiceTalkLayer : public ZorvGameLayer, public gcloud_voice::IGCloudVoiceNotify {
public:
    static constexpr int kPositions = 4;
    static constexpr float kStartDelay = 0.15f;
    static constexpr float kAutoSendCheck = 0.2f;
    static constexpr unsigned kAutoSendMs = 14500;
    static constexpr unsigned kShortestMs = 1000;
    static constexpr int kFileIdSize = 256;  // at most 255 characters go to the table
    // What the finger is doing. A start of recording that the service refused is a state of
    // its own (its code kept apart in m_iStartFailCode), so no code can read as recording.
    enum SendState { STATE_IDLE = 0, STATE_INSIDE = 1, STATE_OUTSIDE = 2, STATE_START_FAILED = 3 };
    enum { TIMER_RESTORE_VOLUME = 1, TIMER_TOO_SHORT = 2, TIMER_HIDE_BUBBLE = 10 };  // + position

    // The view is not retained.
    explicit KLETDDZ_VoiceTalkLayer(SRGameView* view);
    ~KLETDDZ_VoiceTalkLayer() override;

    // The voice room's number (the view passes its game id and room id as "%d%d"): at most 15
    // characters are kept; empty means no voice.
    void initGameRoomNum(const char* number);
    // Fetches position `position`'s message by its file id into "voice_date_<position>.mp3"
    // (nothing without an engine, for a position outside 0..3 or an id the service refuses).
    void StarDownloadFile(int position, const char* fileId);
    // The application goes to the background / returns.
    void onPause();
    void onResume();
    // The position a downloaded file's name carries ("voice_date_0.mp3" .. "_3"), -1 none.
    static int PositionOfFile(const char* path);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void OnTimer(int id) override;
    // state=S fail=C engine=0|1 bubbles=B0,B1,B2,B3
    std::string describe() const override;

    // The voice service's reports.
    void OnUploadFile(int code, const char* filePath, const char* fileID) override;
    void OnDownloadFile(int code, const char* filePath, const char* fileID) override;
    void OnPlayRecordedFile(int code, const char* filePath) override;
    void OnApplyMessageKey(int code) override;
    void OnMemberVoice(const unsigned* members, int count) override;

    bool IsBubbleShown(int position) const;

    SRGameView* m_pGameView;
    char m_szRoomNum[16];
    gcloud_voice::IGCloudVoiceEngine* m_pVoiceEngine = nullptr;  // the process's engine, not owned
    int m_iIfSendSound = STATE_IDLE;
    int m_iStartFailCode = 0;     // the refused start's code in STATE_START_FAILED
    unsigned m_uRecordStart = 0;  // GetTime() ms of the recording's start, 0 none
    // Children while on the stage; the overlay and the tip only while shown.
    engine::Sprite* m_pSpeakIcon = nullptr;
    engine::Sprite* m_pBubble[kPositions] = {};
    engine::Node* m_pRecordPanel = nullptr;
    ZorvLableText* m_pRecordLabel = nullptr;
    engine::Node* m_pTooShortPanel = nullptr;

private:
    void Update(float dt);
    void NextRecordedFile(float dt);
    void OnAutoSendSound(float dt);
    void NextUpload(engine::Ref* sender);
    std::string OwnFilePath() const;
    void MuteVolumes();
    void RestoreVolumes();
    void ShowAni();
    void RemoveRecordPanel();
    void ShowTipsTimeMin();
    void DisShowTipsTimeMin();
    void HideAllBubbles();
    bool IsInsideIcon(const engine::Touch* touch) const;
};

}  // namespace ns_ddz_Zuqhimvelo
