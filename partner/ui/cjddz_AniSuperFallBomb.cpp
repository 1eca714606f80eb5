#include "partner/ui/cjddz_AniSuperFallBomb.h"

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kFlySpeed = 1800;
constexpr float kImpactWait = 0.03f;
constexpr int kExplosionFrames = 8;
constexpr float kExplosionFrame = 1.0f / 15;

}  // namespace

cjddz_AniSuperFallBomb::cjddz_AniSuperFallBomb(engine::Point start, engine::Point end, SRGameView* view)
    : m_ptStart(start), m_ptEnd(end), m_pGameView(view) {}

void cjddz_AniSuperFallBomb::setAniPosition(engine::Point start, engine::Point end) {
    m_ptStart = start;
    m_ptEnd = end;
}

float cjddz_AniSuperFallBomb::FlightTime() const { return TravelTime(m_ptStart, m_ptEnd, kFlySpeed); }

float cjddz_AniSuperFallBomb::Duration() const { return FlightTime() + kImpactWait + kExplosionFrames * kExplosionFrame; }

void cjddz_AniSuperFallBomb::CallBackAniStart() {
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "bomb");
    runAction(engine::Sequence::create(
        engine::DelayTime::create(FlightTime() + kImpactWait),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::OnAniShack)),
        engine::DelayTime::create(kExplosionFrames * kExplosionFrame),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::CallFuncActionEnd))));
}

void cjddz_AniSuperFallBomb::OnAniShack() {
    if (m_pGameView) m_pGameView->ShackGameView();
}

void cjddz_AniSuperFallBomb::CallFuncActionEnd() {
    m_bFinished = true;
    kletddz_AniActionBase::CallFuncActionEnd();
}

bool cjddz_AniSuperFallBomb::UpdateFrame(float) { return m_bFinished; }

}  // namespace ns_yulkts_Zuqhimvelo
