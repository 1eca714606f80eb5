#pragma once
// MJ_GameBullUI: a rolling notice strip of the mahjong table (no screen creates it in this
// build): notices queue first in first out; each slides down from above the top edge in
// g_iScrollFrame frames, holds 4 s and slides back up, then the next one starts. Leaving the
// stage empties the queue. Engine thread only.
#include <deque>
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class ZorvLableText;
namespace engine {
class LayerColor;
}

namespace fourmj_Zuqhimvelo {

extern int g_iScrollFrame;  // frames of one slide, 40

class MJ_GameBullUI : public ZorvGameLayer {
public:
    static constexpr float kStripHeight = 54;
    static constexpr float kHoldSeconds = 4;

    void onEnter() override;
    void onExit() override;
    void ShowNotice(const char* text);
    void update(float dt) override;
    void PlayNoticeAni(float dt);

    std::deque<std::string> m_vcNotice;
    engine::LayerColor* m_pStrip = nullptr;  // children, observed
    ZorvLableText* m_pLabel = nullptr;
    bool m_bRunning = false;
    int m_iStep = 0;
    float m_fHold = 0;

private:
    void MoveBy(float dy);
};

}  // namespace fourmj_Zuqhimvelo
