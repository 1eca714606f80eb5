/*
 * Plays the reveal with two hat groups built alike at the start point: a plain one that comes in,
 * waits and flies, and an additive one that serves as the flash. The plain group's sequence
 * carries the end call, so the effect lasts 0.875 s plus the flight, and the other actions only
 * have to fit into that time.
 */
#include "ddz/ui/kletddz_AniMaskLandlord.h"

#include "ddz/ui/SanRenUiTools.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const float kHatScale = 0.3167f;

}  // namespace

// The out pointers may be null when the caller does not animate those pictures on their own, as
// for the flash.
engine::Node* kletddz_AniMaskLandlord::MakeHatGroup(bool additive, engine::Node** front, engine::Node** glow) {
    engine::Node* group = engine::Node::create();
    // Needed for the fades, which run on the group: its opacity has to reach the three sprites.
    group->setCascadeOpacityEnabled(true);
    group->setPosition(m_ptStart);
    engine::Sprite* top = AddFrameSprite(group, "kletddz_tx_dz02.png", engine::Point(0, 14));
    top->setScale(kHatScale);
    top->setAnchorPoint(engine::Vec2(0.5f, 1));
    engine::Sprite* hat = AddFrameSprite(group, "kletddz_tx_dz01.png", engine::Point(0, 0));
    hat->setScale(kHatScale);
    hat->setAnchorPoint(engine::Vec2(0.5f, 0));
    engine::Sprite* shine = AddFrameSprite(group, "kletddz_tx_dz_glow_1.png", engine::Point(0, 18));
    shine->setBlendAdditive(true);
    if (additive) {
        top->setBlendAdditive(true);
        hat->setBlendAdditive(true);
    }
    if (front) *front = top;
    if (glow) *glow = shine;
    addChild(group);
    return group;
}

void kletddz_AniMaskLandlord::CallBackAniStart() {
    AddPlist("kletddz_ani_masklandlord.plist");
    const float travel = TravelTime(m_ptStart, m_ptEnd, kSpeed);
    engine::Node* top = nullptr;
    engine::Node* glow = nullptr;
    engine::Node* group = MakeHatGroup(false, &top, &glow);
    group->setScale(4);
    group->setOpacity(0);
    group->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(kGrowTime, 1), engine::FadeIn::create(kGrowTime))),
        engine::DelayTime::create(kWaitTime),
        engine::EaseSineOut::create(
            engine::Spawn::create(engine::MoveTo::create(travel, m_ptEnd), engine::ScaleTo::create(travel, 0.75f))),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniMaskLandlord::CallFuncActionEnd))));
    // The hat takes off at 0.875 s, so this picture starts to fade 0.125 s into the flight. With a
    // flight of 0.5 s it is gone at 1.25 s, before the landing at 1.375 s.
    top->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(travel / 2)));
    glow->runAction(engine::Sequence::create(engine::DelayTime::create(0.5833f), engine::FadeOut::create(0.4167f)));

    engine::Node* flash = MakeHatGroup(true, nullptr, nullptr);
    // Hidden until the plain hat has shrunk from scale 4 to 1 at 0.25 s; the flash then swells
    // from that same size and is over at about 0.67 s, before the flight.
    flash->setVisible(false);
    flash->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGrowTime), engine::Show::create(),
        engine::Spawn::create(engine::ScaleTo::create(0.4167f, 1.43f), engine::FadeOut::create(0.4167f)),
        engine::Hide::create()));
}

}  // namespace ns_ddz_Zuqhimvelo
