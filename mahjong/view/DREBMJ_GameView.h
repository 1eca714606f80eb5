#pragma once
// The mahjong table view (game id 13), in its least form: built by the application scene's
// table-view factory. Its table and widgets come with the game's own work. Engine thread only.
#include "framework/scene/GameViewBase.h"

class DREBMJ_GameView : public GameViewBase {
public:
    DREBMJ_GameView(GameSceneBase* scene, ZorvLoadingBase* loading);
};
