#pragma once
// Actions: changes of a node spread over game time, run by the action manager.
//
// Life of an action: Node::runAction -> startWithTarget(node) -> step(dt) once per frame
// (from the frame after it was started, with that frame's dt) until isDone() -> stop().
// Stopping it early (stopAction, stopAllActions, the node's cleanup) also calls stop().
// stop() clears the target, so a composite action can tell it was stopped from inside one
// of its children's callbacks.
//
// Interval actions map elapsed time to a progress t in [0, 1] and call update(t); an
// interval ends on the first step at which its elapsed time reaches its duration (within
// 10 microseconds), with update(1). Instant actions do their work in their first step.
// A composite (sequence, spawn, repeat) starts a child when the composite's time reaches
// the child's start, so a call-func in a sequence runs in exactly the step in which the
// time before it has passed.
//
// New kinds (frame animation, progress, flips) derive from ActionInterval or ActionInstant
// in files of their own: override startWithTarget (call the base first), update(t) and,
// where it makes sense, reverse().
//
// Ownership: create() functions return autoreleased actions; the manager retains a running
// action, a composite retains its children. An action runs on one target at a time.
// Engine thread only.
#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // Remembers the target (not retained: the action manager holds it).
    virtual void startWithTarget(Node* target);
    // Ends the action; the target becomes null.
    virtual void stop();
    // Advances by dt seconds of game time.
    virtual void step(float dt) = 0;
    // Applies progress t (usually 0..1; eases may overshoot).
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const { return true; }
    // A new autoreleased action doing the opposite, or null when there is none.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    // The node the action was last started on (kept after stop()).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = -1;
};

// An action with a known duration (seconds): what sequences, spawns and repeats combine.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    explicit FiniteTimeAction(float duration = 0) { setDuration(duration); }
    float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInterval* reverse() const override { return nullptr; }
    // Seconds since the action started.
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return true; }
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;
};

// Autoreleases a new action, or returns null for a null pointer.
template <class T>
T* autoreleased(T* action) {
    if (action) action->autorelease();
    return action;
}

namespace detail {
// The tolerance of the "duration reached" tests of actions.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace detail

}  // namespace engine
