#pragma once
// Resource helpers shared by the sprite-based node kinds: the texture of an image file, and a
// description file (font, char map, particles, skeleton) read whole with the folder its
// companion images are looked up in. Failures are logged with the caller's name.
// Engine thread only.
#include <string>

namespace engine {

class Texture2D;

// The texture cache's texture of `file` (loaded on first use); null (logged as
// "<who>: cannot load [file]") for an empty name or an image that does not load.
Texture2D* loadTextureOrLog(const std::string& file, const char* who);

struct ResourceFile {
    std::string fullPath;
    std::string folder;  // of the full path, ending in "/" (empty when it has none)
    std::string bytes;
};

// Reads `name` (resolved over the search paths) whole; false (logged as
// "<who>: cannot read [name]") for an empty name or a missing or unreadable file.
bool readResourceFile(const std::string& name, const char* who, ResourceFile* out);

}  // namespace engine
