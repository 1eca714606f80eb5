#pragma once
// The interval actions: movement, scale, rotation, opacity, colour, blinking, waiting, and
// the composites (sequence, spawn, repeat, repeat forever, speed). Durations in seconds.
// "By" actions are relative to the target's value when the action starts and have a
// reverse; "To" actions end at an absolute value and have none. See Action.h for the life
// of an action. Every create() returns an autoreleased action.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
    static MoveBy* create(float duration, const Vec2& delta) { return autoreleased(new MoveBy(duration, delta)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionInterval* reverse() const override;

protected:
    Vec2 delta_;
    Vec2 start_;
};

class MoveTo : public MoveBy {
public:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}
    static MoveTo* create(float duration, const Vec2& position) {
        return autoreleased(new MoveTo(duration, position));
    }
    void startWithTarget(Node* target) override;
    ActionInterval* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

// `jumps` hops of `height` points while moving by `delta`.
class JumpBy : public ActionInterval {
public:
    JumpBy(float duration, const Vec2& delta, float height, unsigned jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned jumps) {
        return autoreleased(new JumpBy(duration, delta, height, jumps));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionInterval* reverse() const override;

protected:
    Vec2 delta_;
    float height_;
    unsigned jumps_;
    Vec2 start_;
};

class JumpTo : public JumpBy {
public:
    JumpTo(float duration, const Vec2& position, float height, unsigned jumps)
        : JumpBy(duration, Vec2(), height, jumps), end_(position) {}
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned jumps) {
        return autoreleased(new JumpTo(duration, position, height, jumps));
    }
    void startWithTarget(Node* target) override;
    ActionInterval* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

// A cubic Bezier curve from the start position: two control points and the end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Points of `config` relative to the start position.
class BezierBy : public ActionInterval {
public:
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}
    static BezierBy* create(float duration, const BezierConfig& config) {
        return autoreleased(new BezierBy(duration, config));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionInterval* reverse() const override;

protected:
    BezierConfig config_;
    Vec2 start_;
};

// Points of `config` in the parent's space.
class BezierTo : public BezierBy {
public:
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}
    static BezierTo* create(float duration, const BezierConfig& config) {
        return autoreleased(new BezierTo(duration, config));
    }
    void startWithTarget(Node* target) override;
    ActionInterval* reverse() const override { return nullptr; }

private:
    BezierConfig absolute_;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY) {
        return autoreleased(new ScaleTo(duration, scaleX, scaleY));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
    float deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the start scale by the factors.
class ScaleBy : public ScaleTo {
public:
    ScaleBy(float duration, float factorX, float factorY) : ScaleTo(duration, factorX, factorY) {}
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY) {
        return autoreleased(new ScaleBy(duration, factorX, factorY));
    }
    void startWithTarget(Node* target) override;
    ActionInterval* reverse() const override;
};

// Turns the shorter way to `degrees` (the end rotation is taken modulo 360).
class RotateTo : public ActionInterval {
public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    static RotateTo* create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_;
    float start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    static RotateBy* create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionInterval* reverse() const override;

private:
    float delta_;
    float start_ = 0;
};

// From the target's opacity at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    static FadeTo* create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

// To full opacity from the current one; reverse: FadeOut.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    static FadeIn* create(float duration) { return autoreleased(new FadeIn(duration)); }
    ActionInterval* reverse() const override;
};

// To opacity 0 from the current one; reverse: FadeIn.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    static FadeOut* create(float duration) { return autoreleased(new FadeOut(duration)); }
    ActionInterval* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    TintTo(float duration, uint8_t r, uint8_t g, uint8_t b) : ActionInterval(duration), end_(r, g, b) {}
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return autoreleased(new TintTo(duration, r, g, b));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B end_;
    Color3B start_;
};

// Adds the deltas to the start colour (each channel kept within 0..255).
class TintBy : public ActionInterval {
public:
    TintBy(float duration, int16_t dr, int16_t dg, int16_t db)
        : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db) {
        return autoreleased(new TintBy(duration, dr, dg, db));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionInterval* reverse() const override;

private:
    int16_t dr_, dg_, db_;
    Color3B start_;
};

// Hides and shows the target `times` times; at the end (or when stopped) the target gets
// back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    Blink(float duration, unsigned times) : ActionInterval(duration), times_(times) {}
    static Blink* create(float duration, unsigned times) { return autoreleased(new Blink(duration, times)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* reverse() const override { return create(duration_, times_); }

private:
    unsigned times_;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    static DelayTime* create(float duration) { return autoreleased(new DelayTime(duration)); }
    ActionInterval* reverse() const override { return create(duration_); }
};

// Shared part of Sequence and Spawn: a list of actions, each retained by the group.
// Null entries are skipped.
template <class Derived>
class ActionGroup : public ActionInterval {
public:
    static Derived* create(std::initializer_list<FiniteTimeAction*> actions) {
        return createWithVector(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... A>
    static Derived* create(A*... actions) {
        return create({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Derived* createWithVector(const std::vector<FiniteTimeAction*>& actions) {
        return autoreleased(new Derived(actions));
    }
    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    explicit ActionGroup(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
        for (FiniteTimeAction* a : actions) {
            if (!a) continue;
            a->retain();
            actions_.push_back(a);
        }
    }
    ~ActionGroup() override {
        for (FiniteTimeAction* a : actions_) a->release();
    }

    std::vector<FiniteTimeAction*> actions_;
};

// Runs its actions one after the other.
class Sequence : public ActionGroup<Sequence> {
public:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    ActionInterval* reverse() const override;

private:
    std::vector<double> starts_;  // start time of each action within the sequence
    std::size_t next_ = 0;        // first action not yet finished
    bool nextStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionGroup<Spawn> {
public:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* reverse() const override;

private:
    std::vector<bool> running_;
};

// Runs `action` `times` times in a row (restarted each time, so "By" actions add up).
class Repeat : public ActionInterval {
public:
    Repeat(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    static Repeat* create(FiniteTimeAction* action, unsigned times) {
        return action ? autoreleased(new Repeat(action, times)) : nullptr;
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

private:
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned done_ = 0;
    bool innerRunning_ = false;
};

// Runs `action` again and again until stopped; never done. An action without duration runs
// once per frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionInterval* action);
    ~RepeatForever() override;
    static RepeatForever* create(ActionInterval* action) {
        return action ? autoreleased(new RepeatForever(action)) : nullptr;
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    Action* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_;
};

// Runs `action` at `speed` times game speed.
class Speed : public Action {
public:
    Speed(ActionInterval* action, float speed);
    ~Speed() override;
    static Speed* create(ActionInterval* action, float speed) {
        return action ? autoreleased(new Speed(action, speed)) : nullptr;
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    Action* reverse() const override;
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_; }

private:
    ActionInterval* inner_;
    float speed_;
};

}  // namespace engine
