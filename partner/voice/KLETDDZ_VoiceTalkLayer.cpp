/*
 * Supplies what the shared push-to-talk layer leaves open for this table: its look, texts, bubble
 * points, the player's id and the sending of an uploaded file id through the view. The base class
 * calls these overrides, and OnVoiceMoment turns the moments it reports into volume changes and
 * the cancel icon. Volumes are lowered through the view's music and brought back by the inherited
 * RestoreVolumes. The microphone and speaker switches act on the inherited voice engine and keep
 * their state in two flags.
 */
#include "partner/voice/KLETDDZ_VoiceTalkLayer.h"

#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "partner/ui/PT.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

using namespace gcloud_voice;

constexpr float kMicDelay = 0.5f;

PushToTalkLook PartnerLook() {
    PushToTalkLook look;
    look.sheet = nullptr;
    look.iconFromRight = 95;
    look.iconPressedScale = 0.9f;
    look.recordPanel = "kletddz_kuang_tp.png";
    look.barAnchor = engine::Vec2(0.5f, 0.5f);
    look.inPixels = true;
    return look;
}

}  // namespace

KLETDDZ_VoiceTalkLayer::KLETDDZ_VoiceTalkLayer(SRGameView* view) : PushToTalkLayer(PartnerLook()), m_pGameView(view) {}

// When this is false, onEnter builds no microphone button, so m_pBtnMic stays null.
bool KLETDDZ_VoiceTalkLayer::VoiceOffered() const { return !QuamLogicLayer::IfIosCheckVer(); }

const char* KLETDDZ_VoiceTalkLayer::VoiceOpenId() const { return QuamLogicLayer::m_UserInfo.szOpenID; }

// Only the start-failed text uses the code; a line without a case gives an empty string.
std::string KLETDDZ_VoiceTalkLayer::VoiceText(VoiceLine line, int code) const {
    switch (line) {
        case LINE_SLIDE_UP:
            return YULKTS_GameText::GetText(142);
        case LINE_START_FAILED:
            return FormatIntText(YULKTS_GameText::GetText(143), code);
        case LINE_RELEASE_CANCELS:
            return YULKTS_GameText::GetText(144);
        case LINE_TOO_SHORT:
            return YULKTS_GameText::GetText(145);
    }
    return "";
}

engine::Point KLETDDZ_VoiceTalkLayer::BubblePoint(int position) const { return PT::g_ptSRGameTalkTip[position]; }

void KLETDDZ_VoiceTalkLayer::SendVoiceFileId(const char* fileId) {
    if (m_pGameView) m_pGameView->SendGameUserSound(fileId);
}

void KLETDDZ_VoiceTalkLayer::LowerVolumes() {
    if (m_pGameView) m_pGameView->PlayBGMusic(false);
}

void KLETDDZ_VoiceTalkLayer::OnVoiceMoment(VoiceMoment moment) {
    switch (moment) {
        case MOMENT_RECORDING:
        case MOMENT_PLAYING:
            LowerVolumes();
            break;
        case MOMENT_SLID_OFF:
            if (m_pCancelIcon) m_pCancelIcon->setVisible(true);
            RestoreVolumes();
            break;
        case MOMENT_SLID_BACK:
            if (m_pCancelIcon) m_pCancelIcon->setVisible(false);
            break;
        case MOMENT_READY:
        case MOMENT_UPLOAD_REFUSED:
        case MOMENT_DOWNLOAD_FAILED:
        case MOMENT_PLAY_ENDED:
            RestoreVolumes();
            break;
        default:
            break;
    }
}

void KLETDDZ_VoiceTalkLayer::onEnter() {
    PushToTalkLayer::onEnter();
    if (!VoiceOffered()) return;
    m_pBtnMic = ZorvButton::buttonWithSpriteFrame("kletddz_icon_yy.png", nullptr, nullptr, this,
                                                  engine::menuSelector(&KLETDDZ_VoiceTalkLayer::onBtnMic));
    if (m_pBtnMic) {
        m_pBtnMic->SetBtnPos(engine::Point(BasePT::g_iWindowWidth - 213.0f, BasePT::g_iWindowHeight - 41.0f));
        m_pBtnMic->setVisible(false);
        addChild(m_pBtnMic, 1);
    }
}

void KLETDDZ_VoiceTalkLayer::onExit() {
    PushToTalkLayer::onExit();
    // The button was held as a child and this pointer does not own it, so it must not outlive the
    // stage.
    m_pBtnMic = nullptr;
}

// --- not used by any screen -----------------------------------------------------------------

void KLETDDZ_VoiceTalkLayer::ApplyMessageKey() {
    if (m_pVoiceEngine) m_pVoiceEngine->ApplyMessageKey(kKeyTimeoutMs);
}

void KLETDDZ_VoiceTalkLayer::onBtnVoice(engine::Ref*) {
    if (!m_pVoiceEngine) return;
    // Opening the speaker leaves the microphone alone, but closing it also closes an open
    // microphone.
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

// Closing acts at once, while opening first lowers the music and waits half a second. The flag
// keeps saying off until DelayOpenMic runs, so another press during the wait takes the opening
// path again.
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
    // Checked again because the engine may have gone between the press and the timer.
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

}  // namespace ns_yulkts_Zuqhimvelo
