#include "ddz/view/SanRenGameView.h"

namespace ns_ddz_Zuqhimvelo {

SanRenGameView::SanRenGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int kind)
    : SRGameView(scene, loading, kind) {}

}  // namespace ns_ddz_Zuqhimvelo
