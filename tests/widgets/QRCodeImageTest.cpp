// The QR-code image: the symbol's version and picture size by text length, refused texts,
// the logo's place and scale, and sprites from PNG bytes.
#include "WidgetsTestEnv.h"

#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/Texture2D.h"
#include "widgets/QRCodeImage.h"

namespace {

using namespace widgetstest;
using spinetest::LogCapture;

class QRCodeImageTest : public WidgetsTest {
protected:
    // A plain picture file of `width` x `height` in the writable folder; its path.
    std::string PutPicture(const std::string& name, int width, int height) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 0);
        for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;  // red
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        EXPECT_TRUE(image->initWithRawRGBA(pixels.data(), width, height));
        const std::string path = writable() + name;
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }
    static engine::Sprite* LogoOf(engine::Sprite* qr) {
        return qr->getChildrenCount() == 1 ? static_cast<engine::Sprite*>(qr->getChildren()[0]) : nullptr;
    }
};

TEST_F(QRCodeImageTest, SymbolGrowsFromVersionTenToTheSmallestThatHoldsTheText) {
    struct Case {
        std::size_t bytes;
        int pixels;  // 0: refused
    } cases[] = {
        {24, 177},   // a short link: version 10
        {119, 177},  // all that version 10 holds at level H
        {120, 189},  // version 11
        {1273, 537}, // version 40
        {1274, 0},
        {0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string text(c.bytes, 'w');
        LogCapture log;
        engine::Sprite* qr = QRCodeImage::CreateImage(text, nullptr);
        EXPECT_TRUE(log.contains("QRCodeImage::CreateImage datalen[" + std::to_string(c.bytes) + "]"));
        if (!c.pixels) {
            EXPECT_EQ(qr, nullptr);
            EXPECT_TRUE(log.contains("QRCodeImage::CreateImage qrAddData error!  version is [40] "));
            continue;
        }
        ASSERT_NE(qr, nullptr);
        EXPECT_EQ(qr->getTexture()->getPixelsWide(), c.pixels);
        EXPECT_EQ(qr->getTexture()->getPixelsHigh(), c.pixels);
        EXPECT_EQ(qr->getContentSize(), engine::Size(c.pixels, c.pixels));
        EXPECT_EQ(qr->getChildrenCount(), 0u);
    }
}

TEST_F(QRCodeImageTest, WideLogoIsScaledDownToItsShareOfTheSymbolAndANarrowOneIsKept) {
    struct Case {
        int width;
        float scale;
    } cases[] = {
        {200, 0.5477225683874355f * 177 / 200},
        {97, 1.0f},  // 0.5477 x 177 = 96.9: just over
        {60, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const std::string logo = PutPicture("logo" + std::to_string(c.width) + ".png", c.width, c.width / 2);
        engine::Sprite* qr = QRCodeImage::CreateImage("http://example.test/invite?room=345678", logo.c_str());
        ASSERT_NE(qr, nullptr);
        engine::Sprite* picture = LogoOf(qr);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPositionInPixels(), engine::Point(88.5f, 88.5f));
        if (c.width == 97) {
            EXPECT_LT(picture->getScale(), 1.0f);
            EXPECT_FLOAT_EQ(picture->getScale(), 0.5477225683874355f * 177 / 97);
        } else {
            EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
        }
    }
}

TEST_F(QRCodeImageTest, SpriteFromBytesRefusesWhatIsNoPicture) {
    LogCapture log;
    EXPECT_EQ(QRCodeImage::InitWithData(nullptr, 10), nullptr);
    EXPECT_TRUE(log.contains("QRCodeImage::InitWithData pBuffer = NULL"));
    char garbage[] = "\x89PNG\r\n\x1a\n not really";
    EXPECT_EQ(QRCodeImage::InitWithData(garbage, sizeof garbage), nullptr);
    EXPECT_TRUE(log.contains("QRCodeImage::InitWithData initWithImageData error!"));

    std::string png;
    ASSERT_TRUE(engine::FileUtils::getInstance()->getContents(PutPicture("p.png", 30, 20), &png));
    engine::Sprite* sprite = QRCodeImage::InitWithData(&png[0], static_cast<unsigned>(png.size()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 20));
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 30, 20));
}

}  // namespace
