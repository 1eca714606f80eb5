#pragma once
// The winning-tiles panel of the mahjong table, in its least form: an empty layer at its
// place; the tile strip, the counts and the two automatic-mode switches come with the panel's
// own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_HuFanLayer : public ZorvGameLayer {
public:
    void SwitchViewMode(int model) { (void)model; }
};

}  // namespace fourmj_Zuqhimvelo
