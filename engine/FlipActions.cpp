/*
 * Applies the stored flip to a Sprite target on the axis fixed at compile time, and ignores other
 * targets; the two instantiations here match the header's extern declarations.
 */
#include "engine/FlipActions.h"

#include "engine/Sprite.h"

namespace engine {

template <FlipAxis kAxis>
void Flip<kAxis>::update(float) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    if (kAxis == FlipAxis::X) sprite->setFlipX(flip_);
    else sprite->setFlipY(flip_);
}

template class Flip<FlipAxis::X>;
template class Flip<FlipAxis::Y>;

}  // namespace engine
