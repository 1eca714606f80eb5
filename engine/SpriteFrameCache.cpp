#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistSheet.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {
SpriteFrameCache* g_instance = nullptr;

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "dir/a.plist" -> "dir/a.png"; a name without an extension gets ".png" appended.
std::string pngBeside(const std::string& plist) {
    std::size_t dot = plist.rfind('.');
    std::size_t slash = plist.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
    return plist.substr(0, dot) + ".png";
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_instance) g_instance = new SpriteFrameCache();
    return g_instance;
}

void SpriteFrameCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadSheet(plist, nullptr, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, &textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        log("SpriteFrameCache::addSpriteFramesWithFile: no texture for [%s]", plist.c_str());
        return false;
    }
    return loadSheet(plist, nullptr, texture);
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile, Texture2D* texture) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = fu->fullPathForFilename(plist);
    if (loadedFiles_.count(full)) return true;
    std::string bytes;
    if (!FileUtils::readFile(full, &bytes)) {
        log("SpriteFrameCache::addSpriteFramesWithFile: cannot read [%s]", plist.c_str());
        return false;
    }
    SpriteSheetData sheet;
    std::string error;
    if (!parseSpriteSheet(bytes.data(), bytes.size(), &sheet, &error)) {
        log("SpriteFrameCache::addSpriteFramesWithFile: [%s] refused: %s", plist.c_str(), error.c_str());
        return false;
    }
    if (!texture) {
        std::string path;
        if (textureFile) {
            path = *textureFile;
        } else if (!sheet.textureFileName.empty()) {
            path = FileUtils::isAbsolutePath(sheet.textureFileName) ? sheet.textureFileName
                                                                     : directoryOf(full) + sheet.textureFileName;
        } else {
            path = pngBeside(full);
        }
        texture = TextureCache::getInstance()->addImage(path);
        if (!texture) {
            log("SpriteFrameCache::addSpriteFramesWithFile: no texture [%s] for [%s]", path.c_str(), plist.c_str());
            return false;
        }
    }
    for (const SheetFrame& f : sheet.frames) {
        SpriteFrame* frame = SpriteFrame::createWithPixels(texture, f.rect, f.rotated, f.offset, f.originalSize);
        put(f.name, frame, full);
        for (const std::string& alias : f.aliases) aliases_[alias] = f.name;
    }
    loadedFiles_.insert(full);
    return true;
}

void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& file) {
    frame->retain();
    frame->setName(name);
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second.frame->release();
        it->second = Entry{frame, file};
    } else {
        frames_.emplace(name, Entry{frame, file});
    }
    aliases_.erase(name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    put(name, frame, std::string());
    forgetEmptyFiles();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        auto alias = aliases_.find(name);
        if (alias != aliases_.end()) it = frames_.find(alias->second);
    }
    if (it == frames_.end()) {
        log("SpriteFrameCache::spriteFrameByName: frame [%s] not found", name.c_str());
        return nullptr;
    }
    return it->second.frame;
}

void SpriteFrameCache::erase(std::map<std::string, Entry>::iterator it) {
    SpriteFrame* frame = it->second.frame;
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::forgetEmptyFiles() {
    std::set<std::string> used;
    for (const auto& kv : frames_)
        if (!kv.second.file.empty()) used.insert(kv.second.file);
    for (auto it = loadedFiles_.begin(); it != loadedFiles_.end();)
        it = used.count(*it) ? std::next(it) : loadedFiles_.erase(it);
    for (auto it = aliases_.begin(); it != aliases_.end();)
        it = frames_.count(it->second) ? std::next(it) : aliases_.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        auto alias = aliases_.find(name);
        if (alias == aliases_.end()) return;
        it = frames_.find(alias->second);
        if (it == frames_.end()) return;
    }
    erase(it);
    forgetEmptyFiles();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    for (auto it = frames_.begin(); it != frames_.end();) {
        auto next = std::next(it);
        if (it->second.file == full) erase(it);
        it = next;
    }
    loadedFiles_.erase(full);
    forgetEmptyFiles();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        auto next = std::next(it);
        if (it->second.frame->getReferenceCount() == 1) erase(it);
        it = next;
    }
    forgetEmptyFiles();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, Entry> frames;
    frames.swap(frames_);
    for (auto& kv : frames) kv.second.frame->release();
    aliases_.clear();
    loadedFiles_.clear();
}

bool SpriteFrameCache::isSpriteFramesFileLoaded(const std::string& plist) const {
    return loadedFiles_.count(FileUtils::getInstance()->fullPathForFilename(plist)) != 0;
}

std::vector<std::string> SpriteFrameCache::getSpriteFrameNamesFromFile(const std::string& plist) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    std::vector<std::string> names;
    for (const auto& kv : frames_)
        if (kv.second.file == full) names.push_back(kv.first);
    return names;
}

std::string SpriteFrameCache::getFileOfSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? std::string() : it->second.file;
}

}  // namespace engine
