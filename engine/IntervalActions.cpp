/*
 * Turns a progress value t into positions, scales, angles, opacities, colours and visibility of a
 * Node, and schedules groups of such actions. startWithTarget() captures the target's current
 * value, and update(t) computes from that captured start, not from the previous frame, so errors
 * do not build up. Sequence, Spawn and Repeat convert t back to seconds and give their children a
 * progress of their own, while RepeatForever and Speed pass frame time to an inner action. A
 * callback may stop a composite during its update, so the loops test target_ again. Composites
 * retain their children until destroyed.
 */
#include "engine/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {
namespace {
using detail::kTimeEpsilon;

// Rounds and clamps before the cast, so a value outside the range saturates instead of wrapping:
// 300 gives 255 and -20 gives 0.
uint8_t clampChannel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The reverse of every action, or an empty list when one has none.
std::vector<FiniteTimeAction*> reverseAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions) {
        FiniteTimeAction* r = a->reverse();
        // One action without a reverse drops the whole list; the callers notice because the size
        // no longer matches.
        if (!r) return {};
        reversed.push_back(r);
    }
    return reversed;
}

// Child progress for composite time `time` within [start, start + duration].
float childProgress(double time, double start, double duration) {
    // A child without duration counts as complete, which also avoids a division by zero.
    if (duration <= 0) return 1.0f;
    // The clamp matters because kTimeEpsilon lets a child begin slightly before its start time,
    // which would give a negative ratio.
    return static_cast<float>(std::clamp((time - start) / duration, 0.0, 1.0));
}
}  // namespace

// --- movement ---------------------------------------------------------------------------

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

ActionInterval* MoveBy::reverse() const { return MoveBy::create(duration_, -delta_); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call has to come first because it sets start_. The inherited update() then needs no
    // change: from (10, 0) to (30, 0), delta_ is (20, 0).
    delta_ = end_ - start_;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Progress within the current jump: with 2 jumps, t = 0.75 gives fmod(1.5, 1) = 0.5, the top
    // of the second one.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // 4 * hop * (1 - hop) is 0 at both ends of a jump and 1 at hop = 0.5, so height_ is the peak
    // above the straight path along delta_.
    float y = height_ * 4 * hop * (1 - hop) + delta_.y * t;
    target_->setPosition(start_ + Vec2(delta_.x * t, y));
}

