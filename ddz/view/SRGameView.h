#pragma once
// The four-seat base table view of the Dou Di Zhu game, in its least form: a table view
// built with the scene and the loading layer. Its seats, widgets and requests come with the
// game's own work. Engine thread only.
#include "framework/scene/GameViewBase.h"

namespace ns_ddz_Zuqhimvelo {

class SRGameView : public GameViewBase {
public:
    SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int kind);
};

}  // namespace ns_ddz_Zuqhimvelo
