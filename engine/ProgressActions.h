#pragma once
// Progress actions of a ProgressTimer: ProgressTo runs its percentage from the value it has
// when the action starts to `percentage`; when it already stands there, it runs from 0 again,
// so a repeated ProgressTo fills the timer each time. ProgressFromTo runs from `from` to `to`
// and reverses into the opposite run. On a target that is not a progress timer they do
// nothing. create() returns an autoreleased action. Engine thread only.
#include "engine/Action.h"

namespace engine {

class ProgressTo : public ActionInterval {
public:
    ProgressTo(float duration, float percentage) : ActionInterval(duration), to_(percentage) {}
    static ProgressTo* create(float duration, float percentage) {
        return autoreleased(new ProgressTo(duration, percentage));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float to_;
    float from_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}
    static ProgressFromTo* create(float duration, float from, float to) {
        return autoreleased(new ProgressFromTo(duration, from, to));
    }
    void update(float t) override;
    ActionInterval* reverse() const override { return create(duration_, to_, from_); }

private:
    float from_, to_;
};

}  // namespace engine
