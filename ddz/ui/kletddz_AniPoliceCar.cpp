/*
 * Builds the car as one node with its pictures as children, so a single rotation and a single move
 * carry the body, wheels, shadow and light together. The wheels and the light loop without an end
 * of their own; the car's move sequence alone leads to CallFuncActionEnd.
 */
#include "ddz/ui/kletddz_AniPoliceCar.h"

#include <cmath>

#include "ddz/ui/SanRenUiTools.h"
#include "engine/Animate.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

void kletddz_AniPoliceCar::CallBackAniStart() {
    GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "baojing");
    AddPlist("kletddz_ani_policecar.plist");
    engine::Node* car = engine::Node::create();
    car->setPosition(m_ptStart);
    // Negated because atan2 counts anticlockwise and the node's rotation clockwise, in degrees: a
    // drive from (0, 0) to (100, 100) gives -45.
    car->setRotation(-std::atan2(m_ptEnd.y - m_ptStart.y, m_ptEnd.x - m_ptStart.x) * 180.0f / 3.14159265f);
    addChild(car);
    AddFrameSprite(car, "kletddz_texiao_jingche.png", engine::Point(0, 0))->setAnchorPoint(engine::Vec2(0.5f, 0));
    for (float x : {58.0f, -82.0f}) {
        engine::Sprite* wheel = AddFrameSprite(car, "kletddz_texiao__jclunzi.png", engine::Point(x, 6), -1);
        wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.6667f, 360)));
    }
    AddFrameSprite(car, "kletddz_texiao_shadow.png", engine::Point(0, 8), -2);
    AddFrameSprite(car, "kletddz_texiao__jcd.png", engine::Point(-28, 104));
    engine::Sprite* light = AddFrameSprite(car, "kletddz_eff_jc_light_1.png", engine::Point(-28, 104), 1);
    light->setBlendAdditive(true);
    // Without an animation the light keeps its first picture and still blinks through the action
    // below, which runs beside this one with its own period of about 0.21 s.
    if (engine::Animate* turn = FrameAnimate({"kletddz_eff_jc_light_1.png", "kletddz_eff_jc_light_2.png"}, 1.0f / 3.0f)) {
        light->runAction(engine::RepeatForever::create(turn));
    }
    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(0.125f), engine::Hide::create(), engine::DelayTime::create(0.0833f))));
    car->runAction(engine::Sequence::create(
        engine::MoveTo::create(TravelTime(m_ptStart, m_ptEnd, kSpeed), m_ptEnd), engine::Hide::create(),
        engine::CallFunc::create(this, engine::callfuncSelector(&kletddz_AniPoliceCar::CallFuncActionEnd))));
}

}  // namespace ns_ddz_Zuqhimvelo
