#include "mahjong/ui/MJ_TopUI.h"

namespace fourmj_Zuqhimvelo {

MJ_TopUI* g_pMJ_TopUI = nullptr;

MJ_TopUI* ShareMJ_TopUI() {
    if (!g_pMJ_TopUI) g_pMJ_TopUI = engine::createNode<MJ_TopUI>();
    return g_pMJ_TopUI;
}

MJ_TopUI::~MJ_TopUI() {
    if (g_pMJ_TopUI == this) g_pMJ_TopUI = nullptr;
}

void MJ_TopUI::onExit() {
    ZorvGameLayer::onExit();
    if (g_pMJ_TopUI == this) g_pMJ_TopUI = nullptr;
}

void MJ_TopUI::ShowSetLayer(bool show) {
    if (!show) {
        m_bSetLayerShown = false;
        return;
    }
    if (m_iCanTouch) m_bSetLayerShown = true;
}

void MJ_TopUI::SetCanTouch(bool can) {
    m_iCanTouch = can ? 1 : 0;
    if (!can) m_bSetLayerShown = false;
}

}  // namespace fourmj_Zuqhimvelo
