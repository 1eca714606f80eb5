/*
 * Lays out the window when it enters the stage and takes back its registrations when it leaves.
 * The buttons share one static dialog opener, which works on whatever layer it is given. An
 * accepted invitation takes two steps: the notification handler raises the waiting notice, and the
 * next frame closes this window and runs the requests. Their result leads to the club main window,
 * the token handling or a message box.
 */
#include "lobby_social/clubs/MJLB_ClubLogicLayer.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubCreateLayer.h"
#include "lobby_social/clubs/MJLB_ClubJoinLayer.h"
#include "lobby_social/clubs/MJLB_ClubJoinLogLayer.h"
#include "lobby_social/clubs/MJLB_ClubLogic.h"

namespace {

const float kMiddleHeight = 675;
const float kApplyRight = 72;
const float kApplyY = 505;
const float kBadgeRight = 24;
const float kBadgeUp = 38;
const float kBadgeScale = 0.5f;
const float kLogoY = 443;
const float kNoClubY = 323;
const float kButtonGap = 160;
const float kButtonY = 170;


void AddPicture(engine::Node* parent, const char* frame, const engine::Point& at, const engine::Vec2& anchor, int z = 0) {
    if (engine::Sprite* sprite = quamui::AddFrame(parent, frame, at, z)) sprite->setAnchorPoint(anchor);
}

}  // namespace

MJLB_ClubLogicLayer::MJLB_ClubLogicLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

void MJLB_ClubLogicLayer::OpenClubDialog(ZorvGameLayer* opener, int tag) {
    // The child tag is the guard: while the dialog is still on the opener a second press returns
    // here, before a new dialog is created or the read marks are rewritten.
    if (!opener || opener->getChildByTag(tag)) return;
    ZorvGameLayer* dialog = nullptr;
    switch (tag) {
        case TAG_CREATE: dialog = MJLB_ClubCreateLayer::create(); break;
        case TAG_JOIN: dialog = MJLB_ClubJoinLayer::create(); break;
        case TAG_JOIN_LOG:
            // Saves the list as it stands at this moment. An invitation that comes in later from a
            // club not yet in the file counts as unread again.
            MJLB_ClubLogic::WriteLocalInviteClubInfo();
            dialog = MJLB_ClubJoinLogLayer::create();
            break;
        default: return;
    }
    opener->addChild(dialog, Z_DIALOG, tag);
}

void MJLB_ClubLogicLayer::onEnter() {
    ZorvGameLayer::onEnter();
    Set(this);
    setKeypadEnabled(true);
    const float w = quamui::WinWidth();
    const float h = quamui::WinHeight();
    mjlbclub::AddWindowFrame(this, engine::menuSelector(&MJLB_ClubLogicLayer::OnBtnClose), 1);
    // Centred and 18 narrower than the screen, which leaves 9 free on either side. The z of -1
    // keeps it behind the pictures added below at z 2.
    quamui::AddScale9(this, "mjlb_bg_middle.png", engine::Rect(), engine::Size(w - 18, kMiddleHeight),
                      engine::Point(w / 2, h / 2), engine::Point(0.5f, 0.5f), -1);
    const engine::Point apply(w - kApplyRight, kApplyY);
    mjlbclub::AddButton(this, "mjlb_club_apply_log.png", nullptr, this, engine::menuSelector(&MJLB_ClubLogicLayer::OnBtnJoinClubLog), apply);
    // Decided once per entry to the stage; an invitation that arrives while the window is up does
    // not add the badge here.
    if (MJLB_ClubLogic::HasUnreadInvite()) {
        if (engine::Sprite* badge =
                quamui::AddFrame(this, "mj_jrstkl_btn_xx.png", engine::Point(apply.x + kBadgeRight, apply.y + kBadgeUp), 6)) {
            badge->setScale(kBadgeScale);
            m_pBadge = badge;
        }
    }
    AddPicture(this, "mjlb_club_que_logo.png", engine::Point(w / 2, kLogoY), engine::Vec2(0.5f, 0.5f), 2);
    AddPicture(this, "mjlb_club_text_no_club.png", engine::Point(w / 2, kNoClubY), engine::Vec2(0.5f, 0.5f), 2);
    mjlbclub::AddButton(this, "mjlb_club_create_club.png", nullptr, this, engine::menuSelector(&MJLB_ClubLogicLayer::OnBtnCreateClub),
              engine::Point(w / 2 - kButtonGap, kButtonY));
    mjlbclub::AddButton(this, "mjlb_club_join_club.png", nullptr, this, engine::menuSelector(&MJLB_ClubLogicLayer::OnBtnJoinClub),
              engine::Point(w / 2 + kButtonGap, kButtonY));
    engine::NotificationCenter::instance().addObserver(
        this, engine::notificationSelector(&MJLB_ClubLogicLayer::CallBackAgreeYaoQing), mjlbclub::kNoticeAgreeYaoQing, nullptr);
}

