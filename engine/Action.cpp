/*
 * Keeps an action's target and turns the elapsed time of interval actions into the progress passed
 * to update().
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt > 0 ? dt : 0;
    float t = 1.0f;
    // Testing isDone() first keeps a zero duration out of the division; t then stays 1.
    if (!isDone()) t = std::min(1.0f, static_cast<float>(elapsed_ / duration_));
    update(t);
}

bool ActionInterval::isDone() const { return elapsed_ + detail::kTimeEpsilon >= duration_; }

void ActionInstant::step(float dt) {
    (void)dt;
    update(1.0f);
}

}  // namespace engine
