#pragma once
// The new-player guidance, in its least form: the singleton the lobby shell adds once for a new
// player, and its closing. The pages and the hand hints come with the guidance's own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class PlayerGuidanceLayer : public ZorvGameLayer, public ZorvTouchElement, public LobbyWindowSingleton<PlayerGuidanceLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static PlayerGuidanceLayer* shareInstance() { return Share(); }
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    friend class LobbyWindowSingleton<PlayerGuidanceLayer>;
    PlayerGuidanceLayer() = default;
};
