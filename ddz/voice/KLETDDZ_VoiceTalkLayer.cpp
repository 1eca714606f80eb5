#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"

#include <cstdio>
#include <cstring>

#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/SRGameView.h"
#include "engine/FileUtils.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

using namespace gcloud_voice;

const char* const kSheet = "kletddz_room_res.plist";
const char* const kOwnFile = "voice_date.mp3";
const char* const kSpeakIcon = "kletddz_icon_yy.png";
const char* const kPanelFrame = "kletddz_yuyin_bg.png";
const engine::Size kPanelSize(300, 300);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(250, 10, 10);
const float kIconPressed = 0.95f;
const float kRestoreAfterRelease = 3.0f;
const float kRestoreAfterShort = 1.0f;
const float kTooShortShown = 1.2f;
const float kBubbleAfterPlay = 0.8f;
const int kKeyTimeoutMs = 6000;
const int kMaxMessageMs = 15000;
const int kUploadTimeoutMs = 6000;
const int kDownloadTimeoutMs = 15000;
const int kQuitTimeoutMs = 10000;

// Game text lines.
const int kTextSlideUp = 141;
const int kTextStartFailed = 142;
const int kTextReleaseCancels = 143;
const int kTextTooShort = 144;

bool IsPosition(int position) { return position >= 0 && position < KLETDDZ_VoiceTalkLayer::kPositions; }

// GetTime() of now, never 0 (0 means no recording).
unsigned NowMs() {
    const unsigned now = GetTime();
    return now == 0 ? 1 : now;
}

engine::Point WindowCentre() { return engine::Point(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f); }

}  // namespace

KLETDDZ_VoiceTalkLayer::KLETDDZ_VoiceTalkLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {
    m_szRoomNum[0] = '\0';
}

KLETDDZ_VoiceTalkLayer::~KLETDDZ_VoiceTalkLayer() {
    if (m_pVoiceEngine) m_pVoiceEngine->SetNotify(nullptr);
}

void KLETDDZ_VoiceTalkLayer::initGameRoomNum(const char* number) {
    CopyBounded(m_szRoomNum, static_cast<int>(sizeof m_szRoomNum), number ? number : "");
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
    return engine::FileUtils::getInstance()->getWritablePath() + kOwnFile;
}

void KLETDDZ_VoiceTalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_pSpeakIcon = FrameSprite(kSpeakIcon);
    m_pSpeakIcon->setAnchorPoint(engine::Vec2(0.5f, 0));
    m_pSpeakIcon->setPosition(engine::Point(BasePT::g_iWindowWidth - 70.0f, 256 - m_pSpeakIcon->getContentSize().height / 2));
    addChild(m_pSpeakIcon, 1);
    for (int pos = 0; pos < kPositions; ++pos) {
        m_pBubble[pos] = AddTalkBubble(this, pos, 2);
        m_pBubble[pos]->setVisible(false);
    }
    if (m_szRoomNum[0] == '\0') return;

    m_pVoiceEngine = GetVoiceEngine();
    if (!m_pVoiceEngine) return;
    m_pVoiceEngine->SetAppInfo(g_strVoiceGameID.c_str(), g_strAppKey.c_str(), QuamLogicLayer::m_UserInfo.szOpenID);
    const int rt = m_pVoiceEngine->Init();
    if (rt != 0) {
        engine::log("KLETDDZ_VoiceTalkLayer SetMaxMessageLength  ret0 = %d", rt);
        m_pVoiceEngine = nullptr;
        return;
    }
    m_pVoiceEngine->SetNotify(this);
    m_pVoiceEngine->SetMode(VOICE_MODE_MESSAGES);
    engine::log("KLETDDZ_VoiceTalkLayer onEnter szRoomNum = %s", m_szRoomNum);
    m_pVoiceEngine->ApplyMessageKey(kKeyTimeoutMs);
    m_pVoiceEngine->SetMaxMessageLength(kMaxMessageMs);
    schedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::Update));
}

