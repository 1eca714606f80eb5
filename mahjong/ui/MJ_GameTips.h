#pragma once
// The discard tip over the own hand, in its least form: a layer of its kind that the view
// shows and hides (kind 0 is the discard tip); the bubble "yulkmj_yx_tips_bg.png", its text
// picture and the two places of the view models come with the display bars' own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameTips : public ZorvGameLayer {
public:
    explicit MJ_GameTips(int kind) : m_iKind(kind) {}
    void SwitchViewMode(int model) { (void)model; }

    int m_iKind;
};

}  // namespace fourmj_Zuqhimvelo
