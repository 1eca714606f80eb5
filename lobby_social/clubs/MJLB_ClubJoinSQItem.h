#pragma once
// MJLB_ClubJoinSQItem: one pending application of the player in the applications window
// (638 x 138): the club's picture, name and description, the time of the application and the
// "waiting" stamp. It has no buttons. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/QuamLobbyData.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "widgets/IThirdImgInterface.h"
#include "widgets/LobbyNewSlideItem.h"

class MJLB_ClubJoinSQItem : public LobbyNewSlideItem, public IThirdImgInterface, public ZorvTouchElement {
public:
    // Auto-released, with a copy of `apply`.
    static MJLB_ClubJoinSQItem* CreateItem(const TXUserClubApplyInfo& apply);

    void AddOtherItems() override;
    void onExit() override;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    const TXUserClubApplyInfo& GetApply() const { return m_stApply; }

private:
    explicit MJLB_ClubJoinSQItem(const TXUserClubApplyInfo& apply);

    TXUserClubApplyInfo m_stApply;
    engine::RefPtr<engine::Node> m_pFrame;
    mjlbclub::FramedPicture m_picture;
};
