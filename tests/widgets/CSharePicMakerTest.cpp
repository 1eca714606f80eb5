// The share-picture maker: file names, where each picture goes, its size and alpha, read back
// from the files it wrote.
#include "WidgetsTestEnv.h"

#include "engine/Image.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"
#include "widgets/CSharePicMaker.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace widgetstest;
using spinetest::LogCapture;

class CSharePicMakerTest : public WidgetsTest {
protected:
    // The maker is one shared object, so it is destroyed after each test and the next one starts
    // with a maker of its own. This goes before the base teardown, while the test environment
    // still stands.
    void TearDown() override {
        CSharePicMaker::destorySharedCreateSharePic();
        WidgetsTest::TearDown();
    }
    // The picture file decoded; null when it is missing or no picture.
    static engine::RefPtr<engine::Image> Load(const std::string& path) {
        std::string bytes;
        // The new image starts with one reference, which adoptRef takes over, so the early return
        // below frees it as well.
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        // The decode runs only after a successful read, so a missing file and a file that is no
        // picture end in the same null.
        if (!engine::FileUtils::readFile(path, &bytes) ||
            !image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
            return nullptr;
        }
        return image;
    }
    // Looks at the alpha byte of each four-byte pixel, at offsets 3, 7, 11 and so on. An image
    // without pixels counts as not opaque, so an empty decode cannot pass the test.
    static bool AllOpaque(const engine::Image& image) {
        const std::vector<unsigned char>& px = image.getPixels();
        for (std::size_t i = 3; i < px.size(); i += 4)
            if (px[i] != 255) return false;
        return !px.empty();
    }
    // A coloured box of w x h at (x, y).
    static engine::LayerColor* Box(const engine::Color4B& colour, float w, float h, float x, float y) {
        engine::LayerColor* box = engine::LayerColor::create(colour, w, h);
        box->setPosition(x, y);
        return box;
    }
    // The colour channels may differ by the tolerance, which absorbs the rounding of blending or
    // the loss of JPEG, but alpha must match exactly.
    static bool Near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 2) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
               a.a == b.a;
    }
    // Row 0 is the top row. In a picture 1280 wide, (150, 645) is pixel 645 * 1280 + 150 = 825750,
    // so its bytes start at 3303000. The caller must keep x and y inside the image, as the offset
    // is used unchecked.
    static engine::Color4B PixelOf(const engine::Image& image, int x, int y) {
        const unsigned char* p = &image.getPixels()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }
};

TEST_F(CSharePicMakerTest, NamesWithoutPngGetTheExtensionAndAnEmptyNameTheDefault) {
    // The extension counts as present wherever ".png" stands in the name, so "abc.png.bak" stays
    // as it is, while any other ending is kept and extended, as "abc.jpg" shows.
    struct Case {
        const char* name;
        const char* adjusted;
    } cases[] = {
        {"", "save_default.png"},
        {"abc", "abc.png"},
        {"abc.png", "abc.png"},
        {"abc.png.bak", "abc.png.bak"},
        {"abc.jpg", "abc.jpg.png"},
    };
    for (const Case& c : cases) {
        // adjustPicName changes its argument in place, so it gets a copy of the literal.
        std::string name = c.name;
        CSharePicMaker::adjustPicName(name);
        EXPECT_EQ(name, c.adjusted);
    }
}

TEST_F(CSharePicMakerTest, ScreenshotIsAlways1280By720WithoutAlphaInTheWritableFolder) {
    // A window smaller than the expected picture, so the size checks below would fail if the
    // screenshot simply took the window's size.
    engine::GLView::instance().setFrameSize(960, 540);
    // The scene: a red box at (100, 50) and a half-transparent blue one over its right half.
    scene->addChild(Box(engine::Color4B(255, 0, 0, 255), 200, 100, 100, 50));
    scene->addChild(Box(engine::Color4B(0, 0, 255, 128), 100, 100, 200, 50));
    LogCapture log;
    CSharePicMaker* maker = CSharePicMaker::sharedCreateSharePic();
    EXPECT_EQ(CSharePicMaker::sharedCreateSharePic(), maker);
    // Making the maker is enough to have the pictures folder among the search paths; nothing has
    // been saved yet.
    const std::vector<std::string> paths = fu->getSearchPaths();
    EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const std::string& p) {
        return p.find("data/DDZ_SmallGame_data/images/pictures") != std::string::npos;
    }));
    EXPECT_TRUE(maker->saveScreenShotOnly("drebmj_fd_shareimg", true));
    EXPECT_TRUE(log.contains("screenshot success : drebmj_fd_shareimg.png"));
    // The file is read back after the maker is gone, so the checks rest on what was written to
    // disk and not on anything the maker holds.
    CSharePicMaker::destorySharedCreateSharePic();
    EXPECT_EQ(CSharePicMaker::m_pShared, nullptr);

    engine::RefPtr<engine::Image> shot = Load(writable() + "drebmj_fd_shareimg.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getFormat(), engine::Image::Format::Png);
    EXPECT_EQ(shot->getWidth(), 1280);
    EXPECT_EQ(shot->getHeight(), 720);
    EXPECT_TRUE(AllOpaque(*shot)) << "the alpha channel is dropped";
    // Rows run from the top: the scene's y 75 is row 720 - 75.
    EXPECT_EQ(PixelOf(*shot, 150, 645), engine::Color4B(255, 0, 0, 255));
    // Both boxes cover x 250. Blue at alpha 128 leaves 255 * 127 / 255 = 127 of the red and adds
    // 128 of blue; the tolerance allows for rounding.
    EXPECT_TRUE(Near(PixelOf(*shot, 250, 645), engine::Color4B(127, 0, 128, 255)));
    EXPECT_EQ(PixelOf(*shot, 640, 360), engine::Color4B(0, 0, 0, 255)) << "cleared transparent, written opaque";
    SaveForLook("share_screenshot", shot->getPixels(), 1280, 720);

    // The shared maker was destroyed above, so this call also shows that a new one is made on
    // demand.
    EXPECT_TRUE(CSharePicMaker::sharedCreateSharePic()->saveScreenShotOnly("", true));
    EXPECT_NE(Load(writable() + "save_default.png"), nullptr);
}

