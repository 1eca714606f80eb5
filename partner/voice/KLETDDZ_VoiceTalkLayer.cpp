#include "partner/voice/KLETDDZ_VoiceTalkLayer.h"

#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/DeployKeys.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "partner/ui/PT.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

const char* const KLETDDZ_VoiceTalkLayer::kOwnFile = "voice_date.mp3";

namespace {

using namespace gcloud_voice;

// Game text lines.
constexpr int kTextSlideToCancel = 142;
constexpr int kTextFailed = 143;
constexpr int kTextReleaseToCancel = 144;
constexpr int kTextTooShort = 145;
constexpr float kRestoreAfterSend = 3.0f;
constexpr float kRestoreAfterShort = 1.0f;
constexpr float kTooShortShown = 1.2f;
constexpr float kBubbleAfterPlay = 0.8f;
constexpr float kMicDelay = 0.5f;
const engine::Size kPanelSize(300, 300);
const engine::Color3B kRed(250, 10, 10);

bool IsPosition(int position) { return position >= 0 && position < KLETDDZ_VoiceTalkLayer::kPositions; }

// GetTime() of now, never 0 (0 means no recording).
unsigned NowMs() {
    const unsigned now = GetTime();
    return now == 0 ? 1 : now;
}

engine::Point PanelCentre() { return engine::Point(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f); }

}  // namespace

KLETDDZ_VoiceTalkLayer::KLETDDZ_VoiceTalkLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

KLETDDZ_VoiceTalkLayer::~KLETDDZ_VoiceTalkLayer() {
    if (m_pVoiceEngine) m_pVoiceEngine->SetNotify(nullptr);
}

void KLETDDZ_VoiceTalkLayer::LoadVoiceAppInfo() {
    char text[128];
    if (g_strVoiceGameID.empty() && DeployKeys::GetText("voice_sdk", "game_id", text, static_cast<int>(sizeof text))) {
        g_strVoiceGameID = text;
    }
    if (g_strAppKey.empty() && DeployKeys::GetText("voice_sdk", "app_key", text, static_cast<int>(sizeof text))) {
        g_strAppKey = text;
    }
}

int KLETDDZ_VoiceTalkLayer::PositionOfFile(const char* path) {
    if (!path) return -1;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    for (int pos = 0; pos < kPositions; ++pos) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "voice_date_%d.mp3", pos);
        if (std::strcmp(name, expected) == 0) return pos;
    }
    return -1;
}

std::string KLETDDZ_VoiceTalkLayer::OwnFilePath() const {
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", engine::FileUtils::getInstance()->getWritablePath().c_str(), kOwnFile);
    return path;
}

