#pragma once
// MJLB_ClubLayer: the club main window of a player who belongs to clubs. On the left his clubs
// (MJLB_ClubInfoItem), on the right the chosen club's details (MJLB_ClubBottomInfoLayer) and
// its open rooms two to a row (MJLB_ClubRoomItem); on the bottom bar the create, join and
// applications dialogs, the last with a badge while an invitation is unread (MJLB_ClubLogic).
// It only draws the lobby logic's club statics and triggers the club requests, each behind
// the waiting notice with the blocking request on the next frame; a result 97 goes to the
// room list's invalid-token handling.
//
// Modal: the lobby under it takes no touches or keys while it is up; its own back key closes
// it. The room list adds it (tag 1235, z-order 99); it removes itself through the deferred child
// removal (close button, the last club left, a full reload that finds none), so a handler that
// caused the removal ends on live objects. One instance at a time (shareInstance, cleared on
// leaving the stage). Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubBottomInfoLayer.h"
#include "widgets/LobbyNewSlideItem.h"
#include "widgets/LobbyNewSlideLayer.h"


class MJLB_ClubLayer : public ZorvGameLayer, public ZorvTouchElement, public mjlbclub::OneInstance<MJLB_ClubLayer> {
public:
    MJLB_ClubLayer();

    void onEnter() override;
    void onExit() override;
    // The back key closes the window (the lobby's own keypad is off under this modal window).
    void keyBackClicked() override;

    // The two lists from the statics (the club list only while it is on the stage).
    void RefreshClubListInfo();
    void RefreshClubRoomInfo();

    // A club item's press: a new choice refreshes that club; the chosen one again does nothing.
    void CallBackClubItemSelected(LobbyNewSlideItem* item, int tag);
    // "refresh_club_info" and "remove_error_room": the chosen club's rooms again (web type 110).
    void CallBackRefreshClubInfo(engine::Ref* object);
    void CallBackRemoveRoomInfo(engine::Ref* object);
    void NextFrameGetClubRoomListInfo(engine::Ref* sender);
    // "refresh_club_info_error" (and a failed refresh's confirm): clubs and invitations again
    // (web types 109 and 106).
    void CallBackRefreshClubInfoError(engine::Ref* object);
    void NextFrameGetUserClubInfo(engine::Ref* sender);
    // "quit_club_success" (object: the club id).
    void CallBackQuitClub(engine::Ref* object);
    // "agree_yao_qing": the club list again.
    void CallBackAgreeYaoQing(engine::Ref* object);

    void OnBtnCreateClub(engine::Ref* sender);
    void OnBtnJoinClub(engine::Ref* sender);
    void OnBtnJoinClubLog(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);

    LobbyNewSlideLayer* GetClubList() const { return m_pClubList; }
    LobbyNewSlideLayer* GetRoomList() const { return m_pRoomList; }
    MJLB_ClubBottomInfoLayer* GetBottomInfo() const { return m_pBottomInfo; }
    engine::Node* GetBadge() const { return m_pBadge; }

private:
    // Leaves the parent at the end of the frame.
    void RemoveLater();
    void AfterClubRefresh();

    engine::RefPtr<MJLB_ClubBottomInfoLayer> m_pBottomInfo;
    engine::RefPtr<LobbyNewSlideLayer> m_pClubList;
    engine::RefPtr<LobbyNewSlideLayer> m_pRoomList;
    engine::RefPtr<engine::Node> m_pBadge;
    engine::RefPtr<engine::Node> m_pBar;
};
