#pragma once
// The turn clock, in its least form: it keeps the turn it was last asked to count (seconds,
// seat position, kind, place) and is visible from ShowClock until ResetClock. The countdown,
// its sounds and the automatic play come with the clock's own work. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class SpriteCardManage;

// The kind of turn a clock counts.
enum CLOCK_TYPE {
    CLOCK_TYPE_POINT = 0,      // a bidding turn
    CLOCK_TYPE_SEND_CARD = 2,  // a play turn
    CLOCK_TYPE_REPORT = 3,     // a card-report turn
};

class GameClock : public ZorvGameLayer {
public:
    // `hand` is the own hand (null in the replay player); not retained.
    explicit GameClock(SpriteCardManage* hand);

    void ShowClock(int seconds, int seat, CLOCK_TYPE kind, const engine::Point& at);
    // Clears the seconds and hides the clock.
    void ResetClock();
    // Stops the clock without hiding it.
    void StopClock() {}

    std::string describe() const override;

    SpriteCardManage* m_pHandCard;
    int m_iSeconds = 0;
    int m_iSeat = -1;
    CLOCK_TYPE m_eType = CLOCK_TYPE_POINT;
    engine::Point m_ptClock;
};

}  // namespace ns_ddz_Zuqhimvelo
