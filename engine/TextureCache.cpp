/*
 * Hands out shared textures from one map, whose entries each carry a reference that the removal
 * methods give back. File textures are stored under their resolved path and in-memory images under
 * the caller's key, so lookups by key try the text as given before resolving it. The filePath_
 * written on a file load is what later lets a reload find the file again. The singleton is created
 * on first use, without locking, and can be created again after it is destroyed.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <cstdio>

namespace engine {
namespace {
TextureCache* g_instance = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!g_instance) g_instance = new TextureCache();
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

// The literal key goes first because keys of in-memory images need not be file names. An empty key
// is never resolved, so it simply ends as not found.
std::map<std::string, Texture2D*>::const_iterator TextureCache::findKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end() && !key.empty()) it = textures_.find(FileUtils::getInstance()->fullPathForFilename(key));
    return it;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    // Resolving before the lookup makes two spellings of one file share a single entry.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    auto it = textures_.find(full);
    if (it != textures_.end()) return it->second;

    Image* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithResolvedPath(full)) {
        texture = new Texture2D();
        texture->initWithImage(image);
        texture->filePath_ = full;
        // The reference from creation passes to the map, so there is no retain here and callers
        // get a borrowed pointer.
        textures_[full] = texture;
    } else {
        log("TextureCache::addImage: cannot load [%s]", path.c_str());
    }
    image->release();
    return texture;
}

// An existing entry wins: the new image is then ignored, even if its pixels differ.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (key.empty()) {
        log("TextureCache::addImage: an image needs a key");
        return nullptr;
    }
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Texture2D* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        log("TextureCache::addImage: empty image for key [%s]", key.c_str());
        texture->release();
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = findKey(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = findKey(key);
    if (it == textures_.end()) return;
    // Copied out first, because erasing invalidates the iterator.
    Texture2D* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference, so nobody else can be left with a dangling
        // pointer.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    // Swapping first leaves the member map empty before any texture is released.
    std::map<std::string, Texture2D*> textures;
    textures.swap(textures_);
    for (auto& kv : textures) kv.second->release();
}

void TextureCache::reloadAllTextures() {
    for (auto& kv : textures_) {
        Texture2D* texture = kv.second;
        if (texture->filePath_.empty()) continue;
        Image* image = new Image();
        if (image->initWithResolvedPath(texture->filePath_)) {
            // Refills the same object, so pointers held by users show the new content.
            texture->initWithImage(image);
        } else {
            log("TextureCache::reloadAllTextures: cannot reload [%s]; kept as it was", texture->filePath_.c_str());
        }
        image->release();
    }
}

std::string TextureCache::getCachedTextureInfo() const {
    std::string info;
    // Holds just the numeric part, at most 53 characters with 32-bit integers; the key is appended
    // as a string, so a long path is not cut.
    char line[64];
    for (const auto& kv : textures_) {
        const Texture2D* t = kv.second;
        std::snprintf(line, sizeof line, " rc=%u id=%u %dx%d\n", t->getReferenceCount(), t->getName(),
                      t->getPixelsWide(), t->getPixelsHigh());
        info += "\"" + kv.first + "\"" + line;
    }
    std::snprintf(line, sizeof line, "TextureCache: %zu textures\n", textures_.size());
    return info + line;
}

}  // namespace engine
