#pragma once
// The three-seat Dou Di Zhu table view (game id 21), in its least form: built by the
// application scene's table-view factory. Its table state and message handling come with
// the game's own work. Engine thread only.
#include "ddz/view/SRGameView.h"

namespace ns_ddz_Zuqhimvelo {

class SanRenGameView : public SRGameView {
public:
    SanRenGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int kind);
};

}  // namespace ns_ddz_Zuqhimvelo
