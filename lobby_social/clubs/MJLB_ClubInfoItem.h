#pragma once
// MJLB_ClubInfoItem: one club of the player in the club main window's list (286 x 98): two
// backgrounds and two picture frames for the selected and the plain look, the club picture,
// the club name and its id line. A press calls the window's CallBackClubItemSelected. The item
// listens to the head-picture cache while a club picture it asked for downloads. Engine
// thread only.
#include "engine/RefPtr.h"
#include "lobby/logic/QuamLobbyData.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "widgets/IThirdImgInterface.h"
#include "widgets/LobbyNewSlideItem.h"
#include "framework/ui/ZorvLableText.h"


class MJLB_ClubInfoItem : public LobbyNewSlideItem, public IThirdImgInterface {
public:
    static constexpr float kWidth = 286;
    static constexpr float kHeight = 98;
    static constexpr float kPictureWidth = 68;

    // Auto-released, sized 286 x 98, with a copy of `league`.
    static MJLB_ClubInfoItem* CreateItem(const LeagueInfo& league);

    void AddOtherItems() override;
    void onExit() override;
    // The selected or plain look.
    void OnItemSelected(bool selected);
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    const LeagueInfo& GetLeague() const { return m_stLeague; }
    bool IsItemSelected() const { return m_bSelected; }
    // The club picture shown (the default one until a download arrives).
    engine::Node* GetPicture() const { return m_picture.Picture(); }

private:
    explicit MJLB_ClubInfoItem(const LeagueInfo& league);

    LeagueInfo m_stLeague;
    engine::RefPtr<engine::Node> m_pBackground[2];  // 0 selected, 1 plain
    engine::RefPtr<engine::Node> m_pFrame[2];
    engine::RefPtr<engine::Node> m_pPictureHolder;   // the frames' place; holds the picture
    engine::RefPtr<ZorvLableText> m_pName;
    engine::RefPtr<ZorvLableText> m_pIdLine;
    mjlbclub::FramedPicture m_picture;
    bool m_bSelected = false;
};
