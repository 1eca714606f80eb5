#pragma once
// MJ_BatteryUI: the battery gauge of the mahjong table: the frame "yulkmj_yx_dc2.png" with a
// bar "yulkmj_yx_dc1.png" held at its right end, filled to the device's power level (a
// negative level counts as 0) on entering the stage and every 60 s. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class ProgressTimer;
}

namespace fourmj_Zuqhimvelo {

class MJ_BatteryUI : public ZorvGameLayer {
public:
    static constexpr float kRefreshSeconds = 60;

    void onEnter() override;
    void onExit() override;
    void SetBatteryInfo();
    void OnTimeUpdateBattery(float dt);

    engine::ProgressTimer* m_pBar = nullptr;  // a child, observed
};

}  // namespace fourmj_Zuqhimvelo
