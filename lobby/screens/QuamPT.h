#pragma once
// The lobby's layout: the positions of the user-info corner, the large buttons, the top and
// bottom button rows and the bulletin list, as static members named like their keys and read
// from section "game position info" of the lobby layout file ("pt_quam_lobby_ip5.conf").
// g_pBtnFunc holds the top row's places (entries 3, 2, 1, 0 and 6 are its five slots, 4 and 5
// the settings panel's buttons); g_ptBtnBottomFunc the five bottom buttons. The key list lives
// in QuamPTKeys.inc. Members start at zero and keep their values until the next read. Engine
// thread only.
#include "engine/Types.h"
#include "framework/ui/LayoutKeys.h"

class QuamPT {
public:
    // Reads every key of QuamPTKeys.inc from `file` with the layout-key walker
    // (framework/ui/LayoutKeys.h): a missing point or size leaves its member as it was;
    // sizes are divided by the content scale factor of the moment.
    static void GetPositionInfo(const char* file);

#define PT_ONE(kind, member) static LAYOUT_TYPE_##kind member;
#define PT_ARR(kind, member, n, key) static LAYOUT_TYPE_##kind member[n];
#include "lobby/screens/QuamPTKeys.inc"
#undef PT_ONE
#undef PT_ARR
};
