#pragma once
// The instant actions: done in the step in which they start (or in which a sequence
// reaches them). Every create() returns an autoreleased action. The reverse of an instant
// is the same instant again, except that Show and Hide reverse into each other.
#include "engine/Action.h"
#include "engine/Selectors.h"
#include "engine/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create() { return autoreleased(new Show()); }
    void update(float t) override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return autoreleased(new Hide()); }
    void update(float t) override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return autoreleased(new ToggleVisibility()); }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(); }
};

// Sets the target's position.
class Place : public ActionInstant {
public:
    explicit Place(const Vec2& position) : position_(position) {}
    static Place* create(const Vec2& position) { return autoreleased(new Place(position)); }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(position_); }

private:
    Vec2 position_;
};

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    static RemoveSelf* create(bool cleanup = true) { return autoreleased(new RemoveSelf(cleanup)); }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(cleanup_); }

private:
    bool cleanup_;
};

// The call-funcs: call a selector on a selector target (retained by the action while it
// exists). The N forms pass the node the action runs on, ND also a user pointer. A null
// target or selector makes the action do nothing.
class CallFunc : public ActionInstant {
public:
    CallFunc(Ref* target, CallFuncSelector selector);
    ~CallFunc() override;
    static CallFunc* create(Ref* target, CallFuncSelector selector) {
        return autoreleased(new CallFunc(target, selector));
    }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(selectorTarget_, selector_); }
    Ref* getSelectorTarget() const { return selectorTarget_; }

protected:
    Ref* selectorTarget_;

private:
    CallFuncSelector selector_;
};

class CallFuncN : public CallFunc {
public:
    CallFuncN(Ref* target, CallFuncNSelector selector) : CallFunc(target, nullptr), selector_(selector) {}
    static CallFuncN* create(Ref* target, CallFuncNSelector selector) {
        return autoreleased(new CallFuncN(target, selector));
    }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(selectorTarget_, selector_); }

private:
    CallFuncNSelector selector_;
};

class CallFuncND : public CallFunc {
public:
    CallFuncND(Ref* target, CallFuncNDSelector selector, void* data)
        : CallFunc(target, nullptr), selector_(selector), data_(data) {}
    static CallFuncND* create(Ref* target, CallFuncNDSelector selector, void* data) {
        return autoreleased(new CallFuncND(target, selector, data));
    }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(selectorTarget_, selector_, data_); }

private:
    CallFuncNDSelector selector_;
    void* data_;
};

}  // namespace engine
