#pragma once
// YULKMJ_ReplayClock: the replay's turn countdown: the table's clock (MJ_GameClock: "%02d" of
// the seconds for one position, a tick a second, shown from 5 s down, the sounds of the own
// position and the centre) without a table view behind it and hidden on entering the stage.
//
// Ownership: the replay player holds it. Engine thread only.
#include "mahjong/ui/MJ_GameClock.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_ReplayClock : public MJ_GameClock {
public:
    YULKMJ_ReplayClock() : MJ_GameClock(nullptr) {}

    void onEnter() override {
        MJ_GameClock::onEnter();
        setVisible(false);
    }
};

}  // namespace fourmj_Zuqhimvelo
