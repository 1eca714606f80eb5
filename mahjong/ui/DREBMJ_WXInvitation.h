#pragma once
// The invite-friends button the mahjong table shows while seats are empty, in its least form:
// one instance at a time through ShareDREBMJ_WXInvitation() (created on first use,
// autoreleased: the table view adds it; leaving the stage clears the global pointer). The
// button and the invitation share come with the invitation's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_WXInvitation : public ZorvGameLayer {
public:
    ~DREBMJ_WXInvitation() override;
    void onExit() override;
    void SwitchViewMode(int model) { (void)model; }
};

DREBMJ_WXInvitation* ShareDREBMJ_WXInvitation();

}  // namespace fourmj_Zuqhimvelo
