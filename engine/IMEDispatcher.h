#pragma once
// The input-method dispatcher: the one object through which the host (and tests) deliver
// typed text, the delete key and the keyboard's show and hide notifications to the IME
// delegates (see IMEDelegate.h). Delegates are not owned; they register themselves.
// A delegate added or removed during a notification is handled safely (DispatchList.h).
// Engine thread only.
#include <cstddef>
#include <string>

#include "engine/DispatchList.h"
#include "engine/IMEDelegate.h"

namespace engine {

class IMEDispatcher {
public:
    // The process's dispatcher (never destroyed).
    static IMEDispatcher& instance();

    // To the attached delegate; nothing when none is attached.
    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchInsertText(const std::string& text) { dispatchInsertText(text.data(), text.size()); }
    void dispatchDeleteBackward();
    // To every registered delegate, in registration order.
    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);
    // A keyboard of `height` points rising along the bottom of the window (will, then did
    // show), and the same keyboard going (will, then did hide).
    void injectKeyboardShow(float height);
    void injectKeyboardHide();

    IMEDelegate* getAttachedDelegate() const { return attached_; }
    // Whether a delegate is attached (the platform shows its keyboard then).
    bool isKeyboardRequested() const { return attached_ != nullptr; }
    // The attached delegate's text; empty when none is attached.
    std::string getContentText() const;
    std::size_t delegateCount() const { return delegates_.size(); }

private:
    friend class IMEDelegate;
    IMEDispatcher() = default;

    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attach(IMEDelegate* delegate);
    bool detach(IMEDelegate* delegate);
    template <class F>
    void broadcast(F f);

    DispatchList<IMEDelegate*> delegates_;
    IMEDelegate* attached_ = nullptr;
    Rect keyboard_;  // where the last injected keyboard stood
};

}  // namespace engine