void MJLB_ClubLogicLayer::onExit() {
    // Pairs with the addObserver at the end of onEnter. Without it the notification centre would
    // keep this window as a target after it has left the stage.
    engine::NotificationCenter::instance().removeAllObservers(this);
    Clear();
    ZorvGameLayer::onExit();
    m_pBadge = nullptr;
}

void MJLB_ClubLogicLayer::OnBtnCreateClub(engine::Ref*) { OpenClubDialog(this, TAG_CREATE); }

void MJLB_ClubLogicLayer::OnBtnJoinClub(engine::Ref*) { OpenClubDialog(this, TAG_JOIN); }

void MJLB_ClubLogicLayer::OnBtnJoinClubLog(engine::Ref*) {
    // Opening the applications marks the current invitations as seen, so the badge has nothing
    // left to tell. The pointer is null when nothing was unread on entry.
    if (m_pBadge) m_pBadge->setVisible(false);
    OpenClubDialog(this, TAG_JOIN_LOG);
}

void MJLB_ClubLogicLayer::OnBtnClose(engine::Ref*) { mjlbclub::CloseLater(this, false); }

void MJLB_ClubLogicLayer::CallBackAgreeYaoQing(engine::Ref*) {
    mjlbclub::ShowWaiting(this);
    // The requests block the engine thread, so they wait a frame to let the notice be drawn first.
    AddNextFrameToDo(&MJLB_ClubLogicLayer::NextFrameShowClubLayer, nullptr);
}

void MJLB_ClubLogicLayer::NextFrameShowClubLayer(engine::Ref*) {
    // The notice stays up through the requests; the window goes in every case.
    OnBtnClose(nullptr);
    // The close requested above is deferred, so this object stays usable for the rest of the
    // method. With no room list running there is nothing to show the club window on, and only the
    // notice is taken down.
    if (!mjlbclub::RoomListRunning()) {
        mjlbclub::CloseWaiting();
        return;
    }
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    int rt = logic->GetLeagueListReq();
    // Asked only after the club list succeeded, so rt holds the first failure of the two requests.
    if (rt == 0) rt = logic->GetUserClubInviteReq();
    // Depends on the owner flag alone: it also runs after a failed request, and it leaves rt as it
    // is.
    if (QuamLogicLayer::m_ClubInfo.iOwnerFlag == 1) logic->AsyncCheckInfull(mjlbclub::RoomList());
    if (rt == 0) {
        mjlbclub::CloseWaiting();
        mjlbclub::RoomList()->ShowClubLayer();
        return;
    }
    if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
        return;
    }
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    engine::log("MJLB_ClubLogicLayer::CallBackAgreeYaoQing error:[%s] rt[%d]", text, rt);
    mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM);
}

void MJLB_ClubLogicLayer::keyBackClicked() { mjlbclub::CloseLater(this, false); }
