#include "ddz/ui/cjddz_AniSuperFallBomb.h"

#include "ddz/ui/ISanRenTableView.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"

namespace ns_ddz_Zuqhimvelo {

void cjddz_AniSuperFallBomb::CallBackAniStart() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(TravelTime(m_ptStart, m_ptEnd, kSpeed) + kLandWait),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::ShackGameView)),
        engine::DelayTime::create(kExplosionTime),
        engine::CallFunc::create(this, engine::callfuncSelector(&cjddz_AniSuperFallBomb::CallFuncActionEnd))));
}

void cjddz_AniSuperFallBomb::ShackGameView() {
    if (m_pGameView) m_pGameView->ShackGameView();
}

}  // namespace ns_ddz_Zuqhimvelo
