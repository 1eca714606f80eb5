/*
 * Lets a player hold an icon to record a voice message and plays the messages of others. A press
 * starts recording after a short delay; a release, or the auto-send timer, stops it and queues the
 * upload, and the finished upload passes its file id to SendVoiceFileId. In the other direction
 * StarDownloadFile saves a message under a name that carries the position, and the callbacks play
 * it and show that position's bubble. m_iIfSendSound and m_uRecordStart link the gesture to the
 * timers, and OnVoiceMoment is called at each stage.
 */
#include "widgets/PushToTalkLayer.h"

#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/DeployKeys.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableText.h"

const char* const PushToTalkLayer::kOwnFile = "voice_date.mp3";

namespace {

using namespace gcloud_voice;

const char* const kTalkIcon = "kletddz_icon_yy.png";
const char* const kTipPanel = "kletddz_yuyin_bg.png";
const char* const kBubble = "kletddz_yuyin_bg_8.png";
const char* const kBubbleInner = "kletddz_yuyin_bg_9.png";
const engine::Size kPanelSize(300, 300);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(250, 10, 10);
// These four times are in seconds, as SetTimer is given them.
const float kRestoreAfterRelease = 3.0f;
const float kRestoreAfterShort = 1.0f;
const float kTooShortShown = 1.2f;
const float kBubbleAfterPlay = 0.8f;
const float kLineSize = 28;

bool IsPosition(int position) { return position >= 0 && position < PushToTalkLayer::kPositions; }

// GetTime() of now, never 0 (0 means no recording).
unsigned NowMs() {
    const unsigned now = GetTime();
    return now == 0 ? 1 : now;
}

engine::Sprite* FrameOrEmpty(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite) return sprite;
    engine::log("PushToTalkLayer: frame [%s] missing", frame);
    return engine::Sprite::create();
}

}  // namespace

PushToTalkLayer::PushToTalkLayer(const PushToTalkLook& look) : ZorvGameLayer(nullptr), m_look(look) {}

PushToTalkLayer::~PushToTalkLayer() {
    // Detaches the listener, so that the voice engine is not left with a pointer to a destroyed
    // layer.
    if (m_pVoiceEngine) m_pVoiceEngine->SetNotify(nullptr);
}

// Recovers the position from the name that StarDownloadFile gave the file, so both formats have to
// stay the same. "/data/voice_date_2.mp3" gives 2; the player's own "voice_date.mp3", a null path
// and any other name give -1.
int PushToTalkLayer::PositionOfFile(const char* path) {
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

// Recording and upload both use this one path, so a new recording goes to the same file as the
// last.
std::string PushToTalkLayer::OwnFilePath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + kOwnFile;
}

void PushToTalkLayer::Place(engine::Node* node, const engine::Point& at) const {
    if (m_look.inPixels) {
        node->setPositionInPixels(at);
    } else {
        node->setPosition(at);
    }
}

// With a null parent the sprite is returned unattached. A missing frame gives an empty sprite, not
// null.
engine::Sprite* PushToTalkLayer::AddFrame(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder) {
    engine::Sprite* sprite = FrameOrEmpty(frame);
    Place(sprite, at);
    if (parent) parent->addChild(sprite, zOrder);
    return sprite;
}

