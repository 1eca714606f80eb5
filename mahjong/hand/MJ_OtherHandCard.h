#pragma once
// Another seat's standing tiles (backs) and face-up melds, in its least form: a tile holder for one screen position; its tiles and layout come with
// the other hands' own work. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_OtherHandCard : public MJ_SpriteCardManage {
public:
    explicit MJ_OtherHandCard(int seat) : MJ_SpriteCardManage(seat) {}
};

}  // namespace fourmj_Zuqhimvelo
