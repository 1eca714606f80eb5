/*
 * Loads sprite sheets from plist files into the frame cache and follows frames and textures
 * through loading, lookup, removal and reload, mostly by reference counts and cache contents. The
 * frame cache, texture cache, file utilities and autorelease pool are shared singletons, so the
 * fixture resets them around each test. The plist parser is also tested directly, one case for
 * each tested format, and malformed sheets must be refused before a texture is loaded.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/PlistSheet.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::AutoreleasePool;
using engine::FileUtils;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;
using engine::Vec2;

std::string plistOf(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// Both arguments are raw XML placed inside the frames and metadata dictionaries, so a test can
// pass broken content as easily as valid content.
std::string sheetOf(const std::string& frames, const std::string& metadata) {
    return plistOf("<dict><key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" + metadata +
                   "</dict></dict>");
}

// Tests start with empty caches and the fixture folder as resource root. Tests that write their
// own sheets point the root at a scratch folder afterwards, and the reset in TearDown undoes that.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSingletons();
        FileUtils::getInstance()->setResourceRoot(mediatest::fixturePath(""));
        FileUtils::getInstance()->setSearchPaths({"./"});
    }
    void TearDown() override {
        resetSingletons();
        // The scale factor is global and not part of a singleton reset above, so it is put back by
        // hand for the tests that follow.
        engine::setContentScaleFactor(1.0f);
    }
    // The pool goes first, so its pending references to frames are dropped before the caches.
    // Frames hold textures, so the frame cache is emptied before the texture cache.
    static void resetSingletons() {
        AutoreleasePool::instance().clear();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
    // The instance is fetched on each call, because a stored pointer would dangle after
    // resetSingletons.
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, FixtureSheetLoadsEveryFrameWithItsRectsAndTexture) {
    // With a factor of 2, values in points are half of those in pixels: the 8 by 8 rect becomes 4
    // by 4 and the offset (1, -1) becomes (0.5, -0.5).
    engine::setContentScaleFactor(2.0f);
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet.plist"));
    // Drops the temporary references from loading, so the count of 3 checked below consists only
    // of the lasting holders.
    AutoreleasePool::instance().clear();
    EXPECT_TRUE(frames()->isSpriteFramesFileLoaded("sheet.plist"));
    EXPECT_EQ(frames()->getSpriteFrameNamesFromFile("sheet.plist"),
              (std::vector<std::string>{"btn_no.png", "btn_ok.png"}));
    // The sheet was loaded by its short name, but the frame reports the full path of the plist.
    EXPECT_EQ(frames()->getFileOfSpriteFrame("btn_ok.png"), mediatest::fixturePath("sheet.plist"));

    SpriteFrame* ok = frames()->spriteFrameByName("btn_ok.png");
    SpriteFrame* no = frames()->spriteFrameByName("btn_no.png");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(ok->getName(), "btn_ok.png");
    EXPECT_EQ(ok->getRectInPixels(), Rect(0, 0, 8, 8));
    EXPECT_EQ(ok->getRect(), Rect(0, 0, 4, 4));
    EXPECT_FALSE(ok->isRotated());
    EXPECT_EQ(no->getRectInPixels(), Rect(8, 0, 8, 4));
    EXPECT_TRUE(no->isRotated());
    EXPECT_EQ(no->getOffsetInPixels(), Vec2(1, -1));
    EXPECT_EQ(no->getOffset(), Vec2(0.5f, -0.5f));
    EXPECT_EQ(no->getOriginalSizeInPixels(), Size(10, 10));
    EXPECT_EQ(no->getOriginalSize(), Size(5, 5));

    // The texture beside the plist, held by the cache and by both frames.
    engine::Texture2D* texture = TextureCache::getInstance()->textureForKey("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(ok->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 16);
    EXPECT_EQ(texture->getReferenceCount(), 3u);
    EXPECT_TRUE(frames()->addSpriteFramesWithFile("sheet.plist"));  // already loaded: unchanged
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsItsFramesAndFreesItsTexture) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet.plist"));
    // This frame uses another texture and was added by hand, so it belongs to no sheet and must
    // survive the removal.
    SpriteFrame* custom = SpriteFrame::create(TextureCache::getInstance()->addImage("rgba_3x2.png"), Rect(0, 0, 1, 1));
    frames()->addSpriteFrame(custom, "custom");
    SpriteFrame* held = frames()->spriteFrameByName("btn_ok.png");
    held->retain();  // a sprite still shows this frame
    // The pool is cleared after the retain. From here btn_ok.png is held by the cache and the
    // test, and btn_no.png by the cache alone.
    AutoreleasePool::instance().clear();

    frames()->removeSpriteFramesFromFile("sheet.plist");
    // Capturing starts after the removal, so the line naming btn_no.png comes from the failed
    // lookup.
    mediatest::LogCapture logs;
    EXPECT_EQ(frames()->spriteFrameByName("btn_ok.png"), nullptr);
    EXPECT_EQ(frames()->spriteFrameByName("btn_no.png"), nullptr);
    EXPECT_TRUE(logs.contains("btn_no.png"));
    EXPECT_NE(frames()->spriteFrameByName("custom"), nullptr);  // not from that sheet
    EXPECT_FALSE(frames()->isSpriteFramesFileLoaded("sheet.plist"));

    // The held frame keeps its texture through removeUnusedTextures; then both go.
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_NE(TextureCache::getInstance()->textureForKey("sheet.png"), nullptr);
    // This was the last reference to the frame, and with it goes the frame's hold on the texture.
    // Only the texture cache is left as holder, which makes the texture unused for the next call.
    held->release();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("sheet.png"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->textureForKey("rgba_3x2.png"), nullptr);

    // It can be loaded again afterwards.
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet.plist"));
    // Three frames are the two reloaded from the sheet plus the custom one that never left.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 3u);
}

TEST_F(SpriteFrameCacheTest, UnusedFramesGoAndHeldOnesStay) {
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet.plist"));
    // Without this the pool could still hold references to both frames, and btn_ok.png would not
    // count as unused.
    AutoreleasePool::instance().clear();
    SpriteFrame* held = frames()->spriteFrameByName("btn_no.png");
    held->retain();
    frames()->removeUnusedSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameCount(), 1u);
    // A sheet counts as loaded while at least one of its frames is in the cache; removing the last
    // one by name below ends that.
    EXPECT_TRUE(frames()->isSpriteFramesFileLoaded("sheet.plist"));
    frames()->removeSpriteFrameByName("btn_no.png");
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(frames()->isSpriteFramesFileLoaded("sheet.plist"));
    // The cache has let go, so the remaining reference is the test's own and the release below
    // frees the frame.
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held->release();
}

TEST_F(SpriteFrameCacheTest, TextureNamedByMetadataIsLoadedBesideThePlist) {
    mediatest::ScratchDir dir;
    // The picture is a copy of the fixture under another name, so it can be found only through the
    // name in the metadata.
    mediatest::writeFile(dir / "ui/pics.png", mediatest::readFile(mediatest::fixturePath("sheet.png")));
    mediatest::writeFile(dir / "ui/sheet_b.plist",
                         sheetOf("<key>a</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>",
                                 "<key>format</key><integer>1</integer>"
                                 "<key>textureFileName</key><string>pics.png</string>"));
    FileUtils::getInstance()->setResourceRoot(dir.path());
    FileUtils::getInstance()->setSearchPaths({"ui"});
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheet_b.plist"));
    SpriteFrame* a = frames()->spriteFrameByName("a");
    ASSERT_NE(a, nullptr);
    // The string {{1,2},{3,4}} reads as origin x 1, y 2 and size 3 by 4.
    EXPECT_EQ(a->getRectInPixels(), Rect(1, 2, 3, 4));
    EXPECT_EQ(a->getOriginalSizeInPixels(), Size(3, 4));  // untrimmed when not given
    // The cache key is the name as written in the metadata, without the ui folder in which the
    // file was found.
    EXPECT_EQ(a->getTexture(), TextureCache::getInstance()->textureForKey("pics.png"));

    // A sheet whose texture does not load is refused whole.
    mediatest::writeFile(dir / "ui/lonely.plist",
                         sheetOf("<key>a2</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>",
                                 "<key>format</key><integer>2</integer>"));
    mediatest::LogCapture logs;
    // The metadata names no texture here, so the name is derived from the plist: lonely.plist
    // leads to lonely.png, which does not exist.
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("lonely.plist"));
    EXPECT_TRUE(logs.contains("lonely.png"));
    // The frame from the first sheet is still there, and a2 was not added.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 1u);
}

// Each format spells the same data differently, and the parser has to bring them all to one
// SheetFrame in pixels. It is called directly, so no texture or cache is involved.
TEST(PlistSheet, EveryFormatGivesPixelRectsOffsetsAndOriginalSizes) {
    struct Case {
        const char* what;
        std::string plist;
        engine::SheetFrame expected;
    };
    // Format 0 uses separate number keys, takes a number given as text, and turns the original
    // width -10 into 10. Format 2 packs values into brace strings, where spaces are allowed. In
    // format 3 the size comes from spriteSize, so the {0,0} inside textureRect is ignored and the
    // result is 7 by 8.
    const Case cases[] = {
        {"format 0, no metadata",
         plistOf("<dict><key>frames</key><dict><key>f</key><dict>"
                 "<key>x</key><real>2</real><key>y</key><integer>3</integer>"
                 "<key>width</key><real>4.5</real><key>height</key><string>6</string>"
                 "<key>offsetX</key><real>-1</real><key>offsetY</key><real>1</real>"
                 "<key>originalWidth</key><integer>-10</integer><key>originalHeight</key><integer>12</integer>"
                 "</dict></dict></dict>"),
         {"f", Rect(2, 3, 4.5f, 6), false, Vec2(-1, 1), Size(10, 12), {}}},
        {"format 2, rotated",
         sheetOf("<key>f</key><dict><key>frame</key><string>{{10,20},{30,40}}</string>"
                 "<key>offset</key><string>{ 1.5 , -2 }</string><key>rotated</key><true/>"
                 "<key>sourceSize</key><string>{32,44}</string></dict>",
                 "<key>format</key><integer>2</integer>"),
         {"f", Rect(10, 20, 30, 40), true, Vec2(1.5f, -2), Size(32, 44), {}}},
        {"format 3 with aliases",
         sheetOf("<key>f</key><dict><key>textureRect</key><string>{{5,6},{0,0}}</string>"
                 "<key>spriteSize</key><string>{7,8}</string><key>spriteOffset</key><string>{0,1}</string>"
                 "<key>spriteSourceSize</key><string>{9,9}</string><key>textureRotated</key><false/>"
                 "<key>aliases</key><array><string>f_alias</string></array></dict>",
                 "<key>format</key><integer>3</integer>"),
         {"f", Rect(5, 6, 7, 8), false, Vec2(0, 1), Size(9, 9), {"f_alias"}}},
    };
    for (const Case& c : cases) {
        engine::SpriteSheetData sheet;
        std::string error;
        // The parser takes a pointer and a length, and its error text is printed if a case fails.
        // The assertions stop the test here because the frame at index 0 is read next.
        ASSERT_TRUE(engine::parseSpriteSheet(c.plist.data(), c.plist.size(), &sheet, &error)) << c.what << ": " << error;
        ASSERT_EQ(sheet.frames.size(), 1u) << c.what;
        const engine::SheetFrame& f = sheet.frames[0];
        EXPECT_EQ(f.name, c.expected.name) << c.what;
        EXPECT_EQ(f.rect, c.expected.rect) << c.what;
        EXPECT_EQ(f.rotated, c.expected.rotated) << c.what;
        EXPECT_EQ(f.offset, c.expected.offset) << c.what;
        EXPECT_EQ(f.originalSize, c.expected.originalSize) << c.what;
        EXPECT_EQ(f.aliases, c.expected.aliases) << c.what;
    }
}

TEST_F(SpriteFrameCacheTest, MalformedPlistIsRefusedWithALogLineAndAddsNothing) {
    const std::string okFrame = "<key>f</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";
    const std::string fmt2 = "<key>format</key><integer>2</integer>";
    // Two hundred nested arrays are well-formed XML, so this case is refused for its depth, not
    // for a syntax error.
    std::string deep = "<dict><key>frames</key>";
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    deep = plistOf(deep + "</dict>");
    // The cases go from the outside inwards: first the XML itself, then the plist structure, the
    // frames dictionary and the values of single frames. Most reuse a valid frame or a valid
    // format entry, so that one defect alone causes the refusal. The binary case has its length
    // given because it contains a NUL byte.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "<plist><dict><key>frames</key>"},
        {"binary junk", std::string("bplist00\x00\xd1\x01\x02", 12)},
        {"root not plist", "<dict><key>frames</key><dict/></dict>"},
        {"empty plist", plistOf("")},
        {"top value not a dict", plistOf("<array/>")},
        {"no frames", plistOf("<dict><key>metadata</key><dict/></dict>")},
        {"frames not a dict", plistOf("<dict><key>frames</key><string>x</string></dict>")},
        {"frame not a dict", sheetOf("<key>f</key><string>x</string>", fmt2)},
        {"frame rect missing", sheetOf("<key>f</key><dict><key>offset</key><string>{0,0}</string></dict>", fmt2)},
        {"rect with three numbers", sheetOf("<key>f</key><dict><key>frame</key><string>{{0,0},{8}}</string></dict>", fmt2)},
        {"rect with words", sheetOf("<key>f</key><dict><key>frame</key><string>{{a,b},{c,d}}</string></dict>", fmt2)},
        {"negative size", sheetOf("<key>f</key><dict><key>frame</key><string>{{0,0},{-4,4}}</string></dict>", fmt2)},
        {"huge coordinate", sheetOf("<key>f</key><dict><key>frame</key><string>{{1e30,0},{4,4}}</string></dict>", fmt2)},
        {"rotated not a flag", sheetOf("<key>f</key><dict><key>frame</key><string>{{0,0},{1,1}}</string>"
                                       "<key>rotated</key><string>maybe</string></dict>", fmt2)},
        {"unknown format", sheetOf(okFrame, "<key>format</key><integer>7</integer>")},
        {"format not a number", sheetOf(okFrame, "<key>format</key><string>two</string>")},
        {"bad integer", sheetOf(okFrame, "<key>format</key><integer>2x</integer>")},
        {"format 0 width as text", plistOf("<dict><key>frames</key><dict><key>f</key><dict><key>x</key><real>0</real>"
                                           "<key>y</key><real>0</real><key>width</key><string>wide</string>"
                                           "<key>height</key><real>1</real></dict></dict></dict>")},
        {"key without value", plistOf("<dict><key>frames</key></dict>")},
        {"value without key", plistOf("<dict><string>x</string></dict>")},
        {"unknown element", sheetOf(okFrame + "<key>g</key><blob/>", fmt2)},
        {"nesting too deep", deep},
    };
    mediatest::ScratchDir dir;
    FileUtils::getInstance()->setResourceRoot(dir.path());
    // A valid picture lies beside the bad plist, so a missing texture cannot be the reason for a
    // refusal. It also gives the texture count below its meaning: the picture could have been
    // loaded, but was not.
    mediatest::writeFile(dir / "bad.png", mediatest::readFile(mediatest::fixturePath("sheet.png")));
    for (const auto& c : cases) {
        // The same file name is rewritten for each case, so a refused sheet must not be remembered
        // as loaded; otherwise the next round would return true.
        mediatest::writeFile(dir / "bad.plist", c.second);
        // A new capture for each round keeps a line from an earlier case from satisfying the
        // check.
        mediatest::LogCapture logs;
        EXPECT_FALSE(frames()->addSpriteFramesWithFile("bad.plist")) << c.first;
        EXPECT_TRUE(logs.contains("refused")) << c.first;
        EXPECT_EQ(frames()->getSpriteFrameCount(), 0u) << c.first;
        EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u) << c.first;  // texture never loaded
    }
    mediatest::LogCapture logs;
    // A plist that does not exist fails like a malformed one, and the log names the file that was
    // asked for.
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("missing.plist"));
    EXPECT_TRUE(logs.contains("missing.plist"));
}

}  // namespace
