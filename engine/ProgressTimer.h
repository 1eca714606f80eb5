#pragma once
// ProgressTimer: shows part of a sprite according to a percentage (0..100). Radial timers
// sweep around the midpoint, clockwise from twelve o'clock (anticlockwise when reversed);
// bar timers show a rectangle that grows from the midpoint along the axes whose change rate
// is 1 (a rate of 0 keeps that axis whole). The renderer draws the sprite cut to that shape. The sprite is retained (drawn by the timer, not a child);
// colour and opacity set on the timer pass to it. create() returns an autoreleased timer, null
// for a null sprite. Engine thread only.
#include <string>

#include "engine/Node.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
public:
    ProgressTimer();
    ~ProgressTimer() override;
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    // Takes the sprite's content size. Null is ignored.
    void setSprite(Sprite* sprite);

    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Fractions of the content size, each clamped to 0..1. Default (0.5, 0.5).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar timers: how much each axis follows the percentage, each clamped to 0..1. Default (1, 1).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial timers only.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Bar timers: the shown part in the timer's space (points).
    Rect getBarRect() const;
    // Radial timers: degrees swept from twelve o'clock (0..360).
    float getSweepDegrees() const { return 360.0f * percentage_ / 100.0f; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    void draw() override;
    // type=radial|bar percentage=N
    std::string describe() const override;

private:
    Sprite* sprite_ = nullptr;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
