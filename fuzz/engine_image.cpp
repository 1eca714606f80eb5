// Fuzz target of the image decoder: PNG and JPEG into RGBA8 pixels.
#include "engine/Image.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::Image* image = new engine::Image();
    if (image->initWithImageData(data, size)) {
        // An accepted image has a size; decoded pixels cover all of it, within the limits.
        const int w = image->getWidth(), h = image->getHeight();
        if (w <= 0 || h <= 0) __builtin_trap();
        if (image->hasPixels() &&
            (w > engine::Image::kMaxDimension || h > engine::Image::kMaxDimension ||
             image->getPixels().size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4))
            __builtin_trap();
    }
    image->release();
    return 0;
}
