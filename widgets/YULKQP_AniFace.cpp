/*
 * Plays four short effects, each on a layer of its own that takes itself away at the end. A Show
 * method creates the sprites and starts their actions; the actions call CallBackMoveEnd on
 * landing, which starts the second part, and that ends in CallBackAniEnd, where the held sprites
 * are dropped and the layer is removed. Time is kept by action sequences alone, so changing a
 * duration shifts the callbacks after it. Sprites are placed in pixels, while moves go through
 * Points.
 */
#include "widgets/YULKQP_AniFace.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "widgets/YULKQP_CommonSound.h"

namespace {

enum FaceSound { SOUND_CLAP = 0, SOUND_EGG = 1, SOUND_FLOWER = 2, SOUND_COIN = 3 };

// Actions move in points; the effects' points are pixels.
engine::Vec2 Points(const engine::Point& pixels) { return pixels / engine::contentScaleFactor(); }

// A sprite of the named frame at `pixels`, added to `layer`; an empty sprite when the frame
// is missing, so the effect's timing is kept.
engine::Sprite* AddSprite(engine::Node* layer, const char* frame, const engine::Point& pixels, int zOrder = 0) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        engine::log("YULKQP_AniFace: frame[%s] missing", frame);
        sprite = engine::Sprite::create();
    }
    sprite->setPositionInPixels(pixels);
    layer->addChild(sprite, zOrder);
    return sprite;
}

// The frames named by `format` with the numbers first..last, played `loops` times.
engine::Animate* FrameAnimation(const char* format, int first, int last, float perFrame, unsigned loops = 1) {
    // Both ends are included, so the animation lasts (last - first + 1) * perFrame * loops: frames
    // 1 to 2 at 0.2 s, three times, take 1.2 s. The format needs exactly one int conversion, and
    // the frames are looked up by name, so their sheet has to be loaded before the call.
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, format, i);
        frames.push_back(cache->spriteFrameByName(name));
    }
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, perFrame, loops));
}

// The flight of flower, egg and clap: grow to `grow` in 0.2 s, then fly to `end` in 0.5 s
// shrinking back to 1 (and turning, when asked) in 0.2 s.
engine::FiniteTimeAction* Flight(float grow, const engine::Point& end, bool turn) {
    // The spawn lasts as long as its longest part, the 0.5 s move, so whatever follows a flight
    // starts 0.7 s after launch. The last 0.3 s are flown at scale 1.
    std::vector<engine::FiniteTimeAction*> flight = {engine::MoveTo::create(0.5f, Points(end)),
                                                      engine::ScaleTo::create(0.2f, 1.0f)};
    if (turn) flight.push_back(engine::RotateTo::create(0.2f, 180));
    return engine::Sequence::create(engine::ScaleTo::create(0.2f, grow), engine::Spawn::createWithVector(flight));
}

template <class Layer>
engine::CallFunc* Call(Layer* layer, void (Layer::*method)()) {
    return engine::CallFunc::create(layer, engine::callfuncSelector(method));
}

// Drops a sprite the effect still holds.
void Drop(engine::RefPtr<engine::Sprite>& sprite) {
    // The reference held here keeps the sprite alive while it is detached. Clearing it afterwards
    // turns a second Drop into a no-op.
    if (sprite) sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

// Called from action callbacks of the layer's own children; the layer must still have its parent
// then, as the manager is given both.
void RemoveLayer(engine::Node* layer) { ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(layer, layer->getParent()); }

}  // namespace

// --- flower ------------------------------------------------------------------------------

YULKQP_AniFaceFlower* YULKQP_AniFaceFlower::create() { return engine::createNode<YULKQP_AniFaceFlower>(); }

void YULKQP_AniFaceFlower::ShowFaceFlower(engine::Point start, engine::Point end) {
    // Loaded first, because AddSprite and FrameAnimation find their frames by name.
    AddPlist("yulkqp_aniFaceFlower.plist");
    m_ptStart = start;
    m_ptEnd = end;
    YULKQP_CommonSound::shareGameSound()->PlayFaceSound(SOUND_FLOWER);
    m_pFly = AddSprite(this, "dzpk_ani_face_flower_1.png", start);
    m_pFly->runAction(engine::Sequence::create(Flight(3, end, false), Call(this, &YULKQP_AniFaceFlower::CallBackMoveEnd)));
}

