#pragma once
// Delivers the hardware keys (back, menu) to every registered keypad delegate, in
// registration order. Registering and removing inside a handler is safe (DispatchList.h).
// Delegates are not owned: a delegate removes itself before it is destroyed (Layer does).
// Engine thread only.
#include "engine/DispatchList.h"
#include "engine/Touch.h"

namespace engine {

class KeypadDispatcher {
public:
    // A delegate already registered is not added twice.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates() { delegates_.clear(); }
    bool isRegistered(const KeypadDelegate* delegate);
    // Returns whether any delegate received the key.
    bool dispatchKey(KeyCode key);

private:
    DispatchList<KeypadDelegate*> delegates_;
};

}  // namespace engine
