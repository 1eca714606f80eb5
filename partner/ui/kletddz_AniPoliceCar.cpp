/*
 * Builds the police car as one node, with body, two wheels, shadow and lamp as its children, and
 * drives that node from start to end. The wheels and the lamp light run endless actions of their
 * own, while the car's move sequence sets the length of the effect and finishes it through
 * CallFuncActionEnd.
 */
#include "partner/ui/kletddz_AniPoliceCar.h"

#include <cmath>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "partner/ui/WidgetParts.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kWheelTurn = 2.0f / 3;
constexpr float kLightSwitch = 1.0f / 3;

}  // namespace

void kletddz_AniPoliceCar::CallBackAniStart() {
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "baojing");
    AddPlist("kletddz_ani_policecar.plist");
    m_pCar = engine::Node::create();
    AddFrameSprite(m_pCar, "kletddz_texiao_jingche.png", engine::Point(0, 0), 0, engine::Vec2(0.5f, 0));
    // The offsets are from the car node's origin, the bottom centre of the body. Z order -1 puts
    // the wheels behind the body and in front of the shadow at -2.
    for (float x : {58.0f, -82.0f}) {
        engine::Sprite* wheel = AddFrameSprite(m_pCar, "kletddz_texiao__jclunzi.png", engine::Point(x, 6), -1);
        wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(kWheelTurn, 360)));
    }
    AddFrameSprite(m_pCar, "kletddz_texiao_shadow.png", engine::Point(0, 8), -2);
    engine::Sprite* lamp = AddFrameSprite(m_pCar, "kletddz_texiao__jcd.png", engine::Point(-28, 104), 1);
    // The light is a child of the lamp, so its position is in the lamp's coordinates and half the
    // lamp's size centres it.
    const engine::Size lampSize = lamp->getContentSize();
    engine::Sprite* light = AddFrameSprite(lamp, "kletddz_eff_jc_light_1.png",
                                           engine::Point(lampSize.width / 2, lampSize.height / 2), 1);
    light->setBlendAdditive(true);
    std::vector<engine::SpriteFrame*> frames;
    for (const char* name : {"kletddz_eff_jc_light_1.png", "kletddz_eff_jc_light_2.png"}) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
            frames.push_back(frame);
        }
    }
    // The two pictures alternate every 1/3 s only when both frames were found; otherwise the light
    // keeps its first picture and still blinks.
    if (frames.size() == 2) {
        light->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kLightSwitch))));
    }
    // Blinks independently of the picture change: 0.125 s shown and 0.0833 s hidden, about 4.8
    // times a second.
    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(0.125f), engine::Hide::create(), engine::DelayTime::create(0.0833f))));

    const engine::Point direction = m_ptEnd - m_ptStart;
    // atan2 gives a counter-clockwise angle in radians, while setRotation takes clockwise degrees,
    // hence the minus. A direction of (100, 100) gives -45, nose up to the right.
    m_pCar->setRotation(-std::atan2(direction.y, direction.x) * 180 / kPi);
    m_pCar->setPositionInPixels(m_ptStart);
    addChild(m_pCar);
    m_pCar->runAction(engine::Sequence::create(
        engine::MoveTo::create(DriveTime(), m_ptEnd), engine::Hide::create(),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniPoliceCar::CallFuncActionEnd))));
}

}  // namespace ns_yulkts_Zuqhimvelo
