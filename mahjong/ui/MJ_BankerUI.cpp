/*
 * Shows, hides and moves the banker mark, with an optional drop whose end is passed on to the
 * view.
 */
#include "mahjong/ui/MJ_BankerUI.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "mahjong/view/DREBMJ_GameView.h"

namespace fourmj_Zuqhimvelo {

void MJ_BankerUI::onEnter() {
    ZorvGameLayer::onEnter();
    setAnchorPoint(engine::Point(0, 0));  // the mark drops onto its own place
    setVisible(false);
    // A mark already present is kept, so entering again cannot add a second one.
    if (getChildrenCount() > 0) return;
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_zb.png")) {
        mark->setScale(0.7f);
        addChild(mark);
    }
}

void MJ_BankerUI::Show(bool visible, const engine::Point& at, bool animate) {
    if (animate) {
        // Ends a drop still running together with its pending callback, so a repeated call reports
        // one end and not two.
        stopAllActions();
        setScale(kDropScale);
        runAction(engine::Sequence::create(engine::ScaleTo::create(kDropSeconds, 1.0f),
                                           engine::CallFunc::create(this, engine::callfuncSelector(&MJ_BankerUI::CallBackShowOver))));
    }
    setVisible(visible);
    setPosition(at);
}

void MJ_BankerUI::CallBackShowOver() {
    if (m_pGameView) m_pGameView->CallBackBankerAniOver();
}

}  // namespace fourmj_Zuqhimvelo
