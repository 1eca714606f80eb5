#pragma once
// The notification centre: named events from any part of the system to its observers.
//
// An observer is (target, selector, name, object filter). postNotification(name, object)
// calls selector(object) on every observer of that name whose filter is null, or equals
// the posted object, or when the posted object is null; in the order they were added.
// The same target cannot observe one name twice (the second add is ignored).
// Adding or removing observers while a notification is posted is safe: an observer added
// during the post is not called for it, a removed one is not called from then on.
//
// Nothing is retained: a target removes its observers before it goes (onExit or its
// destructor). Singleton; reset() empties it (tests). Engine thread only.
#include <string>

#include "engine/DispatchList.h"
#include "engine/Ref.h"
#include "engine/Selectors.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();
    static NotificationCenter& getInstance() { return instance(); }
    static void reset();

    void addObserver(Ref* target, NotificationSelector selector, const std::string& name, Ref* object);
    // The target's observer of `name`, if any.
    void removeObserver(Ref* target, const std::string& name);
    // Every observer of the target; returns how many there were.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name) { postNotification(name, nullptr); }
    void postNotification(const std::string& name, Ref* object);
    // Observers of `name`.
    std::size_t observerCount(const std::string& name);

private:
    struct Observer {
        Ref* target;
        NotificationSelector selector;
        std::string name;
        Ref* object;
    };
    DispatchList<Observer> observers_;
};

}  // namespace engine
