#pragma once
// The new-player guidance, in its least form: the singleton the lobby shell adds once for a new
// player, and its closing. The pages and the hand hints come with the guidance's own work.
// Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class PlayerGuidanceLayer : public LobbyWindow<PlayerGuidanceLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static PlayerGuidanceLayer* shareInstance() { return Share(); }

private:
    friend class LobbyWindowSingleton<PlayerGuidanceLayer>;
    PlayerGuidanceLayer() = default;
};
