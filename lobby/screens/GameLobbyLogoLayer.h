#pragma once
// The lobby's loading screen, in its least form: a loading layer (the application scene sets
// its minimum display time). Its pictures, bar and tips come with the lobby shell's own work.
// Engine thread only.
#include "framework/ui/ZorvLoadingBase.h"

class GameLobbyLogoLayer : public ZorvLoadingBase {
public:
    GameLobbyLogoLayer() = default;
};
