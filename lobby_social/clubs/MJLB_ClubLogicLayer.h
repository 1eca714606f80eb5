#pragma once
// MJLB_ClubLogicLayer: the club entry window of a player without a club: a short explanation,
// the create and join buttons, and the applications button with a badge while an invitation
// is unread (MJLB_ClubLogic). An accepted invitation ("agree_yao_qing") fetches the player's
// clubs and invitations again (web types 109 and 106) behind the waiting notice and hands over
// to the club main window. Modal, with its own back key that closes it. The room list adds it
// (tag 1236, z-order 99); it leaves through the deferred child removal. One instance at a time
// (shareInstance, cleared on leaving the stage). Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"

class MJLB_ClubLogicLayer : public ZorvGameLayer, public ZorvTouchElement, public mjlbclub::OneInstance<MJLB_ClubLogicLayer> {
public:
    // The dialogs of the club windows, by child tag; one of a tag at a time on its opener.
    enum { TAG_CREATE = 111, TAG_JOIN = 112, TAG_JOIN_LOG = 113, Z_DIALOG = 20 };

    MJLB_ClubLogicLayer();
    // Opens the dialog of `tag` on `opener` unless one is there: the create dialog, the join
    // keypad, or (after marking every invitation seen) the applications window.
    static void OpenClubDialog(ZorvGameLayer* opener, int tag);

    void onEnter() override;
    void onExit() override;
    // The back key closes the window (the lobby's own keypad is off under this modal window).
    void keyBackClicked() override;

    void OnBtnCreateClub(engine::Ref* sender);
    void OnBtnJoinClub(engine::Ref* sender);
    void OnBtnJoinClubLog(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);
    void CallBackAgreeYaoQing(engine::Ref* object);
    void NextFrameShowClubLayer(engine::Ref* sender);

    engine::Node* GetBadge() const { return m_pBadge; }

private:
    engine::RefPtr<engine::Node> m_pBadge;
};
