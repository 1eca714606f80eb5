/*
 * A layer keeps its touch and key settings as fields and turns them into dispatcher registrations
 * while it runs. The enabling setters store the flag and, on a running layer, add or remove the
 * delegate at once; onEnter and onExit do the same from the stored flags. A change of mode,
 * priority or swallowing removes the old registration and makes a new one. The colour layer
 * applies its size and colour in init and hands its drawing to the director's renderer.
 */
#include "engine/Layer.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer::~Layer() {
    // Normally done by onExit; a layer never run, or torn down with the director, may still
    // be known to the dispatchers.
    if (Director::exists()) {
        // Both removals run without looking at the enabled flags, so a registration those flags no
        // longer describe is dropped too.
        unregisterWithTouchDispatcher();
        Director::instance().getKeypadDispatcher().removeDelegate(this);
    }
}

Layer* Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::reregister() {
    // A stopped or touch-disabled layer has nothing to renew; the values already stored are read
    // by the next registration.
    if (!touchEnabled_ || !isRunning()) return;
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregister();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregister();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    KeypadDispatcher& keypad = Director::instance().getKeypadDispatcher();
    if (enabled) {
        keypad.addDelegate(this);
    } else {
        keypad.removeDelegate(this);
    }
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne) {
        touches.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    } else {
        touches.addStandardDelegate(this, touchPriority_);
    }
}

void Layer::unregisterWithTouchDispatcher() {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    // Both kinds are removed because setTouchMode stores the new mode before it re-registers.
    // Going from AllAtOnce to OneByOne, the old entry is a standard one although the mode already
    // reads OneByOne.
    touches.removeTargetedDelegate(this);
    touches.removeStandardDelegate(this);
}

bool Layer::touchBegan(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    return false;
}

void Layer::onEnter() {
    // Registered before the children, so at equal priority the layer comes before them.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::instance().getKeypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterWithTouchDispatcher();
    if (keypadEnabled_) Director::instance().getKeypadDispatcher().removeDelegate(this);
    Node::onExit();
}

LayerColor::LayerColor(const Color4B& color, float width, float height)
    : initial_(color), initialSize_(width, height) {}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createNode<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    Size win = Director::instance().getWinSize();
    // Each dimension falls back on its own, and negative values count as unset: with a 480 by 320
    // window, a request of 0 by 50 gives 480 by 50.
    setContentSize(Size(initialSize_.width > 0 ? initialSize_.width : win.width,
                        initialSize_.height > 0 ? initialSize_.height : win.height));
    setColor(Color3B(initial_.r, initial_.g, initial_.b));
    setOpacity(initial_.a);
    return true;
}

Color4B LayerColor::getColor4B() const {
    // Uses the displayed colour and opacity, while describe below reports the layer's own colour.
    const Color3B& c = getDisplayedColor();
    return Color4B(c.r, c.g, c.b, getDisplayedOpacity());
}

void LayerColor::draw() {
    // The director may have no renderer, in which case drawing is skipped.
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawLayerColor(this);
}

std::string LayerColor::describe() const {
    const Color3B& c = getColor();
    char buf[48];
    std::snprintf(buf, sizeof buf, "color=(%u,%u,%u)", c.r, c.g, c.b);
    return buf;
}

}  // namespace engine
