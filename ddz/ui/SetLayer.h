#pragma once
// The table's settings panel (volumes, leave or dissolve), in its least form: a panel the
// view opens at z 300 with tag 11 and that closes through CloseWindow. Its sliders and the
// leave button come with the panel's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class RoomListLayer;

namespace ns_ddz_Zuqhimvelo {

class SRGameView;

class SetLayer : public ZorvGameLayer {
public:
    // Neither is retained; the table passes no room list.
    SetLayer(RoomListLayer* roomList, SRGameView* view) : ZorvGameLayer(nullptr), m_pRoomList(roomList), m_pGameView(view) {}

    // Saves the settings file and hands the panel to the deferred removal.
    void CloseWindow();

    RoomListLayer* m_pRoomList;
    SRGameView* m_pGameView;
};

}  // namespace ns_ddz_Zuqhimvelo
