// The desktop form of the voice-message service (GCloudVoice.h): recordings, uploads and
// downloads are files of the writable folder, time is the engine clock.
#include "platform/GCloudVoice.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

std::string g_strVoiceGameID;
std::string g_strAppKey;

namespace gcloud_voice {

namespace {

constexpr char kMagic[8] = {'G', 'C', 'V', 'O', 'I', 'C', 'E', '1'};
constexpr std::size_t kFileSize = sizeof kMagic + 4;
constexpr int kMinMessageMs = 1000;
constexpr int kMaxMessageMs = 60000;
constexpr int kDefaultMessageMs = 15000;
const char* const kStoreFolder = "voice_store/";
const char* const kIdPrefix = "gcv";
constexpr std::size_t kIdDigits = 16;

std::string Writable() { return engine::FileUtils::getInstance()->getWritablePath(); }

// A path of the writable folder without a ".." part.
bool IsWritablePath(const char* path) {
    if (!path) return false;
    const std::string writable = Writable();
    const std::string text = path;
    if (writable.empty() || text.size() <= writable.size() || text.compare(0, writable.size(), writable) != 0) {
        return false;
    }
    std::size_t start = writable.size();
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return text.back() != '/';
}

std::string RecordingBytes(int ms) {
    std::string bytes(kMagic, sizeof kMagic);
    const uint32_t value = static_cast<uint32_t>(ms);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

int LengthOfBytes(const std::string& bytes) {
    if (bytes.size() != kFileSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return -1;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[sizeof kMagic + i])) << (8 * i);
    return value <= static_cast<uint32_t>(kMaxMessageMs) ? static_cast<int>(value) : -1;
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

int64_t NowMs() { return engine::clock().monotonicMs(); }

class DesktopVoiceEngine : public IGCloudVoiceEngine {
public:
    int SetAppInfo(const char* gameID, const char* appKey, const char* openID) override {
        if (!gameID || !appKey) return VOICE_ERR_PARAM_NULL;
        m_strGameID = gameID;
        m_strAppKey = appKey;
        m_strOpenID = openID ? openID : "";
        return VOICE_OK;
    }

    int Init() override {
        if (m_strGameID.empty() || m_strAppKey.empty()) {
            engine::log("GCloudVoice Init refused: no game id or key set");
            return VOICE_ERR_NO_APP_INFO;
        }
        m_bInit = true;
        m_bPaused = false;
        return VOICE_OK;
    }

    int SetNotify(IGCloudVoiceNotify* notify) override {
        m_pNotify = notify;
        return VOICE_OK;
    }

    int SetMode(int mode) override {
        if (mode != VOICE_MODE_REALTIME && mode != VOICE_MODE_MESSAGES) return VOICE_ERR_PARAM_INVALID;
        m_iMode = mode;
        return VOICE_OK;
    }

    int Poll() override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (m_bPlaying && !m_bPaused && NowMs() >= m_iPlayEndMs) {
            m_bPlaying = false;
            const std::string path = m_strPlayPath;
            Queue([path](IGCloudVoiceNotify* n) { n->OnPlayRecordedFile(VOICE_COMPLETE_PLAY_DONE, path.c_str()); });
        }
        // What callbacks queue waits for the next poll.
        std::deque<Report> due;
        due.swap(m_vcReports);
        while (!due.empty()) {
            Report report = std::move(due.front());
            due.pop_front();
            if (m_pNotify) report(m_pNotify);
        }
        return VOICE_OK;
    }

    int Pause() override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        m_bRecording = false;
        m_bPlaying = false;
        m_bPaused = true;
        return VOICE_OK;
    }

    int Resume() override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        m_bPaused = false;
        return VOICE_OK;
    }

