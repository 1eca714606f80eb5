#pragma once
// MJLB_RoomItemHeadIcon: one seat of a club room item: the empty-seat picture, and for a
// seated player his head picture (from the head-picture cache, the default picture while it
// downloads) with his nickname on a plate. The seat listens to the cache while a download it
// asked for is pending and stops when it leaves the stage. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "widgets/IThirdImgInterface.h"

class MJLB_RoomItemHeadIcon : public ZorvGameLayer, public IThirdImgInterface {
public:
    static constexpr float kPictureWidth = 70;
    static constexpr int kNicknameUnits = 6;

    // Auto-released.
    static MJLB_RoomItemHeadIcon* CreateIcon();

    // The empty-seat picture ("mjlb_club_my_head_null.png").
    void onEnter() override;
    void onExit() override;
    // A seated player: with a nickname the plate and the nickname cut to 6 display units; with
    // an id above 0 his picture (a changed address drops the old file first; a missing file
    // shows the default and, with an address, downloads it for this seat).
    void InitHeadIcon(int userId, const std::string& nickname, const std::string& url);
    // The size of the empty-seat picture.
    engine::Size GetViewSize() const;
    void CallBackGetThirdImg(int id, int ok, const char* path) override;

    int GetUserID() const { return m_iUserID; }

private:
    MJLB_RoomItemHeadIcon() = default;

    engine::RefPtr<engine::Node> m_pEmpty;
    mjlbclub::FramedPicture m_picture{1};
    int m_iUserID = 0;
};
