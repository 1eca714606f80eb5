// The QR-code image: the symbol's version and picture size by text length, refused texts,
// the logo's place and scale, and sprites from PNG bytes.
#include "WidgetsTestEnv.h"

#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "widgets/QRCodeImage.h"

#include "QRDecode.h"

#include <algorithm>

namespace {

using namespace widgetstest;
using spinetest::LogCapture;

// The tests build a symbol with QRCodeImage and check it in two ways: PixelsOf reads the texture
// alone, while Drawn renders the sprite together with its logo child. DecodeQR then has to give
// back the text that went in.
class QRCodeImageTest : public WidgetsTest {
protected:
    // A plain picture file of `width` x `height` in the writable folder; its path.
    std::string PutPicture(const std::string& name, int width, int height) {
        // Four bytes a pixel, all zero at first. Widening width before the multiplication keeps
        // the product out of int arithmetic.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 0);
        // Steps from pixel to pixel and sets bytes 0 and 3, so the picture is opaque red, a colour
        // a black and white symbol never has.
        for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;  // red
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a string.
        EXPECT_TRUE(image->initWithRawRGBA(pixels.data(), width, height));
        const std::string path = writable() + name;
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }
    // The symbol's own pixels, as its texture holds them.
    static std::vector<uint8_t> PixelsOf(engine::Sprite* qr) {
        // Goes row by row and appends R, G, B, A, so pixel (x, y) starts at (y * width + x) * 4.
        // Children of the sprite are not part of the texture, so a logo never shows here.
        engine::Texture2D* texture = qr->getTexture();
        std::vector<uint8_t> rgba;
        for (int y = 0; y < texture->getPixelsHigh(); ++y) {
            for (int x = 0; x < texture->getPixelsWide(); ++x) {
                const engine::Color4B c = texture->pixelAt(x, y);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        return rgba;
    }
    // The sprite drawn with its children (the logo) on white, as a share picture shows it.
    static std::vector<uint8_t> Drawn(engine::Sprite* qr) {
        const engine::Size size = qr->getContentSize();
        engine::RefPtr<engine::RenderTexture> target = engine::adoptRef(new engine::RenderTexture());
        EXPECT_TRUE(target->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height)));
        // Moves the sprite itself, so that its middle lies on the target's middle and the symbol
        // fills the target exactly.
        qr->setPosition(size.width / 2, size.height / 2);
        target->beginWithClear(1, 1, 1, 1);
        qr->visit();
        target->end();
        return target->getPixels();
    }
    // Gives the logo only when the sprite has exactly one child; none or several give nullptr. The
    // cast is unchecked and relies on that child being a sprite.
    static engine::Sprite* LogoOf(engine::Sprite* qr) {
        return qr->getChildrenCount() == 1 ? static_cast<engine::Sprite*>(qr->getChildren()[0]) : nullptr;
    }
};

TEST_F(QRCodeImageTest, SymbolGrowsFromVersionTenToTheSmallestThatHoldsTheText) {
    // The side in pixels is (17 + 4 * version + 2) * 3: the modules, one border module on either
    // side, three pixels each. Version 10 gives 59 * 3 = 177, version 11 gives 63 * 3 = 189 and
    // version 40 gives 179 * 3 = 537.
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
            // Both refused lengths, the empty text as well as 1274 bytes, are expected to report
            // version 40.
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

TEST_F(QRCodeImageTest, SymbolHasThreePixelModulesInAWhiteBorderAndReadsBack) {
    const std::string link = "http://example.test/invite?room=345678&club=8801";
    // The link is 48 bytes and stays at version 10, while 120 bytes need version 11, so the checks
    // run on two symbol sizes.
    for (const std::string& text : {link, std::string(120, 'q')}) {
        SCOPED_TRACE(text.size());
        engine::Sprite* qr = QRCodeImage::CreateImage(text, nullptr);
        ASSERT_NE(qr, nullptr);
        const int size = qr->getTexture()->getPixelsWide();
        const std::vector<uint8_t> rgba = PixelsOf(qr);
        auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * size + x) * 4]; };
        int dark = 0, light = 0, mixed = 0;
        for (int my = 0; my < size / 3; ++my) {
            for (int mx = 0; mx < size / 3; ++mx) {
                const uint8_t* first = at(mx * 3, my * 3);
                // Requires equal colour channels of 0 or 255, so that first[0] alone can tell dark
                // from light below.
                bool same = first[0] == first[1] && first[1] == first[2] && (first[0] == 0 || first[0] == 255);
                // d runs over the block's nine pixels, d % 3 being the column and d / 3 the row; d
                // = 5 is column 2, row 1. Alpha is compared too.
                for (int d = 0; d < 9; ++d) same = same && std::equal(first, first + 4, at(mx * 3 + d % 3, my * 3 + d / 3));
                mixed += !same;
                (first[0] == 0 ? dark : light) += 1;
                const bool border = mx == 0 || my == 0 || mx == size / 3 - 1 || my == size / 3 - 1;
                if (border) {
                    EXPECT_EQ(first[0], 255) << "border module " << mx << "," << my;
                }
            }
        }
        EXPECT_EQ(mixed, 0) << "every module is one 3 x 3 block of black or white";
        // The border is one module wide, so the symbol's first module starts at pixel (3, 3).
        EXPECT_EQ(at(3, 3)[0], 0) << "the finder pattern's corner";
        EXPECT_GT(dark, 500);
        EXPECT_EQ(DecodeQR(rgba, size, size), std::vector<std::string>({text}));
    }
}

TEST_F(QRCodeImageTest, WideLogoIsScaledDownToItsShareOfTheSymbolAndANarrowOneIsKept) {
    struct Case {
        int width;
        // The expected scale is the allowed width over the logo's own: 0.5477 * 177 = 96.9, and
        // 96.9 / 200 is about 0.485. Logos narrower than 96.9 keep scale 1.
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
        // Half of 177 on both axes, the middle of the symbol.
        EXPECT_EQ(picture->getPositionInPixels(), engine::Point(88.5f, 88.5f));
        if (c.width == 97) {
            EXPECT_LT(picture->getScale(), 1.0f);
            EXPECT_FLOAT_EQ(picture->getScale(), 0.5477225683874355f * 177 / 97);
        } else {
            EXPECT_FLOAT_EQ(picture->getScale(), c.scale);
        }
        // The logo covers the symbol's middle, and the symbol still reads.
        const std::vector<uint8_t> drawn = Drawn(qr);
        // Pixel 88 of 0 to 176 is the middle one in both directions; even the smallest logo, 60 x
        // 30, covers it.
        const uint8_t* middle = &drawn[(88 * 177 + 88) * 4];
        EXPECT_EQ(std::vector<int>(middle, middle + 4), std::vector<int>({255, 0, 0, 255}));
        EXPECT_EQ(DecodeQR(drawn, 177, 177), std::vector<std::string>({"http://example.test/invite?room=345678"}));
        if (c.width == 200) SaveForLook("qr_with_logo", drawn, 177, 177);
    }
}

TEST_F(QRCodeImageTest, SpriteFromBytesRefusesWhatIsNoPicture) {
    LogCapture log;
    EXPECT_EQ(QRCodeImage::InitWithData(nullptr, 10), nullptr);
    EXPECT_TRUE(log.contains("QRCodeImage::InitWithData pBuffer = NULL"));
    // Starts with the real PNG signature, so a check of the first bytes alone would let it
    // through; the refusal has to come from reading the rest.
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
