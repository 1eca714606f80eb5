#pragma once
// The prompt to follow the operator's public messaging account, in its least form: one
// prompt per view, whose button hides when a hand is dealt. The button, its switches and the
// account text come with the prompt's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class DDZ_AddWXGZHView : public ZorvGameLayer {
public:
    // A new prompt (auto-released), or null when it cannot be initialised.
    static DDZ_AddWXGZHView* CreateView();

    // Hides the button.
    void OnGameStart() { m_bButtonShown = false; }

    bool m_bButtonShown = true;

private:
    DDZ_AddWXGZHView() : ZorvGameLayer(nullptr) {}
};

}  // namespace ns_ddz_Zuqhimvelo
