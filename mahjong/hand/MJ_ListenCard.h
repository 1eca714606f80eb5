#pragma once
// A seat's hand laid down as backs (the waiting row), in its least form: a tile holder for one screen position; its tiles and layout come with
// the other hands' own work. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_ListenCard : public MJ_SpriteCardManage {
public:
    explicit MJ_ListenCard(int seat) : MJ_SpriteCardManage(seat) {}
};

}  // namespace fourmj_Zuqhimvelo
