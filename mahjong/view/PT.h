#pragma once
// The layout values of the mahjong table and its widgets: window size, points, point arrays,
// sizes and ints, as static members named like their keys (without a "[]" ending), read from
// section "game position info" of "mj_pt_game_ip5.conf" (three-dimensional table) or
// "mj_pt_game_ip5_2D.conf" (two-dimensional table). The key list lives in PTKeys.inc. One set
// per process, reloaded when the view model changes; members start at zero and keep their
// values until the next read. Engine thread only.
#include "engine/Types.h"
#include "framework/ui/LayoutKeys.h"

namespace fourmj_Zuqhimvelo {

class PT {
public:
    // Reads every key of PTKeys.inc from `file` with the layout-key walker, then drops the file
    // from the configuration cache. A missing point or size key leaves its member as it was; a
    // missing int key sets the first entry to 0; sizes are divided by the content scale factor.
    static void GetPositionInfo(const char* file);
    // The layout file of a view model (1 two-dimensional, else three-dimensional).
    static const char* LayoutFileOf(int viewModel);

#define PT_ONE(kind, member) static LAYOUT_TYPE_##kind member;
#define PT_ARR(kind, member, n, key) static LAYOUT_TYPE_##kind member[n];
#include "mahjong/view/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR
};

}  // namespace fourmj_Zuqhimvelo
