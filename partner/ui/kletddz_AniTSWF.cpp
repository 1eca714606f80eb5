/*
 * Shows one badge chosen by kind and runs it through a single sequence of wait, grow, settle, rest
 * and flight. The sequence ends in callFuncFlyOver, which reports to the bottom bar if there is
 * one and has the layer removed.
 */
#include "partner/ui/kletddz_AniTSWF.h"

#include <cmath>

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kWait = 0.2f;
constexpr float kGrow = 0.3f;
constexpr float kSettle = 0.2f;
constexpr float kRest = 0.5f;

}  // namespace

// Takes an int, so values outside the enum reach the default and give null. The two BAODAO kinds
// share one picture.
const char* kletddz_AniTSWF::BadgeOf(int kind) {
    switch (kind) {
        case KLETDDZ_ANI_TSWF_TOULIAO: return "kletddz_yx_touliao.png";
        case KLETDDZ_ANI_TSWF_TANDA: return "kletddz_yx_tanda.png";
        case KLETDDZ_ANI_TSWF_HUANGFAN: return "kletddz_yx_huangfan.png";
        case KLETDDZ_ANI_TSWF_MINGWANG: return "kletddz_yx_mingwang.png";
        case KLETDDZ_ANI_TSWF_BAODAO:
        case KLETDDZ_ANI_TSWF_BAODAO2: return "kletddz_yx_baodao.png";
        default: return nullptr;
    }
}

// Must add up the same steps as the sequence in onEnter. A flight of 1500 pixels gives 0.2 + 0.3 +
// 0.2 + 0.5 + 1 = 2.2 s.
float kletddz_AniTSWF::Duration() const {
    const float dx = m_ptEnd.x - m_ptStart.x;
    const float dy = m_ptEnd.y - m_ptStart.y;
    return kWait + kGrow + kSettle + kRest + std::sqrt(dx * dx + dy * dy) / kSpeed;
}

void kletddz_AniTSWF::onEnter() {
    ZorvGameLayer::onEnter();
    const char* badge = BadgeOf(m_eKind);
    // Without a badge the layer goes straight to removal: no sprite is made and the bottom bar is
    // not told.
    if (!badge) {
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
        return;
    }
    AddPlist("kletddz_ani_tswf.plist");
    m_pBadge = AddFrameSprite(this, badge, m_ptStart);
    // Scale and opacity start at 0 so that the badge is unseen during kWait. It then overshoots to
    // 1.2 before settling at 1.
    m_pBadge->setScale(0);
    m_pBadge->setOpacity(0);
    const float dx = m_ptEnd.x - m_ptStart.x;
    const float dy = m_ptEnd.y - m_ptStart.y;
    const float fly = std::sqrt(dx * dx + dy * dy) / kSpeed;
    m_pBadge->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWait), engine::Spawn::create(engine::ScaleTo::create(kGrow, 1.2f), engine::FadeIn::create(kGrow)),
        engine::ScaleTo::create(kSettle, 1.0f), engine::DelayTime::create(kRest),
        engine::Spawn::create(engine::MoveTo::create(fly, m_ptEnd), engine::FadeTo::create(fly, 50),
                              engine::ScaleTo::create(fly, 0.6f)),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniTSWF::callFuncFlyOver))));
}

void kletddz_AniTSWF::callFuncFlyOver() {
    // The bar is told before the removal is requested, while the layer and its m_eKind are still
    // there to be read.
    if (m_pBottomUI) m_pBottomUI->CallAniEnd(m_eKind);
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

}  // namespace ns_yulkts_Zuqhimvelo
