#pragma once
// MJ_ActivityUI: the button of a running server-configured activity on the mahjong table
// ("yulkmj_act_btn.png"), with its tip bubble once a day per user. On entering the stage
// (unless the store-review switch is on) it takes the activity records through the upper
// window factory (the lobby's downloaded "actDynConf.conf") and keeps the last ready one
// (active, now within its times). Pressing the button dismisses the tip for the local day
// ("key_string_act_tips_last_date_%d") and, while the activity is still ready, opens its
// first argument with the user's query: action 100 in the in-app web view, 99 in the system
// browser (the factory's OpenActivityLink, which hands the login token only to the web
// interface's own host). The button stands at (826, 210) on the 3D table and (826, 170) on
// the 2D one, its tip 105 to the right and 16 up. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "services/ActDynamicData.h"

class ZorvButton;
namespace engine {
class Scale9Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_ActivityUI : public ZorvGameLayer {
public:
    static MJ_ActivityUI* CreateView();

    void onEnter() override;
    void onExit() override;

    // Active (flag 1) and the current time within the start and end times, both included.
    static bool CheckActivityReady(const ActDynamicData& data);
    // The tip was not dismissed today by this user.
    static bool CheckDayShowActBtnTips();
    static void SetDayShowActBtnTips();
    void OnBtnSeeActivity(engine::Ref* sender);
    void OpenActivityPage();
    // The n-th 256-byte text counted from the inactive text (0 that text, 1 the first
    // argument ...), for 0 <= n below both the argument count and the 100 arguments kept;
    // else null.
    const char* getArgByIndex(int n) const;
    void SwitchViewMode(int model);

    // An activity is chosen and its button shown.
    bool IsShowActivity() const { return m_bShow; }
    std::string describe() const override;

    ActDynamicData m_ActData{};
    bool m_bChosen = false;
    bool m_bShow = false;
    ZorvButton* m_pBtn = nullptr;              // a child, observed
    engine::Scale9Sprite* m_pTips = nullptr;   // a child, observed

private:
    static std::string TodayText();
};

}  // namespace fourmj_Zuqhimvelo