void PushToTalkLayer::onEnter() {
    ZorvGameLayer::onEnter();
    if (!VoiceOffered()) return;
    if (m_look.sheet) AddPlist(m_look.sheet);
    if (m_look.talkIcon) AddTalkIcon();
    // The icon is already in place here, so a layer that wants no voice engine still shows it.
    if (!WantsVoiceEngine()) return;

    DeployKeys::LoadVoiceAppInfo();
    m_pVoiceEngine = GetVoiceEngine();
    if (!m_pVoiceEngine) return;
    m_pVoiceEngine->SetAppInfo(g_strVoiceGameID.c_str(), g_strAppKey.c_str(), VoiceOpenId());
    const int rt = m_pVoiceEngine->Init();
    if (rt != 0) {
        engine::log("PushToTalkLayer onEnter Init ret = %d", rt);
        // A null pointer marks voice as unavailable. The later methods test it, so after a failed
        // Init the icon and the panel still react to touches but nothing is recorded, uploaded or
        // played.
        m_pVoiceEngine = nullptr;
        return;
    }
    m_pVoiceEngine->SetNotify(this);
    m_pVoiceEngine->SetMode(VOICE_MODE_MESSAGES);
    m_pVoiceEngine->ApplyMessageKey(m_look.keyTimeoutMs);
    const int length = m_pVoiceEngine->SetMaxMessageLength(kMaxMessageMs);
    engine::log("PushToTalkLayer onEnter room = %s SetMaxMessageLength ret = %d", m_szRoomNum, length);
    OnVoiceMoment(MOMENT_READY);
    // The voice engine hands over its results inside Poll, which Update calls; without this timer
    // no upload, download or playback callback would arrive.
    schedule(engine::scheduleSelector(&PushToTalkLayer::Update));
}

void PushToTalkLayer::AddTalkIcon() {
    setTouchMode(engine::TouchMode::OneByOne);
    // A touch that touchBegan accepts is kept from the layers below; one outside the icon is
    // refused there and passes on.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_pTalkIcon = FrameOrEmpty(kTalkIcon);
    m_pTalkIcon->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The anchor is at the icon's bottom, so taking off half its height centres it at 256: an icon
    // 80 high starts at 216 and ends at 296.
    Place(m_pTalkIcon, engine::Point(BasePT::g_iWindowWidth - m_look.iconFromRight,
                                     256 - m_pTalkIcon->getContentSize().height / 2));
    addChild(m_pTalkIcon, 1);
    for (int pos = 0; pos < kPositions; ++pos) {
        // The bubble holds its inner picture at its centre, both mirrored at position 2.
        m_pBubble[pos] = AddFrame(this, kBubble, BubblePoint(pos), 2);
        const engine::Size size = m_pBubble[pos]->getContentSize();
        // The position is relative to the bubble, and as a child the inner picture is shown and
        // hidden with it.
        engine::Sprite* inner = AddFrame(m_pBubble[pos], kBubbleInner, engine::Point(size.width / 2, size.height / 2));
        if (pos == 2) {
            m_pBubble[pos]->setFlipX(true);
            inner->setFlipX(true);
        }
        m_pBubble[pos]->setVisible(false);
    }
}

void PushToTalkLayer::onExit() {
    ZorvGameLayer::onExit();  // the children and the timers go
    stopAllActions();
    if (m_pVoiceEngine) {
        // The room has to be left before its number is emptied below, and the listener is detached
        // before the pointer is dropped.
        m_pVoiceEngine->QuitRoom(m_szRoomNum, kQuitTimeoutMs);
        m_pVoiceEngine->SetNotify(nullptr);
        m_pVoiceEngine = nullptr;
    }
    m_szRoomNum[0] = '\0';
    // The sprites went with the base layer's children, so these pointers would dangle. Clearing
    // them and the gesture state lets onEnter start afresh and makes late calls skip the missing
    // nodes.
    m_pTalkIcon = nullptr;
    for (engine::Sprite*& bubble : m_pBubble) bubble = nullptr;
    m_pRecordPanel = m_pTooShortPanel = nullptr;
    m_pRecordPic = m_pCancelIcon = nullptr;
    m_pRecordBar = nullptr;
    m_pRecordLabel = nullptr;
    m_iIfSendSound = STATE_IDLE;
    m_iStartFailCode = 0;
    m_uRecordStart = 0;
}

void PushToTalkLayer::Update(float) {
    if (m_pVoiceEngine) m_pVoiceEngine->Poll();
}

