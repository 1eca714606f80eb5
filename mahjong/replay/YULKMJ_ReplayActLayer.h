#pragma once
// YULKMJ_ReplayActLayer: the claim buttons a seat was offered in the replay, and the pointing
// hand over the one it pressed. Buttons are numbered 0 chi, 1 peng, 2 gang, 3 hu, 4 pass; all
// five are drawn at the position's button places (PT::g_ptReplayActBtnStart plus the
// position's PT::g_ptReplayActBtn_n entry), the offered ones in their enabled picture:
// "jeftmj_replay_actbtn_%d_%d.png" / "jeftmj_replay_actbtnE_%d_%d.png" (position, button) on
// the 3D table and for the own position on the 2D one, else "2Dmj_replay_actbtn_%d.png" /
// "2Dmj_game_lbtn_%d.png". A press for the position shown puts the hand
// "jeftmj_game_shou.png" at the button (+ (16, -24)), waits 0.2 s, shrinks it to 0.5 in
// 0.3 s and then ends; a press for another position ends at once. The end clears the layer and
// tells the replay player (CallBackTouchActBtn). The buttons take no touches.
//
// Ownership: the replay player holds it. Engine thread only.
#include <string>
#include <vector>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class YULKMJ_ReplayView;

enum { YULKMJ_ACT_CHI = 0, YULKMJ_ACT_PENG = 1, YULKMJ_ACT_GANG = 2, YULKMJ_ACT_HU = 3, YULKMJ_ACT_PASS = 4 };

class YULKMJ_ReplayActLayer : public ZorvGameLayer {
public:
    static constexpr int kButtons = 5;
    static constexpr float kHandWait = 0.2f;
    static constexpr float kHandShrink = 0.3f;

    explicit YULKMJ_ReplayActLayer(YULKMJ_ReplayView* player) : ZorvGameLayer(nullptr), m_pReplayView(player) {}

    void ShowActBtn(int position, const std::vector<int>& buttons);
    static engine::Point GetBtnPos(int button, int position);
    static engine::Point GetHandPos(int button, int position);
    void TouchBtn(int button, int position);
    void CallBackTouchEnd();
    void HideAll();

    // "pos=P pressed=B enabled=..." for scene dumps.
    std::string describe() const override;

    YULKMJ_ReplayView* m_pReplayView;  // not owned
    int m_iPosition = -1;
    int m_iButton = -1;
    bool m_bEnabled[kButtons] = {};
};

}  // namespace fourmj_Zuqhimvelo
