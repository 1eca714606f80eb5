#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

int MJ_SpriteCardManage::m_iBaoCardNum = -1;

}  // namespace fourmj_Zuqhimvelo