void PushToTalkLayer::onPause() {
    if (m_pVoiceEngine) m_pVoiceEngine->Pause();
}

void PushToTalkLayer::onResume() {
    if (m_pVoiceEngine) m_pVoiceEngine->Resume();
}

void PushToTalkLayer::MuteVolumes() { SoundManage::shareSoundManage()->SetVolumeInfo(0, 0); }

void PushToTalkLayer::RestoreVolumes() {
    // Reads the settings at the time of the call, so a volume changed during a recording or
    // playback is the one that applies.
    SoundManage::shareSoundManage()->SetVolumeInfo(GameViewBase::m_GlobalInfo.fMusicVolume,
                                                   GameViewBase::m_GlobalInfo.fSoundVolume);
}

// --- recording ------------------------------------------------------------------------------

bool PushToTalkLayer::IsInsideIcon(const engine::Touch* touch) const {
    if (!m_pTalkIcon || !touch) return false;
    // The bounding box is in the layer's coordinates, hence the conversion. It includes the icon's
    // scale, so while the icon is pressed the area that counts as inside follows iconPressedScale.
    return m_pTalkIcon->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool PushToTalkLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!IsInsideIcon(touch)) return false;
    m_pTalkIcon->setScale(m_look.iconPressedScale);
    OnVoiceMoment(MOMENT_PRESSED);
    m_iIfSendSound = STATE_INSIDE;
    m_iStartFailCode = 0;
    // Recording waits for kStartDelay. A tap released sooner cancels this timer in touchEnded,
    // leaves m_uRecordStart at 0 and so counts as too short.
    scheduleOnce(engine::scheduleSelector(&PushToTalkLayer::NextRecordedFile), kStartDelay);
    ShowAni();
    return true;
}

void PushToTalkLayer::NextRecordedFile(float) {
    if (!m_pVoiceEngine) return;
    const int rt = m_pVoiceEngine->StartRecording(OwnFilePath().c_str());
    if (rt != 0) {
        engine::log("PushToTalkLayer NextRecordedFile StartRecording ret = %d", rt);
        // This state makes touchMoved return early, so the error line stays on the panel until the
        // release closes it.
        m_iIfSendSound = STATE_START_FAILED;
        m_iStartFailCode = rt;
        m_uRecordStart = 0;
        m_pVoiceEngine->StopRecording();
        if (m_pRecordLabel) m_pRecordLabel->SetLableString(VoiceText(LINE_START_FAILED, rt).c_str());
        return;
    }
    // Set only once recording has started, so a value other than 0 means that a recording is
    // running.
    m_uRecordStart = NowMs();
    schedule(engine::scheduleSelector(&PushToTalkLayer::OnAutoSendSound), kAutoSendCheck);
    OnVoiceMoment(MOMENT_RECORDING);
}

void PushToTalkLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    // Sliding off the icon only changes the state and the line of text; recording goes on, and
    // sliding back before the release makes the message count again.
    if (m_iIfSendSound != STATE_INSIDE && m_iIfSendSound != STATE_OUTSIDE) return;
    const bool inside = IsInsideIcon(touch);
    m_iIfSendSound = inside ? STATE_INSIDE : STATE_OUTSIDE;
    if (!m_pRecordLabel) return;
    m_pRecordLabel->SetLableString(VoiceText(inside ? LINE_SLIDE_UP : LINE_RELEASE_CANCELS, 0).c_str());
    m_pRecordLabel->setColor(inside ? kWhite : kRed);
    OnVoiceMoment(inside ? MOMENT_SLID_BACK : MOMENT_SLID_OFF);
}

