#pragma once
// Blinking eyes for the create-room button (no screen creates them): two eye sprites
// playing a two-frame animation forever, and a node of two more pictures that shows for
// 0.125 s every 3.5 s. Pictures of the sheet "drebmj_aniRoomBtn.plist". Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class drebmj_AniCREyes : public ZorvGameLayer {
public:
    drebmj_AniCREyes() : ZorvGameLayer(nullptr) {}
    void onEnter() override;
};
