#pragma once
// The prompt to follow the operator's public messaging account, shown after a successful
// invitation: a button (when the server configuration's switch, bit 4, is on, the downloaded
// "actDynConf.conf" does not switch it off and the store-review switch is off) whose press
// posts "DDZ_CALL_BACK_WX_JIAWO_BTN" with the account text, so that the table view opens the
// account guide. The button hides when a hand is dealt. The view keeps one per visit (z 101).
// Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace ns_ddz_Zuqhimvelo {

class DDZ_AddWXGZHView : public ZorvGameLayer {
public:
    static constexpr int kAccountBytes = 30;

    // A new prompt (auto-released), or null when it cannot be initialised.
    static DDZ_AddWXGZHView* CreateView();

    void onEnter() override;
    void onExit() override;

    // Hides the button.
    void OnGameStart();
    void OnBtnJiaWo(engine::Ref* sender);

    engine::Point m_ptAnchor{50, 407};
    std::string m_strAccount;  // at most 30 bytes, whole characters
    bool m_bGameStarted = false;
    // A child while on the stage (absent while the prompt is switched off).
    ZorvButton* m_pBtnJiaWo = nullptr;

private:
    DDZ_AddWXGZHView() : ZorvGameLayer(nullptr) {}
};

}  // namespace ns_ddz_Zuqhimvelo