void KLETDDZ_VoiceTalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    if (QuamLogicLayer::IfIosCheckVer()) return;
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    m_pTalkIcon = MakeFrameSprite("kletddz_icon_yy.png");
    m_pTalkIcon->setAnchorPoint(engine::Vec2(0.5f, 0));
    m_pTalkIcon->setPositionInPixels(engine::Point(w - 95, 256 - m_pTalkIcon->getContentSize().height / 2));
    addChild(m_pTalkIcon, 1);
    for (int pos = 0; pos < kPositions; ++pos) {
        m_pBubble[pos] = AddFrameSprite(this, "kletddz_yuyin_bg_8.png", PT::g_ptSRGameTalkTip[pos], 2);
        const engine::Size size = m_pBubble[pos]->getContentSize();
        engine::Sprite* inner =
            AddFrameSprite(m_pBubble[pos], "kletddz_yuyin_bg_9.png", engine::Point(size.width / 2, size.height / 2));
        if (pos == 2) {
            m_pBubble[pos]->setFlipX(true);
            inner->setFlipX(true);
        }
        m_pBubble[pos]->setVisible(false);
    }
    m_pBtnMic = ZorvButton::buttonWithSpriteFrame("kletddz_icon_yy.png", nullptr, nullptr, this,
                                                  engine::menuSelector(&KLETDDZ_VoiceTalkLayer::onBtnMic));
    if (m_pBtnMic) {
        m_pBtnMic->SetBtnPos(engine::Point(w - 213, h - 41));
        m_pBtnMic->setVisible(false);
        addChild(m_pBtnMic, 1);
    }

    engine::log("KLETDDZ_VoiceTalkLayer SetMaxMessageLength  Begin");
    engine::log("KLETDDZ_VoiceTalkLayer SetMaxMessageLength  Begin1");
    LoadVoiceAppInfo();
    m_pVoiceEngine = GetVoiceEngine();
    if (m_pVoiceEngine) {
        m_pVoiceEngine->SetAppInfo(g_strVoiceGameID.c_str(), g_strAppKey.c_str(), QuamLogicLayer::m_UserInfo.szOpenID);
        const int rt = m_pVoiceEngine->Init();
        if (rt != 0) {
            engine::log("KLETDDZ_VoiceTalkLayer SetMaxMessageLength  ret0 = %d", rt);
            m_pVoiceEngine = nullptr;
        } else {
            m_pVoiceEngine->SetNotify(this);
            m_pVoiceEngine->SetMode(VOICE_MODE_MESSAGES);
            m_pVoiceEngine->ApplyMessageKey(kKeyTimeoutMs);
            const int length = m_pVoiceEngine->SetMaxMessageLength(kMaxMessageMs);
            engine::log("KLETDDZ_VoiceTalkLayer SetMaxMessageLength  ret1 = %d", length);
            RestoreVolumes();
        }
    }
    schedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::Update));
}

void KLETDDZ_VoiceTalkLayer::onExit() {
    if (m_pVoiceEngine) {
        m_pVoiceEngine->QuitRoom(m_szRoomName, kQuitTimeoutMs);
        m_pVoiceEngine->SetNotify(nullptr);
    }
    m_szRoomName[0] = '\0';
    ZorvGameLayer::onExit();  // drops the children and the timers
    m_pVoiceEngine = nullptr;
    m_pTalkIcon = nullptr;
    m_pBtnMic = nullptr;
    for (engine::Sprite*& bubble : m_pBubble) bubble = nullptr;
    m_pRecordPanel = m_pTooShortPanel = nullptr;
    m_pRecordPic = m_pCancelIcon = nullptr;
    m_pRecordBar = nullptr;
    m_pRecordLabel = nullptr;
    m_iIfSendSound = STATE_IDLE;
    m_uRecordStart = 0;
}

void KLETDDZ_VoiceTalkLayer::Update(float) {
    if (m_pVoiceEngine) m_pVoiceEngine->Poll();
}

// --- volumes --------------------------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::LowerVolumes() {
    if (m_pGameView) m_pGameView->PlayBGMusic(false);
}

void KLETDDZ_VoiceTalkLayer::RestoreVolumes() {
    SoundManage::shareSoundManage()->SetVolumeInfo(GameViewBase::m_GlobalInfo.fMusicVolume,
                                                   GameViewBase::m_GlobalInfo.fSoundVolume);
}

// --- talking --------------------------------------------------------------------------------

bool KLETDDZ_VoiceTalkLayer::IsInsideIcon(const engine::Touch* touch) const { return TouchInside(m_pTalkIcon, touch); }

bool KLETDDZ_VoiceTalkLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pTalkIcon || !IsInsideIcon(touch)) return false;
    m_pTalkIcon->setScale(0.9f);
    m_iIfSendSound = STATE_INSIDE;
    scheduleOnce(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::NextRecordedFile), kStartDelay);
    ShowAni();
    return true;
}

void KLETDDZ_VoiceTalkLayer::NextRecordedFile(float) {
    if (m_pVoiceEngine) {
        const int rt = m_pVoiceEngine->StartRecording(OwnFilePath().c_str());
        if (rt != 0) {
            m_iIfSendSound = rt;
            m_uRecordStart = 0;
            m_pVoiceEngine->StopRecording();
        } else {
            m_uRecordStart = NowMs();
            schedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::OnAutoSendSound), kAutoSendCheck);
            LowerVolumes();
        }
    }
    if (m_iIfSendSound > STATE_OUTSIDE && m_pRecordLabel) {
        m_pRecordLabel->setString(FormatIntText(YULKTS_GameText::GetText(kTextFailed), m_iIfSendSound));
    }
}

