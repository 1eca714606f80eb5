#pragma once
// The system's push button, in its least form: a touch layer that is also a touch element,
// so that modal layers and the soft keyboard switch it off and on, and the hover check that
// pointer moves reach. Its pictures, states and callback come with the button widgets.
// Engine thread only.
#include "engine/Layer.h"
#include "framework/ui/ZorvTouchElement.h"

class ZorvButton : public engine::Layer, public ZorvTouchElement {
public:
    ZorvButton() = default;
    // Shows or hides the hover picture for a pointer at `point` (design space). No hover
    // picture yet: nothing.
    virtual void CheckMouseMoveImage(const engine::Point& point);
};
