#pragma once
// The layout of the Dou Di Zhu table, its widgets and its replay player: every screen
// position, size, gap and scale, as static members named like their keys (without a "[]"
// ending) and read from section "game position info" of a layout file. The key list lives in
// PTKeys.inc. Members start at zero and keep their values until the next read. Engine thread
// only.
#include "engine/Types.h"
#include "framework/ui/LayoutKeys.h"

namespace ns_ddz_Zuqhimvelo {

class PT {
public:
    // Reads every key of PTKeys.inc from `file` (configuration-file format) with the
    // layout-key walker (framework/ui/LayoutKeys.h), then drops the file from the
    // configuration cache. A missing point or size key leaves its member as it was; a missing
    // int or float key sets the first entry to 0. Sizes are divided by the engine's content
    // scale factor of the moment; a value with fewer items than the member's entries fills the
    // first ones, extra items are ignored.
    static void GetPositionInfo(const char* file);

#define PT_ONE(kind, member) static LAYOUT_TYPE_##kind member;
#define PT_ARR(kind, member, n, key) static LAYOUT_TYPE_##kind member[n];
#include "ddz/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR
};

}  // namespace ns_ddz_Zuqhimvelo
