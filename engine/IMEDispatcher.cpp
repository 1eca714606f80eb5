/*
 * Routes typed text and the delete key to the one attached delegate, and keyboard notifications to
 * the whole registered list. Attachment is a handover: the current holder must agree to let go
 * before another delegate takes its place. The attached pointer changes before each did-callback
 * runs, so a callback that asks the dispatcher sees the new state.
 */
#include "engine/IMEDispatcher.h"

#include "engine/Director.h"

namespace engine {

IMEDispatcher& IMEDispatcher::instance() {
    static IMEDispatcher* dispatcher = new IMEDispatcher();
    return *dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) { delegates_.add(delegate); }

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    // Cleared without asking the delegate or notifying it, so that later text cannot reach a
    // delegate that has left the list.
    if (attached_ == delegate) attached_ = nullptr;
    delegates_.removeIf([delegate](IMEDelegate* d) { return d == delegate; });
}

bool IMEDispatcher::attach(IMEDelegate* delegate) {
    if (attached_ == delegate) return true;
    // Asked before the current holder is disturbed: a refusal here leaves the existing attachment
    // as it was.
    if (!delegate->canAttachWithIME()) return false;
    if (IMEDelegate* previous = attached_) {
        if (!previous->canDetachWithIME()) return false;
        attached_ = nullptr;
        previous->didDetachWithIME();
    }
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detach(IMEDelegate* delegate) {
    if (attached_ != delegate || !delegate->canDetachWithIME()) return false;
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length) {
    if (attached_ && text && length > 0) attached_->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_) attached_->deleteBackward();
}

std::string IMEDispatcher::getContentText() const { return attached_ ? attached_->getContentText() : std::string(); }

template <class F>
void IMEDispatcher::broadcast(F f) {
    delegates_.forEach([&f](IMEDelegate* d, const bool& removed) {
        (void)removed;
        f(d);
        return true;
    });
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    broadcast([&info](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    broadcast([&info](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    broadcast([&info](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    broadcast([&info](IMEDelegate* d) { d->keyboardDidHide(info); });
}

void IMEDispatcher::injectKeyboardShow(float height) {
    const float width = Director::instance().getWinSize().width;
    IMEKeyboardNotificationInfo info;
    // The keyboard starts one full height below the window and ends on its bottom edge: for a
    // height of 200, y goes from -200 to 0.
    info.begin = Rect(0, -height, width, height);
    info.end = Rect(0, 0, width, height);
    info.duration = 0.25f;
    // Remembered because injectKeyboardHide takes no height and starts its slide from this
    // rectangle.
    keyboard_ = info.end;
    dispatchKeyboardWillShow(info);
    dispatchKeyboardDidShow(info);
}

void IMEDispatcher::injectKeyboardHide() {
    IMEKeyboardNotificationInfo info;
    info.begin = keyboard_;
    info.end = Rect(keyboard_.origin.x, -keyboard_.size.height, keyboard_.size.width, keyboard_.size.height);
    info.duration = 0.25f;
    dispatchKeyboardWillHide(info);
    dispatchKeyboardDidHide(info);
    keyboard_ = Rect();
}

}  // namespace engine