ActionInterval* JumpBy::reverse() const { return JumpBy::create(duration_, -delta_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    float u = 1 - t;
    // Cubic Bezier from the origin through the two control points to the end point.
    Vec2 p = config_.controlPoint1 * (3 * u * u * t) + config_.controlPoint2 * (3 * u * t * t) +
             config_.endPosition * (t * t * t);
    target_->setPosition(start_ + p);
}

ActionInterval* BezierBy::reverse() const {
    // The same curve walked backwards, relative to its end point.
    BezierConfig r;
    // The control points swap roles. With points (20, 50), (80, 50) and end (100, 0), the reverse
    // has (-20, 50), (-80, 50) and end (-100, 0).
    r.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    r.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    r.endPosition = -config_.endPosition;
    return BezierBy::create(duration_, r);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The inherited update() reads config_ as offsets from start_. absolute_ stays untouched, so a
    // restart from another position can derive them again.
    config_.controlPoint1 = absolute_.controlPoint1 - start_;
    config_.controlPoint2 = absolute_.controlPoint2 - start_;
    config_.endPosition = absolute_.endPosition - start_;
}

// --- scale and rotation -----------------------------------------------------------------

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the deltas of ScaleTo, which treat endX_ and endY_ as final scales; here they are
    // factors. A start scale of 2 with factor 3 gives a delta of 4 and ends at 6.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

ActionInterval* ScaleBy::reverse() const {
    // A factor of 0 cannot be undone by multiplying, so there is no reverse.
    if (endX_ == 0 || endY_ == 0) return nullptr;
    return ScaleBy::create(duration_, 1 / endX_, 1 / endY_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = std::fmod(end_, 360.0f) - start_;
    // Going from 350 to 10 gives -340, which becomes 20, so the node turns forward and ends at 370
    // rather than spinning back.
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike RotateTo, nothing is reduced modulo 360, so a delta of 720 makes two full turns.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

ActionInterval* RotateBy::reverse() const { return RotateBy::create(duration_, -delta_); }

// --- opacity and colour -----------------------------------------------------------------

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Interpolates in float, so fading down works as well as up: from 200 to 0, t = 0.25 gives
    // 150.
    if (target_) target_->setOpacity(clampChannel(lerp(start_, end_, t)));
}

ActionInterval* FadeIn::reverse() const { return FadeOut::create(duration_); }

ActionInterval* FadeOut::reverse() const { return FadeIn::create(duration_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(clampChannel(lerp(start_.r, end_.r, t)), clampChannel(lerp(start_.g, end_.g, t)),
                              clampChannel(lerp(start_.b, end_.b, t))));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The sum may leave the channel range before it is clamped: 200 + 100 at t = 1 is 300 and is
    // set as 255.
    target_->setColor(Color3B(clampChannel(start_.r + dr_ * t), clampChannel(start_.g + dg_ * t),
                              clampChannel(start_.b + db_ * t)));
}

ActionInterval* TintBy::reverse() const {
    return TintBy::create(duration_, static_cast<int16_t>(-dr_), static_cast<int16_t>(-dg_),
                          static_cast<int16_t>(-db_));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Zero times would divide by zero below. At the end nothing is set here, because stop() brings
    // back the original visibility.
    if (!target_ || times_ == 0 || t >= 1.0f) return;
    float slice = 1.0f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    // Each slice is hidden first and shown second. With 2 times a slice is 0.5, so t = 0.1 hides,
    // t = 0.3 shows and t = 0.6 hides again.
    target_->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Has to precede the base stop, since target_ is not set once the action has stopped.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

// --- sequence ---------------------------------------------------------------------------

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionGroup(actions) {
    // Durations 1, 2 and 3 give starts 0, 1 and 3 and a total of 6.
    double t = 0;
    for (FiniteTimeAction* a : actions_) {
        starts_.push_back(t);
        t += a->getDuration();
    }
    setDuration(static_cast<float>(t));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child starts here. update() starts each one when its turn comes, so that it captures the
    // state its predecessor left.
    next_ = 0;
    nextStarted_ = false;
}

void Sequence::update(float t) {
    double time = static_cast<double>(t) * duration_;
    // One call can finish several children when a frame is long. With durations 1 and 2, t = 0.5
    // is time 1.5: the first child gets update(1) and stop(), then the second starts and gets (1.5
    // - 1) / 2 = 0.25.
    while (target_ && next_ < actions_.size()) {
        FiniteTimeAction* a = actions_[next_];
        double start = starts_[next_];
        double length = a->getDuration();
        if (time + kTimeEpsilon < start) return;
        if (!nextStarted_) {
            // Set before the call, so that a stop() made from inside it also reaches this child.
            nextStarted_ = true;
            a->startWithTarget(target_);
        }
        if (time + kTimeEpsilon < start + length) {
            a->update(childProgress(time, start, length));
            return;
        }
        a->update(1.0f);
        if (!target_) return;  // the action's callback stopped this sequence
        // Cleared before a->stop(), so that a nested Sequence::stop() does not stop the child a
        // second time.
        nextStarted_ = false;
        a->stop();
        ++next_;
    }
}

void Sequence::stop() {
    // Only the current child can be running: update() has stopped the earlier ones and not yet
    // started the later ones.
    if (nextStarted_ && next_ < actions_.size()) actions_[next_]->stop();
    nextStarted_ = false;
    ActionInterval::stop();
}

ActionInterval* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverseAll(actions_);
    // An empty sequence passes this test with 0 == 0 and reverses to another empty sequence.
    if (reversed.size() != actions_.size()) return nullptr;
    std::reverse(reversed.begin(), reversed.end());
    return createWithVector(reversed);
}

// --- spawn ------------------------------------------------------------------------------

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionGroup(actions) {
    float longest = 0;
    for (FiniteTimeAction* a : actions_) longest = std::max(longest, a->getDuration());
    setDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_.assign(actions_.size(), true);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::update(float t) {
    double time = static_cast<double>(t) * duration_;
    // A child shorter than the group finishes early. With durations 1 and 3, t = 0.5 is time 1.5:
    // the first child is completed and stopped, the second gets 0.5. running_ keeps a finished
    // child from being updated again.
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        double length = a->getDuration();
        if (time + kTimeEpsilon < length) {
            a->update(childProgress(time, 0, length));
            continue;
        }
        a->update(1.0f);
        if (!target_) return;
        running_[i] = false;
        a->stop();
    }
}

void Spawn::stop() {
    // running_ is empty until the first start, hence the second bound.
    for (std::size_t i = 0; i < actions_.size() && i < running_.size(); ++i) {
        if (running_[i]) actions_[i]->stop();
    }
    running_.assign(actions_.size(), false);
    ActionInterval::stop();
}

ActionInterval* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed = reverseAll(actions_);
    if (reversed.size() != actions_.size()) return nullptr;
    return createWithVector(reversed);
}

// --- repeat -----------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    // create() turns a null action away; this constructor has already read its duration by now.
    inner_->retain();
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    double time = static_cast<double>(t) * duration_;
    double length = inner_->getDuration();
    // Catches up on all rounds that time has passed. With an inner duration of 2 and 3 rounds, t =
    // 0.5 is time 3: round one ends, then round two starts and gets (3 - 2) / 2 = 0.5.
    while (target_ && done_ < times_) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        double loopEnd = (done_ + 1) * length;
        if (time + kTimeEpsilon < loopEnd) {
            inner_->update(childProgress(time, done_ * length, length));
            return;
        }
        // Each round is brought to its exact end before the restart, so the next one captures the
        // finished value and relative moves add up without gaps.
        inner_->update(1.0f);
        if (!target_) return;
        innerRunning_ = false;
        inner_->stop();
        ++done_;
    }
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

ActionInterval* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? Repeat::create(r, times_) : nullptr;
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) { inner_->retain(); }

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Carry the time beyond each finished round into the next; a round without duration
    // runs once per frame. The cap keeps a huge dt from looping without end.
    for (int rounds = 0; target_ && inner_->isDone() && rounds < 10000; ++rounds) {
        // Read before the restart begins a new round. A round of 1 second that reached 1.3 hands
        // 0.3 to the next.
        double over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= kTimeEpsilon) return;
        inner_->step(static_cast<float>(std::max(0.0, over)));
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

Action* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? RepeatForever::create(r) : nullptr;
}

// --- speed ------------------------------------------------------------------------------

Speed::Speed(ActionInterval* action, float speed) : inner_(action), speed_(speed) { inner_->retain(); }

Speed::~Speed() { inner_->release(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// A speed of 2 turns a frame of 0.1 into 0.2 for the inner action; a change through setSpeed()
// applies from the next step.
void Speed::step(float dt) { inner_->step(dt * speed_); }

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

bool Speed::isDone() const { return inner_->isDone(); }

Action* Speed::reverse() const {
    ActionInterval* r = inner_->reverse();
    // The reverse keeps the speed as it is now, including later changes by setSpeed().
    return r ? Speed::create(r, speed_) : nullptr;
}

}  // namespace engine
