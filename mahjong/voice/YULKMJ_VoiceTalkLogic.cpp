#include "mahjong/voice/YULKMJ_VoiceTalkLogic.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/DeployKeys.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameText.h"

using namespace gcloud_voice;

namespace fourmj_Zuqhimvelo {

namespace {

YULKMJ_VoiceTalkLogic* g_pVoiceTalkLogic = nullptr;
const int kTextStartFailed = 77;

// The service's game id and key from the deployment keys when the hosting application left
// them empty.
void LoadVoiceAppInfo() {
    char text[128];
    if (g_strVoiceGameID.empty() && DeployKeys::GetText("voice_sdk", "game_id", text, static_cast<int>(sizeof text))) {
        g_strVoiceGameID = text;
    }
    if (g_strAppKey.empty() && DeployKeys::GetText("voice_sdk", "app_key", text, static_cast<int>(sizeof text))) {
        g_strAppKey = text;
    }
}

const char* BaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

YULKMJ_VoiceTalkLogic::YULKMJ_VoiceTalkLogic() { g_pVoiceTalkLogic = this; }

YULKMJ_VoiceTalkLogic::~YULKMJ_VoiceTalkLogic() {
    if (m_pVoiceEngine) m_pVoiceEngine->SetNotify(nullptr);
    if (g_pVoiceTalkLogic == this) g_pVoiceTalkLogic = nullptr;
}

YULKMJ_VoiceTalkLogic* YULKMJ_VoiceTalkLogic::GetInstance() {
    if (!g_pVoiceTalkLogic) {
        YULKMJ_VoiceTalkLogic* logic = new YULKMJ_VoiceTalkLogic();
        logic->autorelease();
    }
    return g_pVoiceTalkLogic;
}

std::string YULKMJ_VoiceTalkLogic::SeatFilePath(int seat) {
    if (seat < 0 || seat >= DREBMJ_GameView::kSeatSlots) return "";
    char name[32];
    std::snprintf(name, sizeof name, "voice_date_%d.mp3", seat);
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

int YULKMJ_VoiceTalkLogic::SeatOfFile(const char* path) {
    if (!path) return -1;
    const char* underscore = std::strrchr(path, '_');
    if (!underscore || underscore[1] < '0' || underscore[1] > '9') return -1;
    return std::atoi(underscore + 1);
}

std::string YULKMJ_VoiceTalkLogic::OwnFilePath() const {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    const int seat = view ? view->GetTableExtraByUserID(DREBMJ_GameView::m_GlobalInfo.iUserID) : -1;
    char name[32];
    std::snprintf(name, sizeof name, "voice_date_%d.mp3", seat);
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

void YULKMJ_VoiceTalkLogic::onEnter() {
    engine::Node::onEnter();
    if (QuamLogicLayer::IfIosCheckVer()) return;
    engine::log("YULKMJ_VoiceTalkLogic Init Voiceengine!");
    LoadVoiceAppInfo();
    m_pVoiceEngine = GetVoiceEngine();
    if (m_pVoiceEngine) {
        m_pVoiceEngine->SetAppInfo(g_strVoiceGameID.c_str(), g_strAppKey.c_str(), QuamLogicLayer::m_UserInfo.szOpenID);
        const int rt = m_pVoiceEngine->Init();
        if (rt != 0) {
            engine::log("YULKMJ_VoiceTalkLogic Init ErrorCode = %d", rt);
            m_pVoiceEngine = nullptr;
            return;
        }
        m_pVoiceEngine->SetNotify(this);
        m_pVoiceEngine->SetMode(VOICE_MODE_MESSAGES);
        m_pVoiceEngine->ApplyMessageKey(kTimeoutMs);
        engine::log("YULKMJ_VoiceTalkLogic SetMaxMessageLength ret = %d", m_pVoiceEngine->SetMaxMessageLength(kMaxMessageMs));
        RestoreVolumes();
    }
    schedule(engine::scheduleSelector(&YULKMJ_VoiceTalkLogic::Update));
}

void YULKMJ_VoiceTalkLogic::onExit() {
    if (m_pVoiceEngine) m_pVoiceEngine->SetNotify(nullptr);
    m_pVoiceEngine = nullptr;
    unschedule(engine::scheduleSelector(&YULKMJ_VoiceTalkLogic::Update));
    if (g_pVoiceTalkLogic == this) g_pVoiceTalkLogic = nullptr;
    engine::Node::onExit();
}

void YULKMJ_VoiceTalkLogic::Update(float) {
    if (!m_pVoiceEngine) return;
    const int rt = m_pVoiceEngine->Poll();
    if (rt != 0) engine::log("YULKMJ_VoiceTalkLogic Poll Error Code[%d]", rt);
}

void YULKMJ_VoiceTalkLogic::LowerVolumes() {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->PlayBGMusic(false);
}

void YULKMJ_VoiceTalkLogic::RestoreVolumes() {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->PlayBGMusic(true);
}

void YULKMJ_VoiceTalkLogic::ClearMarks() {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->ShowVoiceFlag(-1, false, kMarkSeconds);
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
    LowerVolumes();
    m_bRecording = true;
    return 0;
}

int YULKMJ_VoiceTalkLogic::StopRecord() {
    if (!m_pVoiceEngine) return 0;
    const int rt = m_pVoiceEngine->StopRecording();
    if (rt == 0) {
        RestoreVolumes();
        m_bRecording = false;
    }
    return rt;
}

int YULKMJ_VoiceTalkLogic::UploadRecord() {
    if (!m_pVoiceEngine) return 0;
    const int rt = m_pVoiceEngine->UploadRecordedFile(OwnFilePath().c_str(), kTimeoutMs);
    if (rt != 0) RestoreVolumes();
    return rt;
}

void YULKMJ_VoiceTalkLogic::OnUploadFile(int code, const char* filePath, const char* fileID) {
    engine::log("YULKMJ_VoiceTalkLogic OnUploadFile code[%d] path[%s]", code, filePath ? filePath : "");
    if (code != VOICE_COMPLETE_UPLOAD_OK || !m_pVoiceEngine || !fileID) return;
    const std::string own = OwnFilePath();
    m_pVoiceEngine->DownloadRecordedFile(fileID, own.c_str(), kTimeoutMs);
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    MJVoiceDateReq req;
    std::snprintf(req.szFileID, sizeof req.szFileID, "%s", fileID);
    std::snprintf(req.szFilePath, sizeof req.szFilePath, "%s", BaseName(own.c_str()));
    std::string bytes = BuildTableMsg(req);
    if (!bytes.empty()) view->SendMsgToMainSocket(&bytes[0], MJVoiceDateReq::kMsgId, static_cast<int>(bytes.size()));
}

// --- receiving and playing -------------------------------------------------------------------

void YULKMJ_VoiceTalkLogic::DownLoadDate(int seat, const char* fileId) {
    const std::string path = SeatFilePath(seat);
    if (!m_pVoiceEngine || path.empty() || !fileId || !*fileId) return;
    const int rt = m_pVoiceEngine->DownloadRecordedFile(fileId, path.c_str(), kTimeoutMs);
    engine::log("YULKMJ_VoiceTalkLogic DownloadRecordedFile rt[%d] seat[%d]", rt, seat);
}

void YULKMJ_VoiceTalkLogic::OnDownloadFile(int code, const char* filePath, const char* fileID) {
    (void)fileID;
    ClearMarks();
    if (!filePath) {
        RestoreVolumes();
        return;
    }
    if (code != VOICE_COMPLETE_DOWNLOAD_OK || !m_pVoiceEngine) {
        RestoreVolumes();
        ClearMarks();
        return;
    }
    const int seat = SeatOfFile(filePath);
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (view) view->ShowVoiceFlag(seat, true, kMarkSeconds);
    const int rt = m_pVoiceEngine->PlayRecordedFile(filePath);
    engine::log("YULKMJ_VoiceTalkLogic Start PlayRecordedFile Rt[%d]filePath[%s]", rt, filePath);
    if (rt != 0) {
        RestoreVolumes();
        if (view) view->ShowVoiceFlag(seat, false, kMarkSeconds);
    } else {
        LowerVolumes();
    }
}

void YULKMJ_VoiceTalkLogic::OnPlayRecordedFile(int code, const char* filePath) {
    (void)code;
    RestoreVolumes();
    ClearMarks();
    if (filePath && !m_bRecording) {
        if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->ShowVoiceFlag(SeatOfFile(filePath), false, kMarkSeconds);
    }
}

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

void YULKMJ_VoiceTalkLogic::OnMemberVoice(const unsigned* members, int count) {
    (void)members;
    engine::log("YULKMJ_VoiceTalkLogic OnMemberVoice count[%d]", count);
}

void YULKMJ_VoiceTalkLogic::OnApplyMessageKey(int code) { engine::log("YULKMJ_VoiceTalkLogic OnApplyMessageKey code[%d]", code); }

void YULKMJ_VoiceTalkLogic::OnPause() {
    if (!m_pVoiceEngine) return;
    if (m_bRecording) {
        m_pVoiceEngine->StopRecording();
        m_bRecording = false;
    }
    if (m_pVoiceEngine->Pause() == kNeedInit) {
        engine::log("YULKMJ_VoiceTalkLogic::OnPause Need ReInit");
        m_pVoiceEngine->Init();
    }
}

void YULKMJ_VoiceTalkLogic::OnResume() {
    if (!m_pVoiceEngine) return;
    if (m_pVoiceEngine->Resume() == kNeedInit) {
        engine::log("YULKMJ_VoiceTalkLogic::OnResume Need ReInit");
        m_pVoiceEngine->Init();
    }
}

}  // namespace fourmj_Zuqhimvelo
