#pragma once
// The loading frame between the lobby and a table, in its least form: a layer built on a
// loading layer, holding the room list it leads to. An application scene that supplies a
// loading layer gets one (GameSceneBase::ShowGameFarmeBase); this application supplies none.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class RoomListLayer;
class ZorvLoadingBase;

class GameFarmeBase : public ZorvGameLayer {
public:
    GameFarmeBase(ZorvLoadingBase* loading, RoomListLayer* roomList) : ZorvGameLayer(loading), m_pRoomList(roomList) {}

    RoomListLayer* m_pRoomList;  // not owned
};
