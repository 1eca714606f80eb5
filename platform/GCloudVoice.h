#pragma once
// The voice-message service the card and mahjong tables use (push-to-talk messages), as this
// system sees it: one engine object from GetVoiceEngine, driven by the tables' voice layers,
// and a notify interface through which it reports the end of what it was asked to do. On a
// device the service is a library loaded beside this one; this build carries a desktop form
// of its own (GCloudVoice.cpp) that really records, "uploads", "downloads" and plays within
// the engine's writable folder, on the engine clock:
//   - a recording is a small file of this service's own form ("GCVOICE1", then the length
//     in ms as a little-endian u32), written when recording stops, at most the maximum
//     message length long;
//   - an upload copies a recording into the folder "voice_store/" of the writable folder
//     under a file id it makes ("gcv" and 16 lowercase hexadecimal digits);
//   - a download accepts only file ids of that form (an id is never used as a path) and
//     copies the stored file to the path asked for;
//   - playback lasts the recording's length and ends on the engine clock.
// Recording and download paths must lie inside the writable folder (no ".." part).
//
// Threads: engine thread only. Operations answer at once (0 accepted, else a VoiceResult);
// completions and room events are queued and delivered to the notify interface from inside
// Poll, which the voice layer calls once per frame, so every callback runs on the engine
// thread. A notify interface must be cleared (SetNotify(nullptr)) before it goes away.
//
// The voice service's game id and key are deployment values ("deploy_keys.conf" section
// "voice_sdk"); the hosting application puts them into g_strVoiceGameID and g_strAppKey
// before a table opens. The service never logs them.
#include <string>

// The voice service's game id and application key of this deployment: set by the hosting
// application before a table opens; empty until then. Never logged.
extern std::string g_strVoiceGameID;
extern std::string g_strAppKey;

namespace gcloud_voice {

// The engine's modes (SetMode).
enum GCloudVoiceMode {
    VOICE_MODE_REALTIME = 0,  // room talk
    VOICE_MODE_MESSAGES = 1,  // recorded messages
};

// Member roles in a room (JoinRoom).
enum GCloudVoiceMemberRole {
    VOICE_ROLE_SPEAKER = 1,
    VOICE_ROLE_LISTENER = 2,
};

// What an operation answers at once.
enum VoiceResult {
    VOICE_OK = 0,
    VOICE_ERR_PARAM_NULL = 0x1001,     // a path, id or name missing
    VOICE_ERR_NO_APP_INFO = 0x1002,    // Init before a game id and key were set
    VOICE_ERR_MODE = 0x1004,           // not in the mode the operation needs
    VOICE_ERR_PARAM_INVALID = 0x1005,  // a value out of range, a file id not of this service
    VOICE_ERR_NEED_INIT = 0x1009,      // 4105: not initialised (again): call Init
    VOICE_ERR_RECORDING = 0x3001,      // a recording runs already, or the start failed
    VOICE_ERR_NOT_RECORDING = 0x3002,
    VOICE_ERR_PATH_ACCESS = 0x3003,    // a path outside the writable folder, or unwritable
    VOICE_ERR_FILE = 0x3004,           // a file that is missing or not a recording
    VOICE_ERR_NOT_IN_ROOM = 0x4001,
};

// The completion codes the notify interface receives.
enum GCloudVoiceCompleteCode {
    VOICE_COMPLETE_JOIN_ROOM_OK = 1,
    VOICE_COMPLETE_JOIN_ROOM_FAILED = 2,
    VOICE_COMPLETE_QUIT_ROOM_OK = 3,
    VOICE_COMPLETE_MESSAGE_KEY_OK = 4,
    VOICE_COMPLETE_UPLOAD_OK = 11,
    VOICE_COMPLETE_UPLOAD_FAILED = 12,
    VOICE_COMPLETE_DOWNLOAD_OK = 13,
    VOICE_COMPLETE_DOWNLOAD_FAILED = 14,
    VOICE_COMPLETE_PLAY_DONE = 21,
};

// The receiver of the engine's reports, in slot order; every body does nothing.
class IGCloudVoiceNotify {
public:
    virtual ~IGCloudVoiceNotify() = default;
    virtual void OnJoinRoom(int code, const char* roomName, int memberID) { (void)code, (void)roomName, (void)memberID; }
    virtual void OnStatusUpdate(int code, const char* roomName, int memberID) {
        (void)code, (void)roomName, (void)memberID;
    }
    virtual void OnQuitRoom(int code, const char* roomName) { (void)code, (void)roomName; }
    virtual void OnMemberVoice(const unsigned* members, int count) { (void)members, (void)count; }
    virtual void OnUploadFile(int code, const char* filePath, const char* fileID) {
        (void)code, (void)filePath, (void)fileID;
    }
    virtual void OnDownloadFile(int code, const char* filePath, const char* fileID) {
        (void)code, (void)filePath, (void)fileID;
    }
    virtual void OnPlayRecordedFile(int code, const char* filePath) { (void)code, (void)filePath; }
    virtual void OnApplyMessageKey(int code) { (void)code; }
    virtual void OnSpeechToText(int code, const char* fileID, const char* result) {
        (void)code, (void)fileID, (void)result;
    }
    virtual void OnRecording(const unsigned char* data, unsigned size) { (void)data, (void)size; }
};

// The voice engine. Every operation but SetAppInfo, Init, SetNotify and SetMode answers
// VOICE_ERR_NEED_INIT before a successful Init.
class IGCloudVoiceEngine {
public:
    virtual ~IGCloudVoiceEngine() = default;

