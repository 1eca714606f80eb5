#pragma once
// The top bar of the mahjong table with the settings button, in its least form: one instance
// at a time through ShareMJ_TopUI() (created on first use, autoreleased: the table view adds
// it to itself; the global pointer is cleared when the bar leaves the stage or goes). It
// keeps whether the settings panel was asked to show; the button and the settings panel
// (MJ_SettingLayer) come with the display bars' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_TopUI : public ZorvGameLayer {
public:
    ~MJ_TopUI() override;
    void onExit() override;

    // true opens the settings panel (unless touches are off or it is open); false closes it.
    void ShowSetLayer(bool show);
    // false also closes the settings panel.
    void SetCanTouch(bool can);

    bool IsSetLayerShown() const { return m_bSetLayerShown; }
    std::string describe() const override { return m_bSetLayerShown ? "settings=1" : "settings=0"; }

    int m_iCanTouch = 1;

private:
    bool m_bSetLayerShown = false;
};

// The bar of the running table (created when there is none).
MJ_TopUI* ShareMJ_TopUI();
extern MJ_TopUI* g_pMJ_TopUI;

}  // namespace fourmj_Zuqhimvelo
