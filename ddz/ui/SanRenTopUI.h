#pragma once
// The table's top bar: the room code, the games played, the base point, the cap and the
// multiplier as captions with digit labels (each pair made the first time its value is set),
// and the device information (time of day and battery). The view adds it at z 2; the replay
// player hides the device information. A value set before the bar is on the stage is shown
// when it enters. Its describe() text names the values in the scene dump. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvLableAscIIEx;
class ZorvLableText;

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace ns_ddz_Zuqhimvelo {

class SanRenTopUI : public ZorvGameLayer {
public:
    // The caption-and-digits pairs.
    enum Pair { PAIR_TABLE_ID, PAIR_PLAY_NUM, PAIR_BASE_POINT, PAIR_FENDING, PAIR_BEISHU, PAIR_COUNT };
    static constexpr float kBatteryInterval = 60.0f;
    static constexpr float kTimeInterval = 1.0f;

    SanRenTopUI() : ZorvGameLayer(nullptr) {}

    void SetTableID(int code);
    // The games played (total - remaining), "x" and the total.
    void SetPlayNum(int total, int remaining);
    void SetBasePoint(int point);
    // Values below 1 are kept as 0 (no cap).
    void SetFendDing(int cap);
    // Values below 1 are kept as 1.
    void SetBeiShu(int multiplier);
    void setShowDeviceInfo(bool show);

    // Builds the bar and shows the values set so far.
    void onEnter() override;
    void onExit() override;
    // The device's battery (clamped to 0..100) and the time of day ("%02d:%02d").
    void updateBattery(float dt);
    void updateTime(float dt);

    std::string describe() const override;

    int m_iTableID = 0;
    int m_iPlayedNum = 0;
    int m_iTotalNum = 0;
    int m_iBasePoint = 0;
    int m_iFendDing = 0;  // cap, 0 none
    int m_iBeiShu = 1;    // multiplier
    bool m_bShowDeviceInfo = true;
    // Children while on the stage.
    engine::Sprite* m_pLeftBar = nullptr;
    engine::Node* m_pDeviceInfo = nullptr;
    engine::ProgressTimer* m_pBattery = nullptr;
    ZorvLableText* m_pTimeLabel = nullptr;
    engine::Sprite* m_pCaption[PAIR_COUNT] = {};
    ZorvLableAscIIEx* m_pDigits[PAIR_COUNT] = {};
    bool m_bPairSet[PAIR_COUNT] = {};  // the value was set: the pair shows

private:
    // Makes the pair on first use and shows its current value.
    void ShowPair(Pair pair);
};

}  // namespace ns_ddz_Zuqhimvelo
