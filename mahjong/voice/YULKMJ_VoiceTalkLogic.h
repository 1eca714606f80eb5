#pragma once
// YULKMJ_VoiceTalkLogic: the mahjong table's voice messages over the push-to-talk layer
// (widgets/PushToTalkLayer.h), without its icon and bubbles: the table's own button
// (YULKMJ_YYBtn) records and uploads through StartRecord, StopRecord and UploadRecord, and the
// overlay (DREBMJ_VoiceTalkLayer) shows the panels. The layer sets the service up when it
// enters the stage (not while the store-review switch is on), polls it every frame, downloads
// and plays the table's messages. One at a time (GetInstance; the table view adds it as its
// child; leaving the stage forgets it, so a new table gets a new one).
//
// Files, all in the engine's writable folder: a seat's message is "voice_date_<seat>.mp3"
// with the server seat 0..3 of its sender; the own recording is the own seat's file. The
// voice message 0xA063 carries the uploaded file id and the file's name only (never a folder
// of this device); a received message is stored under its sender's seat, so neither a peer's
// path nor its name can point anywhere else. The seat number of a file names the seat whose
// speaking mark shows while it plays. The own message comes back through the download after
// its upload and plays like the others.
//
// The music and effects are turned down while a message records or plays and back up after
// (DREBMJ_GameView::PlayBGMusic). Without a voice engine (voice off, or the set-up failed)
// StartRecord, StopRecord and UploadRecord answer 0 and do nothing. Engine thread only.
#include <string>

#include "widgets/PushToTalkLayer.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_VoiceTalkLogic : public PushToTalkLayer {
public:
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kJoinTimeoutMs = 5000;
    static constexpr int kNeedInit = 4105;
    static constexpr float kMarkSeconds = 50;

    YULKMJ_VoiceTalkLogic();
    ~YULKMJ_VoiceTalkLogic() override;
    // The wrapper of the table, created (autoreleased) when there is none.
    static YULKMJ_VoiceTalkLogic* GetInstance();

    void onExit() override;

    // Each answers the service's result (0 success).
    int StartRecord();
    int StopRecord();
    int UploadRecord();
    // Downloads another seat's message `fileId` into that seat's file (seats 0..3 only).
    void DownLoadDate(int seat, const char* fileId);
    void OnPause();
    void OnResume();
    bool IsRecording() const { return m_bRecording; }

    void OnJoinRoom(int code, const char* roomName, int memberID) override;

    bool m_bRecording = false;
    bool m_bSpeakerOff = false;
    bool m_bMicOff = true;

protected:
    bool VoiceOffered() const override;
    const char* VoiceOpenId() const override;
    // The table's panels and marks are its own: no line or bubble of the layer shows.
    std::string VoiceText(VoiceLine, int) const override { return ""; }
    engine::Point BubblePoint(int) const override { return engine::Point(); }
    // Plays the own message back (downloaded into the own seat's file) and sends 0xA063.
    void SendVoiceFileId(const char* fileId) override;
    void OnVoiceMoment(VoiceMoment moment) override;
    std::string OwnFilePath() const override;

private:
    void LowerMusic();
    void RestoreMusic();
    void ShowMark(int seat, bool on);
    void ClearMarks() { ShowMark(-1, false); }
};

}  // namespace fourmj_Zuqhimvelo