void YULKQP_AniFaceFlower::CallBackMoveEnd() {
    const engine::Point landed = m_pFly ? m_pFly->getPositionInPixels() : m_ptEnd;
    engine::Sprite* bloom = AddSprite(this, "dzpk_face_flower_effect_1_0.png", landed + m_Look.ptFlowerBloom);
    bloom->runAction(engine::Sequence::create(FrameAnimation("dzpk_face_flower_effect_1_%d.png", 0, m_Look.iFlowerLastFrame, 0.2f),
                                              engine::RemoveSelf::create()));
    engine::Sprite* flower = AddSprite(this, "dzpk_ani_face_flower_2.png", m_ptEnd);
    // This sequence, not the bloom, ends the effect: 0.5 s of waiting and 0.5 s of blinking put
    // CallBackAniEnd 1 s after landing. The bloom takes (iFlowerLastFrame + 1) * 0.2 s, so a last
    // frame above 4 would be cut short.
    flower->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Blink::create(0.5f, 1),
                                               Call(this, &YULKQP_AniFaceFlower::CallBackAniEnd),
                                               engine::RemoveSelf::create()));
}

void YULKQP_AniFaceFlower::CallBackAniEnd() {
    Drop(m_pFly);
    RemoveLayer(this);
}

void YULKQP_AniFaceFlower::onExit() {
    ZorvGameLayer::onExit();
    // Releases the sprite also when the layer leaves the scene before CallBackAniEnd has run.
    m_pFly = nullptr;
}

// --- egg ---------------------------------------------------------------------------------

YULKQP_AniFaceEgg* YULKQP_AniFaceEgg::create() { return engine::createNode<YULKQP_AniFaceEgg>(); }

void YULKQP_AniFaceEgg::ShowFaceEgg(engine::Point start, engine::Point end) {
    AddPlist("yulkqp_aniFaceEgg.plist");
    m_ptStart = start;
    // The lowered point is stored, so the flight and both shell halves use the same spot.
    m_ptEnd = {end.x, end.y - m_Look.fEggAimBelow};
    YULKQP_CommonSound::shareGameSound()->PlayFaceSound(SOUND_EGG);
    m_pFly = AddSprite(this, "dzpk_ani_face_egg.png", start);
    m_pFly->runAction(engine::Sequence::create(Flight(2, m_ptEnd, true), Call(this, &YULKQP_AniFaceEgg::CallBackMoveEnd)));
}

void YULKQP_AniFaceEgg::CallBackMoveEnd() {
    // The shell halves fall apart in three steps of 0.12 s while they fade, shrink and turn.
    auto fall = [](float side) {
        // The side is 1 or -1 and mirrors the path. The three steps add up to 80 pixels sideways
        // and 80 down in 0.36 s.
        return engine::Sequence::create(engine::MoveBy::create(0.12f, Points({side * 25, -30})),
                                        engine::MoveBy::create(0.12f, Points({side * 45, -30})),
                                        engine::MoveBy::create(0.12f, Points({side * 10, -20})));
    };
    engine::Sprite* right = AddSprite(this, "dzpk_ani_face_egg_right.png", m_ptEnd);
    right->runAction(engine::Sequence::create(
        engine::Spawn::create(fall(1), engine::FadeOut::create(0.4f), engine::ScaleTo::create(0.2f, 0.7f),
                              engine::RotateTo::create(0.2f, 60)),
        engine::RemoveSelf::create()));
    engine::Sprite* left = AddSprite(this, "dzpk_ani_face_egg_left.png", m_ptEnd);
    // The left half also ends the effect: its spawn lasts 0.4 s, the length of the fade, and then
    // CallBackAniEnd runs. The right half just removes itself.
    left->runAction(engine::Sequence::create(
        engine::Spawn::create(fall(-1), engine::ScaleTo::create(0.2f, 0.7f), engine::RotateTo::create(0.2f, -60),
                              engine::FadeOut::create(0.4f)),
        Call(this, &YULKQP_AniFaceEgg::CallBackAniEnd), engine::RemoveSelf::create()));
    // The splash is cut off when the layer goes with the left half.
    const engine::Point egg = m_pFly ? m_pFly->getPositionInPixels() : m_ptEnd;
    engine::Sprite* splash = AddSprite(this, "dzpk_face_egg_effect_0.png", {egg.x, egg.y - m_Look.fEggSplashBelow});
    splash->runAction(engine::Sequence::create(FrameAnimation("dzpk_face_egg_effect_%d.png", 0, m_Look.iEggLastFrame, m_Look.fEggFrameSeconds),
                                               engine::RemoveSelf::create()));
}

