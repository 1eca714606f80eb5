#pragma once
// DREBMJ_WXInvitation: the invite-friends button the mahjong table shows while seats are
// empty ("drebmj_zb_yq.png", at half the window width and y 170 in the 2D view, 210 in the 3D
// view). A press shares an invitation link of the room to a friend through the device
// services (GameShare, target 2, tag "yulkmj_game_invitation"): the base address
// ("http_yaoqing_url" of the downloaded "actDynConf.conf", else "wx_invitation_url" of the
// active server section) with "bindType=1&invite=<room>", a title and a text from the room's
// settings. The title format is the mahjong game's share title inside its free period, else
// its other share title, else lobby text 65; a format from the server is used only when it is
// exactly a text and two numbers (player-count text, room number, hands), else lobby text 65.
//
// One instance at a time through ShareDREBMJ_WXInvitation() (created on first use,
// autoreleased: the table view adds it; leaving the stage clears the global pointer). Engine
// thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace fourmj_Zuqhimvelo {

class DREBMJ_WXInvitation : public ZorvGameLayer {
public:
    ~DREBMJ_WXInvitation() override;
    void onEnter() override;
    void onExit() override;
    void SwitchViewMode(int model);
    void onBtnInvitation(engine::Ref* sender);

    // The pieces of the invitation for the current table.
    static std::string InvitationLink(int roomNum);
    static std::string InvitationTitle(int maxPlayer, int roomNum, int games);
    static std::string InvitationText(int gameType);

    ZorvButton* m_pButton = nullptr;  // child while on the stage
};

DREBMJ_WXInvitation* ShareDREBMJ_WXInvitation();

}  // namespace fourmj_Zuqhimvelo
