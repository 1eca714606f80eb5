#pragma once
// The texture cache: one texture per image file (keyed by its full path) or per key given
// with an image in memory. The cache holds one reference to each texture it returns; the
// pointers it returns are not autoreleased and stay valid while the cache or a user holds
// them. Loading goes through Image::initWithImageFile, so the application's image-data hook
// supplies the bytes when installed. Engine thread only.
#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture and deletes the singleton (tests).
    static void destroyInstance();

    // The cached texture of the file, or a new one loaded from it; null (logged) when the
    // bytes cannot be read or do not decode (nothing is cached then).
    Texture2D* addImage(const std::string& path);
    // The texture cached under `key`, or a new one made from `image`; null for an empty key
    // or a null or empty image.
    Texture2D* addImage(Image* image, const std::string& key);
    // The cached texture for `key` (as given, or as resolved to a full path); never loads.
    Texture2D* textureForKey(const std::string& key) const;

    // Drops the cache's reference; users still holding the texture keep it alive.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture whose only holder is the cache (reference count 1).
    void removeUnusedTextures();
    void removeAllTextures();
    // Loads every file texture again (through the image-data hook when installed) and takes
    // its new size; the texture objects stay the same. A file that no longer loads keeps its
    // texture as it was (logged).
    void reloadAllTextures();

    std::size_t getTextureCount() const { return textures_.size(); }
    // One line per texture, sorted by key: "\"key\" rc=2 id=5 64x32", then a total line.
    std::string getCachedTextureInfo() const;

private:
    TextureCache() = default;
    ~TextureCache();
    std::map<std::string, Texture2D*>::const_iterator findKey(const std::string& key) const;

    std::map<std::string, Texture2D*> textures_;  // each holds one reference
};

}  // namespace engine
