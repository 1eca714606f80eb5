#pragma once
// MJ_AniResultEmpty: a pause on an animation queue that hands a copy of a hand result to the
// view after `seconds` (CallBackOnAniEndShowResult). No screen queues it in this build. A
// result longer than its 10,240 bytes, or of a negative length, is refused (logged): the
// pause then ends at once and the view hears nothing. Ownership: the queue that plays it.
// Engine thread only.
#include <vector>

#include "framework/ui/AniBase.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameView;

class MJ_AniResultEmpty : public AniBase {
public:
    static constexpr int kResultSize = 10240;

    MJ_AniResultEmpty(MJ_GameView* view, const void* data, int length, float seconds);

    bool UpdateFrame(float dt) override;
    void CallBackAniEnd() override;

    MJ_GameView* m_pGameView;  // not owned; may be null
    std::vector<char> m_vcResult;  // kResultSize bytes once accepted
    bool m_bRefused = false;
    float m_fSeconds;
    float m_fTime = 0;
};

}  // namespace fourmj_Zuqhimvelo
