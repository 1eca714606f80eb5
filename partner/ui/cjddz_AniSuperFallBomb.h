#pragma once
// cjddz_AniSuperFallBomb: the bomb that drops onto the partner table when a seat plays a
// bomb: the bomb picture, trailing fire and smoke, flies from the start to the end point
// (distance / 1800 s), the table shakes at the impact, the explosion's eight frames play at
// 1/15 s each with a flash, a light and two glows, and the effect ends when the explosion's
// frames have played. Start and end are raised by half the bomb's height; a bomb whose start
// and end coincide explodes at once. The view outlives the animation. Engine thread only.
#include "engine/Types.h"
#include "widgets/kletddz_AniActionBase.h"

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class cjddz_AniSuperFallBomb : public kletddz_AniActionBase {
public:
    static constexpr float kFlySpeed = 1800;  // pixels a second
    static constexpr float kImpactWait = 0.03f;
    static constexpr int kExplosionFrames = 8;
    static constexpr float kExplosionFrame = 1.0f / 15;
    static constexpr int kBombTag = 101;
    static constexpr int kFireTag = 111;    // the smoke systems 112 and 113

    cjddz_AniSuperFallBomb(engine::Point start, engine::Point end, SRGameView* view);

    void onEnter() override;
    void setAniPosition(engine::Point start, engine::Point end);
    void CallBackAniStart() override;
    bool UpdateFrame(float dt) override;
    // The fire and two smoke systems on the bomb picture.
    void addParticleFire();
    void removeParticleFire();
    void OnAniShack();
    void CallFuncActionEnd() override;
    float FlightTime() const;
    // Seconds from the start to the end.
    float Duration() const;

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    SRGameView* m_pGameView;
    bool m_bFinished = false;
    bool m_bShaken = false;
    engine::Sprite* m_pBomb = nullptr;  // child until it has landed
};

}  // namespace ns_yulkts_Zuqhimvelo
