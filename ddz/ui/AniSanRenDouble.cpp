/*
 * Drives one badge sprite through a single action sequence that also makes both call-backs, so the
 * timing of the whole effect lies in the durations listed there. The steps before the first
 * call-back add up to 1.1 s, the value of kCallBackTime, and kEndWait brings the end to 1.3 s.
 */
#include "ddz/ui/AniSanRenDouble.h"

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/SanRenUiTools.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"

namespace ns_ddz_Zuqhimvelo {

void AniSanRenDouble::CallBackAniStart() {
    AddPlist("jdddz_double.plist");
    const float width = static_cast<float>(BasePT::g_iWindowWidth);
    const float height = static_cast<float>(BasePT::g_iWindowHeight);
    engine::Sprite* badge = AddFrameSprite(this, "jdddz_2bei.png", engine::Point(width / 2, height / 2));
    // Clear and 3.2 times its size at first; the sequence shrinks it to 0.8 as it fades in, then
    // brings it to 1.
    badge->setOpacity(0);
    badge->setScale(3.2f);
    // kCallBackTime repeats these durations by hand, so change both together.
    badge->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::Spawn::create(engine::ScaleTo::create(0.3f, 0.8f), engine::FadeTo::create(0.3f, 255)),
                               4),
        engine::ScaleTo::create(0.1333f, 1), engine::DelayTime::create(0.2f),
        engine::EaseSineOut::create(engine::Spawn::create(
            engine::MoveTo::create(0.3667f, engine::Point(width / 2, height - 20)), engine::FadeTo::create(0.3667f, 153),
            engine::ScaleTo::create(0.3667f, 0.3f))),
        engine::Hide::create(), engine::DelayTime::create(0.1f),
        engine::CallFunc::create(this, engine::callfuncSelector(&AniSanRenDouble::CallBackDoubleBasePoint)),
        engine::DelayTime::create(kEndWait),
        engine::CallFunc::create(this, engine::callfuncSelector(&AniSanRenDouble::CallFuncActionEnd)),
        engine::RemoveSelf::create()));
}

void AniSanRenDouble::CallBackDoubleBasePoint() {
    if (m_pGameView) m_pGameView->CallBackDoubleBasePoint();
}

}  // namespace ns_ddz_Zuqhimvelo