// Sends a recording that has run longer than kAutoSendMs while the finger is still down, wherever
// the finger is at that moment.
void PushToTalkLayer::OnAutoSendSound(float) {
    if (!m_pVoiceEngine || (m_iIfSendSound != STATE_INSIDE && m_iIfSendSound != STATE_OUTSIDE)) return;
    if (m_uRecordStart == 0 || GetTime() - m_uRecordStart <= kAutoSendMs) return;
    m_pVoiceEngine->StopRecording();
    AddNextFrameToDo(&PushToTalkLayer::NextUpload, nullptr);
    // Setting the start to 0 keeps the later release from uploading the same recording again.
    m_uRecordStart = 0;
    unschedule(engine::scheduleSelector(&PushToTalkLayer::OnAutoSendSound));
    RemoveRecordPanel();
}

void PushToTalkLayer::touchEnded(engine::Touch*, engine::Event*) {
    // Ignores an end without a press, and a second end for the same press, because the first one
    // sets STATE_IDLE.
    if (m_iIfSendSound <= STATE_IDLE) return;
    unschedule(engine::scheduleSelector(&PushToTalkLayer::NextRecordedFile));
    if (m_pTalkIcon) m_pTalkIcon->setScale(1.0f);
    SetTimer(TIMER_RESTORE_VOLUME, kRestoreAfterRelease, 1);
    unschedule(engine::scheduleSelector(&PushToTalkLayer::OnAutoSendSound));
    RemoveRecordPanel();
    if (m_pVoiceEngine) {
        if (m_iIfSendSound == STATE_INSIDE) {
            m_pVoiceEngine->StopRecording();
            // The comparison is strict, so a recording of exactly kShortestMs is still too short.
            if (m_uRecordStart != 0 && GetTime() - m_uRecordStart > kShortestMs) {
                AddNextFrameToDo(&PushToTalkLayer::NextUpload, nullptr);
            } else {
                ShowTipsTimeMin();
                // Nothing goes out, so the same timer id is set again with 1 s instead of 3 s.
                SetTimer(TIMER_RESTORE_VOLUME, kRestoreAfterShort, 1);
            }
        } else if (m_iIfSendSound == STATE_OUTSIDE) {
            m_pVoiceEngine->StopRecording();  // dropped: nothing is uploaded
        }
        // STATE_START_FAILED: nothing was recorded, nothing goes out.
    }
    m_uRecordStart = 0;
    m_iIfSendSound = STATE_IDLE;
}

// A cancelled touch is handled like a release: with the finger last inside the icon, a long enough
// recording is still sent.
void PushToTalkLayer::touchCancelled(engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); }

void PushToTalkLayer::NextUpload(engine::Ref*) { UploadRecording(); }

// Returns 0 when the upload was accepted or there is no voice engine, otherwise the engine's
// refusal code. Acceptance is only the start; the outcome comes in OnUploadFile.
int PushToTalkLayer::UploadRecording() {
    if (!m_pVoiceEngine) return 0;
    const int rt = m_pVoiceEngine->UploadRecordedFile(OwnFilePath().c_str(), m_look.uploadTimeoutMs);
    if (rt == 0) return 0;
    engine::log("PushToTalkLayer UploadRecording ret = %d", rt);
    OnVoiceMoment(MOMENT_UPLOAD_REFUSED);
    return rt;
}

void PushToTalkLayer::OnUploadFile(int code, const char*, const char* fileID) {
    engine::log("PushToTalkLayer OnUploadFile code = %d", code);
    // A failed upload ends here with just the log line above; no file id is sent.
    if (code != VOICE_COMPLETE_UPLOAD_OK || !m_pVoiceEngine) return;
    char id[kFileIdSize];
    CopyBounded(id, kFileIdSize, fileID ? fileID : "");
    SendVoiceFileId(id);
}

// --- playing --------------------------------------------------------------------------------