void KLETDDZ_VoiceTalkLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_iIfSendSound != STATE_INSIDE && m_iIfSendSound != STATE_OUTSIDE) return;
    const bool inside = IsInsideIcon(touch);
    m_iIfSendSound = inside ? STATE_INSIDE : STATE_OUTSIDE;
    if (!m_pRecordPanel) return;
    if (m_pRecordLabel) {
        m_pRecordLabel->setColor(inside ? engine::Color3B::white() : kRed);
        m_pRecordLabel->setString(YULKTS_GameText::GetText(inside ? kTextSlideToCancel : kTextReleaseToCancel));
    }
    if (m_pCancelIcon) m_pCancelIcon->setVisible(!inside);
    if (!inside) RestoreVolumes();
}

void KLETDDZ_VoiceTalkLayer::OnAutoSendSound(float) {
    if (!m_pVoiceEngine || (m_iIfSendSound != STATE_INSIDE && m_iIfSendSound != STATE_OUTSIDE) || m_uRecordStart == 0) {
        return;
    }
    if (GetTime() - m_uRecordStart <= kAutoSendMs) return;
    m_pVoiceEngine->StopRecording();
    AddNextFrameToDo(&KLETDDZ_VoiceTalkLayer::NextUpload, nullptr);
    m_uRecordStart = 0;
    unschedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::OnAutoSendSound));
    RemoveRecordPanel();
}

void KLETDDZ_VoiceTalkLayer::touchEnded(engine::Touch*, engine::Event*) {
    engine::log("KLETDDZ_VoiceTalkLayer touchEnded send state[%d]", m_iIfSendSound);
    if (m_iIfSendSound > STATE_IDLE) {
        unschedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::NextRecordedFile));
        if (m_pTalkIcon) m_pTalkIcon->setScale(1);
        SetTimer(TIMER_RESTORE_VOLUME, kRestoreAfterSend, 1);
        unschedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::OnAutoSendSound));
        RemoveRecordPanel();
    }
    if (m_pVoiceEngine) {
        if (m_iIfSendSound == STATE_INSIDE) {
            m_pVoiceEngine->StopRecording();
            if (m_uRecordStart != 0 && GetTime() - m_uRecordStart > kShortestMs) {
                AddNextFrameToDo(&KLETDDZ_VoiceTalkLayer::NextUpload, nullptr);
            } else {
                ShowTipsTimeMin();
                SetTimer(TIMER_RESTORE_VOLUME, kRestoreAfterShort, 1);
            }
        } else if (m_iIfSendSound == STATE_OUTSIDE) {
            m_pVoiceEngine->StopRecording();  // dropped: nothing is sent
        }
    }
    m_uRecordStart = 0;
    m_iIfSendSound = STATE_IDLE;
}

void KLETDDZ_VoiceTalkLayer::touchCancelled(engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); }

void KLETDDZ_VoiceTalkLayer::NextUpload(engine::Ref*) {
    if (!m_pVoiceEngine) return;
    if (m_pVoiceEngine->UploadRecordedFile(OwnFilePath().c_str(), kUploadTimeoutMs) != 0) RestoreVolumes();
}

void KLETDDZ_VoiceTalkLayer::OnUploadFile(int code, const char*, const char* fileID) {
    engine::log("KLETDDZ_VoiceTalkLayer OnUploadFile code = %d", code);
    if (code != VOICE_COMPLETE_UPLOAD_OK || !m_pVoiceEngine) return;
    char id[kFileIdSize];
    CopyBounded(id, kFileIdSize, fileID ? fileID : "");
    if (m_pGameView) m_pGameView->SendGameUserSound(id);
}

