#include "services/GameActAni.h"

#include <cstdio>
#include <vector>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/store/ZorvRand.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableAscIIEx.h"

namespace {

const char* const kSheet = "com_game_act_res.plist";
const uint8_t kDimOpacity = 160;

struct Style {
    const char* ring;
    const char* word;
    engine::Point amountOffset;
};
const Style kStyles[] = {
    {"com_game_hj_hdb.png", "com_game_hdb_word.png", {101, 0}},
    {"com_game_hj_jq.png", "com_game_jq_word.png", {76, 0}},
};

// The stars: place relative to the centre and the delay before their first twinkle.
const engine::Point kStarAt[3] = {{55, 98}, {111, 28}, {-104, -23}};
const float kStarDelay[3] = {0.1f, 0.3f, 0.5f};
const unsigned kStarTwinkles = 8;

// A transparent sprite of the frame (an empty one when the frame is missing, so the pop-up
// keeps its timing).
engine::Sprite* AddPart(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        engine::log("GameActAni: frame[%s] missing", frame);
        sprite = engine::Sprite::create();
    }
    sprite->setPosition(at);
    sprite->setOpacity(0);
    parent->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

GameActAni::GameActAni(ZorvPrizeGuideType style, int amount, const engine::Point& at)
    : m_eStyle(style), m_iAmount(amount), m_ptShow(at) {
    if (m_ptShow.x == 0 && m_ptShow.y == 0) {
        m_ptShow = engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2,
                                 static_cast<float>(BasePT::g_iWindowHeight) / 2 + kRaise);
    }
}

void GameActAni::CallBackAniStart() {
    AddPlist(kSheet);
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity))) {
        dim->setScale(2);
        addChild(dim, -1);
    }
    if (m_eStyle != ZorvPrizeGuide_ActiveMoney && m_eStyle != ZorvPrizeGuide_YB) {
        engine::log("GameActAni::CallBackAniStart style[%d] unknown", static_cast<int>(m_eStyle));
        m_bFinished = true;
        return;
    }
    const Style& style = kStyles[m_eStyle];
    const engine::Point& p = m_ptShow;

    engine::Sprite* light = AddPart(this, "com_game_hj_light.png", p, 0);
    light->runAction(engine::FadeIn::create(1.0f / 3));
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));

    engine::Sprite* ring = AddPart(this, style.ring, p, 1);
    ring->setScale(0.4f);
    ring->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f / 30),
        engine::Spawn::create(engine::FadeIn::create(7.0f / 30), engine::ScaleTo::create(7.0f / 30, 1.15f)),
        engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.2f, 1.0f)));

    const engine::Point wordAt(p.x, p.y - 210);
    engine::Sprite* word = AddPart(this, style.word, wordAt, 2);
    ZorvLableAscIIEx* amount = ZorvLableAscIIEx::CreateLableAscIIEx2("com_game_hdb_num.png", "0123456789", 0, 0);
    std::vector<engine::Node*> rising = {word};
    if (amount) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_iAmount < 0 ? 0 : m_iAmount);  // the font has no sign
        amount->SetString(text);
        amount->setPosition(wordAt + style.amountOffset);
        amount->setOpacity(0);
        addChild(amount, 2);
        rising.push_back(amount);
    }
    for (engine::Node* node : rising) {
        node->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f / 6),
            engine::Spawn::create(engine::FadeIn::create(1.0f / 6), engine::MoveBy::create(1.0f / 6, engine::Vec2(0, 20)))));
    }

    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = AddPart(this, "com_game_hj_star.png", p + kStarAt[i], 3);
        star->setScale(static_cast<float>(ZorvRand(45) + 56) / 100);
        engine::FiniteTimeAction* twinkle = engine::Sequence::create(
            engine::Spawn::create(engine::FadeIn::create(2.0f / 3), engine::ScaleTo::create(2.0f / 3, 1.0f)),
            engine::Spawn::create(engine::FadeOut::create(2.0f / 3), engine::ScaleTo::create(2.0f / 3, 0.6f)),
            engine::DelayTime::create(4.0f / 15));
        star->runAction(engine::Sequence::create(engine::DelayTime::create(kStarDelay[i]),
                                                 engine::Repeat::create(twinkle, kStarTwinkles)));
    }
    scheduleOnce(engine::scheduleSelector(&GameActAni::CallFuncActionEnd), kShowSeconds);
}

void GameActAni::CallFuncActionEnd(float) { m_bFinished = true; }

void GameActAni::CallBackAniEnd() {
    if (m_pCallBack) m_pCallBack->CallBackGameActAniEnd();
}

std::string GameActAni::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "style=%d amount=%d%s", static_cast<int>(m_eStyle), m_iAmount, m_bFinished ? " over" : "");
    return text;
}
