#pragma once
// The content scale factor: pixels per point. The director sets it with the design
// resolution; textures, pixel positions and layout readers divide or multiply by it.
// Engine thread only.

namespace engine {

float contentScaleFactor();
// Values of 0 or below are refused (the factor stays as it was).
void setContentScaleFactor(float factor);

}  // namespace engine
