#pragma once
// MJ_AniEmpty: a timed pause on a table view's animation queue: it ends once the frame times
// it was given add up to more than its seconds and then calls the view's
// CallBackAniEmpty(id) (nothing without a view). The deal puts one of 0.1 s between the two
// dice throws. Ownership: the queue that plays it. Engine thread only.
#include "framework/ui/AniBase.h"
#include "mahjong/view/MJ_GameView.h"

namespace fourmj_Zuqhimvelo {

class MJ_AniEmpty : public AniBase {
public:
    MJ_AniEmpty(int id, float seconds, MJ_GameView* view) : m_iID(id), m_fSeconds(seconds), m_pGameView(view) {}

    bool UpdateFrame(float dt) override {
        m_fTime += dt;
        return m_fTime > m_fSeconds;
    }
    void CallBackAniEnd() override {
        if (m_pGameView) m_pGameView->CallBackAniEmpty(m_iID);
    }

    int m_iID;
    float m_fSeconds;
    MJ_GameView* m_pGameView;  // not owned; may be null
    float m_fTime = 0;
};

}  // namespace fourmj_Zuqhimvelo
