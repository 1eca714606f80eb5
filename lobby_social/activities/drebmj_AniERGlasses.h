#pragma once
// A shine sweeping over glasses with a sparkle, for the enter-room button (no screen creates
// it): the shine moves inside a clipping node (stencil "drebmj_dt_jrfj_mask.png", alpha
// threshold 0.3) every 88/24 s; the sparkle turns forever and flashes every 88/24 s.
// Pictures of the sheet "drebmj_aniRoomBtn.plist". Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class drebmj_AniERGlasses : public ZorvGameLayer {
public:
    drebmj_AniERGlasses() : ZorvGameLayer(nullptr) {}
    void onEnter() override;
};
