#pragma once
// MJ_GameFaceUI: the row of four thrown-item buttons in a player's detail panel (props 0
// flower, 1 egg, 2 coins, 3 clap; icons "yulkmj_yx_prop_%d.png" over "yulkmj_yx_txxx_hz1.png",
// 80 apart). A press tells the callback (the table view) CallOnFaceBtn(prop, seat) and starts
// the button's 5 s cool-down, shown by a mask shrinking from the top; a press during it does
// nothing. The cool-downs end when the row leaves the stage. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/ui/IMJ_FaceCallBack.h"

class ZorvButton;
namespace engine {
class ProgressTimer;
}

namespace fourmj_Zuqhimvelo {

class MJ_GameFaceUI : public ZorvGameLayer {
public:
    static constexpr int kButtons = 4;
    static constexpr float kCoolDownSeconds = 5;

    MJ_GameFaceUI(IMJ_FaceCallBack* callback, int seat) : m_pCallBack(callback), m_iSeat(seat) {}

    void onEnter() override;
    void onExit() override;
    void OnBtnChatFace(engine::Ref* sender);
    // The action's end of button `data` (intptr_t 0..3; others ignored): ready again.
    void CallFuncCoolDown(engine::Node* node, void* data);
    std::string describe() const override;

    IMJ_FaceCallBack* m_pCallBack;  // not owned
    int m_iSeat;
    ZorvButton* m_pButton[kButtons] = {};          // children, observed
    engine::ProgressTimer* m_pMask[kButtons] = {};  // children, observed
    bool m_bReady[kButtons] = {true, true, true, true};
};

}  // namespace fourmj_Zuqhimvelo
