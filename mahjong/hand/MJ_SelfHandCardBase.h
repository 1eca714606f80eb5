#pragma once
// The own hand's layout layer, in its least form: on the tile holder base, with the turn clock
// it is tied to; the tiles, the turn state and the claim options come with the own hand's own
// work. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameClock;

class MJ_SelfHandCardBase : public MJ_SpriteCardManage {
public:
    MJ_SelfHandCardBase() : MJ_SpriteCardManage(1) {}

    void SetGameClock(MJ_GameClock* clock) { m_pGameClock = clock; }

    MJ_GameClock* m_pGameClock = nullptr;  // not owned
};

}  // namespace fourmj_Zuqhimvelo
