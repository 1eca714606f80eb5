// Fuzz target of the sprite-sheet plist reader (XML property list -> frames and metadata).
#include "engine/PlistSheet.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SpriteSheetData sheet;
    std::string error;
    if (engine::parseSpriteSheet(reinterpret_cast<const char*>(data), size, &sheet, &error)) {
        // Every accepted frame has a usable size.
        for (const engine::SheetFrame& f : sheet.frames) {
            if (!(f.rect.size.width >= 0 && f.rect.size.height >= 0 && f.originalSize.width >= 0)) __builtin_trap();
        }
    }
    return 0;
}
