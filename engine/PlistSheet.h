#pragma once
// Reader of sprite-sheet property lists: a "frames" dict of frame dicts and a "metadata"
// dict with "format" (0 to 3; 0 when there is no metadata) and "textureFileName".
//   format 0:   x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers)
//   format 1/2: frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}", rotated (2 only)
//   format 3:   textureRect, spriteOffset, spriteSize, spriteSourceSize, textureRotated, aliases
// All sizes are in texture pixels. The sheet is outside data: any malformed frame refuses the
// whole sheet with an error text. Thread safe (no shared state).
#include "engine/Types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct SheetFrame {
    std::string name;
    Rect rect;            // in the texture, in pixels (the unrotated size)
    bool rotated = false;  // stored turned by 90 degrees in the texture
    Vec2 offset;          // of the trimmed rect's centre from the original's, in pixels
    Size originalSize;    // untrimmed size, in pixels
    std::vector<std::string> aliases;
};

struct SpriteSheetData {
    int format = 0;
    std::string textureFileName;  // from the metadata; empty when it names none
    std::vector<SheetFrame> frames;
};

bool parseSpriteSheet(const char* data, std::size_t size, SpriteSheetData* out, std::string* error);

}  // namespace engine