void KLETDDZ_VoiceTalkLayer::onExit() {
    ZorvGameLayer::onExit();  // the children and the timers go
    stopAllActions();
    if (m_pVoiceEngine) {
        m_pVoiceEngine->QuitRoom(m_szRoomNum, kQuitTimeoutMs);
        m_pVoiceEngine->SetNotify(nullptr);
        m_pVoiceEngine = nullptr;
    }
    m_szRoomNum[0] = '\0';
    m_pSpeakIcon = nullptr;
    for (engine::Sprite*& bubble : m_pBubble) bubble = nullptr;
    m_pRecordPanel = m_pTooShortPanel = nullptr;
    m_pRecordLabel = nullptr;
    m_iIfSendSound = STATE_IDLE;
    m_iStartFailCode = 0;
    m_uRecordStart = 0;
}

void KLETDDZ_VoiceTalkLayer::Update(float) {
    if (m_pVoiceEngine) m_pVoiceEngine->Poll();
}

void KLETDDZ_VoiceTalkLayer::onPause() {
    if (m_pVoiceEngine) m_pVoiceEngine->Pause();
}

void KLETDDZ_VoiceTalkLayer::onResume() {
    if (m_pVoiceEngine) m_pVoiceEngine->Resume();
}

void KLETDDZ_VoiceTalkLayer::MuteVolumes() { SoundManage::shareSoundManage()->SetVolumeInfo(0, 0); }

void KLETDDZ_VoiceTalkLayer::RestoreVolumes() {
    SoundManage::shareSoundManage()->SetVolumeInfo(GameViewBase::m_GlobalInfo.fMusicVolume,
                                                   GameViewBase::m_GlobalInfo.fSoundVolume);
}

// --- recording ------------------------------------------------------------------------------

bool KLETDDZ_VoiceTalkLayer::IsInsideIcon(const engine::Touch* touch) const {
    if (!m_pSpeakIcon || !touch) return false;
    return m_pSpeakIcon->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool KLETDDZ_VoiceTalkLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!IsInsideIcon(touch)) return false;
    m_pSpeakIcon->setScale(kIconPressed);
    MuteVolumes();
    m_iIfSendSound = STATE_INSIDE;
    m_iStartFailCode = 0;
    scheduleOnce(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::NextRecordedFile), kStartDelay);
    ShowAni();
    return true;
}

void KLETDDZ_VoiceTalkLayer::NextRecordedFile(float) {
    if (!m_pVoiceEngine) return;
    const int rt = m_pVoiceEngine->StartRecording(OwnFilePath().c_str());
    if (rt != 0) {
        engine::log("KLETDDZ_VoiceTalkLayer NextRecordedFile StartRecording ret = %d", rt);
        m_iIfSendSound = STATE_START_FAILED;
        m_iStartFailCode = rt;
        m_uRecordStart = 0;
        m_pVoiceEngine->StopRecording();
        if (m_pRecordLabel) m_pRecordLabel->SetLableString(GameTextInt(kTextStartFailed, rt).c_str());
        return;
    }
    m_uRecordStart = NowMs();
    schedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::OnAutoSendSound), kAutoSendCheck);
}

void KLETDDZ_VoiceTalkLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_iIfSendSound != STATE_INSIDE && m_iIfSendSound != STATE_OUTSIDE) return;
    const bool inside = IsInsideIcon(touch);
    m_iIfSendSound = inside ? STATE_INSIDE : STATE_OUTSIDE;
    if (!m_pRecordLabel) return;
    m_pRecordLabel->SetLableString(SR_GameText::GetText(inside ? kTextSlideUp : kTextReleaseCancels));
    m_pRecordLabel->setColor(inside ? kWhite : kRed);
}

