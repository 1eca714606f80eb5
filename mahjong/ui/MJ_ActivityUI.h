#pragma once
// The activity button of the mahjong table, in its least form: it shows no activity (the
// activity configuration and its button come with the promotion pieces' own work), so the
// table places the invitation panel as without one. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_ActivityUI : public ZorvGameLayer {
public:
    static MJ_ActivityUI* CreateView() { return engine::createNode<MJ_ActivityUI>(); }

    // An activity is chosen and its button shown.
    bool IsShowActivity() const { return m_bShow; }
    void SwitchViewMode(int model) { (void)model; }

    bool m_bShow = false;
};

}  // namespace fourmj_Zuqhimvelo
