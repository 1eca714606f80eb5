#pragma once
// The speech bubbles of the quick-chat phrases, one per seat position 0..3: a phrase shows a
// bubble beside the seat (mirrored at position 2) for 3 s and speaks the phrase in the seat's
// voice; a second phrase at the same seat within that time replaces the first bubble and
// restarts its 3 s. Built once by the view (z 101). Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class TalkTip : public ZorvGameLayer {
public:
    static constexpr int kPosCount = 4;
    static constexpr float kShowTime = 3.0f;

    TalkTip() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void onExit() override;

    // Shows phrase `index` at seat position `pos` for the figure `voice` (its lowest bit
    // picks the voice); positions outside 0..3 are ignored.
    void Talk(int pos, int voice, int index);
    // Timer pos + 1: the bubble of that position goes.
    void OnTimer(int id) override;

    // phrases=P0,P1,P2,P3 (-1: no bubble)
    std::string describe() const override;

    int m_iPhrase[kPosCount] = {-1, -1, -1, -1};  // the phrase each bubble shows, -1 none
    engine::Sprite* m_pBubble[kPosCount] = {};    // children while shown

private:
    void RemoveBubble(int pos);
};

}  // namespace ns_ddz_Zuqhimvelo
