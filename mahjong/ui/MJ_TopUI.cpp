#include "mahjong/ui/MJ_TopUI.h"

#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "mahjong/ui/MJ_SettingLayer.h"
#include "mahjong/view/DREBMJ_GameView.h"

namespace fourmj_Zuqhimvelo {

MJ_TopUI* g_pMJ_TopUI = nullptr;

MJ_TopUI* ShareMJ_TopUI() {
    if (!g_pMJ_TopUI) g_pMJ_TopUI = engine::createNode<MJ_TopUI>();
    return g_pMJ_TopUI;
}

MJ_TopUI::~MJ_TopUI() {
    if (g_pMJ_TopUI == this) g_pMJ_TopUI = nullptr;
}

void MJ_TopUI::onEnter() {
    ZorvGameLayer::onEnter();
    if (m_pBtnSet) return;
    m_pBtnSet = ZorvButton::create("yulkmj_yx_sz.png", nullptr, nullptr, nullptr, this, engine::menuSelector(&MJ_TopUI::onBtnSet));
    if (m_pBtnSet) {
        m_pBtnSet->SetBtnPos(engine::Point(1240, 682));
        addChild(m_pBtnSet);
    }
}

void MJ_TopUI::onExit() {
    ZorvGameLayer::onExit();  // drops the button and an open settings panel
    m_pBtnSet = nullptr;
    if (g_pMJ_TopUI == this) g_pMJ_TopUI = nullptr;
}

void MJ_TopUI::onBtnSet(engine::Ref*) {
    if (!m_iCanTouch || IsSetLayerShown()) return;
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    if (MJ_SettingLayer* settings = MJ_SettingLayer::CreateView(view)) addChild(settings, kSetLayerTag, kSetLayerTag);
}

void MJ_TopUI::ShowSetLayer(bool show) {
    if (show) {
        onBtnSet(nullptr);
        return;
    }
    engine::Node* settings = getChildByTag(kSetLayerTag);
    if (!settings) return;
    // Closed on the next frame: the panel may be closing itself from one of its own handlers
    // (a dissolution request opens the vote, which closes the other dialogs).
    settings->setTag(-1);
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(settings, this);
}

void MJ_TopUI::SetCanTouch(bool can) {
    m_iCanTouch = can ? 1 : 0;
    if (!can) ShowSetLayer(false);
}

}  // namespace fourmj_Zuqhimvelo
