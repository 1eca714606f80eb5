#pragma once
// Delivers touches to the registered delegates (see Touch.h for the two kinds).
//
// Order: all targeted delegates first, by ascending priority (lower value first; menus use
// kMenuHandlerPriority), equal priorities in registration order; then the standard
// delegates, in the same order, with the touches no swallowing targeted delegate took.
// A swallowing targeted delegate that claimed a touch keeps it from every later delegate.
// Registering and removing delegates inside a handler is safe (DispatchList.h): a delegate
// added during delivery gets the next event, a removed one nothing more.
//
// Delegates are not owned: a delegate removes itself before it is destroyed (Layer does).
// Engine thread only.
#include "engine/DispatchList.h"
#include "engine/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    static constexpr int kMenuHandlerPriority = -128;

    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // A delegate already registered (of the same kind) is not added twice.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeTargetedDelegate(TargetedTouchDelegate* delegate);
    void removeStandardDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TargetedTouchDelegate* delegate);
    bool isRegistered(const StandardTouchDelegate* delegate);

    // When off, events are dropped.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Delivers one event of `touches` (all in the same phase).
    void dispatch(TouchPhase phase, const TouchList& touches);

private:
    struct Targeted {
        TargetedTouchDelegate* delegate = nullptr;
        bool swallows = false;
        TouchList claimed;  // retained
    };
    struct Standard {
        StandardTouchDelegate* delegate = nullptr;
    };

    static void releaseClaims(Targeted& handler);

    DispatchList<Targeted> targeted_;
    DispatchList<Standard> standard_;
    bool dispatchEvents_ = true;
};

}  // namespace engine
