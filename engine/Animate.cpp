/*
 * Converts progress into sprite frames with a cursor, nextFrame_, that moves forward through the
 * start fractions computed in the constructor. Finite animations take the base class path from
 * step() to update(), which splits overall progress into loops; endless ones track loops in step()
 * themselves. Both finish the old loop and rewind the cursor when a new loop begins, and both
 * display through showFramesUpTo().
 */
#include "engine/Animate.h"

#include <cmath>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animate::Animate(Animation* animation) : ActionInterval(0), animation_(animation) {
    animation_->retain();
    loops_ = animation_->getLoops();
    forever_ = loops_ == 0;
    setDuration(animation_->getDuration() * static_cast<float>(forever_ ? 1 : loops_));
    const float total = animation_->getTotalDelayUnits();
    float units = 0;
    for (const AnimationFrame* f : animation_->getFrames()) {
        // Each start is the sum of the units before it: delays of 1, 2 and 1 units give 0, 0.25
        // and 0.75.
        splitTimes_.push_back(total > 0 ? units / total : 0);
        units += f->getDelayUnits();
    }
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    animation_->release();
}

Animate* Animate::create(Animation* animation) { return animation ? autoreleased(new Animate(animation)) : nullptr; }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    nextFrame_ = 0;
    executedLoops_ = 0;
    SpriteFrame* original = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        if (animation_->getRestoreOriginalFrame()) original = sprite->displayFrame();
    } else {
        log("Animate: the target is not a sprite; nothing is shown");
    }
    assignRetained(originalFrame_, original);
}

void Animate::step(float dt) {
    if (!forever_) {
        ActionInterval::step(dt);
        return;
    }
    elapsed_ += dt > 0 ? dt : 0;
    const double loop = duration_;
    // A loop without length cannot be divided by; the last frame is shown instead.
    if (loop <= 0) {
        showFramesUpTo(1.0f);
        return;
    }
    // With a loop of 1 s and 2.5 s elapsed, two loops are done and the fraction shown is 0.5.
    // Loops skipped by a long dt are not replayed.
    const auto loopsDone = static_cast<unsigned>(std::floor(elapsed_ / loop));
    if (loopsDone > executedLoops_) {
        // A new loop began: finish the old one, then start again from the first frame.
        showFramesUpTo(1.0f);
        executedLoops_ = loopsDone;
        nextFrame_ = 0;
    }
    showFramesUpTo(static_cast<float>(std::fmod(elapsed_, loop) / loop));
}

bool Animate::isDone() const { return !forever_ && ActionInterval::isDone(); }

void Animate::update(float t) {
    // Three loops at t = 0.5 give 1.5, so loop 1 at fraction 0.5. At t = 1 the split is skipped,
    // since the remainder would be 0 and rewind to the start instead of showing the last frame.
    if (t < 1.0f && loops_ > 1) {
        const float scaled = t * static_cast<float>(loops_);
        const auto loopNumber = static_cast<unsigned>(scaled);
        if (loopNumber > executedLoops_) {
            showFramesUpTo(1.0f);
            executedLoops_ = loopNumber;
            nextFrame_ = 0;
        }
        t = std::fmod(scaled, 1.0f);
    }
    showFramesUpTo(t);
}

void Animate::showFramesUpTo(float loopFraction) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const std::vector<AnimationFrame*>& frames = animation_->getFrames();
    SpriteFrame* show = nullptr;
    // Several frames may fall due in one step; the cursor passes them all and just the latest is
    // displayed.
    while (nextFrame_ < frames.size() && splitTimes_[nextFrame_] <= loopFraction) {
        show = frames[nextFrame_]->getSpriteFrame();
        ++nextFrame_;
    }
    if (show) sprite->setDisplayFrame(show);
}

void Animate::stop() {
    // Must come before the base stop(), which clears target_.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        if (originalFrame_) sprite->setDisplayFrame(originalFrame_);
    }
    assignRetained(originalFrame_, static_cast<SpriteFrame*>(nullptr));
    ActionInterval::stop();
}

ActionInterval* Animate::reverse() const {
    Animation* reversed = Animation::create();
    const std::vector<AnimationFrame*>& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        reversed->addFrame(AnimationFrame::create((*it)->getSpriteFrame(), (*it)->getDelayUnits()));
    reversed->setDelayPerUnit(animation_->getDelayPerUnit());
    reversed->setLoops(animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
