#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

SRGameView::SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading) : GameViewBase(scene, loading) {}

}  // namespace ns_yulkts_Zuqhimvelo
