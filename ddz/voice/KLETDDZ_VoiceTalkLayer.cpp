/*
 * Fills in what PushToTalkLayer leaves to its subclass: the look handed over at construction, the
 * open id, the texts, the bubble positions and the delivery of an uploaded file id to the view.
 * The remaining hook turns voice moments into muting or restoring the volumes. The room number
 * stored by initGameRoomNum decides whether a voice engine is wanted.
 */
#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"

#include "ddz/ui/PT.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/SRGameView.h"
#include "framework/store/BoundedCopy.h"
#include "lobby/logic/QuamLogicLayer.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

PushToTalkLook DdzLook() {
    PushToTalkLook look;
    look.sheet = "kletddz_room_res.plist";
    look.iconFromRight = 70;
    look.iconPressedScale = 0.95f;
    look.recordPanel = "kletddz_yuyin_bg.png";
    look.barAnchor = engine::Vec2(0.5f, 0);
    look.inPixels = false;
    return look;
}

}  // namespace

KLETDDZ_VoiceTalkLayer::KLETDDZ_VoiceTalkLayer(SRGameView* view) : PushToTalkLayer(DdzLook()), m_pGameView(view) {}

void KLETDDZ_VoiceTalkLayer::initGameRoomNum(const char* number) {
    // Null is stored as an empty string, which makes WantsVoiceEngine() return false.
    CopyBounded(m_szRoomNum, static_cast<int>(sizeof m_szRoomNum), number ? number : "");
}

const char* KLETDDZ_VoiceTalkLayer::VoiceOpenId() const { return QuamLogicLayer::m_UserInfo.szOpenID; }

std::string KLETDDZ_VoiceTalkLayer::VoiceText(VoiceLine line, int code) const {
    switch (line) {
        case LINE_SLIDE_UP:
            return SR_GameText::GetText(141);
        case LINE_START_FAILED:
            return GameTextInt(142, code);
        case LINE_RELEASE_CANCELS:
            return SR_GameText::GetText(143);
        case LINE_TOO_SHORT:
            return SR_GameText::GetText(144);
    }
    // Reached by a line that has no case above; code matters to LINE_START_FAILED alone.
    return "";
}

engine::Point KLETDDZ_VoiceTalkLayer::BubblePoint(int position) const { return PT::g_ptSRGameTalkTip[position]; }

void KLETDDZ_VoiceTalkLayer::SendVoiceFileId(const char* fileId) {
    // Without a view the file id is dropped silently.
    if (m_pGameView) m_pGameView->SendGameUserSound(fileId);
}

void KLETDDZ_VoiceTalkLayer::OnVoiceMoment(VoiceMoment moment) {
    switch (moment) {
        case MOMENT_PRESSED:
            MuteVolumes();
            break;
        case MOMENT_PLAY_STARTING:
            // A restore still pending from the previous message would otherwise fire during this
            // one and bring the volumes back while it plays.
            KillTimer(TIMER_RESTORE_VOLUME);
            MuteVolumes();
            break;
        case MOMENT_BUBBLE_HIDDEN:
            RestoreVolumes();
            break;
        default:
            break;
    }
}

std::string KLETDDZ_VoiceTalkLayer::describe() const {
    std::string text = "state=" + std::to_string(m_iIfSendSound) + " fail=" + std::to_string(m_iStartFailCode) +
                       " engine=" + (m_pVoiceEngine ? "1" : "0") + " bubbles=";
    for (int pos = 0; pos < kPositions; ++pos) text += (pos ? "," : "") + std::string(IsBubbleShown(pos) ? "1" : "0");
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
