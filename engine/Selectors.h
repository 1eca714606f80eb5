#pragma once
// Selectors: callbacks are member functions of classes derived from engine::Ref, stored as
// pointers to members of Ref together with the object they are called on. Because a
// selector is a plain member pointer, the same `&Derived::method` always compares equal,
// so `unschedule` and `removeObserver` find exactly what `schedule` and `addObserver` set.
//
// Convert a derived class's method with the helper of its kind:
//     node->schedule(engine::scheduleSelector(&MyLayer::onTick), 0.1f);
//     engine::CallFunc::create(this, engine::callfuncSelector(&MyLayer::onDone));
// The helpers only compile when Ref is an unambiguous, non-virtual base of the class.
#include <utility>

namespace engine {

class Ref;
class Node;

using ScheduleSelector = void (Ref::*)(float dt);            // scheduled step, dt in seconds
using MenuSelector = void (Ref::*)(Ref* sender);              // menu item or button handler
using CallFuncSelector = void (Ref::*)();                     // plain call-func
using CallFuncNSelector = void (Ref::*)(Node* node);          // call-func with the acting node
using CallFuncNDSelector = void (Ref::*)(Node* node, void* data);  // ... and user data
using NotificationSelector = void (Ref::*)(Ref* object);      // observer of a notification

template <class T>
inline ScheduleSelector scheduleSelector(void (T::*method)(float)) {
    return static_cast<ScheduleSelector>(method);
}
template <class T>
inline MenuSelector menuSelector(void (T::*method)(Ref*)) {
    return static_cast<MenuSelector>(method);
}
template <class T>
inline CallFuncSelector callfuncSelector(void (T::*method)()) {
    return static_cast<CallFuncSelector>(method);
}
template <class T>
inline CallFuncNSelector callfuncNSelector(void (T::*method)(Node*)) {
    return static_cast<CallFuncNSelector>(method);
}
template <class T>
inline CallFuncNDSelector callfuncNDSelector(void (T::*method)(Node*, void*)) {
    return static_cast<CallFuncNDSelector>(method);
}
template <class T>
inline NotificationSelector notificationSelector(void (T::*method)(Ref*)) {
    return static_cast<NotificationSelector>(method);
}

// A (target, selector) pair: what a button, a queued task or an observer keeps. The target
// is not retained; empty (false) when either part is missing.
template <class Sel>
struct Handler {
    Ref* target = nullptr;
    Sel selector = nullptr;

    Handler() = default;
    Handler(Ref* t, Sel s) : target(t), selector(s) {}
    explicit operator bool() const { return target != nullptr && selector != nullptr; }
    bool operator==(const Handler& o) const { return target == o.target && selector == o.selector; }
    bool operator!=(const Handler& o) const { return !(*this == o); }
    // Calls the selector on the target; does nothing when empty.
    template <class... Args>
    void operator()(Args&&... args) const {
        if (*this) (target->*selector)(std::forward<Args>(args)...);
    }
};

}  // namespace engine
