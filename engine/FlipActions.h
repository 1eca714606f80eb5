#pragma once
// Instant flips of a sprite: FlipX / FlipY set the sprite's horizontal / vertical flip.
// The reverse sets the opposite flip. On a target that is not a sprite they do nothing.
// create() returns an autoreleased action. Engine thread only.
#include "engine/Action.h"

namespace engine {

enum class FlipAxis { X, Y };

template <FlipAxis kAxis>
class Flip : public ActionInstant {
public:
    explicit Flip(bool flip) : flip_(flip) {}
    static Flip* create(bool flip) { return autoreleased(new Flip(flip)); }
    void update(float t) override;
    ActionInstant* reverse() const override { return create(!flip_); }

private:
    bool flip_;
};

using FlipX = Flip<FlipAxis::X>;
using FlipY = Flip<FlipAxis::Y>;

extern template class Flip<FlipAxis::X>;
extern template class Flip<FlipAxis::Y>;

}  // namespace engine
