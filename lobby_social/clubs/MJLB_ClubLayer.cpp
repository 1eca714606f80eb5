/*
 * Shows the player's clubs on one side and the chosen club's rooms and details on the other, all
 * drawn from static data in QuamLogicLayer. The chosen club is the id in m_ClubInfo: selecting a
 * row writes it there, and a request on the next frame loads that club's rooms and redraws the
 * rest. A failed room request leads, through its message box, to a wider reload of the clubs and
 * invitations. Notices from other club windows enter the same two reload paths. When no club is
 * left, the layer gives way to the room list's ShowClubLogicLayer.
 */
#include "lobby_social/clubs/MJLB_ClubLayer.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "lobby_social/clubs/MJLB_ClubBottomInfoLayer.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubInfoItem.h"
#include "lobby_social/clubs/MJLB_ClubLogic.h"
#include "lobby_social/clubs/MJLB_ClubLogicLayer.h"
#include "lobby_social/clubs/MJLB_ClubRoomItem.h"
#include "widgets/LobbyNewSlideLayer.h"

namespace {

// The bar is drawn at this scale and scales its children too, so wanted places on screen are
// divided by it. The first button's 57 becomes 64.225 in the bar's own units, and the three
// buttons end up 102 units apart.
const float kScale = 0.8875f;
const engine::Size kStretch(294, 540);
const engine::Point kMyClubTextPos(152, 548);
const float kBarButtonX[3] = {57, 147.525f, 238.05f};
const float kBarSeparatorX[2] = {111, 201.525f};
const float kBarButtonDrop = 10;
// Already in the bar's units and so not divided by the scale; 24 here is about 21 on screen.
const float kBadgeOffset = 24;
const float kBadgeScale = 0.5f;
const engine::Point kBottomInfoPos(348, 38);
const engine::Point kClubListPos(12, 124);
const engine::Rect kClubListRect(0, 0, 286, 392);
// 30 points under its place in the layout: the first row then clears the notice strip.
const engine::Point kRoomListPos(253, 110);
const engine::Rect kRoomListRect(0, 0, 928, 340);
const int kListPull = 30;

// The default anchor is the picture's middle. Returns null when the frame is not found, so callers
// check before they use the sprite.
engine::Sprite* AddPicture(engine::Node* parent, const char* frame, const engine::Point& at,
                           const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f), int z = 0) {
    engine::Sprite* sprite = quamui::AddFrame(parent, frame, at, z);
    if (sprite) sprite->setAnchorPoint(anchor);
    return sprite;
}

// The list is auto-released and kept by its parent; it lies at z 5, above the frame and the bottom
// information.
LobbyNewSlideLayer* MakeList(engine::Node* parent, const engine::Point& at, const engine::Rect& rect) {
    LobbyNewSlideLayer* list = new LobbyNewSlideLayer();
    list->autorelease();
    list->InitVerSlideLayer(0, 0, kListPull, kListPull, rect, false, nullptr);
    list->setPosition(at);
    parent->addChild(list, 5);
    return list;
}

}  // namespace

MJLB_ClubLayer::MJLB_ClubLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