void KLETDDZ_VoiceTalkLayer::OnAutoSendSound(float) {
    if (!m_pVoiceEngine || (m_iIfSendSound != STATE_INSIDE && m_iIfSendSound != STATE_OUTSIDE)) return;
    if (m_uRecordStart == 0 || GetTime() - m_uRecordStart <= kAutoSendMs) return;
    m_pVoiceEngine->StopRecording();
    AddNextFrameToDo(&KLETDDZ_VoiceTalkLayer::NextUpload, nullptr);
    m_uRecordStart = 0;
    unschedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::OnAutoSendSound));
    RemoveRecordPanel();
}

void KLETDDZ_VoiceTalkLayer::touchEnded(engine::Touch*, engine::Event*) {
    if (m_iIfSendSound <= STATE_IDLE) return;
    unschedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::NextRecordedFile));
    if (m_pSpeakIcon) m_pSpeakIcon->setScale(1.0f);
    SetTimer(TIMER_RESTORE_VOLUME, kRestoreAfterRelease, 1);
    unschedule(engine::scheduleSelector(&KLETDDZ_VoiceTalkLayer::OnAutoSendSound));
    RemoveRecordPanel();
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
            m_pVoiceEngine->StopRecording();  // discarded: nothing is uploaded
        }
        // STATE_START_FAILED: nothing was recorded, nothing goes out.
    }
    m_uRecordStart = 0;
    m_iIfSendSound = STATE_IDLE;
}

void KLETDDZ_VoiceTalkLayer::touchCancelled(engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); }

void KLETDDZ_VoiceTalkLayer::NextUpload(engine::Ref*) {
    if (!m_pVoiceEngine) return;
    const int rt = m_pVoiceEngine->UploadRecordedFile(OwnFilePath().c_str(), kUploadTimeoutMs);
    if (rt != 0) engine::log("KLETDDZ_VoiceTalkLayer NextUpload ret = %d", rt);
}

void KLETDDZ_VoiceTalkLayer::OnUploadFile(int code, const char*, const char* fileID) {
    engine::log("KLETDDZ_VoiceTalkLayer OnUploadFile code = %d", code);
    if (code != VOICE_COMPLETE_UPLOAD_OK || !m_pVoiceEngine || !m_pGameView) return;
    char id[kFileIdSize];
    CopyBounded(id, kFileIdSize, fileID ? fileID : "");
    m_pGameView->SendGameUserSound(id);
}

// --- playing --------------------------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::StarDownloadFile(int position, const char* fileId) {
    if (!m_pVoiceEngine || !IsPosition(position)) return;
    char path[512];
    std::snprintf(path, sizeof path, "%svoice_date_%d.mp3", engine::FileUtils::getInstance()->getWritablePath().c_str(),
                  position);
    const int rt = m_pVoiceEngine->DownloadRecordedFile(fileId ? fileId : "", path, kDownloadTimeoutMs);
    if (rt != 0) engine::log("KLETDDZ_VoiceTalkLayer StarDownloadFile pos = %d refused ret = %d", position, rt);
}

void KLETDDZ_VoiceTalkLayer::OnDownloadFile(int code, const char* filePath, const char*) {
    engine::log("KLETDDZ_VoiceTalkLayer OnDownloadFile code = %d", code);
    if (code != VOICE_COMPLETE_DOWNLOAD_OK || !m_pVoiceEngine || !filePath) return;
    KillTimer(TIMER_RESTORE_VOLUME);
    MuteVolumes();
    HideAllBubbles();
    const int rt = m_pVoiceEngine->PlayRecordedFile(filePath);
    if (rt != 0) {
        // Nothing plays, so no end of playback will bring the volumes back.
        engine::log("KLETDDZ_VoiceTalkLayer OnDownloadFile PlayRecordedFile ret = %d", rt);
        RestoreVolumes();
        return;
    }
    const int position = PositionOfFile(filePath);
    if (IsPosition(position) && m_pBubble[position]) m_pBubble[position]->setVisible(true);
}

void KLETDDZ_VoiceTalkLayer::OnPlayRecordedFile(int code, const char* filePath) {
    engine::log("KLETDDZ_VoiceTalkLayer OnPlayRecordedFile code = %d", code);
    const int position = PositionOfFile(filePath);
    if (IsPosition(position)) SetTimer(TIMER_HIDE_BUBBLE + position, kBubbleAfterPlay, 1);
}

