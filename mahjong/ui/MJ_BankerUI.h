#pragma once
// MJ_BankerUI: the banker mark "yulkmj_yx_zb.png" (scale 0.7) beside the banker's head panel.
// Shown with the animation it drops from scale 5 to 1 in 0.5 s and then tells the view
// (CallBackBankerAniOver), which throws the dice. Hidden on entering the stage.
//
// Ownership: the view holds it once made. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_BankerUI : public ZorvGameLayer {
public:
    static constexpr float kDropScale = 5.0f;
    static constexpr float kDropSeconds = 0.5f;

    explicit MJ_BankerUI(DREBMJ_GameView* view) : m_pGameView(view) {}

    void onEnter() override;
    // With `animate` the mark drops in and CallBackShowOver follows; then it is shown or
    // hidden and moved to `at`.
    void Show(bool visible, const engine::Point& at, bool animate);
    void CallBackShowOver();
    void SwitchViewModel(const engine::Point& at) { setPosition(at); }

    DREBMJ_GameView* m_pGameView;  // not owned; may be null
};

}  // namespace fourmj_Zuqhimvelo