void MJLB_ClubLayer::onEnter() {
    ZorvGameLayer::onEnter();
    Set(this);
    // Makes the back key arrive at keyBackClicked.
    setKeypadEnabled(true);
    const float w = quamui::WinWidth();
    const float h = quamui::WinHeight();
    // The frame also brings the close button, wired to OnBtnClose. The bar it returns may be null;
    // the buttons and the badge are then left out and the lists still work.
    engine::Node* bar = mjlbclub::AddWindowFrame(this, engine::menuSelector(&MJLB_ClubLayer::OnBtnClose), 2);
    // Under the frame: the middle picture and the club list's panel.
    if (engine::Sprite* middle = AddPicture(this, "mjlb_bg_middle.png", engine::Point(w / 2, h / 2), engine::Vec2(0.5f, 0.5f), -1)) {
        middle->setScale(kScale);
    }
    if (engine::Scale9Sprite* stretch = engine::Scale9Sprite::createWithSpriteFrameName("mjlb_club_strech0.png")) {
        stretch->setContentSize(kStretch);
        stretch->setAnchorPoint(engine::Vec2(0, 0));
        stretch->setPosition(5, 30);
        addChild(stretch, -1);
    }
    AddPicture(this, "mjlb_club_my_club_text.png", kMyClubTextPos, engine::Vec2(0.5f, 0.5f), 1);
    if (bar) bar->setScale(kScale);
    m_pBar = bar;

    // The bottom bar's buttons, and the badge of unread invitations.
    if (bar) {
        // Measured in the bar's own height, so it needs no division by the scale.
        const float y = bar->getContentSize().height / 2 - kBarButtonDrop;
        const char* frames[3] = {"mjlb_club_btn_create_club.png", "mjlb_club_btn_join_club.png", "mjlb_club_btn_apply_log.png"};
        const engine::MenuSelector actions[3] = {engine::menuSelector(&MJLB_ClubLayer::OnBtnCreateClub),
                                                 engine::menuSelector(&MJLB_ClubLayer::OnBtnJoinClub),
                                                 engine::menuSelector(&MJLB_ClubLayer::OnBtnJoinClubLog)};
        for (int i = 0; i < 3; ++i) {
            ZorvButton* button = ZorvButton::create(frames[i], nullptr, nullptr, nullptr, this, actions[i]);
            // A button whose picture is missing leaves a gap; the others keep their places, as the
            // positions go by index.
            if (!button) continue;
            button->setPosition(kBarButtonX[i] / kScale, y);
            bar->addChild(button, 1);
        }
        for (float x : kBarSeparatorX) AddPicture(bar, "mjlb_club_btn_bar.png", engine::Point(x / kScale, y));
        // The badge is made only if something is unread at this moment, so m_pBadge is often null.
        // It sits up and to the right of the third button, which opens the invitations.
        if (MJLB_ClubLogic::HasUnreadInvite()) {
            if (engine::Sprite* badge = AddPicture(bar, "mj_jrstkl_btn_xx.png",
                                                   engine::Point(kBarButtonX[2] / kScale + kBadgeOffset, y + kBadgeOffset),
                                                   engine::Vec2(0.5f, 0.5f), 3)) {
                badge->setScale(kBadgeScale);
                m_pBadge = badge;
            }
        }
    }

    m_pBottomInfo = MJLB_ClubBottomInfoLayer::create();
    m_pBottomInfo->setPosition(kBottomInfoPos);
    addChild(m_pBottomInfo, 4);
    // Shows the stored club at once, without a request.
    m_pBottomInfo->SetClubInfo(QuamLogicLayer::m_ClubInfo);

    m_pClubList = MakeList(this, kClubListPos, kClubListRect);
    m_pRoomList = MakeList(this, kRoomListPos, kRoomListRect);
    // Both refreshes do nothing while their list is not running, so they must come after the base
    // onEnter and after the lists have been added.
    RefreshClubListInfo();
    RefreshClubRoomInfo();

    // Registered last, when the panels and lists that the callbacks touch are in place.
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.addObserver(this, engine::notificationSelector(&MJLB_ClubLayer::CallBackQuitClub), mjlbclub::kNoticeQuitClubSuccess,
                       nullptr);
    centre.addObserver(this, engine::notificationSelector(&MJLB_ClubLayer::CallBackRefreshClubInfo),
                       mjlbclub::kNoticeRefreshClubInfo, nullptr);
    centre.addObserver(this, engine::notificationSelector(&MJLB_ClubLayer::CallBackRemoveRoomInfo),
                       mjlbclub::kNoticeRemoveErrorRoom, nullptr);
    centre.addObserver(this, engine::notificationSelector(&MJLB_ClubLayer::CallBackAgreeYaoQing), mjlbclub::kNoticeAgreeYaoQing,
                       nullptr);
    centre.addObserver(this, engine::notificationSelector(&MJLB_ClubLayer::CallBackRefreshClubInfoError),
                       mjlbclub::kNoticeRefreshClubInfoError, nullptr);
}

void MJLB_ClubLayer::onExit() {
    // No notice may arrive once the layer is leaving, as the callbacks would work on lists that
    // are being dropped.
    engine::NotificationCenter::instance().removeAllObservers(this);
    Clear();
    ZorvGameLayer::onExit();
    m_pBottomInfo = nullptr;
    m_pClubList = nullptr;
    m_pRoomList = nullptr;
    m_pBadge = nullptr;
    m_pBar = nullptr;
}

void MJLB_ClubLayer::RefreshClubListInfo() {
    if (!m_pClubList || !m_pClubList->isRunning()) return;
    // The old rows are removed later, not now: a refresh may have been started by something still
    // running on one of them.
    mjlbclub::ClearListLater(m_pClubList);
    int index = 0;
    for (const LeagueInfo& league : QuamLogicLayer::m_vcLeagueInfo) {
        MJLB_ClubInfoItem* item = MJLB_ClubInfoItem::CreateItem(league);
        item->InitSlideItem(this, slideItemPressSelector(&MJLB_ClubLayer::CallBackClubItemSelected), nullptr);
        item->SetTag(index++);
        m_pClubList->AddTarget(item, -1);
        // Marks the row of the current club. If the stored id matches no row, none is marked.
        item->OnItemSelected(league.iClubID == QuamLogicLayer::m_ClubInfo.iClubID);
    }
}

