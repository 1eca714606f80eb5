/*
 * Records, uploads and plays the table's voice messages by filling in the hooks of the
 * push-to-talk layer. A message of the player goes through StartRecord, StopRecord and
 * UploadRecord; SendVoiceFileId then announces its file id to the table. Messages of others enter
 * through DownLoadDate, and OnVoiceMoment keeps music and speaking marks in step with the
 * playback. The table view is looked up anew at each use, because it may be absent.
 */
#include "mahjong/voice/YULKMJ_VoiceTalkLogic.h"

#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameText.h"

using namespace gcloud_voice;

namespace fourmj_Zuqhimvelo {

namespace {

// Points to the current object without owning it; set by the constructor, cleared by onExit or the
// destructor.
YULKMJ_VoiceTalkLogic* g_pVoiceTalkLogic = nullptr;
const int kTextStartFailed = 77;

PushToTalkLook MahjongLook() {
    PushToTalkLook look;
    look.talkIcon = false;
    look.keyTimeoutMs = YULKMJ_VoiceTalkLogic::kTimeoutMs;
    look.uploadTimeoutMs = YULKMJ_VoiceTalkLogic::kTimeoutMs;
    return look;
}

// Returns a pointer into `path`, so the path must outlive the result: "/a/voice_date_2.mp3" gives
// "voice_date_2.mp3", and a path without a slash comes back whole.
const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

YULKMJ_VoiceTalkLogic::YULKMJ_VoiceTalkLogic() : PushToTalkLayer(MahjongLook()) { g_pVoiceTalkLogic = this; }

YULKMJ_VoiceTalkLogic::~YULKMJ_VoiceTalkLogic() {
    // An older object may be destroyed after a newer one has registered; the comparison keeps it
    // from clearing the newer one's pointer.
    if (g_pVoiceTalkLogic == this) g_pVoiceTalkLogic = nullptr;
}

YULKMJ_VoiceTalkLogic* YULKMJ_VoiceTalkLogic::GetInstance() {
    if (!g_pVoiceTalkLogic) {
        // The constructor stores the pointer that is returned below. The object is autoreleased,
        // so a caller has to add it to a parent to keep it; otherwise its destructor clears the
        // pointer again.
        YULKMJ_VoiceTalkLogic* logic = new YULKMJ_VoiceTalkLogic();
        logic->autorelease();
    }
    return g_pVoiceTalkLogic;
}

bool YULKMJ_VoiceTalkLogic::VoiceOffered() const { return !QuamLogicLayer::IfIosCheckVer(); }

const char* YULKMJ_VoiceTalkLogic::VoiceOpenId() const { return QuamLogicLayer::m_UserInfo.szOpenID; }

// The name depends on the own seat at the time of the call: seat 2 gives "voice_date_2.mp3", and
// without a view the seat is -1. Even the longest int needs only 27 of the 32 bytes.
std::string YULKMJ_VoiceTalkLogic::OwnFilePath() const {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    const int seat = view ? view->GetTableExtraByUserID(DREBMJ_GameView::m_GlobalInfo.iUserID) : -1;
    char name[32];
    std::snprintf(name, sizeof name, "voice_date_%d.mp3", seat);
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

void YULKMJ_VoiceTalkLogic::onExit() {
    PushToTalkLayer::onExit();
    // Done here and not only in the destructor, because the object can live on after leaving the
    // stage while a new table already asks for its own.
    if (g_pVoiceTalkLogic == this) g_pVoiceTalkLogic = nullptr;
}

void YULKMJ_VoiceTalkLogic::LowerMusic() {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->PlayBGMusic(false);
}

void YULKMJ_VoiceTalkLogic::RestoreMusic() {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->PlayBGMusic(true);
}

void YULKMJ_VoiceTalkLogic::ShowMark(int seat, bool on) {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->ShowVoiceFlag(seat, on, kMarkSeconds);
}

// Only MOMENT_PLAYING turns the music down; the moments for a refused or ended playback and a
// failed download turn it up again. A new moment that ends a playback must do the same, or the
// table stays quiet.
void YULKMJ_VoiceTalkLogic::OnVoiceMoment(VoiceMoment moment) {
    switch (moment) {
        case MOMENT_READY:
        case MOMENT_UPLOAD_REFUSED:
            RestoreMusic();
            break;
        case MOMENT_DOWNLOAD_FAILED:
            ClearMarks();
            RestoreMusic();
            break;
        case MOMENT_PLAY_STARTING:
            // Comes before the new mark, since clearing afterwards could take away the mark just
            // set.
            ClearMarks();
            ShowMark(m_iPlayPosition, true);
            break;
        case MOMENT_PLAYING:
            LowerMusic();
            break;
        case MOMENT_PLAY_REFUSED:
            RestoreMusic();
            ShowMark(m_iPlayPosition, false);
            break;
        case MOMENT_PLAY_ENDED:
            RestoreMusic();
            ClearMarks();
            if (!m_bRecording) ShowMark(m_iPlayPosition, false);
            break;
        default:
            break;
    }
}

// --- recording -------------------------------------------------------------------------------

int YULKMJ_VoiceTalkLogic::StartRecord() {
    if (!m_pVoiceEngine) return 0;
    const std::string path = OwnFilePath();
    const int rt = m_pVoiceEngine->StartRecording(path.c_str());
    engine::log("YULKMJ_VoiceTalkLogic StartRecording ret1 = %d  szPath = %s", rt, path.c_str());
    if (rt != 0) {
        m_bRecording = false;
        GameMsgBox::shareMessageBox()->ShowMessage(MJ_GameText::GetText(kTextStartFailed), MSG_BOX_CONFIRM,
                                                   DREBMJ_GameView::GetInstance(), nullptr, nullptr);
        return rt;
    }
    LowerMusic();
    m_bRecording = true;
    return 0;
}

int YULKMJ_VoiceTalkLogic::StopRecord() {
    if (!m_pVoiceEngine) return 0;
    const int rt = m_pVoiceEngine->StopRecording();
    // The flag and the music change only once the service has accepted the stop; another result
    // goes back to the caller with both as they were.
    if (rt == 0) {
        RestoreMusic();
        m_bRecording = false;
    }
    return rt;
}

int YULKMJ_VoiceTalkLogic::UploadRecord() { return UploadRecording(); }

// Runs for the player's own message. `fileId` must not be null, as its first character is read at
// once, and the voice engine must exist; an empty id ends the call before anything is downloaded
// or sent.
void YULKMJ_VoiceTalkLogic::SendVoiceFileId(const char* fileId) {
    if (!fileId[0]) return;
    const std::string own = OwnFilePath();
    // Stands before the view check, so the own message is fetched for playing even when there is
    // no view to send through.
    m_pVoiceEngine->DownloadRecordedFile(fileId, own.c_str(), kTimeoutMs);
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    MJVoiceDateReq req;
    // snprintf cuts a text that is too long and still terminates it. The "%s" keeps a percent sign
    // in the id from being read as a conversion.
    std::snprintf(req.szFileID, sizeof req.szFileID, "%s", fileId);
    std::snprintf(req.szFilePath, sizeof req.szFilePath, "%s", BaseName(own.c_str()));
    std::string bytes = BuildTableMsg(req);
    // The check also covers &bytes[0], which must point at a real first byte of the message.
    if (!bytes.empty()) view->SendMsgToMainSocket(&bytes[0], MJVoiceDateReq::kMsgId, static_cast<int>(bytes.size()));
}

// --- receiving -------------------------------------------------------------------------------

void YULKMJ_VoiceTalkLogic::DownLoadDate(int seat, const char* fileId) {
    // A null or empty id is dropped here, before the layer starts a download.
    if (fileId && *fileId) StarDownloadFile(seat, fileId);
}

// On success the speaker and microphone switches are applied to the service; with their defaults
// the speaker opens and the microphone closes. Any other code asks to join again, with a room name
// made from the table's room number: 1234 gives "drebmj1234", and 0 is used without a view.
void YULKMJ_VoiceTalkLogic::OnJoinRoom(int code, const char* roomName, int memberID) {
    engine::log("YULKMJ_VoiceTalkLogic OnJoinRoom code[%d] room[%s] member[%d]", code, roomName ? roomName : "", memberID);
    if (!m_pVoiceEngine) return;
    if (code == VOICE_COMPLETE_JOIN_ROOM_OK) {
        if (m_bSpeakerOff) m_pVoiceEngine->CloseSpeaker(); else m_pVoiceEngine->OpenSpeaker();
        if (m_bMicOff) m_pVoiceEngine->CloseMic(); else m_pVoiceEngine->OpenMic();
        return;
    }
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    char room[32];
    std::snprintf(room, sizeof room, "drebmj%d", view ? view->m_TableItem.iRoomNum : 0);
    m_pVoiceEngine->JoinRoom(room, VOICE_ROLE_SPEAKER, kJoinTimeoutMs);
}

void YULKMJ_VoiceTalkLogic::OnPause() {
    if (!m_pVoiceEngine) return;
    // The recording is stopped before the service is paused, and the flag is cleared whatever the
    // stop answers. Nothing is uploaded from here.
    if (m_bRecording) {
        m_pVoiceEngine->StopRecording();
        m_bRecording = false;
    }
    // The service can answer that it has lost its set-up; Init is then called at once. Other
    // results are not acted on.
    if (m_pVoiceEngine->Pause() == kNeedInit) {
        engine::log("YULKMJ_VoiceTalkLogic::OnPause Need ReInit");
        m_pVoiceEngine->Init();
    }
}

// Counterpart of OnPause with the same answer to kNeedInit; a recording that was cut off by the
// pause is not started again.
void YULKMJ_VoiceTalkLogic::OnResume() {
    if (!m_pVoiceEngine) return;
    if (m_pVoiceEngine->Resume() == kNeedInit) {
        engine::log("YULKMJ_VoiceTalkLogic::OnResume Need ReInit");
        m_pVoiceEngine->Init();
    }
}

}  // namespace fourmj_Zuqhimvelo
