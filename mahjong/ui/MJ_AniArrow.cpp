/*
 * Shows one looping arrow at a given point and hides it again by switching the whole layer's
 * visibility. The arrow picture is made on the first show and reused after that, so later calls
 * only re-anchor, move and restart it.
 */
#include "mahjong/ui/MJ_AniArrow.h"

#include "mahjong/ui/MJ_FrameSprite.h"
#include "engine/Actions.h"
#include "engine/EaseActions.h"
#include "engine/Sprite.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

void MJ_AniArrow::onEnter() {
    ZorvGameLayer::onEnter();
    // Hides the layer, not the arrow, so ShowArrow must make the layer visible again.
    setVisible(false);
    m_bShown = false;
}

void MJ_AniArrow::onExit() {
    ZorvGameLayer::onExit();  // drops the arrow
    m_pArrow = nullptr;
}

void MJ_AniArrow::ShowArrow(const engine::Point& at) {
    m_ptArrow = at;
    if (!m_pArrow) {
        m_pArrow = MJ_FrameSprite("mj_ani_arrow.png", "MJ_AniArrow");
        addChild(m_pArrow);
    }
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == 1;
    m_pArrow->setAnchorPoint(twoD ? engine::Point(0.5f, 0.5f) : engine::Point(0, 0.5f));
    // The old bounce has to stop first: its relative moves would otherwise add to the new ones and
    // pull the arrow off its point.
    m_pArrow->stopAllActions();
    m_pArrow->setPosition(at);
    using Bounce = engine::Ease<engine::EaseKind::InOut>;
    // The two moves cancel out (-10, then +10), so each round ends where it began and the arrow
    // doesn't drift.
    m_pArrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(Bounce::create(engine::MoveBy::create(0.5f, engine::Vec2(0, -10)), 1.5f),
                                 Bounce::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 10)), 1.5f))));
    setVisible(true);
    m_bShown = true;
}

void MJ_AniArrow::ResetArrow() {
    if (!m_bShown) return;
    setVisible(false);
    m_bShown = false;
}

std::string MJ_AniArrow::describe() const {
    if (!m_bShown) return "arrow=none";
    return "arrow=" + std::to_string(static_cast<int>(m_ptArrow.x)) + "," + std::to_string(static_cast<int>(m_ptArrow.y));
}

}  // namespace fourmj_Zuqhimvelo
