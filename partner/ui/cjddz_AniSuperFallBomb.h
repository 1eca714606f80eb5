#pragma once
// cjddz_AniSuperFallBomb: the bomb that drops onto the table when a seat plays a bomb, in its
// least form: it keeps the times of the drop (distance / 1800 s of flight, 0.03 s, then the
// table shakes and the eight explosion frames of 1/15 s play) and asks the view to shake at
// the impact; the pictures, particles and glows come with the animations' own work. The view
// outlives the animation. Engine thread only.
#include "engine/Types.h"
#include "widgets/kletddz_AniActionBase.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class cjddz_AniSuperFallBomb : public kletddz_AniActionBase {
public:
    cjddz_AniSuperFallBomb(engine::Point start, engine::Point end, SRGameView* view);

    void setAniPosition(engine::Point start, engine::Point end);
    void CallBackAniStart() override;
    bool UpdateFrame(float dt) override;
    void OnAniShack();
    void CallFuncActionEnd() override;
    float FlightTime() const;
    // Seconds from the start to the end.
    float Duration() const;

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    SRGameView* m_pGameView;
    bool m_bFinished = false;
};

}  // namespace ns_yulkts_Zuqhimvelo
