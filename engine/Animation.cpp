/*
 * Builds the frame list that an animation is played from, with retain and release paired between
 * the add methods and the destructors. Factories return autoreleased objects, so a caller that
 * keeps one must retain it.
 */
#include "engine/Animation.h"

#include "engine/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
    // Null travels on from here: addSpriteFrame() passes it to addFrame(), which ignores it, so
    // the list never holds a null.
    if (!spriteFrame) return nullptr;
    auto* frame = new AnimationFrame();
    frame->setSpriteFrame(spriteFrame);
    frame->delayUnits_ = delayUnits;
    frame->autorelease();
    return frame;
}

AnimationFrame::~AnimationFrame() {
    if (spriteFrame_) spriteFrame_->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* spriteFrame) { assignRetained(spriteFrame_, spriteFrame); }

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* f : frames) animation->addSpriteFrame(f);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

Animation::~Animation() {
    for (AnimationFrame* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) { addFrame(AnimationFrame::create(frame, 1.0f)); }

void Animation::addFrame(AnimationFrame* frame) {
    if (!frame) return;
    // This reference outlasts the autorelease from create() and is given back in ~Animation().
    frame->retain();
    frames_.push_back(frame);
}

float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const AnimationFrame* f : frames_) total += f->getDelayUnits();
    return total;
}

}  // namespace engine