void YULKQP_AniFaceEgg::CallBackAniEnd() {
    Drop(m_pFly);
    RemoveLayer(this);
}

void YULKQP_AniFaceEgg::onExit() {
    ZorvGameLayer::onExit();
    m_pFly = nullptr;
}

// --- clap --------------------------------------------------------------------------------

YULKQP_AniFaceClap* YULKQP_AniFaceClap::create() { return engine::createNode<YULKQP_AniFaceClap>(); }

void YULKQP_AniFaceClap::ShowFaceClap(engine::Point start, engine::Point end) {
    AddPlist("yulkqp_aniFaceClap.plist");
    YULKQP_CommonSound::shareGameSound()->PlayFaceSound(SOUND_CLAP);
    m_pFly = AddSprite(this, "dzpk_aniFaceClap_1.png", start);
    // The callback comes before RemoveSelf, so CallBackMoveEnd reads the landing position while
    // the sprite is still on the layer. m_pFly holds the sprite after that, until Drop.
    m_pFly->runAction(engine::Sequence::create(Flight(2, end, false), Call(this, &YULKQP_AniFaceClap::CallBackMoveEnd),
                                               engine::RemoveSelf::create()));
}

void YULKQP_AniFaceClap::CallBackMoveEnd() {
    const engine::Point landed = m_pFly ? m_pFly->getPositionInPixels() : engine::Point();
    engine::Sprite* clap = AddSprite(this, "dzpk_aniFaceClap_1.png", landed);
    // Two frames of 0.2 s played three times, so the layer goes 1.2 s after landing.
    clap->runAction(engine::Sequence::create(FrameAnimation("dzpk_aniFaceClap_%d.png", 1, 2, 0.2f, 3),
                                             Call(this, &YULKQP_AniFaceClap::CallBackAniEnd),
                                             engine::RemoveSelf::create()));
}

void YULKQP_AniFaceClap::CallBackAniEnd() {
    Drop(m_pFly);
    RemoveLayer(this);
}

void YULKQP_AniFaceClap::onExit() {
    ZorvGameLayer::onExit();
    m_pFly = nullptr;
}

// --- money -------------------------------------------------------------------------------

const engine::Point YULKQP_AniFaceMoney::m_ptMoney[COIN_COUNT] = {{15, -31}, {-1, -25}, {14, -23}, {-16, -21},
                                                                  {6, -22},  {-12, -19}, {-14, -7}, {5, -3}};
// Matched with m_ptMoney by index: coin 2 slides by (14, -23) and turns to 44 degrees.
const float YULKQP_AniFaceMoney::m_fRotate[COIN_COUNT] = {0, 336, 44, 7, 20, -353, -7, 20};

YULKQP_AniFaceMoney* YULKQP_AniFaceMoney::create() { return engine::createNode<YULKQP_AniFaceMoney>(); }

