#pragma once
// Control: the base of touch controls (buttons and the like) with states and target-action
// events. A control is a layer that takes touches one by one (targeted, swallowing); the
// concrete control decides in its touch handlers which events happen and sends them with
// sendActionsForControlEvents.
//
// State: Normal, Highlighted (pressed), Selected or Disabled. setEnabled(false) makes it
// Disabled, setEnabled(true) Normal; setHighlighted and setSelected switch between their
// state and Normal. Every change calls needsLayout(), where a concrete control shows its
// state.
//
// Events: a mask of ControlEvent bits. A target registers a selector for a mask; sending a
// mask calls, for each of its bits from the lowest up, every selector registered for that
// bit, in registration order, with (control, that event). A target added or removed while
// events are sent takes effect from the next send. Targets are not retained: a target
// removes itself (removeTargetWithActionForControlEvents) before it goes.
// Engine thread only.
#include <vector>

#include "engine/Layer.h"
#include "engine/Selectors.h"

namespace engine {

enum class ControlState : unsigned { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

enum class ControlEvent : unsigned {
    TouchDown = 1,         // a touch began inside
    DragInside = 2,        // moved, inside
    DragOutside = 4,       // moved, outside
    DragEnter = 8,         // moved from outside to inside
    DragExit = 16,         // moved from inside to outside
    TouchUpInside = 32,    // ended inside
    TouchUpOutside = 64,   // ended outside
    TouchCancel = 128,     // the touch was cancelled
};
// A set of ControlEvent bits.
using ControlEvents = unsigned;
constexpr ControlEvents kAllControlEvents = 255;
constexpr ControlEvents operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvents>(a) | static_cast<ControlEvents>(b);
}
constexpr ControlEvents operator|(ControlEvents a, ControlEvent b) { return a | static_cast<ControlEvents>(b); }

// The handler of a control event: (the control, the event).
using ControlSelector = void (Ref::*)(Ref* sender, ControlEvent event);
template <class T>
inline ControlSelector controlSelector(void (T::*method)(Ref*, ControlEvent)) {
    return static_cast<ControlSelector>(method);
}

class Control : public Layer {
public:
    Control();
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    ControlState getState() const { return state_; }

    // Registers `selector` of `target` for every event of `events` (once per event: the same
    // pair again is ignored).
    void addTargetWithActionForControlEvents(Ref* target, ControlSelector selector, ControlEvents events);
    void addTargetWithActionForControlEvent(Ref* target, ControlSelector selector, ControlEvent event) {
        addTargetWithActionForControlEvents(target, selector, static_cast<ControlEvents>(event));
    }
    // Removes the pair from every event of `events`; a null selector removes every selector
    // of the target, a null target every registration of those events.
    void removeTargetWithActionForControlEvents(Ref* target, ControlSelector selector, ControlEvents events);
    void sendActionsForControlEvents(ControlEvents events);
    // Registrations for one event (inspection).
    std::size_t targetCountForControlEvent(ControlEvent event) const;

    // Whether the touch lies on the control: its bounding box in the parent's space.
    virtual bool isTouchInside(Touch* touch);
    // The touch in the control's own space.
    Vec2 getTouchLocation(Touch* touch) const;
    // Whether the control and every ancestor are visible.
    bool hasVisibleParents() const;

    // Shows the current state; called after every change of state. Nothing by default.
    virtual void needsLayout() {}

private:
    struct Registration {
        ControlEvent event;
        Handler<ControlSelector> handler;
    };

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    ControlState state_ = ControlState::Normal;
    std::vector<Registration> registrations_;
};

}  // namespace engine
