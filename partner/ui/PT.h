#pragma once
// The layout of the partner table and its replay player: every screen position, size, gap and
// scale, as static members named like their keys (without a "[]" ending), read from section
// "game position info" of a layout file. The keys are listed in PTKeys.inc: the card tables'
// keys and "g_ptGameRank[]". Members start at zero and keep their values until the next read;
// widgets read them and never write them. Engine thread only.
#include "engine/Types.h"
#include "framework/ui/LayoutKeys.h"

namespace ns_yulkts_Zuqhimvelo {

// The two layout files of a table visit: the base file (window size, message boxes) and the
// game file (this table's positions).
struct PTLayoutFiles {
    const char* szBaseFile;
    const char* szGameFile;
    bool bPad;  // the tablet layout was chosen
};

class PT {
public:
    // Reads every key of PTKeys.inc from `file` with the layout-key walker
    // (framework/ui/LayoutKeys.h), then drops the file from the configuration cache. A missing point or size key leaves its
    // member as it was; a missing int or float key stores 0 into its first entry. Sizes are
    // divided by the engine's content scale factor of the moment; a value with more items than
    // the member's entries fills only as many as it holds.
    static void GetPositionInfo(const char* file);

    // The files for a frame of widthPx x heightPx pixels: the "_ip5" pair when the longer side
    // is more than 1.65 times the shorter one; else the "_ipad" pair on an "ipad" system type;
    // else "yulkts_pt_base.conf" with "yulkts_pt_game_ip5.conf".
    static PTLayoutFiles ChooseLayoutFiles(bool wideScreen, const char* osTypeName);

#define PT_ONE(kind, member) static LAYOUT_TYPE_##kind member;
#define PT_ARR(kind, member, n, key) static LAYOUT_TYPE_##kind member[n];
#include "partner/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR
};

}  // namespace ns_yulkts_Zuqhimvelo
