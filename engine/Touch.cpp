/*
 * Saves the old location as previous before overwriting it; a first report gives zero delta.
 */
#include "engine/Touch.h"

namespace engine {

void Touch::setTouchInfo(const Vec2& location, const Vec2& inView, bool first) {
    previous_ = first ? location : location_;
    if (first) start_ = location;
    location_ = location;
    locationInView_ = inView;
}

}  // namespace engine
