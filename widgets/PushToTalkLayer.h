#pragma once
// PushToTalkLayer: the push-to-talk voice messages of a table over the voice service
// (platform/GCloudVoice.h), the part every table shares. Holding the talk icon records (from
// 0.15 s after the touch) into "voice_date.mp3" of the writable folder under the recording
// overlay; releasing after more than 1 s of recording uploads it and hands the file id to the
// table (SendVoiceFileId); a shorter press shows the too-short tip and sends nothing; sliding
// off the icon and releasing drops the recording; at 14.5 s the message goes by itself. A
// seat's message is downloaded into "voice_date_<position>.mp3" and played with that
// position's bubble, hidden 0.8 s after it ends. Without a voice engine (voice off, or a
// failed start of the service) the icon and the overlay still show but nothing is recorded,
// sent or played.
//
// A table derives from it and gives its look (PushToTalkLook), its texts, the bubbles' points
// and the sending; it turns its music down or back up at the moments it cares about
// (OnVoiceMoment). A table with a talk button of its own leaves the icon and the bubbles out
// (PushToTalkLook::talkIcon) and records, uploads and downloads through the layer's calls; the
// layer then sets the service up, polls it and plays what arrives. The service reports from
// its Poll, which the layer calls every frame: everything runs on the engine thread.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "platform/GCloudVoice.h"

class ZorvLableText;

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

// What differs between the tables' push-to-talk pictures.
struct PushToTalkLook {
    const char* sheet = nullptr;                           // loaded on entering; null: the table's own
    float iconFromRight = 70;                              // the talk icon's x this far left of the right edge
    float iconPressedScale = 0.95f;                        // the icon's scale while held
    const char* recordPanel = "kletddz_yuyin_bg.png";      // the recording overlay's nine-slice frame
    engine::Vec2 barAnchor = engine::Vec2(0.5f, 0.5f);     // the overlay's level bar
    bool inPixels = false;                                 // points placed in pixels (content scale) or not
    bool talkIcon = true;   // false: no icon, bubbles or touches (the table has its own button)
    int keyTimeoutMs = 6000;     // the message key's request
    int uploadTimeoutMs = 6000;  // an upload of the own recording
};

class PushToTalkLayer : public ZorvGameLayer, public gcloud_voice::IGCloudVoiceNotify {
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
    static constexpr int kFileIdSize = 256;  // at most 255 characters go to the table
    static const char* const kOwnFile;      // "voice_date.mp3"
    // What the finger is doing. A start of recording that the service refused is a state of
    // its own (its code kept apart in m_iStartFailCode), so no code can read as recording.
    enum SendState { STATE_IDLE = 0, STATE_INSIDE = 1, STATE_OUTSIDE = 2, STATE_START_FAILED = 3 };
    enum { TIMER_RESTORE_VOLUME = 1, TIMER_TOO_SHORT = 2, TIMER_HIDE_BUBBLE = 10 };  // + position
    // The lines the overlay and the tip show.
    enum VoiceLine { LINE_SLIDE_UP, LINE_START_FAILED, LINE_RELEASE_CANCELS, LINE_TOO_SHORT };
    // The moments a table may turn its music down or back up at.
    enum VoiceMoment {
        MOMENT_READY,              // the service started
        MOMENT_PRESSED,            // a finger went down on the icon
        MOMENT_RECORDING,          // the recording started
        MOMENT_SLID_OFF,           // the finger left the icon while the overlay shows
        MOMENT_SLID_BACK,          // ... and came back
        MOMENT_UPLOAD_REFUSED,     // the service refused the upload
        MOMENT_DOWNLOAD_FAILED,    // a seat's message did not arrive
        MOMENT_PLAY_STARTING,      // a seat's message is about to play
        MOMENT_PLAYING,            // ... and plays
        MOMENT_PLAY_ENDED,         // ... and ended
        MOMENT_BUBBLE_HIDDEN,      // its bubble went, 0.8 s after the end
        MOMENT_PLAY_REFUSED,       // a downloaded message could not play (volumes already restored)
    };

    explicit PushToTalkLayer(const PushToTalkLook& look);
    ~PushToTalkLayer() override;

