/*
 * Sets a ProgressTimer's percentage on a straight line between two ends; the dynamic_cast gives
 * null for other nodes, which are left alone.
 */
#include "engine/ProgressActions.h"

#include "engine/ProgressTimer.h"

namespace engine {
namespace {
void setProgress(Node* target, float from, float to, float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) timer->setPercentage(from + (to - from) * t);
}
}  // namespace

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    from_ = timer ? timer->getPercentage() : 0;
    // Exact comparison: from 99.5 to 100 the action runs only the last half percent.
    if (from_ == to_) from_ = 0;
}

void ProgressTo::update(float t) { setProgress(target_, from_, to_, t); }

void ProgressFromTo::update(float t) { setProgress(target_, from_, to_, t); }

}  // namespace engine
