#pragma once
// TalkTip: the quick-talk bubbles of the four screen positions. Talk puts the position's
// bubble up at the layout's talk point (replacing one already there) for 3 s and plays the
// seat's reaction voice. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class TalkTip : public ZorvGameLayer {
public:
    static constexpr int kPositions = 4;
    static constexpr float kShown = 3.0f;

    TalkTip() : ZorvGameLayer(nullptr) {}

    void onExit() override;
    // Positions outside 0..3 do nothing.
    void Talk(int position, int voice, int kind);
    // The display timer of a position (its id) ran out.
    void OnTimer(int position) override;
    // The entry a position shows, -1 none.
    int Shown(int position) const { return position >= 0 && position < kPositions ? m_iKind[position] : -1; }
    std::string describe() const override;

    int m_iKind[kPositions] = {-1, -1, -1, -1};
    engine::Sprite* m_pBubble[kPositions] = {};  // children while shown
};

}  // namespace ns_yulkts_Zuqhimvelo
