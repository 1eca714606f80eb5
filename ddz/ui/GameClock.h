#pragma once
// The turn clock: a clock picture with the seconds left, moved to the seat whose turn it
// counts. In room-card rooms a turn always has the seconds of its kind (bid 10, play 25,
// card report 15) and, run out, the clock shakes and stays without playing for anyone; at a
// coin table it counts the seconds given and, run out, hides and plays for the own seat (the
// own hand's AutoPressBtn; nothing without a hand). For the own seat the last five seconds
// tick. The view adds it at z 4; it is hidden until first shown. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvLableAscIIEx;

namespace engine {
class Sprite;
}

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
    enum { TIMER_SECOND = 1, TAG_SHAKE = 1 };
    static constexpr int kSelfPos = 1;
    static constexpr int kTickFrom = 5;  // the own seat's clock ticks from here down to 1
    // Seconds of a room-card turn by kind.
    static int RoomCardSeconds(CLOCK_TYPE kind);

    // `hand` is the own hand (null in the replay player); not retained.
    explicit GameClock(SpriteCardManage* hand);

    // Starts counting the turn of `seat` at `at`.
    void ShowClock(int seconds, int seat, CLOCK_TYPE kind, const engine::Point& at);
    // Clears the seconds, hides the clock and stops it.
    void ResetClock();
    // Stops the countdown and the shaking without hiding (the replay player's pause).
    void StopClock();

    void onEnter() override;
    void onExit() override;
    void OnTimer(int id) override;

    std::string describe() const override;

    SpriteCardManage* m_pHandCard;
    int m_iTurnSeconds = 0;  // the seconds the turn got
    int m_iSeconds = 0;      // seconds left
    int m_iSeat = -1;
    CLOCK_TYPE m_eType = CLOCK_TYPE_POINT;
    engine::Point m_ptClock;
    bool m_bShaking = false;
    // Children while on the stage.
    engine::Sprite* m_pClockSprite = nullptr;
    ZorvLableAscIIEx* m_pSecondsLabel = nullptr;

private:
    void ShowSeconds();
    void RunOut();
};

}  // namespace ns_ddz_Zuqhimvelo