    int JoinRoom(const char* roomName, int role, int timeoutMs) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!roomName || roomName[0] == '\0') return VOICE_ERR_PARAM_NULL;
        if ((role != VOICE_ROLE_SPEAKER && role != VOICE_ROLE_LISTENER) || timeoutMs <= 0) return VOICE_ERR_PARAM_INVALID;
        if (m_iMode != VOICE_MODE_REALTIME) return VOICE_ERR_MODE;
        m_strRoom = roomName;
        const std::string room = m_strRoom;
        Queue([room](IGCloudVoiceNotify* n) { n->OnJoinRoom(VOICE_COMPLETE_JOIN_ROOM_OK, room.c_str(), 0); });
        return VOICE_OK;
    }

    int QuitRoom(const char* roomName, int timeoutMs) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!roomName || timeoutMs <= 0) return VOICE_ERR_PARAM_INVALID;
        if (m_strRoom.empty() || m_strRoom != roomName) return VOICE_ERR_NOT_IN_ROOM;
        m_strRoom.clear();
        m_bMicOpen = false;
        m_bSpeakerOpen = false;
        const std::string room = roomName;
        Queue([room](IGCloudVoiceNotify* n) { n->OnQuitRoom(VOICE_COMPLETE_QUIT_ROOM_OK, room.c_str()); });
        return VOICE_OK;
    }

    int OpenMic() override { return SetRoomSwitch(m_bMicOpen, true); }
    int CloseMic() override { return SetRoomSwitch(m_bMicOpen, false); }
    int OpenSpeaker() override { return SetRoomSwitch(m_bSpeakerOpen, true); }
    int CloseSpeaker() override { return SetRoomSwitch(m_bSpeakerOpen, false); }

    int ApplyMessageKey(int timeoutMs) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (timeoutMs <= 0) return VOICE_ERR_PARAM_INVALID;
        if (m_iMode != VOICE_MODE_MESSAGES) return VOICE_ERR_MODE;
        Queue([](IGCloudVoiceNotify* n) { n->OnApplyMessageKey(VOICE_COMPLETE_MESSAGE_KEY_OK); });
        return VOICE_OK;
    }

    int SetMaxMessageLength(int ms) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (ms < kMinMessageMs || ms > kMaxMessageMs) return VOICE_ERR_PARAM_INVALID;
        m_iMaxMessageMs = ms;
        return VOICE_OK;
    }

    int StartRecording(const char* filePath) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!filePath || filePath[0] == '\0') return VOICE_ERR_PARAM_NULL;
        if (m_iMode != VOICE_MODE_MESSAGES || m_bPaused) return VOICE_ERR_MODE;
        if (m_bRecording) return VOICE_ERR_RECORDING;
        if (!IsWritablePath(filePath)) return VOICE_ERR_PATH_ACCESS;
        m_bRecording = true;
        m_strRecordPath = filePath;
        m_iRecordStartMs = NowMs();
        return VOICE_OK;
    }

    int StopRecording() override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!m_bRecording) return VOICE_ERR_NOT_RECORDING;
        m_bRecording = false;
        int64_t ms = NowMs() - m_iRecordStartMs;
        if (ms > m_iMaxMessageMs) ms = m_iMaxMessageMs;
        if (ms < 0) ms = 0;
        if (!engine::FileUtils::writeFileAtomically(m_strRecordPath, RecordingBytes(static_cast<int>(ms)))) {
            return VOICE_ERR_PATH_ACCESS;
        }
        return VOICE_OK;
    }

    int UploadRecordedFile(const char* filePath, int timeoutMs) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!filePath || filePath[0] == '\0') return VOICE_ERR_PARAM_NULL;
        if (timeoutMs <= 0) return VOICE_ERR_PARAM_INVALID;
        if (m_iMode != VOICE_MODE_MESSAGES) return VOICE_ERR_MODE;
        const int ms = RecordingLengthMs(filePath);
        if (ms < 0) return VOICE_ERR_FILE;
        const std::string path = filePath;
        const std::string id = NewFileID();
        const bool stored = engine::FileUtils::getInstance()->createDirectory(Writable() + kStoreFolder) &&
                            engine::FileUtils::writeFileAtomically(StorePath(id), RecordingBytes(ms));
        if (!stored) {
            engine::log("GCloudVoice UploadRecordedFile: the store could not be written");
            Queue([path](IGCloudVoiceNotify* n) { n->OnUploadFile(VOICE_COMPLETE_UPLOAD_FAILED, path.c_str(), ""); });
            return VOICE_OK;
        }
        Queue([path, id](IGCloudVoiceNotify* n) { n->OnUploadFile(VOICE_COMPLETE_UPLOAD_OK, path.c_str(), id.c_str()); });
        return VOICE_OK;
    }

    int DownloadRecordedFile(const char* fileID, const char* downloadFilePath, int timeoutMs) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!fileID || !downloadFilePath || downloadFilePath[0] == '\0') return VOICE_ERR_PARAM_NULL;
        if (!IsVoiceFileID(fileID) || timeoutMs <= 0) return VOICE_ERR_PARAM_INVALID;
        if (m_iMode != VOICE_MODE_MESSAGES) return VOICE_ERR_MODE;
        if (!IsWritablePath(downloadFilePath)) return VOICE_ERR_PATH_ACCESS;
        const std::string id = fileID;
        const std::string path = downloadFilePath;
        std::string bytes;
        const bool ok = engine::FileUtils::readFile(StorePath(id), &bytes) && LengthOfBytes(bytes) >= 0 &&
                        engine::FileUtils::writeFileAtomically(path, bytes);
        const int code = ok ? VOICE_COMPLETE_DOWNLOAD_OK : VOICE_COMPLETE_DOWNLOAD_FAILED;
        Queue([code, path, id](IGCloudVoiceNotify* n) { n->OnDownloadFile(code, path.c_str(), id.c_str()); });
        return VOICE_OK;
    }

    int PlayRecordedFile(const char* filePath) override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (!filePath || filePath[0] == '\0') return VOICE_ERR_PARAM_NULL;
        if (m_bPaused) return VOICE_ERR_MODE;
        const int ms = RecordingLengthMs(filePath);
        if (ms < 0) return VOICE_ERR_FILE;
        m_bPlaying = true;
        m_strPlayPath = filePath;
        m_iPlayEndMs = NowMs() + ms;
        return VOICE_OK;
    }

    int StopPlayFile() override {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        m_bPlaying = false;
        return VOICE_OK;
    }

