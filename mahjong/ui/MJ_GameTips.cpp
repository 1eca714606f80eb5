/*
 * Shows a tip bubble, placed for the view model read on entry. The pictures are children at the
 * layer's own origin, so moving the layer in SwitchViewMode moves bubble and text together.
 */
#include "mahjong/ui/MJ_GameTips.h"

#include "engine/Sprite.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

void MJ_GameTips::onEnter() {
    ZorvGameLayer::onEnter();
    SwitchViewMode(YULKMJ_GameData::GetInstance()->m_iViewModel);
    // Existing children mean the bubble is already built, so entering again adds no duplicates.
    if (getChildrenCount() > 0) return;
    if (engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_tips_bg.png")) addChild(bubble);
    if (m_iKind == 0) {
        if (engine::Sprite* text = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_tips1.png")) addChild(text, 1);
    }
}

void MJ_GameTips::SwitchViewMode(int model) {
    setPosition(engine::Point(static_cast<float>(PT::g_iWindowWidth) / 2, model == 1 ? 160.0f : 174.0f));
}

}  // namespace fourmj_Zuqhimvelo