// --- receiving ------------------------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::StarDownloadFile(int position, const char* fileId) {
    const char* id = fileId ? fileId : "";
    engine::log("KLETDDZ_VoiceTalkLayer StarDownloadFile pos[%d] file[%s]", position, id);
    if (!m_pVoiceEngine || !IsPosition(position)) return;
    char path[512];
    std::snprintf(path, sizeof path, "%svoice_date_%d.mp3", engine::FileUtils::getInstance()->getWritablePath().c_str(),
                  position);
    const int rt = m_pVoiceEngine->DownloadRecordedFile(id, path, kDownloadTimeoutMs);
    if (rt != 0) engine::log("KLETDDZ_VoiceTalkLayer StarDownloadFile refused rt[%d]", rt);
}

void KLETDDZ_VoiceTalkLayer::OnDownloadFile(int code, const char* filePath, const char*) {
    if (!filePath || filePath[0] == '\0' || code != VOICE_COMPLETE_DOWNLOAD_OK || !m_pVoiceEngine) {
        RestoreVolumes();
        return;
    }
    HideAllBubbles();
    if (m_pVoiceEngine->PlayRecordedFile(filePath) != 0) {
        RestoreVolumes();
    } else {
        LowerVolumes();
    }
    const int position = PositionOfFile(filePath);
    if (IsPosition(position) && m_pBubble[position]) {
        KillTimer(TIMER_HIDE_BUBBLE + position);
        m_pBubble[position]->setVisible(true);
    }
}

void KLETDDZ_VoiceTalkLayer::OnPlayRecordedFile(int code, const char* filePath) {
    engine::log("KLETDDZ_VoiceTalkLayer OnDownloadFile code = %d filePath = %s", code, filePath ? filePath : "");
    RestoreVolumes();
    const int position = PositionOfFile(filePath);
    if (m_pVoiceEngine && IsPosition(position)) SetTimer(TIMER_HIDE_BUBBLE + position, kBubbleAfterPlay, 1);
}

void KLETDDZ_VoiceTalkLayer::HideAllBubbles() {
    for (int pos = 0; pos < kPositions; ++pos) {
        KillTimer(TIMER_HIDE_BUBBLE + pos);
        if (m_pBubble[pos]) m_pBubble[pos]->setVisible(false);
    }
}

bool KLETDDZ_VoiceTalkLayer::IsBubbleShown(int position) const {
    return IsPosition(position) && m_pBubble[position] && m_pBubble[position]->isVisible();
}

void KLETDDZ_VoiceTalkLayer::OnTimer(int id) {
    KillTimer(id);
    if (id == TIMER_RESTORE_VOLUME) {
        RestoreVolumes();
    } else if (id == TIMER_TOO_SHORT) {
        DisShowTipsTimeMin();
    } else if (id >= TIMER_HIDE_BUBBLE && id < TIMER_HIDE_BUBBLE + kPositions) {
        if (m_pBubble[id - TIMER_HIDE_BUBBLE]) m_pBubble[id - TIMER_HIDE_BUBBLE]->setVisible(false);
    }
}

// --- panels ---------------------------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::ShowAni() {
    RemoveRecordPanel();
    m_pRecordPanel = AddNineSlice(this, "kletddz_kuang_tp.png", kPanelSize, PanelCentre(), 10);
    m_pRecordPic = AddFrameSprite(m_pRecordPanel, "kletddz_yuyin_bg02.png", engine::Point(120, 174));
    m_pRecordBar = engine::ProgressTimer::create(MakeFrameSprite("kletddz_yuyin_bg03_2.png"));
    m_pRecordBar->setType(engine::ProgressTimerType::Bar);
    m_pRecordBar->setMidpoint(engine::Vec2(0.5f, 0));
    m_pRecordBar->setBarChangeRate(engine::Vec2(0, 1));
    m_pRecordBar->setPositionInPixels(engine::Point(205, 174));
    m_pRecordBar->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ProgressFromTo::create(0.7f, 0, 100), engine::ProgressFromTo::create(0.02f, 100, 0))));
    m_pRecordPanel->addChild(m_pRecordBar, 1);
    m_pCancelIcon = AddFrameSprite(m_pRecordPanel, "kletddz_yuyin_icon.png", engine::Point(150, 174), 2);
    m_pCancelIcon->setVisible(false);
    m_pRecordLabel = AddTextLabel(m_pRecordPanel, YULKTS_GameText::GetText(kTextSlideToCancel), 28,
                                  engine::Color3B::white(), engine::Point(150, 54), engine::Vec2(0.5f, 0.5f), 2);
}

