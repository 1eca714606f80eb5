// Fuzz target of the skeleton-animation JSON and atlas readers.
#include "engine/SkeletonAnimationData.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    engine::SkeletonData skeleton;
    std::string error;
    if (engine::parseSkeletonJson(text, size, &skeleton, &error)) {
        for (const engine::SkeletonAnimationInfo& a : skeleton.animations) {
            // NaN < 0 is false, so isfinite has to catch that case.
            if (!std::isfinite(a.duration) || a.duration < 0) __builtin_trap();
        }
    }
    // The same bytes go to the atlas reader whether or not the JSON was accepted; the explicit
    // size keeps embedded zero bytes in the string.
    engine::parseSkeletonAtlasPages(std::string(text, size));
    return 0;
}
