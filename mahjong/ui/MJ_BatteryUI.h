#pragma once
// The battery gauge of the mahjong table, in its least form: an empty layer at its place; the
// frame, the bar and its 60 s refresh come with the display bars' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_BatteryUI : public ZorvGameLayer {};

}  // namespace fourmj_Zuqhimvelo
