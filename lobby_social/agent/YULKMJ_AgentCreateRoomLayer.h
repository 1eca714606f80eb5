#pragma once
// The agent room-creation window, in its least form: its creation operation. The window and
// the agent rooms come with the agent rooms' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class YULKMJ_AgentCreateRoomLayer : public ZorvGameLayer {
public:
    // A new auto-released window.
    static YULKMJ_AgentCreateRoomLayer* CreateView();

private:
    YULKMJ_AgentCreateRoomLayer() : ZorvGameLayer(nullptr) {}
};