private:
    using Report = std::function<void(IGCloudVoiceNotify*)>;

    void Queue(Report report) { m_vcReports.push_back(std::move(report)); }

    int SetRoomSwitch(bool& on, bool value) {
        if (!m_bInit) return VOICE_ERR_NEED_INIT;
        if (m_strRoom.empty()) return VOICE_ERR_NOT_IN_ROOM;
        on = value;
        return VOICE_OK;
    }

    static std::string StorePath(const std::string& id) { return Writable() + kStoreFolder + id + ".dat"; }

    // A file id no stored file has yet.
    std::string NewFileID() {
        const engine::TimeOfDay now = engine::clock().timeOfDay();
        for (;;) {
            const uint64_t value = Mix(static_cast<uint64_t>(now.seconds) * 1000000u +
                                       static_cast<uint64_t>(now.microseconds) + (++m_uIdCount << 40));
            char id[32];
            std::snprintf(id, sizeof id, "%s%016llx", kIdPrefix, static_cast<unsigned long long>(value));
            if (!engine::FileUtils::getInstance()->isFileExist(StorePath(id))) return id;
        }
    }

    std::string m_strGameID;  // never logged
    std::string m_strAppKey;  // never logged
    std::string m_strOpenID;
    bool m_bInit = false;
    bool m_bPaused = false;
    int m_iMode = VOICE_MODE_REALTIME;
    int m_iMaxMessageMs = kDefaultMessageMs;
    IGCloudVoiceNotify* m_pNotify = nullptr;  // not owned
    std::deque<Report> m_vcReports;           // waiting for the next poll, oldest first
    bool m_bRecording = false;
    std::string m_strRecordPath;
    int64_t m_iRecordStartMs = 0;
    bool m_bPlaying = false;
    std::string m_strPlayPath;
    int64_t m_iPlayEndMs = 0;
    std::string m_strRoom;
    bool m_bMicOpen = false;
    bool m_bSpeakerOpen = false;
    uint64_t m_uIdCount = 0;
};

bool g_bLibraryLoaded = true;
std::unique_ptr<DesktopVoiceEngine> g_pEngine;

}  // namespace

IGCloudVoiceEngine* GetVoiceEngine() {
    if (!g_bLibraryLoaded) return nullptr;
    if (!g_pEngine) g_pEngine = std::make_unique<DesktopVoiceEngine>();
    return g_pEngine.get();
}

void SetVoiceLibraryLoaded(bool loaded) {
    g_bLibraryLoaded = loaded;
    g_pEngine.reset();
}

bool IsVoiceFileID(const char* fileID) {
    if (!fileID) return false;
    const std::size_t prefix = std::strlen(kIdPrefix);
    if (std::strlen(fileID) != prefix + kIdDigits || std::strncmp(fileID, kIdPrefix, prefix) != 0) return false;
    for (std::size_t i = prefix; i < prefix + kIdDigits; ++i) {
        const char c = fileID[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

int RecordingLengthMs(const char* filePath) {
    std::string bytes;
    if (!filePath || !engine::FileUtils::readFile(filePath, &bytes)) return -1;
    return LengthOfBytes(bytes);
}

}  // namespace gcloud_voice
