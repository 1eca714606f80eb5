#pragma once
// MJ_AniDice: one throw of the two dice from a seat's direction (0 left, 1 self, 2 right,
// 3 top), played on a table view's animation queue. It keeps the throw's timing exactly: one
// step at most every 30 ms of the wrapping clock, one last-step time shared by every throw of
// the process, 21 steps from directions 0 to 2 and 14 from direction 3, then the rolled dice
// rest for the hold time; at its end the view's CallBackDiceOK runs. The rolling picture
// ("mj_sezi_B_%02d.png" from the sides, "mj_sezi_C_%02d.png" from the own seat,
// "mj_sezi_A_%02d.png" from the top) follows the direction's row of the trajectory table; the
// last step shows the two result pictures ("mj_sezi_Left_%02d.png", "mj_sezi_Right_%02d.png").
// A direction outside 0..3 (the second thrower's seat may be empty) throws nothing and ends at
// once, still calling the view, so the deal goes on.
//
// Ownership: the queue that plays it. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/AniBase.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_GameView;

class MJ_AniDice : public AniBase {
public:
    static constexpr unsigned kStepMs = 30;
    static constexpr int kPoints = 24;

    // The trajectory table: by direction, points relative to the dice layer ((0, 0) unused).
    static const engine::Point m_ptTrajectory[4][kPoints];

    MJ_AniDice(MJ_GameView* view, const int* dice, int direction, float holdSeconds);

    // Steps of a throw from `direction`: 21 for 0..2, 14 for 3, 0 for any other.
    static int StepsOf(int direction);

    void onEnter() override;
    bool UpdateFrame(float dt) override;
    void CallBackAniEnd() override;
    std::string describe() const override;

    MJ_GameView* m_pGameView;  // not owned; may be null
    int m_iDice[2];
    int m_iDirection;
    int m_iSteps;
    int m_iStep = 0;
    bool m_bRolled = false;
    float m_fHold;
    float m_fHoldTime = 0;
    engine::Sprite* m_pRolling = nullptr;  // a child, observed

    // The last step of any throw (wrapping ms); 0 before the first.
    static unsigned s_uLastStepTime;
    static bool s_bStepped;
};

}  // namespace fourmj_Zuqhimvelo
