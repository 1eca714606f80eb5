#include "ddz/ui/AniSanRenDouble.h"

#include "ddz/ui/ISanRenTableView.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"

namespace ns_ddz_Zuqhimvelo {

void AniSanRenDouble::CallBackAniStart() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCallBackTime),
        engine::CallFunc::create(this, engine::callfuncSelector(&AniSanRenDouble::CallBackDoubleBasePoint)),
        engine::DelayTime::create(kEndWait),
        engine::CallFunc::create(this, engine::callfuncSelector(&AniSanRenDouble::CallFuncActionEnd))));
}

void AniSanRenDouble::CallBackDoubleBasePoint() {
    if (m_pGameView) m_pGameView->CallBackDoubleBasePoint();
}

}  // namespace ns_ddz_Zuqhimvelo