void MJLB_ClubLayer::RefreshClubRoomInfo() {
    if (!m_pRoomList || !m_pRoomList->isRunning()) return;
    mjlbclub::ClearListLater(m_pRoomList);
    const std::vector<ClubRoomInfo>& rooms = QuamLogicLayer::m_vcClubRoomInfo;
    ClubRoomInfo none{};
    // Each row holds two rooms. Five rooms give rows tagged 0, 1 and 2 from the pairs (0, 1), (2,
    // 3) and (4, blank); no rooms give no rows.
    for (std::size_t i = 0; i < rooms.size(); i += 2) {
        MJLB_ClubRoomItem* item = MJLB_ClubRoomItem::CreateItem(rooms[i], i + 1 < rooms.size() ? rooms[i + 1] : none);
        item->SetTag(static_cast<int>(i / 2));
        m_pRoomList->AddTarget(item, -1);
    }
    m_pRoomList->ChangeItemPosOver();
}

void MJLB_ClubLayer::CallBackClubItemSelected(LobbyNewSlideItem* pressed, int) {
    // A null or foreign item is ignored, which also covers the call from CallBackQuitClub.
    MJLB_ClubInfoItem* chosen = dynamic_cast<MJLB_ClubInfoItem*>(pressed);
    if (!chosen || !m_pClubList) return;
    const int clubId = chosen->GetLeague().iClubID;
    // Pressing the current club again sends nothing. Both conditions matter: after a quit the
    // first row may be unmarked, or the stored id may still be that of the club just left, and
    // then the selection has to go on.
    if (chosen->IsItemSelected() && clubId == QuamLogicLayer::m_ClubInfo.iClubID) return;
    for (LobbyNewSlideItem* row : m_pClubList->m_vcItems) {
        // Exactly one row stays marked: the chosen one is set and all others are cleared.
        if (MJLB_ClubInfoItem* item = dynamic_cast<MJLB_ClubInfoItem*>(row)) item->OnItemSelected(item == chosen);
    }
    // Must be stored before the refresh, because the request on the next frame reads the club's id
    // from here and not from the row.
    QuamLogicLayer::m_ClubInfo.iClubID = clubId;
    CallBackRefreshClubInfo(nullptr);
}

// Shows the waiting notice now and sends the request on the next frame, so that the notice can
// appear before the call holds up the thread. It is used for a new selection as well as for the
// refresh notices.
void MJLB_ClubLayer::CallBackRefreshClubInfo(engine::Ref*) {
    mjlbclub::ShowWaiting(this);
    AddNextFrameToDo(&MJLB_ClubLayer::NextFrameGetClubRoomListInfo, nullptr);
}

void MJLB_ClubLayer::CallBackRemoveRoomInfo(engine::Ref* object) { CallBackRefreshClubInfo(object); }

void MJLB_ClubLayer::NextFrameGetClubRoomListInfo(engine::Ref*) {
    // The id is read when the frame comes, so if the selection changed in between, the latest one
    // is loaded.
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetLeagueRoomListReq(QuamLogicLayer::m_ClubInfo.iClubID);
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
        return;
    }
    if (rt != 0) {
        engine::log("NextFrameGetClubRoomListInfo error:[%s]", text);
        // Confirming the message starts the wider reload, which fetches the club list anew, as the
        // stored one may no longer fit.
        mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM, engine::menuSelector(&MJLB_ClubLayer::CallBackRefreshClubInfoError));
        return;
    }
    mjlbclub::CloseWaiting();
    // Details and rooms are both redrawn from the static data after the request has succeeded.
    if (m_pBottomInfo) m_pBottomInfo->SetClubInfo(QuamLogicLayer::m_ClubInfo);
    RefreshClubRoomInfo();
    AfterClubRefresh();
}

// The check is made only for a club whose owner flag is 1, and only while the room list runs,
// since that layer is handed over as the argument.
void MJLB_ClubLayer::AfterClubRefresh() {
    if (QuamLogicLayer::m_ClubInfo.iOwnerFlag == 1 && mjlbclub::RoomListRunning()) {
        QuamLogicLayer::shareQuamLogicLayer()->AsyncCheckInfull(mjlbclub::RoomList());
    }
}

// Same two steps as the room refresh, but reloads the clubs and invitations. It is reached from a
// notice and from the message box of a failed room request.
void MJLB_ClubLayer::CallBackRefreshClubInfoError(engine::Ref*) {
    mjlbclub::ShowWaiting(this);
    AddNextFrameToDo(&MJLB_ClubLayer::NextFrameGetUserClubInfo, nullptr);
}