    // The position a downloaded file's name carries ("voice_date_0.mp3" .. "_3"), -1 none.
    static int PositionOfFile(const char* path);

    // Fetches position `position`'s message by its file id into "voice_date_<position>.mp3"
    // (nothing without an engine, for a position outside 0..3 or an id the service refuses).
    void StarDownloadFile(int position, const char* fileId);
    // The application goes to the background / returns.
    void onPause();
    void onResume();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void OnTimer(int id) override;

    // The voice service's reports.
    void OnUploadFile(int code, const char* filePath, const char* fileID) override;
    void OnDownloadFile(int code, const char* filePath, const char* fileID) override;
    void OnPlayRecordedFile(int code, const char* filePath) override;
    void OnApplyMessageKey(int code) override;
    void OnMemberVoice(const unsigned* members, int count) override;

    bool IsRecordPanelShown() const { return m_pRecordPanel != nullptr; }
    bool IsTooShortShown() const { return m_pTooShortPanel != nullptr; }
    bool IsBubbleShown(int position) const;
    std::string RecordText() const;

    gcloud_voice::IGCloudVoiceEngine* m_pVoiceEngine = nullptr;  // the process's engine, not owned
    int m_iIfSendSound = STATE_IDLE;
    int m_iStartFailCode = 0;     // the refused start's code in STATE_START_FAILED
    unsigned m_uRecordStart = 0;  // GetTime() ms of the recording's start, 0 none
    char m_szRoomNum[16] = {};    // the voice room left on exit
    // Children while on the stage; the overlay's pieces and the tip only while shown.
    engine::Sprite* m_pTalkIcon = nullptr;
    engine::Sprite* m_pBubble[kPositions] = {};
    engine::Node* m_pRecordPanel = nullptr;
    engine::Sprite* m_pRecordPic = nullptr;
    engine::ProgressTimer* m_pRecordBar = nullptr;
    engine::Sprite* m_pCancelIcon = nullptr;
    ZorvLableText* m_pRecordLabel = nullptr;
    engine::Node* m_pTooShortPanel = nullptr;

protected:
    // Whether the table offers voice at all (false: an empty layer).
    virtual bool VoiceOffered() const { return true; }
    // Whether to start the voice service on entering (false: the icon and panels only).
    virtual bool WantsVoiceEngine() const { return true; }
    // The voice user (the player's open id).
    virtual const char* VoiceOpenId() const = 0;
    // Game text of `line`; LINE_START_FAILED carries the service's code.
    virtual std::string VoiceText(VoiceLine line, int code) const = 0;
    // Position `position`'s bubble point.
    virtual engine::Point BubblePoint(int position) const = 0;
    // Hands an uploaded message's file id to the table's server.
    virtual void SendVoiceFileId(const char* fileId) = 0;
    virtual void OnVoiceMoment(VoiceMoment moment) { (void)moment; }

    // The music and effects off / back at the player's settings.
    void MuteVolumes();
    void RestoreVolumes();
    // A sheet frame (an empty sprite when missing) placed at `at` on `parent`.
    engine::Sprite* AddFrame(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder = 0);
    void Place(engine::Node* node, const engine::Point& at) const;
    // The own recording's file: "voice_date.mp3" of the writable folder unless the table names it.
    virtual std::string OwnFilePath() const;
    // Uploads the own recording; the service's answer (0 accepted, else MOMENT_UPLOAD_REFUSED).
    int UploadRecording();

    // The position of the message the last play moment is about (its file's), -1 none.
    int m_iPlayPosition = -1;

private:
    void Update(float dt);
    void NextRecordedFile(float dt);
    void OnAutoSendSound(float dt);
    void NextUpload(engine::Ref* sender);
    void AddTalkIcon();
    engine::Node* AddPanel(const char* frame);
    ZorvLableText* AddLine(engine::Node* panel, const std::string& text);
    void ShowAni();
    void RemoveRecordPanel();
    void ShowTipsTimeMin();
    void DisShowTipsTimeMin();
    void HideAllBubbles();
    bool IsInsideIcon(const engine::Touch* touch) const;

    PushToTalkLook m_look;
};