    // The application's game id and key and the player's open id (copied).
    virtual int SetAppInfo(const char* gameID, const char* appKey, const char* openID) = 0;
    // 0 once a game id and key are set (VOICE_ERR_NO_APP_INFO before); again after a pause
    // that answered VOICE_ERR_NEED_INIT.
    virtual int Init() = 0;
    virtual int SetNotify(IGCloudVoiceNotify* notify) = 0;
    virtual int SetMode(int mode) = 0;
    // Delivers what is due (queued completions, ended playback) to the notify interface.
    virtual int Poll() = 0;
    // Pause drops a running recording and stops playback; resume goes on.
    virtual int Pause() = 0;
    virtual int Resume() = 0;
    // Room talk: completion in OnJoinRoom / OnQuitRoom.
    virtual int JoinRoom(const char* roomName, int role, int timeoutMs) = 0;
    virtual int QuitRoom(const char* roomName, int timeoutMs) = 0;
    virtual int OpenMic() = 0;
    virtual int CloseMic() = 0;
    virtual int OpenSpeaker() = 0;
    virtual int CloseSpeaker() = 0;
    // Messages: completion in OnApplyMessageKey.
    virtual int ApplyMessageKey(int timeoutMs) = 0;
    // The longest recording kept, 1,000 to 60,000 ms (15,000 until set).
    virtual int SetMaxMessageLength(int ms) = 0;
    virtual int StartRecording(const char* filePath) = 0;
    // Writes the recording's file.
    virtual int StopRecording() = 0;
    // Completion in OnUploadFile with the new file id.
    virtual int UploadRecordedFile(const char* filePath, int timeoutMs) = 0;
    // Completion in OnDownloadFile; an id not of this service answers VOICE_ERR_PARAM_INVALID.
    virtual int DownloadRecordedFile(const char* fileID, const char* downloadFilePath, int timeoutMs) = 0;
    // Completion in OnPlayRecordedFile when the recording's length has passed.
    virtual int PlayRecordedFile(const char* filePath) = 0;
    virtual int StopPlayFile() = 0;
};

// The process's voice engine, or null when voice is off (the service's library is not
// loaded).
IGCloudVoiceEngine* GetVoiceEngine();

// Whether the service's library is loaded (on by default). Turning it off drops the engine
// and everything it had queued; on again gives a fresh engine.
void SetVoiceLibraryLoaded(bool loaded);

// The desktop service's form of things, for the tools and tests that look at its files.
// Whether `fileID` is a file id this service makes.
bool IsVoiceFileID(const char* fileID);
// The length in ms of the recording at `filePath`, -1 when it is none.
int RecordingLengthMs(const char* filePath);

}  // namespace gcloud_voice