// Runs two requests in order and stops at the first that fails, so the lists are redrawn only when
// both have succeeded. The numbers 4 and 3 in the log lines tell which one failed.
void MJLB_ClubLayer::NextFrameGetUserClubInfo(engine::Ref*) {
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    int rt = logic->GetLeagueListReq();
    if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
        return;
    }
    if (rt != 0) {
        engine::log("NextFrameGetUserClubInfo 4 error:[%s] rt[%d]", text, rt);
        // Unlike the room request, this message has no follow-up handler, so a lasting failure
        // does not go round in a loop.
        mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM);
        return;
    }
    rt = logic->GetUserClubInviteReq();
    if (rt == mjlbclub::kInvalidToken) {
        mjlbclub::TokenInvalid();
        return;
    }
    if (rt != 0) {
        engine::log("NextFrameGetUserClubInfo 3 error:[%s] rt[%d]", text, rt);
        mjlbclub::ShowBox(this, text, MSG_BOX_CONFIRM);
        return;
    }
    mjlbclub::CloseWaiting();
    // With clubs left, everything is redrawn in place. Without any, the layer is replaced by the
    // one the room list opens.
    if (!QuamLogicLayer::m_vcLeagueInfo.empty()) {
        RefreshClubListInfo();
        RefreshClubRoomInfo();
        if (m_pBottomInfo) m_pBottomInfo->SetClubInfo(QuamLogicLayer::m_ClubInfo);
    } else if (mjlbclub::RoomListRunning()) {
        RemoveLater();
        mjlbclub::RoomList()->ShowClubLogicLayer();
        // The removal is deferred, so the layer is hidden at once to keep it from showing together
        // with its replacement.
        setVisible(false);
    }
    AfterClubRefresh();
}

// The notice carries the id of the club left as an Integer; anything else, null included, is
// ignored.
void MJLB_ClubLayer::CallBackQuitClub(engine::Ref* object) {
    engine::Integer* clubId = dynamic_cast<engine::Integer*>(object);
    if (!clubId || !m_pClubList) return;
    for (LobbyNewSlideItem* row : m_pClubList->m_vcItems) {
        MJLB_ClubInfoItem* item = dynamic_cast<MJLB_ClubInfoItem*>(row);
        if (item && item->GetLeague().iClubID == clubId->getValue()) {
            mjlbclub::RemoveItemLater(m_pClubList, item);
            // Leaves the loop right after the removal, which may change the vector being walked.
            break;
        }
    }
    if (m_pClubList->GetItemCount() > 0) {
        // The first remaining row is treated as if it had been pressed: it becomes the current
        // club and its rooms are loaded.
        CallBackClubItemSelected(m_pClubList->GetSlideItemByIndex(0), 0);
        return;
    }
    // The last club is gone, so the layer closes, and its replacement opens only if the room list
    // is there to open it.
    if (mjlbclub::RoomListRunning()) mjlbclub::RoomList()->ShowClubLogicLayer();
    RemoveLater();
}

// Redraws the club list from the stored clubs without a request; rooms and the current club stay
// as they are.
void MJLB_ClubLayer::CallBackAgreeYaoQing(engine::Ref*) { RefreshClubListInfo(); }

void MJLB_ClubLayer::OnBtnCreateClub(engine::Ref*) { MJLB_ClubLogicLayer::OpenClubDialog(this, MJLB_ClubLogicLayer::TAG_CREATE); }

void MJLB_ClubLayer::OnBtnJoinClub(engine::Ref*) { MJLB_ClubLogicLayer::OpenClubDialog(this, MJLB_ClubLogicLayer::TAG_JOIN); }

void MJLB_ClubLayer::OnBtnJoinClubLog(engine::Ref*) {
    // Opening the invitations counts as seeing them, so the badge goes. It is only hidden, and it
    // stays hidden until the layer is entered again.
    if (m_pBadge) m_pBadge->setVisible(false);
    MJLB_ClubLogicLayer::OpenClubDialog(this, MJLB_ClubLogicLayer::TAG_JOIN_LOG);
}

void MJLB_ClubLayer::OnBtnClose(engine::Ref*) { RemoveLater(); }

// Every way of closing from within ends in the same deferred removal, so the handler that asked
// for it can finish on a live layer.
void MJLB_ClubLayer::RemoveLater() { mjlbclub::CloseLater(this, false); }

// The back key closes the layer just as the close button does.
void MJLB_ClubLayer::keyBackClicked() { mjlbclub::CloseLater(this, false); }
