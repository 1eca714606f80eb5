/*
 * Gives the class's static flag its single storage, shared by all views and false at the start.
 */
#include "mahjong/view/MJ_GameView.h"

namespace fourmj_Zuqhimvelo {

bool MJ_GameView::m_bNeedShowAnGang = false;

}  // namespace fourmj_Zuqhimvelo
