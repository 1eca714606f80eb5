/*
 * Keeps all observers in one list and matches names against it; adding, removing, posting and
 * counting each walk that list with a predicate.
 */
#include "engine/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::reset() { instance().observers_.clear(); }

void NotificationCenter::addObserver(Ref* target, NotificationSelector selector, const std::string& name,
                                     Ref* object) {
    if (!target || !selector) return;
    // Selector and filter play no part in the match: adding a known pair with another selector
    // keeps the first one.
    bool known = observers_.find([&](const Observer& o) { return o.target == target && o.name == name; });
    if (!known) observers_.add(Observer{target, selector, name, object});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    observers_.removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    observers_.removeIf([&](const Observer& o) {
        if (o.target != target) return false;
        ++removed;
        return true;
    });
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    observers_.forEach([&](Observer& o, const bool&) {
        // A null on either side of the filter matches, so a selector may be handed a null object.
        if (o.name == name && (!o.object || !object || o.object == object)) (o.target->*o.selector)(object);
        return true;
    });
}

std::size_t NotificationCenter::observerCount(const std::string& name) {
    std::size_t n = 0;
    // The predicate returns false even on a match, so the search goes on and counts them all.
    observers_.find([&](const Observer& o) {
        if (o.name == name) ++n;
        return false;
    });
    return n;
}

}  // namespace engine