void PushToTalkLayer::StarDownloadFile(int position, const char* fileId) {
    if (!m_pVoiceEngine || !IsPosition(position)) return;
    char path[512];
    // The position in the name is how the callbacks learn whose message arrived. Two downloads for
    // one position share a file.
    std::snprintf(path, sizeof path, "%svoice_date_%d.mp3", engine::FileUtils::getInstance()->getWritablePath().c_str(),
                  position);
    const int rt = m_pVoiceEngine->DownloadRecordedFile(fileId ? fileId : "", path, kDownloadTimeoutMs);
    if (rt != 0) engine::log("PushToTalkLayer StarDownloadFile pos = %d refused ret = %d", position, rt);
}

void PushToTalkLayer::OnDownloadFile(int code, const char* filePath, const char*) {
    engine::log("PushToTalkLayer OnDownloadFile code = %d", code);
    if (code != VOICE_COMPLETE_DOWNLOAD_OK || !m_pVoiceEngine || !filePath || filePath[0] == '\0') {
        OnVoiceMoment(MOMENT_DOWNLOAD_FAILED);
        return;
    }
    // Set before the moments are announced, so that their handling can read whose message it is.
    m_iPlayPosition = PositionOfFile(filePath);
    OnVoiceMoment(MOMENT_PLAY_STARTING);
    // Also stops pending hide timers; one left from an earlier message could otherwise hide the
    // new bubble too soon.
    HideAllBubbles();
    const int rt = m_pVoiceEngine->PlayRecordedFile(filePath);
    if (rt != 0) {
        // Nothing plays, so no end of playback will bring the volumes back or hide a bubble.
        engine::log("PushToTalkLayer OnDownloadFile PlayRecordedFile ret = %d", rt);
        RestoreVolumes();
        OnVoiceMoment(MOMENT_PLAY_REFUSED);
        return;
    }
    OnVoiceMoment(MOMENT_PLAYING);
    const int position = m_iPlayPosition;
    if (IsPosition(position) && m_pBubble[position]) m_pBubble[position]->setVisible(true);
}

void PushToTalkLayer::OnPlayRecordedFile(int code, const char* filePath) {
    engine::log("PushToTalkLayer OnPlayRecordedFile code = %d", code);
    const int position = PositionOfFile(filePath);
    m_iPlayPosition = position;
    OnVoiceMoment(MOMENT_PLAY_ENDED);
    // The bubble stays for another 0.8 s. The timer id carries the position, which OnTimer gets
    // back by subtracting TIMER_HIDE_BUBBLE.
    if (IsPosition(position)) SetTimer(TIMER_HIDE_BUBBLE + position, kBubbleAfterPlay, 1);
}

void PushToTalkLayer::OnApplyMessageKey(int code) { engine::log("PushToTalkLayer OnApplyMessageKey code = %d", code); }

void PushToTalkLayer::OnMemberVoice(const unsigned*, int count) {
    engine::log("PushToTalkLayer OnMemberVoice count = %d", count);
}

void PushToTalkLayer::HideAllBubbles() {
    for (int pos = 0; pos < kPositions; ++pos) {
        KillTimer(TIMER_HIDE_BUBBLE + pos);
        if (m_pBubble[pos]) m_pBubble[pos]->setVisible(false);
    }
}

bool PushToTalkLayer::IsBubbleShown(int position) const {
    return IsPosition(position) && m_pBubble[position] && m_pBubble[position]->isVisible();
}

void PushToTalkLayer::OnTimer(int id) {
    // Killed before it is handled, so each timer acts once.
    KillTimer(id);
    if (id == TIMER_RESTORE_VOLUME) {
        RestoreVolumes();
    } else if (id == TIMER_TOO_SHORT) {
        DisShowTipsTimeMin();
    } else if (IsPosition(id - TIMER_HIDE_BUBBLE)) {
        if (m_pBubble[id - TIMER_HIDE_BUBBLE]) m_pBubble[id - TIMER_HIDE_BUBBLE]->setVisible(false);
        OnVoiceMoment(MOMENT_BUBBLE_HIDDEN);
    }
}

// --- overlay and tip ------------------------------------------------------------------------

