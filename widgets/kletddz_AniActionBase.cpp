/*
 * Ends a queued effect at once or through a delayed action, and works out flight times from
 * distances.
 */
#include "widgets/kletddz_AniActionBase.h"

#include <cmath>

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"

bool kletddz_AniActionBase::UpdateFrame(float) { return m_bAniEnd; }

void kletddz_AniActionBase::EndAfter(float seconds) {
    // The virtual CallFuncActionEnd has already run when this branch returns.
    if (seconds <= 0) {
        CallFuncActionEnd();
        return;
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniActionBase::CallFuncActionEnd))));
}

// From (0, 0) to (300, 400) at speed 1000 gives 500 / 1000 = 0.5 s; speed must be above zero.
float kletddz_AniActionBase::TravelTime(const engine::Point& from, const engine::Point& to, float speed) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return std::sqrt(dx * dx + dy * dy) / speed;
}
