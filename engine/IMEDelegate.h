#pragma once
// The input-method protocol: an object that takes typed text while it is attached to the
// input method (the soft keyboard), and hears the keyboard appear and disappear.
//
// Every IMEDelegate is registered with the IMEDispatcher for its whole life (constructor to
// destructor). At most one delegate is attached at a time: attachWithIME() asks the current
// one (canDetachWithIME) and the new one (canAttachWithIME); the attached delegate receives
// insertText and deleteBackward. Keyboard notifications go to every registered delegate.
// Engine thread only.
#include <cstddef>
#include <string>

#include "engine/Types.h"

namespace engine {

// Where the keyboard is, in design space (points), before and after it moves.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;  // seconds of the keyboard's movement
    // The keyboard's height (it keeps it while it slides in or out).
    float keyboardHeight() const { return begin.size.height > end.size.height ? begin.size.height : end.size.height; }
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    // True when the delegate is attached after the call (also when it already was).
    virtual bool attachWithIME();
    // True when the delegate was attached and is not any more.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // Asked before attaching and detaching; the defaults allow.
    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}

    // Text typed while attached (UTF-8, `length` bytes) and the delete key.
    virtual void insertText(const char* text, std::size_t length) { (void)text; (void)length; }
    virtual void deleteBackward() {}
    // The text being edited.
    virtual std::string getContentText() const { return {}; }

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }

protected:
    IMEDelegate();
};

}  // namespace engine
