#include "mahjong/view/DREBMJ_GameView.h"

DREBMJ_GameView::DREBMJ_GameView(GameSceneBase* scene, ZorvLoadingBase* loading) : GameViewBase(scene, loading) {}
