/*
 * Exercises the texture cache with fixture images: reference counts and removal, bytes supplied by
 * an application hook, content scale, and path lookup. FileUtils, TextureCache, the hooks and the
 * scale factor are process-wide state, so the fixture resets them between tests. Several
 * expectations tell images apart by size: sheet.png is 16x8, rgba_3x2.png is 3x2. Textures are
 * held as raw pointers, valid while the cache or a retain keeps them.
 */
#include "engine/TextureCache.h"

#include "engine/AppHooks.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteResources.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include <unistd.h>

namespace {

using engine::AutoreleasePool;
using engine::FileUtils;
using engine::Rect;
using engine::SpriteFrame;
using engine::Texture2D;
using engine::TextureCache;

// An application hooks object that serves image bytes from memory and counts its calls.
class MemoryImageHooks : public engine::AppHooks {
public:
    // Records each call, including those that return null. The result is a fresh new[] copy to
    // which this class keeps no pointer, so releasing it falls to the receiver.
    unsigned char* imageData(const char* fullPath, unsigned long* size) override {
        paths.emplace_back(fullPath);
        *size = 0;
        if (bytes.empty()) return nullptr;
        auto* buffer = new unsigned char[bytes.size()];
        std::memcpy(buffer, bytes.data(), bytes.size());
        *size = static_cast<unsigned long>(bytes.size());
        return buffer;
    }
    std::string bytes;
    std::vector<std::string> paths;
};

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setResourceRoot(mediatest::fixturePath(""));
        FileUtils::getInstance()->setSearchPaths({"./"});
    }
    void TearDown() override {
        // The hooks go first: the object a test registers is a local that is already destroyed
        // when TearDown runs. The pool is drained before the cache goes, so autoreleased objects
        // give up their textures while it still exists.
        engine::setAppHooks(nullptr);
        AutoreleasePool::instance().clear();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        engine::setContentScaleFactor(1.0f);
    }
    TextureCache* cache() { return TextureCache::getInstance(); }
};