void KLETDDZ_VoiceTalkLayer::OnApplyMessageKey(int code) {
    engine::log("KLETDDZ_VoiceTalkLayer OnApplyMessageKey code = %d", code);
}

void KLETDDZ_VoiceTalkLayer::OnMemberVoice(const unsigned*, int count) {
    engine::log("KLETDDZ_VoiceTalkLayer OnMemberVoice count = %d", count);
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
    } else if (IsPosition(id - TIMER_HIDE_BUBBLE)) {
        if (m_pBubble[id - TIMER_HIDE_BUBBLE]) m_pBubble[id - TIMER_HIDE_BUBBLE]->setVisible(false);
        RestoreVolumes();
    }
}

// --- overlay and tip ------------------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::ShowAni() {
    RemoveRecordPanel();
    m_pRecordPanel = Scale9Frame(kPanelFrame, kPanelSize);
    m_pRecordPanel->setPosition(WindowCentre());
    addChild(m_pRecordPanel, 10);
    AddFrameSprite(m_pRecordPanel, "kletddz_yuyin_bg02.png", engine::Point(120, 174));
    engine::ProgressTimer* bar = engine::ProgressTimer::create(FrameSprite("kletddz_yuyin_bg03_2.png"));
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setMidpoint(engine::Vec2(0.5f, 0));
    bar->setBarChangeRate(engine::Vec2(0, 1));
    bar->setAnchorPoint(engine::Vec2(0.5f, 0));
    bar->setPosition(engine::Point(205, 174));
    bar->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ProgressFromTo::create(0.7f, 0, 100), engine::ProgressFromTo::create(0.02f, 100, 0))));
    m_pRecordPanel->addChild(bar, 1);
    AddFrameSprite(m_pRecordPanel, "kletddz_yuyin_icon.png", engine::Point(150, 174), 2)->setVisible(false);
    m_pRecordLabel = AddTextLabel(m_pRecordPanel, SR_GameText::GetText(kTextSlideUp), 28, kWhite,
                                  engine::Vec2(0.5f, 0.5f), engine::Point(150, 54), 2);
}

void KLETDDZ_VoiceTalkLayer::RemoveRecordPanel() {
    if (m_pRecordPanel) m_pRecordPanel->removeFromParentAndCleanup(true);
    m_pRecordPanel = nullptr;
    m_pRecordLabel = nullptr;
}

void KLETDDZ_VoiceTalkLayer::ShowTipsTimeMin() {
    DisShowTipsTimeMin();
    m_pTooShortPanel = Scale9Frame(kPanelFrame, kPanelSize);
    m_pTooShortPanel->setPosition(WindowCentre());
    addChild(m_pTooShortPanel, 10);
    AddFrameSprite(m_pTooShortPanel, "kletddz_yuyin_bg_12.png", engine::Point(150, 184));
    AddTextLabel(m_pTooShortPanel, SR_GameText::GetText(kTextTooShort), 28, kWhite, engine::Vec2(0.5f, 0.5f),
                 engine::Point(150, 54), 2);
    SetTimer(TIMER_TOO_SHORT, kTooShortShown, 1);
}

void KLETDDZ_VoiceTalkLayer::DisShowTipsTimeMin() {
    if (m_pTooShortPanel) m_pTooShortPanel->removeFromParentAndCleanup(true);
    m_pTooShortPanel = nullptr;
}

std::string KLETDDZ_VoiceTalkLayer::describe() const {
    std::string text = "state=" + std::to_string(m_iIfSendSound) + " fail=" + std::to_string(m_iStartFailCode) +
                       " engine=" + (m_pVoiceEngine ? "1" : "0") + " bubbles=";
    for (int pos = 0; pos < kPositions; ++pos) text += (pos ? "," : "") + std::string(IsBubbleShown(pos) ? "1" : "0");
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
