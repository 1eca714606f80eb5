#pragma once
// MJLB_ClubJoinYQItem: one invitation to a club in the applications window (638 x 138): the
// club's picture, the inviter, the club name, the time, and accept and refuse buttons. Either
// answer sends web type 107 (mode 3 accept, 4 refuse) behind the waiting notice; on success
// the read marks are written again, an accept posts "agree_yao_qing" and a refuse takes the
// item out of the window's list. When no invitation is left, "deal_over_invite_info" closes
// the window. The window removes items through the deferred removal, so the answer's handler
// ends on a live item. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/QuamLobbyData.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "widgets/IThirdImgInterface.h"
#include "widgets/LobbyNewSlideItem.h"

class MJLB_ClubJoinYQItem : public LobbyNewSlideItem, public IThirdImgInterface, public ZorvTouchElement {
public:
    enum { MODE_ACCEPT = 3, MODE_REFUSE = 4 };

    // Auto-released, with a copy of `invite`.
    static MJLB_ClubJoinYQItem* CreateItem(const TXUserClubInviteInfo& invite);

    void AddOtherItems() override;
    void onExit() override;
    void CallBackItemMoveOver(bool visible) override;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    void OnBtnJoin(engine::Ref* sender);
    void OnBtnNoJoin(engine::Ref* sender);
    void NextFrameAnswer(engine::Ref* sender);

    const TXUserClubInviteInfo& GetInvite() const { return m_stInvite; }
    ZorvButton* GetAcceptButton() const { return m_pAccept; }
    ZorvButton* GetRefuseButton() const { return m_pRefuse; }

private:
    explicit MJLB_ClubJoinYQItem(const TXUserClubInviteInfo& invite);
    void Answer(int mode);

    TXUserClubInviteInfo m_stInvite;
    engine::RefPtr<engine::Node> m_pFrame;
    engine::RefPtr<ZorvButton> m_pAccept;
    engine::RefPtr<ZorvButton> m_pRefuse;
    mjlbclub::FramedPicture m_picture;
    int m_iMode = 0;
};