void KLETDDZ_VoiceTalkLayer::RemoveRecordPanel() {
    if (m_pRecordPanel) removeChild(m_pRecordPanel, true);
    m_pRecordPanel = nullptr;
    m_pRecordPic = m_pCancelIcon = nullptr;
    m_pRecordBar = nullptr;
    m_pRecordLabel = nullptr;
}

std::string KLETDDZ_VoiceTalkLayer::RecordText() const { return m_pRecordLabel ? m_pRecordLabel->getString() : ""; }

void KLETDDZ_VoiceTalkLayer::ShowTipsTimeMin() {
    DisShowTipsTimeMin();
    m_pTooShortPanel = AddNineSlice(this, "kletddz_yuyin_bg.png", kPanelSize, PanelCentre(), 10);
    AddFrameSprite(m_pTooShortPanel, "kletddz_yuyin_bg_12.png", engine::Point(150, 184));
    AddTextLabel(m_pTooShortPanel, YULKTS_GameText::GetText(kTextTooShort), 28, engine::Color3B::white(),
                 engine::Point(150, 54), engine::Vec2(0.5f, 0.5f), 2);
    SetTimer(TIMER_TOO_SHORT, kTooShortShown, 1);
}

void KLETDDZ_VoiceTalkLayer::DisShowTipsTimeMin() {
    if (m_pTooShortPanel) removeChild(m_pTooShortPanel, true);
    m_pTooShortPanel = nullptr;
}

// --- not used by any screen -----------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::ApplyMessageKey() {
    if (m_pVoiceEngine) m_pVoiceEngine->ApplyMessageKey(kKeyTimeoutMs);
}

void KLETDDZ_VoiceTalkLayer::onPause() {
    if (m_pVoiceEngine) m_pVoiceEngine->Pause();
}

void KLETDDZ_VoiceTalkLayer::onResume() {
    if (m_pVoiceEngine) m_pVoiceEngine->Resume();
}

void KLETDDZ_VoiceTalkLayer::onBtnVoice(engine::Ref*) {
    if (!m_pVoiceEngine) return;
    if (!m_bSpeakerOn) {
        m_pVoiceEngine->OpenSpeaker();
        m_bSpeakerOn = true;
        return;
    }
    m_pVoiceEngine->CloseSpeaker();
    m_bSpeakerOn = false;
    if (!m_bMicOff) {
        m_pVoiceEngine->CloseMic();
        m_bMicOff = true;
    }
}

void KLETDDZ_VoiceTalkLayer::onBtnMic(engine::Ref*) {
    if (!m_pVoiceEngine) return;
    if (!m_bMicOff) {
        m_pVoiceEngine->CloseMic();
        m_bMicOff = true;
        RestoreVolumes();
        return;
    }
    LowerVolumes();
    scheduleOnce(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::DelayOpenMic), kMicDelay);
}

void KLETDDZ_VoiceTalkLayer::DelayOpenMic(float) {
    if (!m_pVoiceEngine) return;
    m_pVoiceEngine->OpenMic();
    m_bMicOff = false;
}

void KLETDDZ_VoiceTalkLayer::OnJoinRoom(int code, const char*, int) {
    if (code == VOICE_COMPLETE_JOIN_ROOM_OK && m_pVoiceEngine) {
        m_pVoiceEngine->OpenSpeaker();
        m_bSpeakerOn = true;
    }
}

void KLETDDZ_VoiceTalkLayer::OnMemberVoice(const unsigned*, int count) {
    engine::log("KLETDDZ_VoiceTalkLayer OnMemberVoice count = %d", count);
}

void KLETDDZ_VoiceTalkLayer::OnApplyMessageKey(int code) {
    engine::log("KLETDDZ_VoiceTalkLayer OnApplyMessageKey code = %d", code);
}

}  // namespace ns_yulkts_Zuqhimvelo
