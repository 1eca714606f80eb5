/*
 * Keeps a list of keypad delegates without duplicates and passes key presses to them, reporting
 * whether there was one to receive the key.
 */
#include "engine/KeypadDispatcher.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !isRegistered(delegate)) delegates_.add(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    delegates_.removeIf([delegate](KeypadDelegate* d) { return d == delegate; });
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) {
    return delegates_.find([delegate](KeypadDelegate* d) { return d == delegate; }) != nullptr;
}

bool KeypadDispatcher::dispatchKey(KeyCode key) {
    bool delivered = false;
    delegates_.forEach([&](KeypadDelegate* d, const bool&) {
        delivered = true;
        // Any key other than Back is delivered as a menu click.
        if (key == KeyCode::Back) d->keyBackClicked();
        else d->keyMenuClicked();
        return true;
    });
    return delivered;
}

}  // namespace engine
