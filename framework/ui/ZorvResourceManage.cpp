/*
 * Counts the users of sheets and textures through the reference counts of name strings and frees
 * unused ones in a later pass. AddName and RemoveName do the counting for both kinds, so each add
 * needs one matching remove. When the last user goes, the name moves to the unused list, where
 * RemoveAllUnusedTexture finds it unless AddName has taken it back.
 */
#include "framework/ui/ZorvResourceManage.h"

#include <cstring>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Values.h"
#include "framework/store/BoundedCopy.h"

namespace {

const int kNameBufferSize = 256;

// The index of the string equal to `name`, or npos.
std::size_t FindName(const engine::Array* names, const char* name) {
    for (std::size_t i = 0; i < names->count(); ++i) {
        if (static_cast<engine::String*>(names->objectAtIndex(i))->compare(name) == 0) return i;
    }
    return engine::Array::npos;
}

}  // namespace

ZorvResourceManage::ZorvResourceManage()
    : m_pPlistNames(new engine::Array()), m_pTextureNames(new engine::Array()), m_pUnusedNames(new engine::Array()) {}

ZorvResourceManage* ZorvResourceManage::sharedResourceManage() {
    static ZorvResourceManage* manage = new ZorvResourceManage();
    return manage;
}

ZorvResourceManage::Added ZorvResourceManage::AddName(engine::Array* names, const char* name) {
    std::size_t at = FindName(names, name);
    if (at != engine::Array::npos) {
        // One more reference is one more user: a count of 3 means two users and the list.
        names->objectAtIndex(at)->retain();
        return Added::Counted;
    }
    // The creation reference is the first user's; the array adds its own.
    engine::String* entry = new engine::String(name);
    names->addObject(entry);
    std::size_t unused = FindName(m_pUnusedNames, name);
    if (unused == engine::Array::npos) return Added::New;
    // The new entry above already stands for the name; an unused entry left behind would let the
    // next pass treat a name in use as free.
    m_pUnusedNames->removeObjectAtIndex(unused);
    return Added::TakenBack;
}

void ZorvResourceManage::RemoveName(engine::Array* names, const char* name, const char* what) {
    if (!name) return;
    std::size_t at = FindName(names, name);
    if (at == engine::Array::npos) return;
    engine::Ref* entry = names->objectAtIndex(at);
    unsigned count = entry->getReferenceCount();
    if (count == 2) {
        // The last user: the name waits in the unused list for the end of the frame.
        entry->retain();
        // The count goes from 3 to 2 here, back to 3 on joining the unused list and to 1 after the
        // two releases, so that list alone owns the name.
        names->removeObjectAtIndex(at);
        m_pUnusedNames->addObject(entry);
        entry->release();  // the user's reference
        entry->release();  // the one taken above
        return;
    }
    // Here the list's own reference is the last one; releasing it would free a string that the
    // array still points to.
    if (count == 1) {
        engine::log("ZORV_WaringError:::::ZorvResourceManage::%s %s  retainCount == 1", what, name);
        return;
    }
    entry->release();
}

void ZorvResourceManage::AddPlist(const char* plistName) {
    if (!plistName) return;
    Added added = AddName(m_pPlistNames, plistName);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // A sheet taken back after its frames were dropped (its texture was still held
    // elsewhere) is loaded again, so its users find their frames.
    if (added == Added::New || (added == Added::TakenBack && !frames->isSpriteFramesFileLoaded(plistName))) {
        frames->addSpriteFramesWithFile(plistName);
    }
}

void ZorvResourceManage::RemovePlist(const char* plistName) { RemoveName(m_pPlistNames, plistName, "RemovePlist"); }

void ZorvResourceManage::AddTextureNoLoad(const char* fileName) {
    if (fileName) AddName(m_pTextureNames, fileName);
}

void ZorvResourceManage::RemoveTextureNoLoad(const char* fileName) {
    RemoveName(m_pTextureNames, fileName, "RemoveTextureNoLoad");
}

void ZorvResourceManage::RemoveAllUnusedTexture() {
    if (m_bFirstRun) {
        m_bFirstRun = false;
        engine::log("\n----ZorvResourceManage::RemoveAllUnusedTexture() -----first run\n");
    }
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    std::size_t i = 0;
    // The index moves on just when an entry is kept, because a removal shifts the next one into
    // its place. If the first of three stays and the second goes, index 1 then holds the third.
    while (i < m_pUnusedNames->count()) {
        const char* name = static_cast<engine::String*>(m_pUnusedNames->objectAtIndex(i))->getCString();
        char texture[kNameBufferSize];
        CopyBounded(texture, sizeof texture, name);
        if (char* ext = std::strstr(texture, ".plist")) {
            // "ui.plist" becomes "ui.png" in the copy, while name keeps the sheet's own name for
            // the frame cache. The room left is counted from the extension: 256 - 2 = 254 bytes
            // here.
            CopyBounded(ext, static_cast<int>(sizeof texture - static_cast<std::size_t>(ext - texture)), ".png");
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name);
        }
        engine::Texture2D* t = textures->textureForKey(texture);
        // A count of 1 is the cache's own reference. When a sheet's texture is kept, its frames
        // are already gone, which is why AddPlist checks whether they are loaded when a name is
        // taken back.
        if (t && t->getReferenceCount() != 1) {
            engine::log("ZORV_WaringError:::::ZorvResourceManage::RemoveAllUnusedTexture %s retainCount %d \n", texture,
                        static_cast<int>(t->getReferenceCount()));
            ++i;
            continue;
        }
        if (t) textures->removeTexture(t);
        // Reached also when the texture is not in the cache, so such a name is not tried again. It
        // comes last because name points into this entry.
        m_pUnusedNames->removeObjectAtIndex(i);
    }
}
