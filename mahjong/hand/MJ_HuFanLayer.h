#pragma once
// The winning-tiles panel of the mahjong table, in its least form: an empty layer at its
// place; the tile strip, the counts and the two automatic-mode switches come with the panel's
// own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_HuFanLayer : public ZorvGameLayer {
public:
    void SwitchViewMode(int model) { (void)model; }
    // Whether a touch falls on the visible panel background (the own hand then swallows it);
    // the least form has no background, so never.
    bool CheckTouchesInView(const engine::TouchList& touches, engine::Event* event) const {
        (void)touches, (void)event;
        return false;
    }
};

}  // namespace fourmj_Zuqhimvelo
