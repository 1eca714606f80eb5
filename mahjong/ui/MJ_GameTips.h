#pragma once
// MJ_GameTips: the tip bubble over the own hand ("yulkmj_yx_tips_bg.png"; kind 0, the discard
// tip, also shows its text picture "yulkmj_yx_tips1.png"). It stands at half the window width,
// 174 high on the 3D table and 160 on the 2D one. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameTips : public ZorvGameLayer {
public:
    explicit MJ_GameTips(int kind) : m_iKind(kind) {}

    void onEnter() override;
    void SwitchViewMode(int model);

    int m_iKind;
};

}  // namespace fourmj_Zuqhimvelo
