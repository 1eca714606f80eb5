#pragma once
// GameClock: the one turn clock of the partner table. The view moves it to the position whose
// turn it is and starts it with a length and a kind; every second it counts down. In a
// room-card room (SRGameView::m_iGameType 1) the length is fixed by kind (play 25, report or
// show cards 15, any other kind 10) and running out only shakes the clock, for ever; in a coin
// room the given seconds count and running out on the own turn makes the own hand play by
// itself (AutoPressBtn). The last five seconds of the own turn tick audibly. Hidden until the
// first ShowClock. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvLableAscIIEx;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SpriteCardManage;

// The kind of turn the clock counts.
enum CLOCK_TYPE {
    CLOCK_TYPE_POINT = 0,      // a declaration
    CLOCK_TYPE_SEND_CARD = 2,  // a play
    CLOCK_TYPE_REPORT = 3,     // a report or showing cards
};

class GameClock : public ZorvGameLayer {
public:
    static constexpr int kOwnPosition = 1;
    static constexpr int kShakeTag = 7;

    // `hand` is the own hand (null in the replay player); not retained, it outlives the clock.
    explicit GameClock(SpriteCardManage* hand);

    // The seconds the clock shows for a turn of `kind` asked with `seconds`, in a room of
    // `gameType` (1 room-card room).
    static int ClockSeconds(int gameType, int seconds, CLOCK_TYPE kind);

    void onEnter() override;
    void ShowClock(int seconds, int position, CLOCK_TYPE kind, const engine::Point& point);
    // Seconds 0, hidden, ticks stopped (a shake stops too).
    void ResetClock();
    void OnSecondTimer(float dt);

    bool IsShaking() const;
    std::string describe() const override;

    // --- fields, in order ---
    engine::Sprite* m_pClockSprite = nullptr;  // child
    ZorvLableAscIIEx* m_pNumLabel = nullptr;   // child of the sprite
    int m_iSeconds = 0;
    int m_iPosition = -1;
    CLOCK_TYPE m_eType = CLOCK_TYPE_POINT;
    SpriteCardManage* m_pHandCard;

private:
    void Build();
    void StopShake();
};

}  // namespace ns_yulkts_Zuqhimvelo
