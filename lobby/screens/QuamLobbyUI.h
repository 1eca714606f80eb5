#pragma once
// Small helpers of the lobby screens: the window size of the lobby layout, sprites and
// nine-slices of sheet frames, "Arial" labels, the modal dialogs' dimming and opening, and the
// start-up options. Engine thread only.
#include <cstdint>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableText.h"

namespace quamui {

// The lobby's window (the base layout's window size, turned to landscape by the shell).
inline float WinWidth() { return static_cast<float>(BasePT::g_iWindowWidth); }
inline float WinHeight() { return static_cast<float>(BasePT::g_iWindowHeight); }
inline float ContentScale() { return engine::Director::instance().getContentScaleFactor(); }

// A sprite of a loaded sheet's frame at `at` on `parent` (null parent: not added); null when
// the frame is missing.
inline engine::Sprite* AddFrame(engine::Node* parent, const char* frame, const engine::Point& at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

// A nine-slice of `frame` sized `size` at `at` with `anchor`.
inline engine::Scale9Sprite* AddScale9(engine::Node* parent, const char* frame, const engine::Rect& insets,
                                       const engine::Size& size, const engine::Point& at,
                                       const engine::Point& anchor = engine::Point(0.5f, 0.5f), int z = 0) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::createWithSpriteFrameName(frame, insets);
    if (!sprite) return nullptr;
    sprite->setContentSize(size);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

// An "Arial" label of `size` points (already divided by the content scale when asked for).
inline ZorvLableText* AddLabel(engine::Node* parent, const char* text, float size, const engine::Point& at,
                               const engine::Color3B& color = engine::Color3B(255, 255, 255),
                               const engine::Point& anchor = engine::Point(0.5f, 0.5f)) {
    ZorvLableText* label =
        ZorvLableText::lableTextWithString(text ? text : "", size, "Arial", engine::Size(), engine::TextAlignment::Left);
    if (!label) return nullptr;
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    if (parent) parent->addChild(label);
    return label;
}

// The modal dialogs' dimming: a black layer of `opacity`, scaled by 2 so that it covers the
// window wherever the dialog stands, added to `window`.
inline engine::LayerColor* AddShade(engine::Node* window, uint8_t opacity = 150) {
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity));
    shade->setScale(2.0f);
    window->addChild(shade);
    return shade;
}

// The modal dialogs' opening: `panel` grows from 0.75 to its size in 0.15 s.
inline void PopIn(engine::Node* panel) {
    panel->setScale(0.75f);
    panel->runAction(engine::ScaleTo::create(0.15f, 1.0f));
}

// Start-up option `n` of the application scene's start-up record (GameScene::m_stQuamGlobalSet):
// that record is only written by desktop builds of the command-line form, which this build
// does not use, so every option is 0 (no small-screen set, no launch values).
inline int StartUpOption(int n) {
    (void)n;
    return 0;
}

}  // namespace quamui
