/*
 * Routes each touch event through the targeted delegates and then passes what is left to the
 * standard ones. A targeted delegate's claim is made in the Began phase and stored, with a
 * reference to the touch, in its own entry; later phases reach it only through that record. Ended
 * and Cancelled drop the claim, as does removing the delegate. Since handlers may change the
 * registrations while an event is under way, the delivery loop checks for removal again as it
 * goes.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

// The list is emptied before the releases, so no entry still names a touch that a release may
// destroy.
void TouchDispatcher::releaseClaims(Targeted& handler) {
    TouchList claimed;
    claimed.swap(handler.claimed);
    for (Touch* t : claimed) t->release();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    // Adding a registered delegate again changes nothing: its first priority and swallow flag
    // stay.
    if (!delegate || isRegistered(delegate)) return;
    Targeted h;
    h.delegate = delegate;
    h.swallows = swallowsTouches;
    targeted_.add(std::move(h), priority);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || isRegistered(delegate)) return;
    standard_.add(Standard{delegate}, priority);
}

void TouchDispatcher::removeTargetedDelegate(TargetedTouchDelegate* delegate) {
    targeted_.removeIf([delegate](Targeted& h) {
        // Claims are given back only for the matching entry, just before it is dropped.
        if (h.delegate != delegate) return false;
        releaseClaims(h);
        return true;
    });
}

void TouchDispatcher::removeStandardDelegate(StandardTouchDelegate* delegate) {
    standard_.removeIf([delegate](const Standard& h) { return h.delegate == delegate; });
}

void TouchDispatcher::removeAllDelegates() {
    targeted_.removeIf([](Targeted& h) {
        releaseClaims(h);
        return true;
    });
    standard_.clear();
}

bool TouchDispatcher::isRegistered(const TargetedTouchDelegate* delegate) {
    return targeted_.find([delegate](const Targeted& h) { return h.delegate == delegate; }) != nullptr;
}

bool TouchDispatcher::isRegistered(const StandardTouchDelegate* delegate) {
    return standard_.find([delegate](const Standard& h) { return h.delegate == delegate; }) != nullptr;
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchList& touches) {
    if (!dispatchEvents_ || touches.empty()) return;
    // Held for the delivery: a handler may end the touch's life elsewhere.
    for (Touch* t : touches) t->retain();
    Event event;
    TouchList remaining = touches;

    targeted_.forEach([&](Targeted& h, const bool& removed) {
        // Iterates over a copy because swallowing erases from remaining inside the loop.
        TouchList mine = remaining;
        for (Touch* t : mine) {
            if (removed) break;
            bool claimed = false;
            if (phase == TouchPhase::Began) {
                claimed = h.delegate->touchBegan(t, &event);
                // A handler that removed itself during the call gets no claim recorded, since its
                // claims were already released. The search avoids a second reference for a touch
                // already claimed.
                if (claimed && !removed && std::find(h.claimed.begin(), h.claimed.end(), t) == h.claimed.end()) {
                    t->retain();
                    h.claimed.push_back(t);
                }
            } else if (auto claim = std::find(h.claimed.begin(), h.claimed.end(), t); claim != h.claimed.end()) {
                claimed = true;
                if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                    h.claimed.erase(claim);  // before the call: the handler may register again
                    if (phase == TouchPhase::Ended) h.delegate->touchEnded(t, &event);
                    else h.delegate->touchCancelled(t, &event);
                    // Gives back the claim's reference; the one taken for the delivery keeps the
                    // touch alive until the end.
                    t->release();
                } else {
                    h.delegate->touchMoved(t, &event);
                }
            }
            // With touches A and B, a swallowing delegate that claims A leaves only B for those
            // after it. Without the swallow flag, both go on.
            if (claimed && h.swallows) remaining.erase(std::find(remaining.begin(), remaining.end(), t));
        }
        // Returning false ends the walk once every touch has been swallowed.
        return !remaining.empty();
    });

    if (!remaining.empty()) {
        standard_.forEach([&](Standard& h, const bool&) {
            switch (phase) {
                case TouchPhase::Began: h.delegate->touchesBegan(remaining, &event); break;
                case TouchPhase::Moved: h.delegate->touchesMoved(remaining, &event); break;
                case TouchPhase::Ended: h.delegate->touchesEnded(remaining, &event); break;
                case TouchPhase::Cancelled: h.delegate->touchesCancelled(remaining, &event); break;
            }
            return true;
        });
    }
    for (Touch* t : touches) t->release();
}

}  // namespace engine
