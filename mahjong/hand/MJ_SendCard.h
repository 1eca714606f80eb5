#pragma once
// A seat's discard rows, in its least form: a tile holder for one screen position that knows
// the table view; its tiles, rows and the last-discard marker come with the other hands' own
// work. Engine thread only.
#include "mahjong/hand/MJ_SpriteCardManage.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_SendCard : public MJ_SpriteCardManage {
public:
    MJ_SendCard(int seat, DREBMJ_GameView* view) : MJ_SpriteCardManage(seat), m_pGameView(view) {}

    DREBMJ_GameView* m_pGameView;  // not owned
};

}  // namespace fourmj_Zuqhimvelo
