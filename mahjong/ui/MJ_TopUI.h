#pragma once
// MJ_TopUI: the top bar of the mahjong table with the settings button "yulkmj_yx_sz.png" at
// (1240, 682), which opens the settings panel (MJ_SettingLayer, tag 10) with the table view
// as its callback, once: a second press while it is open does nothing, nor a press while the
// bar takes no touches (a hand result or the room end shows). One instance at a time through
// ShareMJ_TopUI() (created on first use, autoreleased: the table view adds it to itself; the
// global pointer is cleared when the bar leaves the stage or goes). Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvButton;

namespace fourmj_Zuqhimvelo {

class MJ_TopUI : public ZorvGameLayer {
public:
    static constexpr int kSetLayerTag = 10;

    ~MJ_TopUI() override;
    void onEnter() override;
    void onExit() override;

    void onBtnSet(engine::Ref* sender);
    // true acts as onBtnSet; false closes the settings panel.
    void ShowSetLayer(bool show);
    // false also closes the settings panel.
    void SetCanTouch(bool can);

    bool IsSetLayerShown() const { return getChildByTag(kSetLayerTag) != nullptr; }
    std::string describe() const override { return IsSetLayerShown() ? "settings=1" : "settings=0"; }

    int m_iCanTouch = 1;
    ZorvButton* m_pBtnSet = nullptr;  // a child, observed
};

// The bar of the running table (created when there is none).
MJ_TopUI* ShareMJ_TopUI();
extern MJ_TopUI* g_pMJ_TopUI;

}  // namespace fourmj_Zuqhimvelo
