/*
 * Keeps a control's state and a flat list of registrations, one for each combination of target,
 * selector and single event bit. Masks are split into bits both when registering and when sending,
 * so a handler is called with one event at a time. The state setters overwrite state_ and then
 * call needsLayout(), so the concrete control sees the new state there. The touch helpers convert
 * a touch into the space that the hit test or the handler needs.
 */
#include "engine/Control.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine {

Control::Control() {
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(true);
}

bool Control::init() {
    // A control's size is its content's, not the window's.
    setContentSize(Size());
    return true;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    state_ = enabled ? ControlState::Normal : ControlState::Disabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    // state_ follows the latest setter, while the flags are kept separately: setSelected(true) and
    // then setHighlighted(false) gives Normal, yet isSelected() still returns true.
    state_ = selected ? ControlState::Selected : ControlState::Normal;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    state_ = highlighted ? ControlState::Highlighted : ControlState::Normal;
    needsLayout();
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlSelector selector, ControlEvents events) {
    const Handler<ControlSelector> handler(target, selector);
    // An empty handler is never stored, so the send loop can call registrations without testing
    // them.
    if (!handler) return;
    // Walks the bits 1, 2, 4 up to 128; the next shift gives 256, which exceeds 255 and ends the
    // loop. A mask of 33 (TouchDown and TouchUpInside) therefore adds up to two registrations, and
    // higher bits are ignored.
    for (unsigned bit = 1; bit <= kAllControlEvents; bit <<= 1) {
        if ((events & bit) == 0) continue;
        const auto event = static_cast<ControlEvent>(bit);
        const bool known = std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
            return r.event == event && r.handler == handler;
        });
        if (!known) registrations_.push_back({event, handler});
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, ControlSelector selector, ControlEvents events) {
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [&](const Registration& r) {
                                            // Returning false keeps the entry, so other events
                                            // registered for the same pair survive.
                                            if ((events & static_cast<ControlEvents>(r.event)) == 0) return false;
                                            if (target && r.handler.target != target) return false;
                                            return !selector || r.handler.selector == selector;
                                        }),
                         registrations_.end());
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // A handler may register, remove, or drop the last reference to the control: work on a
    // copy and keep the control alive until the send ends.
    const std::vector<Registration> registrations = registrations_;
    retain();
    for (unsigned bit = 1; bit <= kAllControlEvents; bit <<= 1) {
        if ((events & bit) == 0) continue;
        const auto event = static_cast<ControlEvent>(bit);
        for (const Registration& r : registrations) {
            if (r.event == event) r.handler(this, event);
        }
    }
    release();
}

std::size_t Control::targetCountForControlEvent(ControlEvent event) const {
    return static_cast<std::size_t>(std::count_if(registrations_.begin(), registrations_.end(),
                                                  [event](const Registration& r) { return r.event == event; }));
}

bool Control::isTouchInside(Touch* touch) {
    if (!touch) return false;
    // boundingBox() is in the parent's coordinates, so the touch has to be converted to that space
    // and not to the control's own. Without a parent the touch's plain location is used.
    const Vec2 location = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    return boundingBox().containsPoint(location);
}

Vec2 Control::getTouchLocation(Touch* touch) const { return touch ? convertTouchToNodeSpace(touch) : Vec2(); }

bool Control::hasVisibleParents() const {
    // The walk starts at the control itself and stops at the first hidden node. It does not check
    // whether the control is on a running scene.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace engine
