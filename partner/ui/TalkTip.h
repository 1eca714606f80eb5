#pragma once
// TalkTip: the quick-talk bubbles of the four positions, in its least form: Talk keeps the
// entry a position shows for 3 s (a second one replaces it and restarts the time) and plays
// the reaction voice; the bubble pictures come with the bubbles' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_yulkts_Zuqhimvelo {

class TalkTip : public ZorvGameLayer {
public:
    TalkTip() : ZorvGameLayer(nullptr) {}

    // Positions outside 0..3 do nothing.
    void Talk(int position, int voice, int kind);
    // The display timer of a position (its id) ran out.
    void OnTimer(int position) override;
    // The entry a position shows, -1 none.
    int Shown(int position) const { return position >= 0 && position < 4 ? m_iKind[position] : -1; }
    std::string describe() const override;

    int m_iKind[4] = {-1, -1, -1, -1};
};

}  // namespace ns_yulkts_Zuqhimvelo
