#include "engine/SpriteResources.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace engine {

Texture2D* loadTextureOrLog(const std::string& file, const char* who) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::getInstance()->addImage(file);
    if (!texture) log("%s: cannot load [%s]", who, file.c_str());
    return texture;
}

bool readResourceFile(const std::string& name, const char* who, ResourceFile* out) {
    FileUtils* files = FileUtils::getInstance();
    out->fullPath = files->fullPathForFilename(name);
    if (name.empty() || !FileUtils::readFile(out->fullPath, &out->bytes)) {
        log("%s: cannot read [%s]", who, name.c_str());
        return false;
    }
    const std::size_t slash = out->fullPath.rfind('/');
    out->folder = slash == std::string::npos ? std::string() : out->fullPath.substr(0, slash + 1);
    return true;
}

}  // namespace engine