TEST_F(TextureCacheTest, RemoveUnusedTexturesKeepsATextureAFrameStillHolds) {
    Texture2D* sheet = cache()->addImage("sheet.png");
    Texture2D* other = cache()->addImage("rgba_3x2.png");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(cache()->addImage("sheet.png"), sheet);  // cached, not loaded twice
    // One reference, the cache's own: a second addImage hands out the pointer without adding to
    // the count.
    EXPECT_EQ(sheet->getReferenceCount(), 1u);

    SpriteFrame* frame = SpriteFrame::create(sheet, Rect(0, 0, 4, 4));
    frame->retain();                      // a sprite keeps it
    AutoreleasePool::instance().clear();  // the frame's creation reference goes
    EXPECT_EQ(sheet->getReferenceCount(), 2u);
    EXPECT_NE(cache()->getCachedTextureInfo().find("sheet.png\" rc=2"), std::string::npos)
        << cache()->getCachedTextureInfo();

    // The count decides: sheet stands at 2 and stays, other stands at 1 and is dropped, so the
    // pointer other must not be used from here on.
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureForKey("sheet.png"), sheet);
    EXPECT_EQ(cache()->textureForKey("rgba_3x2.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 1u);

    frame->release();
    EXPECT_EQ(sheet->getReferenceCount(), 1u);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureForKey("sheet.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovedTextureLivesOnWhileAUserHoldsIt) {
    Texture2D* t = cache()->addImage("sheet.png");
    ASSERT_NE(t, nullptr);
    // Without this reference t would be destroyed with its cache entry, and the reads below would
    // touch freed memory.
    t->retain();
    cache()->removeTextureForKey("sheet.png");
    EXPECT_EQ(cache()->textureForKey("sheet.png"), nullptr);
    EXPECT_EQ(t->getReferenceCount(), 1u);
    EXPECT_EQ(t->getPixelsWide(), 16);
    Texture2D* again = cache()->addImage("sheet.png");
    // t is still alive, so a new texture cannot share its address and the comparison really shows
    // a second load.
    EXPECT_NE(again, t);
    cache()->removeTexture(again);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    t->release();
}

TEST_F(TextureCacheTest, ImageDataHookSuppliesTheBytesForAddImageAndReload) {
    MemoryImageHooks hooks;
    hooks.bytes = mediatest::readFile(mediatest::fixturePath("rgba_3x2.png"));
    engine::setAppHooks(&hooks);

    // The file does not exist: only the hook can supply it.
    EXPECT_EQ(cache()->textureForKey("packed/only_in_hook.png"), nullptr);
    EXPECT_TRUE(hooks.paths.empty());  // looking up never loads
    Texture2D* t = cache()->addImage("packed/only_in_hook.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(hooks.paths, (std::vector<std::string>{"packed/only_in_hook.png"}));
    EXPECT_EQ(t->getPixelsWide(), 3);

    Texture2D* onDisk = cache()->addImage("sheet.png");
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(hooks.paths.back(), mediatest::fixturePath("sheet.png"));  // the hook gets the full path
    EXPECT_EQ(onDisk->getPixelsWide(), 3);                               // and its bytes win

    // Both cached textures hold the 3x2 image at this point. The reload must ask the hook once for
    // each, and clearing paths makes the count cover the reload alone.
    hooks.bytes = mediatest::readFile(mediatest::fixturePath("sheet.png"));
    hooks.paths.clear();
    cache()->reloadAllTextures();
    EXPECT_EQ(hooks.paths.size(), 2u);
    EXPECT_EQ(cache()->textureForKey("packed/only_in_hook.png"), t);  // same object, new size
    EXPECT_EQ(t->getPixelsWide(), 16);
    EXPECT_EQ(t->getPixelsHigh(), 8);

    // Bytes that do not decode: nothing cached, null returned; a failed reload keeps the texture.
    mediatest::LogCapture logs;
    hooks.bytes = "not an image";
    EXPECT_EQ(cache()->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 2u);
    cache()->reloadAllTextures();
    EXPECT_EQ(t->getPixelsWide(), 16);
    EXPECT_TRUE(logs.contains("reloadAllTextures"));

    // A hook that returns null lets the engine read the file itself.
    hooks.bytes.clear();
    // Width 2 differs from the 3 and 16 the hook has served, so the image must come from the file.
    Texture2D* fromFile = cache()->addImage("palette_2x2.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getPixelsWide(), 2);
}

TEST_F(TextureCacheTest, ContentSizeIsPixelsOverTheContentScaleFactor) {
    Texture2D* t = cache()->addImage("sheet.png");
    ASSERT_NE(t, nullptr);
    // The scale changes after the load, so the size must follow the current factor: 16 / 2 = 8 by
    // 8 / 2 = 4, with the pixel size unchanged.
    engine::setContentScaleFactor(2.0f);
    EXPECT_EQ(t->getContentSize(), engine::Size(8, 4));
    EXPECT_EQ(t->getContentSizeInPixels(), engine::Size(16, 8));
    engine::setContentScaleFactor(0.0f);  // ignored
    EXPECT_EQ(engine::contentScaleFactor(), 2.0f);

    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile("palette_2x2.png"));
    // An image already in memory is cached under the caller's key, which need not name a file. An
    // empty key or an image without pixels yields null.
    Texture2D* keyed = cache()->addImage(&image, "render:1");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache()->textureForKey("render:1"), keyed);
    EXPECT_EQ(cache()->addImage(&image, ""), nullptr);
    engine::Image empty;
    EXPECT_EQ(cache()->addImage(&empty, "render:2"), nullptr);
}

// Runs a test from another working directory and comes back afterwards.
class WorkingDirectory {
public:
    // If getcwd fails, previous_ stays empty and the destructor does not try to go back. A failed
    // chdir shows in ok(), to be checked before relative paths are used.
    explicit WorkingDirectory(const std::string& dir) {
        char here[PATH_MAX];
        if (getcwd(here, sizeof here)) previous_ = here;
        ok_ = chdir(dir.c_str()) == 0;
    }
    ~WorkingDirectory() {
        // Staying in the wrong directory would change what relative paths mean for later tests, so
        // a failed return ends the run.
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::abort();
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

// With a relative resource root a resolved path is relative too; reading it must not look it
// up over the search paths a second time (a decoy under root/path/root/path was read before).
TEST_F(TextureCacheTest, AResolvedRelativePathIsNotLookedUpAgain) {
    mediatest::ScratchDir dir;
    mediatest::writeFile(dir / "res/a/pic.png", mediatest::readFile(mediatest::fixturePath("rgba_3x2.png")));
    // Looking up the resolved name res/a/pic.png once more would give res/a/res/a/pic.png, which
    // exists here and is 16x8 instead of 3x2.
    mediatest::writeFile(dir / "res/a/res/a/pic.png", mediatest::readFile(mediatest::fixturePath("sheet.png")));
    mediatest::writeFile(dir / "res/a/note.txt", "real");
    mediatest::writeFile(dir / "res/a/res/a/note.txt", "decoy");
    WorkingDirectory cwd(dir.path());
    ASSERT_TRUE(cwd.ok());
    FileUtils::getInstance()->setResourceRoot("res");
    FileUtils::getInstance()->setSearchPaths({"a"});

    Texture2D* texture = cache()->addImage("pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getFilePath(), "res/a/pic.png");
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);

    engine::ResourceFile file;
    ASSERT_TRUE(engine::readResourceFile("note.txt", "test", &file));
    EXPECT_EQ(file.fullPath, "res/a/note.txt");
    EXPECT_EQ(file.bytes, "real");
}

}  // namespace
