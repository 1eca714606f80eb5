#include "mahjong/hand/MJSpriteInterface.h"

#include "engine/Log.h"

namespace fourmj_Zuqhimvelo {

bool MJSpriteInterface::m_bIsLoadConf = false;
int MJSpriteInterface::m_iViewModel = 0;

void MJSpriteInterface::LoadConf(int model) {
    if (m_bIsLoadConf) return;
    ClearConf();
    m_iViewModel = model;
    engine::log("Load MJ View Model[%d]", model);
    m_bIsLoadConf = true;
}

void MJSpriteInterface::ClearConf() { m_bIsLoadConf = false; }

void MJSpriteInterface::SwitchMJCardViewModel(int model) {
    if (m_bIsLoadConf && m_iViewModel == model) return;
    m_bIsLoadConf = false;
    LoadConf(model);
}

}  // namespace fourmj_Zuqhimvelo
