#pragma once
// The sprite-frame cache: frames by name, loaded from sprite-sheet plists (see PlistSheet.h)
// or added one by one. The cache holds one reference to each frame; each frame holds its
// texture. Every frame remembers the sheet file (full path) it came from, so a sheet's frames
// can be dropped together. Pointers returned are not autoreleased. Engine thread only.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Drops every frame and deletes the singleton (tests).
    static void destroyInstance();

    // Loads the sheet's frames with the texture its metadata names (beside the plist), or
    // the plist's own name with ".png" when it names none. A sheet already loaded is kept as
    // it is. False (logged, nothing added) when the plist is missing or malformed or the
    // texture does not load.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture file given (resolved through FileUtils) or a texture.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);

    // Registers a frame under a name (replacing any frame of that name); it belongs to no file.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name or alias; null (logged) when missing.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Drops every frame that came from that sheet; the sheet can then be loaded again.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops every frame whose only holder is the cache.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    bool isSpriteFramesFileLoaded(const std::string& plist) const;
    // Names of the frames now in the cache that came from that sheet, sorted.
    std::vector<std::string> getSpriteFrameNamesFromFile(const std::string& plist) const;
    // The sheet (full path) a frame came from; empty for a frame added by addSpriteFrame.
    std::string getFileOfSpriteFrame(const std::string& name) const;
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    struct Entry {
        SpriteFrame* frame = nullptr;  // one reference held
        std::string file;              // full path of the sheet, or empty
    };

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool loadSheet(const std::string& plist, const std::string* textureFile, Texture2D* texture);
    void put(const std::string& name, SpriteFrame* frame, const std::string& file);
    void erase(std::map<std::string, Entry>::iterator it);
    void forgetEmptyFiles();

    std::map<std::string, Entry> frames_;
    std::map<std::string, std::string> aliases_;  // alias -> frame name
    std::set<std::string> loadedFiles_;           // full paths
};

}  // namespace engine
