#pragma once
// Instant flips of a sprite: FlipX / FlipY set the sprite's horizontal / vertical flip.
// The reverse sets the opposite flip. On a target that is not a sprite they do nothing.
// create() returns an autoreleased action. Engine thread only.
#include "engine/Action.h"

namespace engine {

class FlipX : public ActionInstant {
public:
    explicit FlipX(bool flip) : flip_(flip) {}
    static FlipX* create(bool flip) { return autoreleased(new FlipX(flip)); }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(!flip_); }

private:
    bool flip_;
};

class FlipY : public ActionInstant {
public:
    explicit FlipY(bool flip) : flip_(flip) {}
    static FlipY* create(bool flip) { return autoreleased(new FlipY(flip)); }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(!flip_); }

private:
    bool flip_;
};

}  // namespace engine
