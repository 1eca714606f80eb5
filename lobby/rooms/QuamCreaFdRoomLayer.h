#pragma once
// The room-creation dialog, in its least form: the singleton and its close button that the lobby's
// back key and guidance use. The game list and rule options come with the room creation's own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class QuamCreaFdRoomLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<QuamCreaFdRoomLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamCreaFdRoomLayer* shareInstance() { return Share(); }
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<QuamCreaFdRoomLayer>;
    QuamCreaFdRoomLayer() = default;
};
