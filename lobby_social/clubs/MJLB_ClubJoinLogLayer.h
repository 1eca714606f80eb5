#pragma once
// MJLB_ClubJoinLogLayer: the player's invitations (MJLB_ClubJoinYQItem, with accept and refuse)
// and pending applications (MJLB_ClubJoinSQItem) on two tabs, the invitations first. It
// observes "agree_yao_qing" (the invitations tab again) and "deal_over_invite_info" (it
// closes). Items leave the list through the deferred removal, so an item's handler that
// caused it ends on a live item. Modal; one instance at a time (shareInstance, cleared on
// leaving the stage); it closes through the deferred child removal. Engine thread only.
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "widgets/LobbyNewSlideItem.h"
#include "widgets/LobbyNewSlideLayer.h"


class MJLB_ClubJoinLogLayer : public ZorvGameLayer, public ZorvTouchElement, public mjlbclub::OneInstance<MJLB_ClubJoinLogLayer> {
public:
    // Auto-released.
    static MJLB_ClubJoinLogLayer* create();

    void onEnter() override;
    void onExit() override;

    // The invitations tab: one item per invitation, item tag its index.
    void OnBtnClubYQ(engine::Ref* sender);
    // The applications tab: one item per application.
    void OnBtnClubSQ(engine::Ref* sender);
    // Takes an invitation item out of the list.
    void RefreshClubJoinYQ(LobbyNewSlideItem* item);
    void CallBackAgreeYaoQing(engine::Ref* object);
    void CallBackDealOverInviteInfo(engine::Ref* object);
    void CallBackClickClubJoinLogItem(LobbyNewSlideItem* item, int tag);
    void OnBtnClose(engine::Ref* sender);

    LobbyNewSlideLayer* GetList() const { return m_pList; }
    ZorvButton* GetInviteTab() const { return m_pInviteTab; }
    ZorvButton* GetApplyTab() const { return m_pApplyTab; }

private:
    MJLB_ClubJoinLogLayer() { m_bDisableOtherTouch = true; }
    // Empties the list, marks the tab shown, and adds one Item per record (item tag: its index).
    template <class Item, class Record>
    void ShowTab(bool invitations, const std::vector<Record>& records);

    engine::RefPtr<LobbyNewSlideLayer> m_pList;
    engine::RefPtr<ZorvButton> m_pInviteTab;
    engine::RefPtr<ZorvButton> m_pApplyTab;
};