TEST_F(CSharePicMakerTest, NodePictureHasTheNodesWholeSizeOnWhite) {
    CSharePicMaker* maker = CSharePicMaker::sharedCreateSharePic();
    // A result panel: blue in its bottom left, a half-transparent red strip over its top.
    engine::LayerColor* node = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 301.7f, 200.2f);
    // The node's y runs upwards and the picture's rows downwards: with a height of 200, this box
    // at y 0 to 50 fills rows 150 to 199, and the red strip at y 180 to 200 fills rows 0 to 19.
    node->addChild(Box(engine::Color4B(0, 0, 255, 255), 100, 50, 0, 0));
    node->addChild(Box(engine::Color4B(255, 0, 0, 128), 301, 20, 0, 180));
    LogCapture log;
    // Without a folder the picture goes to the writable folder and its name gets the extension.
    ASSERT_TRUE(maker->saveNodeWithSize("wx_game_share_node", node, node->getContentSize(), nullptr));
    EXPECT_TRUE(log.contains("save node success : wx_game_share_node.png"));
    engine::RefPtr<engine::Image> picture = Load(writable() + "wx_game_share_node.png");
    ASSERT_NE(picture, nullptr);
    // The size 301.7 x 200.2 is cut to whole pixels; rounding would make the width 302.
    EXPECT_EQ(picture->getWidth(), 301);
    EXPECT_EQ(picture->getHeight(), 200);
    EXPECT_TRUE(AllOpaque(*picture));
    EXPECT_EQ(PixelOf(*picture, 150, 100), engine::Color4B(255, 255, 255, 255));
    // The last pixel of the last row, which neither box covers, so the white reaches the far
    // corner.
    EXPECT_EQ(PixelOf(*picture, 300, 199), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(PixelOf(*picture, 10, 190), engine::Color4B(0, 0, 255, 255));
    // Red at alpha 128 over white keeps red at 255 and leaves 255 * 127 / 255 = 127 of green and
    // blue.
    EXPECT_TRUE(Near(PixelOf(*picture, 150, 10), engine::Color4B(255, 127, 127, 255))) << "blended on white";
    SaveForLook("share_node", picture->getPixels(), 301, 200);

    // With a folder and a ".jpg" name: a JPEG of the same pixels (the photo-album share).
    const std::string photos = writable() + "photos/";
    fu->createDirectory(photos);
    ASSERT_TRUE(maker->saveNodeWithSize("result_1.jpg", node, node->getContentSize(), photos.c_str()));
    engine::RefPtr<engine::Image> jpeg = Load(photos + "result_1.jpg");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getFormat(), engine::Image::Format::Jpeg);
    EXPECT_EQ(jpeg->getWidth(), 301);
    EXPECT_EQ(jpeg->getHeight(), 200);
    // One point each in the blue box, the bare white and the blended strip. JPEG is lossy, hence
    // the wider tolerance of 12 against the PNG.
    for (const auto& probe : {std::make_pair(10, 190), std::make_pair(150, 100), std::make_pair(150, 10)}) {
        EXPECT_TRUE(Near(PixelOf(*jpeg, probe.first, probe.second), PixelOf(*picture, probe.first, probe.second), 12))
            << probe.first << "," << probe.second;
    }

    // With a folder: the path is folder + name as given, alpha kept.
    const std::string album = writable() + "album/";
    fu->createDirectory(album);
    // A null node is accepted and still gives a picture of the asked size. The log then names the
    // whole path, not just the file name.
    ASSERT_TRUE(maker->saveNodeWithSize("plain", nullptr, engine::Size(40, 30), album.c_str()));
    EXPECT_TRUE(log.contains("save node success : " + album + "plain"));
    engine::RefPtr<engine::Image> plain = Load(album + "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getWidth(), 40);

    // Sizes no texture takes, and a folder that does not exist.
    EXPECT_FALSE(maker->saveNodeWithSize("zero", node, engine::Size(0.5f, 10), nullptr));
    // NaN compares false with every number, so a check such as "width < 1" alone would let it
    // through.
    EXPECT_FALSE(maker->saveNodeWithSize("nan", node, engine::Size(std::nanf(""), 10), nullptr));
    // This lies beyond the range of int, where a plain conversion from float is undefined
    // behaviour.
    EXPECT_FALSE(maker->saveNodeWithSize("huge", node, engine::Size(1e30f, 10), nullptr));
    // The size is a good one here, so only the missing folder can make the save fail.
    EXPECT_FALSE(maker->saveNodeWithSize("lost.png", node, engine::Size(10, 10), "/no/such/folder/"));
    EXPECT_TRUE(log.contains("save node failed : /no/such/folder/lost.png"));
}

}  // namespace
