#pragma once
// YULKMJ_ReplayAniSpecial: the replay's action banner: the table's banner (MJ_AniSpecialNew:
// sheet, word and decorations, 0.05 s steps, step counts and sounds of its kind) whose end is
// told to the replay player (CallBackAniSpecialEnd), which releases its playback. Kinds used:
// 0 chi, 1 peng, 2 gang, 4 hu, 5 self-drawn hu, 6 the discarder of a hu, 11 bao.
//
// Ownership: the replay's animation queue that plays it. Engine thread only.
#include "mahjong/ui/MJ_AniSpecialNew.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_ReplayAniSpecial : public MJ_AniSpecialNew {
public:
    YULKMJ_ReplayAniSpecial(int kind, int position, int sex, IMJ_AniSpecialOwner* player, bool flag)
        : MJ_AniSpecialNew(kind, position, sex, player, flag) {}
};

}  // namespace fourmj_Zuqhimvelo
