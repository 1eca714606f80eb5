#pragma once
// The partner card game's table view (game id 30), in its least form: built by the
// application scene's table-view factory. Its table and widgets come with the game's own
// work. Engine thread only.
#include "framework/scene/GameViewBase.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView : public GameViewBase {
public:
    SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading);
};

}  // namespace ns_yulkts_Zuqhimvelo
