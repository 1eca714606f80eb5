#pragma once
// Frame-animation data: frames (a sprite frame and its length in delay units), the seconds
// per delay unit, the loop count and whether the sprite gets its original frame back at the
// end. The animate action (elsewhere) plays it. Engine thread only.
#include "engine/Ref.h"

#include <vector>

namespace engine {

class SpriteFrame;

class AnimationFrame : public Ref {
public:
    // Autoreleased; null for a null sprite frame. The sprite frame is retained.
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
    void setSpriteFrame(SpriteFrame* spriteFrame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }

private:
    AnimationFrame() = default;
    SpriteFrame* spriteFrame_ = nullptr;
    float delayUnits_ = 1.0f;
};

class Animation : public Ref {
public:
    // Autoreleased, empty: delay 0, one loop.
    static Animation* create();
    // One unit per frame (null frames are skipped); `loops` 0 means play forever.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);
    ~Animation() override;

    // Appends a frame of one delay unit (null ignored).
    void addSpriteFrame(SpriteFrame* frame);
    // Appends an animation frame (retained; null ignored).
    void addFrame(AnimationFrame* frame);
    const std::vector<AnimationFrame*>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    // Number of times played; 0 means forever.
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    float getTotalDelayUnits() const;
    // Seconds of one loop: total delay units times the delay per unit.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

private:
    Animation() = default;
    std::vector<AnimationFrame*> frames_;  // each retained
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
