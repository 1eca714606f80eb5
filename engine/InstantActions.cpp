/*
 * Each action does its whole work in one update call, ignores the time passed in, and does nothing
 * without the object it acts on. The first group changes the target node itself; the call-funcs
 * invoke a member function on a separate object.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

// Returns a new action; this one is unchanged.
ActionInstant* Show::reverse() const { return Hide::create(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ActionInstant* Hide::reverse() const { return Show::create(); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

CallFunc::CallFunc(Ref* target, CallFuncSelector selector) : selectorTarget_(target), selector_(selector) {
    // Balanced by the destructor. CallFuncN and CallFuncND construct through here too, with a null
    // base selector, and keep their own typed one.
    if (selectorTarget_) selectorTarget_->retain();
}

CallFunc::~CallFunc() {
    if (selectorTarget_) selectorTarget_->release();
}

// Each call copies what it needs first: the callback may stop this action.
void CallFunc::update(float) {
    Ref* object = selectorTarget_;
    CallFuncSelector selector = selector_;
    if (object && selector) (object->*selector)();
}

void CallFuncN::update(float) {
    Ref* object = selectorTarget_;
    CallFuncNSelector selector = selector_;
    // Null when the action has no target node; the call is still made then.
    Node* node = target_;
    if (object && selector) (object->*selector)(node);
}

void CallFuncND::update(float) {
    Ref* object = selectorTarget_;
    CallFuncNDSelector selector = selector_;
    Node* node = target_;
    void* data = data_;
    if (object && selector) (object->*selector)(node, data);
}

}  // namespace engine