engine::Node* PushToTalkLayer::AddPanel(const char* frame) {
    engine::Node* panel = engine::Scale9Sprite::createWithSpriteFrameName(frame);
    if (!panel) {
        engine::log("PushToTalkLayer: frame [%s] missing", frame);
        panel = engine::Node::create();
        panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    panel->setContentSize(kPanelSize);
    Place(panel, engine::Point(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f));
    addChild(panel, 10);
    return panel;
}

ZorvLableText* PushToTalkLayer::AddLine(engine::Node* panel, const std::string& text) {
    ZorvLableText* label =
        ZorvLableText::lableTextWithString(text.c_str(), kLineSize, "Arial", engine::Size(), engine::TextAlignment::Left);
    if (!label) return nullptr;
    label->setColor(kWhite);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // 150 is the middle of the 300 wide panel.
    Place(label, engine::Point(150, 54));
    panel->addChild(label, 2);
    return label;
}

void PushToTalkLayer::ShowAni() {
    // Takes away a panel that is still open, since its pointer is about to be overwritten.
    RemoveRecordPanel();
    m_pRecordPanel = AddPanel(m_look.recordPanel);
    m_pRecordPic = AddFrame(m_pRecordPanel, "kletddz_yuyin_bg02.png", engine::Point(120, 174));
    m_pRecordBar = engine::ProgressTimer::create(FrameOrEmpty("kletddz_yuyin_bg03_2.png"));
    m_pRecordBar->setType(engine::ProgressTimerType::Bar);
    // A midpoint at the bottom and a change rate of (0, 1) make the bar grow upwards only.
    m_pRecordBar->setMidpoint(engine::Vec2(0.5f, 0));
    m_pRecordBar->setBarChangeRate(engine::Vec2(0, 1));
    m_pRecordBar->setAnchorPoint(m_look.barAnchor);
    Place(m_pRecordBar, engine::Point(205, 174));
    // Fills in 0.7 s, empties in 0.02 s and repeats; the motion is not tied to how loud the voice
    // is.
    m_pRecordBar->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ProgressFromTo::create(0.7f, 0, 100), engine::ProgressFromTo::create(0.02f, 100, 0))));
    m_pRecordPanel->addChild(m_pRecordBar, 1);
    m_pCancelIcon = AddFrame(m_pRecordPanel, "kletddz_yuyin_icon.png", engine::Point(150, 174), 2);
    m_pCancelIcon->setVisible(false);
    m_pRecordLabel = AddLine(m_pRecordPanel, VoiceText(LINE_SLIDE_UP, 0));
}

void PushToTalkLayer::RemoveRecordPanel() {
    // The bar, pictures and label are the panel's children and go with it, so their pointers have
    // to be cleared together with the panel's.
    if (m_pRecordPanel) m_pRecordPanel->removeFromParentAndCleanup(true);
    m_pRecordPanel = nullptr;
    m_pRecordPic = m_pCancelIcon = nullptr;
    m_pRecordBar = nullptr;
    m_pRecordLabel = nullptr;
}

std::string PushToTalkLayer::RecordText() const { return m_pRecordLabel ? m_pRecordLabel->m_szText : ""; }

void PushToTalkLayer::ShowTipsTimeMin() {
    // Removes a tip still on show, so that two quick taps do not stack panels.
    DisShowTipsTimeMin();
    m_pTooShortPanel = AddPanel(kTipPanel);
    AddFrame(m_pTooShortPanel, "kletddz_yuyin_bg_12.png", engine::Point(150, 184));
    AddLine(m_pTooShortPanel, VoiceText(LINE_TOO_SHORT, 0));
    SetTimer(TIMER_TOO_SHORT, kTooShortShown, 1);
}

void PushToTalkLayer::DisShowTipsTimeMin() {
    if (m_pTooShortPanel) m_pTooShortPanel->removeFromParentAndCleanup(true);
    m_pTooShortPanel = nullptr;
}
