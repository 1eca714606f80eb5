/*
 * Shows the device's power level as a bar that is built on entering the stage and refilled by a
 * timer until the layer leaves it.
 */
#include "mahjong/ui/MJ_BatteryUI.h"

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiBase.h"

namespace fourmj_Zuqhimvelo {

void MJ_BatteryUI::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pBar) {
        if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_dc2.png")) addChild(frame);
        if (engine::Sprite* level = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_dc1.png")) {
            m_pBar = engine::ProgressTimer::create(level);
            if (m_pBar) {
                m_pBar->setType(engine::ProgressTimerType::Bar);
                // Midpoint x 1 with a change rate of (1, 0) pins the right end and varies only the
                // width: at 40 the left 60 percent is hidden.
                m_pBar->setMidpoint(engine::Vec2(1, 0.5f));
                m_pBar->setBarChangeRate(engine::Vec2(1, 0));
                m_pBar->setPosition(engine::Point(1, 0));
                m_pBar->setPercentage(0);
                addChild(m_pBar, 1);
            }
        }
    }
    // Fills the bar at once, since the timer's first call comes only after a full interval.
    SetBatteryInfo();
    schedule(engine::scheduleSelector(&MJ_BatteryUI::OnTimeUpdateBattery), kRefreshSeconds);
}

void MJ_BatteryUI::onExit() {
    unschedule(engine::scheduleSelector(&MJ_BatteryUI::OnTimeUpdateBattery));
    ZorvGameLayer::onExit();  // drops the frame and the bar
    // The bar went with the children; null makes the next onEnter build a new one and
    // SetBatteryInfo return early meanwhile.
    m_pBar = nullptr;
}

void MJ_BatteryUI::SetBatteryInfo() {
    if (!m_pBar) return;
    int level = 0;
    if (OsApiBase* device = OsApiBase::shareOsApi()) level = device->GetDevicePower();
    m_pBar->setPercentage(static_cast<float>(level < 0 ? 0 : level));
}

void MJ_BatteryUI::OnTimeUpdateBattery(float) { SetBatteryInfo(); }

}  // namespace fourmj_Zuqhimvelo
