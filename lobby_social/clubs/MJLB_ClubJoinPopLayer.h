#pragma once
// MJLB_ClubJoinPopLayer: the preview of a club looked up by its id
// (QuamLogicLayer::m_ApplyingClubInfo): its picture, name and description, with apply, decline
// and close buttons. Applying sends web type 107 mode 1 behind the waiting notice; the preview
// goes in every case. Modal; it closes through the deferred child removal. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/logic/QuamLobbyData.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "widgets/IThirdImgInterface.h"

class MJLB_ClubJoinPopLayer : public ZorvGameLayer, public IThirdImgInterface, public ZorvTouchElement {
public:
    static constexpr float kPictureWidth = 118;
    static constexpr int kDescriptionUnits = 70;

    // Auto-released, with a copy of the looked-up club.
    static MJLB_ClubJoinPopLayer* create();

    void onEnter() override;
    void onExit() override;
    void OnBtnJoin(engine::Ref* sender);
    void NextFrameJoinClub(engine::Ref* sender);
    void OnBtnNoJoin(engine::Ref* sender);
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    const ClubApplyInfo& GetClub() const { return m_stClub; }

private:
    MJLB_ClubJoinPopLayer();
    void Close();

    ClubApplyInfo m_stClub;
    engine::RefPtr<engine::Node> m_pBox;
    engine::RefPtr<engine::Node> m_pFrame;
    mjlbclub::FramedPicture m_picture;
};
