#pragma once
// YULKMJ_VoiceTalkLogic: the mahjong table's wrapper of the voice service
// (platform/GCloudVoice.h): it sets the service up when it enters the stage (not while the
// store-review switch is on), polls it every frame, records, uploads, downloads and plays the
// table's voice messages and takes the service's reports. One at a time (GetInstance; the
// table view adds it as its child; leaving the stage forgets it, so a new table gets a new
// one).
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
// StartRecord, StopRecord and UploadRecord answer 0 and do nothing. Engine thread only: the
// service reports from its Poll, called by Update every frame.
#include <string>

#include "engine/Node.h"
#include "platform/GCloudVoice.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_VoiceTalkLogic : public engine::Node, public gcloud_voice::IGCloudVoiceNotify {
public:
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kJoinTimeoutMs = 5000;
    static constexpr int kMaxMessageMs = 15000;
    static constexpr int kNeedInit = 4105;
    static constexpr float kMarkSeconds = 50;

    YULKMJ_VoiceTalkLogic();
    ~YULKMJ_VoiceTalkLogic() override;
    // The wrapper of the table, created (autoreleased) when there is none.
    static YULKMJ_VoiceTalkLogic* GetInstance();
    // The file of a seat's messages; "" for a seat outside 0..3.
    static std::string SeatFilePath(int seat);
    // The seat number a message file carries (the number after its last "_"), -1 none.
    static int SeatOfFile(const char* path);

    void onEnter() override;
    void onExit() override;
    void Update(float dt);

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
    void OnMemberVoice(const unsigned* members, int count) override;
    void OnUploadFile(int code, const char* filePath, const char* fileID) override;
    void OnDownloadFile(int code, const char* filePath, const char* fileID) override;
    void OnPlayRecordedFile(int code, const char* filePath) override;
    void OnApplyMessageKey(int code) override;

    bool m_bRecording = false;
    bool m_bSpeakerOff = false;
    bool m_bMicOff = true;
    gcloud_voice::IGCloudVoiceEngine* m_pVoiceEngine = nullptr;  // the process's engine, not owned

private:
    std::string OwnFilePath() const;
    void LowerVolumes();
    void RestoreVolumes();
    void ClearMarks();
};

}  // namespace fourmj_Zuqhimvelo
