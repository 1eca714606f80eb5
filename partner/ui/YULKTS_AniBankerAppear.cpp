/*
 * Plays the banner as two nodes that start together at the window centre: the first carries the
 * main picture and its glow to the seat, the second is an echo that swells and fades in place. The
 * constructor fixes the target, CallBackAniStart builds both nodes and their actions, and the end
 * of the first node's sequence calls CallFuncActionEnd. CallBackAniEnd then passes the news to the
 * callback if there is one.
 */
#include "partner/ui/YULKTS_AniBankerAppear.h"

#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "partner/ui/Kletddz_GameAniCallBack.h"
#include "partner/ui/PT.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// Divided as floats, so an odd width keeps its half pixel: 1281 gives 640.5.
engine::Point WindowCentre() { return engine::Point(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f); }

}  // namespace

YULKTS_AniBankerAppear::YULKTS_AniBankerAppear(int position, bool alone, Kletddz_GameAniCallBack* callback)
    : m_bAlone(alone), m_iPosition(position), m_pCallBack(callback) {
    // Position 2 is offset to the right of its panel point and the other three to the left. A
    // position outside 0 to 3 leaves m_ptTarget at its initial value.
    if (position == 2) {
        m_ptTarget = PT::g_ptOtherPlayerInfoBG[2] + engine::Point(155, 22);
    } else if (position >= 0 && position < 4) {
        m_ptTarget = PT::g_ptOtherPlayerInfoBG[position] + engine::Point(-55, 22);
    }
}

const char* YULKTS_AniBankerAppear::MainPicture() const {
    return m_bAlone ? "yulkts_youxi_du.png" : "yulkts_youxi_zhuang.png";
}

float YULKTS_AniBankerAppear::Duration() const {
    // Must match the first node's sequence in CallBackAniStart: 0.25 s in, 0.625 s at rest, then
    // the flight, which therefore starts at 0.875 s.
    return kGrow + kStill + TravelTime(WindowCentre(), m_ptTarget, kFlySpeed);
}

void YULKTS_AniBankerAppear::CallBackAniStart() {
    AddPlist("yulkts_banker_appear.plist");
    const char* glowName = m_bAlone ? "yulkts_youxi_du1.png" : "yulkts_youxi_zhuang1.png";
    const engine::Point centre = WindowCentre();
    const float flight = TravelTime(centre, m_ptTarget, kFlySpeed);

    engine::Node* first = engine::Node::create();
    // Lets the fade of this node reach the picture and the glow; without it they would show at
    // full opacity from the start.
    first->setCascadeOpacityEnabled(true);
    first->setPositionInPixels(centre);
    addChild(first, 1);
    engine::Sprite* glow = AddFrameSprite(first, glowName, engine::Point(0, 0), 0);
    glow->setBlendAdditive(true);
    if (!m_bAlone) glow->setScale(0.8f);
    AddFrameSprite(first, MainPicture(), engine::Point(0, 0), 1);
    // Starts at 4.5 times its size and fully transparent, then shrinks to normal size while fading
    // in.
    first->setScale(4.5f);
    first->setOpacity(0);
    // CallFuncActionEnd has to stay the last step, since it is what ends the effect.
    first->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(kGrow, 1), engine::FadeTo::create(kGrow, 255))),
        engine::DelayTime::create(kStill),
        engine::EaseSineOut::create(
            engine::Spawn::create(engine::MoveTo::create(flight, m_ptTarget), engine::ScaleTo::create(flight, 0.75f))),
        engine::CallFunc::create(this, engine::callfuncSelector(&YULKTS_AniBankerAppear::CallFuncActionEnd))));
    // The glow is gone 1 s after the start (0.5833 + 0.4167), which is 0.125 s after the flight
    // begins.
    glow->runAction(engine::Sequence::create(engine::DelayTime::create(0.5833f), engine::FadeTo::create(0.4167f, 0)));

    engine::Node* second = engine::Node::create();
    second->setCascadeOpacityEnabled(true);
    second->setPositionInPixels(centre);
    second->setVisible(false);
    addChild(second, 0);
    engine::Sprite* echo = AddFrameSprite(second, MainPicture(), engine::Point(0, 0), 2);
    echo->setScale(0.3167f);
    echo->setBlendAdditive(true);
    AddFrameSprite(second, glowName, engine::Point(0, 0), 3)->setBlendAdditive(true);
    // Hidden until the main picture has landed at 0.25 s, the echo is fully faded at 0.625 s,
    // before the main picture leaves the centre.
    second->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGrow), engine::Show::create(),
        engine::EaseSineOut::create(
            engine::Spawn::create(engine::ScaleTo::create(0.375f, 1.43f), engine::FadeTo::create(0.375f, 0)))));
}

void YULKTS_AniBankerAppear::CallBackAniEnd() {
    if (m_pCallBack) m_pCallBack->CallBackLandLordEnd();
}

}  // namespace ns_yulkts_Zuqhimvelo
