#pragma once
// Animate: plays a frame animation on a sprite. Each frame is shown from its start time
// (the delay units before it times the animation's delay per unit) until the next one; the
// action lasts one loop times the animation's loop count and ends on the last frame. An
// animation with 0 loops plays until stopped (never done; inside a sequence or repeat it
// counts as one loop). When the animation asks for it, the sprite gets back the frame it
// showed at the start whenever the action stops (at its end or stopped early).
// On a target that is not a sprite the action does nothing. The animation and the original
// frame are retained. create() returns an autoreleased action, null for a null animation.
// Engine thread only.
#include <vector>

#include "engine/Action.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    explicit Animate(Animation* animation);
    ~Animate() override;
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;
    // The frames in reverse order, same timing and loops.
    ActionInterval* reverse() const override;

private:
    // Shows every frame whose start lies at or before `loopFraction` of the current loop.
    void showFramesUpTo(float loopFraction);

    Animation* animation_;
    std::vector<float> splitTimes_;  // start of each frame as a fraction of one loop
    unsigned loops_ = 1;
    bool forever_ = false;
    std::size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    SpriteFrame* originalFrame_ = nullptr;
};

}  // namespace engine
