#pragma once
// Layer: a node that can take touches and hardware keys. LayerColor: a layer filled with a
// colour. Both cover the window by default and ignore their anchor for their position
// (their position is their bottom-left corner).
//
// Touch: setTouchEnabled(true) registers the layer with the director's touch dispatcher
// while it is running (at once when it already runs, else on onEnter) and removes it on
// onExit or at once on setTouchEnabled(false). The mode picks how touches arrive:
// OneByOne -> touchBegan/Moved/Ended/Cancelled (targeted: priority, swallowing), AllAtOnce ->
// touchesBegan/... (standard: priority only). Defaults: AllAtOnce, priority 0, swallowing.
// Changing mode, priority or swallowing while registered re-registers the layer (it then
// comes last among delegates of its priority). Subclasses may override
// registerWithTouchDispatcher (menus register at the menu priority).
//
// Keypad: setKeypadEnabled(true) registers for keyBackClicked/keyMenuClicked under the same
// running rule. Engine thread only.
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    Layer();
    ~Layer() override;
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return keypadEnabled_; }

    // Registers with the touch dispatcher according to mode, priority and swallowing.
    virtual void registerWithTouchDispatcher();
    // Removes the layer from the touch dispatcher (both kinds).
    void unregisterWithTouchDispatcher();

    // Targeted touches: the default claims nothing.
    bool touchBegan(Touch* touch, Event* event) override;

    void onEnter() override;
    void onExit() override;

private:
    void reregister();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

class LayerColor : public Layer {
public:
    LayerColor(const Color4B& color, float width, float height);
    // width/height 0 take the window size.
    static LayerColor* create(const Color4B& color, float width = 0, float height = 0);
    bool init() override;

    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    // The colour with the displayed opacity.
    Color4B getColor4B() const;
    void draw() override;
    std::string describe() const override;

private:
    Color4B initial_;
    Size initialSize_;
};

}  // namespace engine
