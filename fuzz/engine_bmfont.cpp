// Fuzz target of the bitmap-font (.fnt) reader.
#include "engine/LabelBMFont.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BMFontConfig font;
    std::string error;
    if (engine::parseBMFont(reinterpret_cast<const char*>(data), size, &font, &error)) {
        // Accepted glyph rectangles are finite and not negative.
        for (const auto& entry : font.chars) {
            const engine::Rect& r = entry.second.rect;
            if (!std::isfinite(r.size.width) || r.size.width < 0 || r.size.height < 0) __builtin_trap();
        }
    }
    return 0;
}
