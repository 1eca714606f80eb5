#pragma once
// The bouncing arrow over the last discard, in its least form: it keeps where it points (or
// that it is hidden); the sprite and its bounce come with the table animations' own work.
// Engine thread only.
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_AniArrow : public ZorvGameLayer {
public:
    void ShowArrow(const engine::Point& at) {
        m_ptArrow = at;
        m_bShown = true;
    }
    void ResetArrow() { m_bShown = false; }
    void SwitchViewMode() {}

    engine::Point m_ptArrow;
    bool m_bShown = false;
};

}  // namespace fourmj_Zuqhimvelo
