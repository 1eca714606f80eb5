/*
 * Holds one shared scale, 1 until a positive factor replaces it.
 */
#include "engine/ContentScale.h"

namespace engine {
namespace {
float g_factor = 1.0f;
}
float contentScaleFactor() { return g_factor; }
void setContentScaleFactor(float factor) {
    if (factor > 0) g_factor = factor;
}
}  // namespace engine