// Loads no sheet itself, so the coin and burst frames must already be in the frame cache; a
// missing one is logged and replaced by an empty sprite.
void YULKQP_AniFaceMoney::ShowFaceMoney(engine::Point start, engine::Point end) {
    m_ptStart = start;
    m_ptDrop = {end.x, end.y + 16};
    m_pBurst = nullptr;
    m_iLanded = -1;
    for (int i = 0; i < COIN_COUNT; ++i) {
        engine::Sprite* coin = AddSprite(this, "dzpk_dj_icon_ani.png", start);
        // All coins wait at the start point, so each stays hidden until its own delay has passed.
        coin->setVisible(false);
        coin->setScale(1.4f);
        coin->setRotation(140);
        m_pMoney[i] = coin;
        // The coin is at the drop point when the second spawn starts: a second move there
        // (absolute, as the engine's moves are) would pull it back from its landing slide.
        void* number = reinterpret_cast<void*>(static_cast<intptr_t>(i));
        // Builds a new action on each call, as one action object cannot take two places in a
        // sequence. The coin's index travels as the pointer value and is turned back in
        // CallBackMoveEnd.
        auto landing = [this, number]() {
            return engine::CallFuncND::create(this, engine::callfuncNDSelector(&YULKQP_AniFaceMoney::CallBackMoveEnd), number);
        };
        // Coin i appears after i * 0.125 s and reaches the drop point 0.2 s later, so coin 7 lands
        // at 1.075 s. The landing call sits inside the last spawn and fires as that spawn starts,
        // not after its 0.3 s.
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::DelayTime::create(i * 0.125f), engine::Show::create(),
            engine::Spawn::create(engine::MoveTo::create(0.2f, Points(m_ptDrop)), engine::RotateTo::create(0.2f, 0)),
            engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f), engine::RotateTo::create(0.3f, 30), landing())};
        // A second landing 0.3 s after the first repeats the burst and the relative slide, so coin
        // 2 would end (28, -46) from the drop point.
        if (m_Look.bCoinLandsTwice) steps.push_back(landing());
        coin->runAction(engine::Sequence::createWithVector(steps));
    }
}

void YULKQP_AniFaceMoney::CallBackMoveEnd(engine::Node*, void* data) {
    const intptr_t number = reinterpret_cast<intptr_t>(data);
    if (number < 0 || number >= COIN_COUNT) return;
    const int landed = static_cast<int>(number);
    // Holds the highest number, not a count. With double landings coin 0 comes back at 0.5 s,
    // after coin 2 at 0.45 s, and must not lower it.
    if (landed > m_iLanded) m_iLanded = landed;
    if (!m_pBurst) {
        m_pBurst = AddSprite(this, "baodian.png", {m_ptDrop.x, m_ptDrop.y + 15}, -1);
        m_pBurst->setScale(0.6f);
    }
    // One burst sprite serves all landings. Its sequence detaches it after 0.2 s while m_pBurst
    // keeps it alive, so it may need adding again. Landings 0.125 s apart usually interrupt it,
    // which is why the old actions are stopped and visibility and opacity reset first.
    if (!m_pBurst->getParent()) addChild(m_pBurst, -1);
    m_pBurst->stopAllActions();
    m_pBurst->setVisible(true);
    m_pBurst->setOpacity(255);
    m_pBurst->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(0.2f), engine::ScaleTo::create(0.2f, 1.0f),
                              engine::RotateBy::create(0.2f, 60)),
        engine::Hide::create(), engine::RemoveSelf::create()));

    engine::Sprite* coin = m_pMoney[landed];
    if (!coin) return;
    engine::FiniteTimeAction* slide = engine::Spawn::create(engine::MoveBy::create(0.1f, Points(m_ptMoney[landed])),
                                                            engine::RotateTo::create(0.1f, m_fRotate[landed]));
    // The last coin has the longest delay, so the others have landed by then. Its 0.1 s slide and
    // 1 s pause end the effect at about 2.175 s.
    if (landed == COIN_COUNT - 1) {
        coin->runAction(engine::Sequence::create(slide, engine::DelayTime::create(1.0f),
                                                 Call(this, &YULKQP_AniFaceMoney::CallBackAniEnd)));
    } else {
        coin->runAction(slide);
    }
    // Coins 0 to 3 sound; the later ones land silently.
    if (landed <= 3) YULKQP_CommonSound::shareGameSound()->PlayFaceSound(SOUND_COIN);
}

void YULKQP_AniFaceMoney::CallBackAniEnd() {
    Drop(m_pBurst);
    for (engine::RefPtr<engine::Sprite>& coin : m_pMoney) Drop(coin);
    RemoveLayer(this);
}

void YULKQP_AniFaceMoney::onExit() {
    ZorvGameLayer::onExit();
    m_pBurst = nullptr;
    // Gives up the coins too if the layer leaves early; after CallBackAniEnd they are already
    // null.
    for (engine::RefPtr<engine::Sprite>& coin : m_pMoney) coin = nullptr;
}
