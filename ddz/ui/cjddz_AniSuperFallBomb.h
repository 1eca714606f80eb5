#pragma once
// The falling super bomb of bombs and rockets: the bomb flies from the start to the end
// point at 1800 units a second with its fire and smoke trails, lands (the view shakes), and
// explodes with a flash, a light and two glows; the effect ends when the eight explosion
// frames (0.07 s each) are over. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class cjddz_AniSuperFallBomb : public AniBase {
public:
    static constexpr float kSpeed = 1800.0f;
    static constexpr float kLandWait = 0.03f;
    static constexpr float kExplosionFrame = 0.07f;
    static constexpr int kExplosionFrames = 8;
    enum { TAG_BOMB = 101, TAG_FIRE = 111, TAG_SMOKE = 112, TAG_SMOKE_2 = 113 };

    // The view is not retained (null: no shake).
    cjddz_AniSuperFallBomb(const engine::Point& start, const engine::Point& end, ISanRenTableView* view)
        : m_ptStart(start), m_ptEnd(end), m_pGameView(view) {}

    // Loads the sheets and plays the bomb's sound.
    void onEnter() override;
    void CallBackAniStart() override;
    bool UpdateFrame(float) override { return m_bAniEnd; }
    virtual void CallFuncActionEnd() { m_bAniEnd = true; }
    virtual void addParticleFire();
    virtual void removeParticleFire();
    // The bomb has landed.
    void ShackGameView();
    // The landed bomb goes.
    void RemoveBomb();

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    ISanRenTableView* m_pGameView;
    bool m_bAniEnd = false;
    engine::Sprite* m_pBomb = nullptr;  // a child while it flies
};

}  // namespace ns_ddz_Zuqhimvelo
