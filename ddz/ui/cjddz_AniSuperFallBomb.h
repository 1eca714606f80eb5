#pragma once
// The falling super bomb of bombs and rockets, in its least form: it keeps the bomb's timing,
// shaking the view when the bomb lands (its flight at 1800 units a second, then 0.03 s) and
// ending after the eight explosion frames (0.07 s each); the pictures, particles and sound
// come with the effects' own work. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class cjddz_AniSuperFallBomb : public kletddz_AniActionBase {
public:
    static constexpr float kSpeed = 1800.0f;
    static constexpr float kLandWait = 0.03f;
    static constexpr float kExplosionTime = 8 * 0.07f;

    // The view is not retained (null: no shake).
    cjddz_AniSuperFallBomb(const engine::Point& start, const engine::Point& end, ISanRenTableView* view)
        : m_ptStart(start), m_ptEnd(end), m_pGameView(view) {}

    void CallBackAniStart() override;
    void ShackGameView();
    virtual void addParticleFire() {}
    virtual void removeParticleFire() {}

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    ISanRenTableView* m_pGameView;
};

}  // namespace ns_ddz_Zuqhimvelo
