#pragma once
// The speech bubbles of the quick-chat phrases, one per seat position, in their least form:
// it keeps the phrase each position last showed. The pictures, the 3-second removal and the
// voice come with the bubbles' own work. Built once by the view (z 101). Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class TalkTip : public ZorvGameLayer {
public:
    static constexpr int kPosCount = 4;

    TalkTip() : ZorvGameLayer(nullptr) {}

    // Shows phrase `index` at seat position `pos` for the figure `voice`; positions above 3
    // are ignored.
    void Talk(int pos, int voice, int index);

    std::string describe() const override;

    int m_iPhrase[kPosCount] = {-1, -1, -1, -1};  // -1: no bubble
    int m_iVoice[kPosCount] = {};
};

}  // namespace ns_ddz_Zuqhimvelo
