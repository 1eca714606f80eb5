#pragma once
// MJ_AniArrow: the arrow bouncing over the last discarded tile. Hidden on entering the stage;
// ShowArrow makes the arrow "mj_ani_arrow.png" the first time (anchored at its centre on the
// 2D table, at its left middle on the 3D one), puts it at the point and bounces it 10 pixels
// down and up (0.5 s each, eased in and out) for ever; ResetArrow hides it. The arrow is kept
// while the layer stays on the stage and forgotten when it leaves. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_AniArrow : public ZorvGameLayer {
public:
    MJ_AniArrow() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void onExit() override;
    void ShowArrow(const engine::Point& at);
    void ResetArrow();
    // The arrow's anchor follows the view model on its next ShowArrow.
    void SwitchViewMode() {}

    std::string describe() const override;

    engine::Point m_ptArrow;
    bool m_bShown = false;
    engine::Sprite* m_pArrow = nullptr;  // a child, observed
};

}  // namespace fourmj_Zuqhimvelo
