#pragma once
// MJ_AddWXGZHView: the button that invites the player to follow the messaging app's public
// account ("drebmj_dt_icon01.png"), with a tip bubble 2 s after the table shows. It shows only
// when the lobby's server switch allows it (bit 4), "if_jiawo_btn_show" of the downloaded
// "actDynConf.conf" (section "GAME_CONFIG", default 1) is 1 and the store-review switch is
// off; the bubble needs the account text ("tips_1", over 2 bytes, read into 30) and the tip
// text ("tips_2", over 4 bytes, read into 160) of "yulkqp_up_to_date.conf" (section
// "lobby_tips") in the writable folder. A press posts "CALL_BACK_WX_JIAWO_BTN" with the
// account text; OnGameStart hides button and bubble. Placed from a base point, (50, 407) on
// the 3D table and (76, 407) on the 2D one: the button at base + (-7, -95), the bubble at
// base + (25, -95). Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;
namespace engine {
class Scale9Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_AddWXGZHView : public ZorvGameLayer {
public:
    static constexpr int kAccountSize = 30;
    static constexpr int kTipSize = 160;

    static MJ_AddWXGZHView* CreateView();

    void onEnter() override;
    void onExit() override;
    void JudgeShowAddWXTips();
    void OnTimerShowJiawoTips(float dt);
    void OnBtnJiaWo(engine::Ref* sender);
    void OnGameStart();
    void SwitchViewMode(int model);
    std::string describe() const override;

    ZorvButton* m_pBtn = nullptr;             // a child, observed
    engine::Scale9Sprite* m_pTips = nullptr;  // a child, observed
    char m_szAccount[kAccountSize] = {};      // "tips_1"
    char m_szTips[kTipSize] = {};             // "tips_2"

private:
    static bool SwitchAllows();
};

}  // namespace fourmj_Zuqhimvelo
