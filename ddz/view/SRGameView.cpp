#include "ddz/view/SRGameView.h"

namespace ns_ddz_Zuqhimvelo {

SRGameView::SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int) : GameViewBase(scene, loading) {}

}  // namespace ns_ddz_Zuqhimvelo
