/*
 * Decodes PNG and JPEG data from fixtures, from the engine's own encoder and from hand-built byte
 * strings, and compares size and RGBA pixels with known values. Damaged input is made by altering
 * good images at fixed offsets, and a refused image must end up without pixels and with width 0.
 * The JPEG header reader is tested apart from the decoder, because it accepts a header that has no
 * picture data behind it.
 */
#include "engine/Image.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace {

using engine::Image;

std::string fixture(const char* name) { return mediatest::readFile(mediatest::fixturePath(name)); }

bool decode(Image* image, const std::string& bytes) {
    return image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Replaces the IHDR width of a PNG and fixes the chunk's CRC, so only the value is wrong.
std::string withWidth(std::string png, uint32_t width) {
    // The width is stored big-endian in bytes 16 to 19, after the 8-byte signature, the chunk
    // length and the chunk type. For 16000 the bytes are 00 00 3E 80.
    for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    // A PNG chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes from offset
    // 12. The result goes into bytes 29 to 32. Without this the decoder could reject the checksum
    // and never look at the width.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

// A gradient whose colours a JPEG keeps within a few levels.
std::vector<unsigned char> gradient(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            // Red runs from 0 at the left edge to 255 at the right, and green likewise from top to
            // bottom. Both sides must be at least 2, since the divisors are w - 1 and h - 1.
            p[0] = static_cast<unsigned char>(x * 255 / (w - 1));
            p[1] = static_cast<unsigned char>(y * 255 / (h - 1));
            p[2] = 128;
            p[3] = 255;
        }
    }
    return pixels;
}

// JPEG bytes of a picture made with the engine's own encoder.
std::string jpegOf(const std::vector<unsigned char>& pixels, int w, int h) {
    Image source;
    std::vector<unsigned char> jpeg;
    // A failure yields an empty string, so a caller has to check for that before cutting or
    // altering the bytes.
    if (!source.initWithRawRGBA(pixels.data(), w, h) || !source.encodeJpeg(&jpeg)) return {};
    return std::string(jpeg.begin(), jpeg.end());
}

TEST(Image, PngOfEveryColourTypeDecodesToRgba8) {
    struct Case {
        const char* file;
        int width, height;
        std::vector<unsigned char> pixels;
    };
    // The expected values cover alpha in a true-colour image, a palette entry with alpha 128, and
    // 16-bit grey reduced to 8 bits and repeated in red, green and blue. Images without alpha come
    // out with 255.
    const Case cases[] = {
        {"rgba_3x2.png", 3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  //
                                255, 255, 255, 255, 0, 0, 0, 0, 128, 128, 128, 128}},
        {"palette_2x2.png", 2, 2, {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 255, 10, 20, 30, 255}},
        {"grey16_2x1.png", 2, 1, {0x12, 0x12, 0x12, 255, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        Image image;
        ASSERT_TRUE(decode(&image, fixture(c.file))) << c.file;
        EXPECT_EQ(image.getFormat(), Image::Format::Png);
        EXPECT_EQ(image.getWidth(), c.width) << c.file;
        EXPECT_EQ(image.getHeight(), c.height) << c.file;
        EXPECT_EQ(image.getPixels(), c.pixels) << c.file;
    }
}

TEST(Image, MalformedImagesFailWithoutCrashOrLeak) {
    const std::string good = fixture("rgba_3x2.png");
    const std::string jpeg = jpegOf(gradient(40, 24), 40, 24);
    ASSERT_FALSE(jpeg.empty());
    std::string overwritten = jpeg;
    // The second half is overwritten except for the last two bytes, where a JPEG has its end
    // marker, so the stream is damaged but not cut short.
    for (std::size_t i = overwritten.size() / 2; i < overwritten.size() - 2; ++i) overwritten[i] = static_cast<char>(0xFF);
    // Guards the fixed offsets used below, such as the cut at 33, which is the 8-byte signature
    // plus the 25-byte header chunk.
    ASSERT_GT(good.size(), 40u);
    std::string badCrc = good;
    badCrc[20] ^= 1;  // IHDR height byte, CRC left as it was
    std::string badData = good;
    badData[good.size() - 20] ^= 0x55;  // inside the compressed pixels
    const std::pair<const char*, std::string> cases[] = {
        {"signature only", good.substr(0, 8)},
        {"cut after the header", good.substr(0, 33)},
        {"cut inside the pixels", good.substr(0, good.size() - 16)},
        {"header CRC wrong", badCrc},
        {"pixel data damaged", badData},
        {"width zero", withWidth(good, 0)},
        {"width beyond the limit", withWidth(good, 1u << 20)},
        {"width far larger than the data", withWidth(good, 16000)},
        {"not an image", "GIF89a not supported"},
        {"jpeg cut inside the scan", jpeg.substr(0, jpeg.size() / 2)},
        {"jpeg scan overwritten", overwritten},
        {"jpeg start marker only", jpeg.substr(0, 3)},
    };
    mediatest::LogCapture logs;
    for (const auto& c : cases) {
        Image image;
        EXPECT_FALSE(decode(&image, c.second)) << c.first;
        // Failure must leave the object empty; a half-decoded picture or a width taken from the
        // header would show up here.
        EXPECT_FALSE(image.hasPixels()) << c.first;
        EXPECT_EQ(image.getWidth(), 0) << c.first;
    }
    EXPECT_FALSE(logs.lines().empty());
}

TEST(Image, JpegSizeComesFromTheFrameHeader) {
    const std::string soi = "\xFF\xD8";
    // These segments contain NUL bytes, so their lengths are passed explicitly. The length field
    // inside a segment counts itself but not the two marker bytes: 0x10 is 16 of these 18 bytes.
    const std::string app0 = std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    const std::string dht = std::string("\xFF\xC4\x00\x04\x00\x00", 6);
    // Builds a one-component frame header of length 11. Height comes before width, each
    // big-endian: 640 by 480 is written as 01 E0 02 80.
    auto sof = [](unsigned char marker, int w, int h) {
        return std::string("\xFF", 1) + static_cast<char>(marker) + std::string("\x00\x0B\x08", 3) +
               static_cast<char>(h >> 8) + static_cast<char>(h & 255) + static_cast<char>(w >> 8) +
               static_cast<char>(w & 255) + std::string("\x01\x01\x11\x00", 4);
    };
    const std::string sos = std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;  // 0: refused
    };
    // The refused cases each break one step of the walk over the segments: a scan arrives before a
    // frame header, a length claims 0x4000 bytes that are not there, or the header ends after the
    // height and lacks the width.
    const Case cases[] = {
        {"baseline", soi + app0 + sof(0xC0, 640, 480) + sos, 640, 480},
        {"progressive after a table", soi + app0 + dht + sof(0xC2, 7, 5) + sos, 7, 5},
        {"fill bytes between segments", soi + "\xFF\xFF" + sof(0xC1, 300, 2), 300, 2},
        {"scan before any frame", soi + app0 + sos + sof(0xC0, 1, 1), 0, 0},
        {"segment length past the end", soi + std::string("\xFF\xE0\x40\x00", 4), 0, 0},
        {"frame header cut short", soi + sof(0xC0, 8, 8).substr(0, 7), 0, 0},
        {"zero width", soi + sof(0xC0, 0, 8), 0, 0},
        {"garbage after SOI", soi + "\xFF\x00\x12\x34", 0, 0},
    };
    for (const Case& c : cases) {
        // Both outputs start at 0 and are expected to be 0 after a refusal, so a partly read size
        // must not leak out.
        int width = 0, height = 0;
        const bool ok = Image::readJpegSize(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(),
                                            &width, &height);
        EXPECT_EQ(ok, c.width > 0) << c.what;
        EXPECT_EQ(width, c.width) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
    }
    // A header without its scan is no picture; one beyond the size limits is refused before
    // anything is decoded.
    mediatest::LogCapture logs;
    for (const std::string& bytes : {cases[0].bytes, soi + app0 + sof(0xC0, 20000, 8) + sos}) {
        Image image;
        EXPECT_FALSE(decode(&image, bytes));
        EXPECT_FALSE(image.hasPixels());
        EXPECT_EQ(image.getWidth(), 0);
    }
}

TEST(Image, JpegDecodesToOpaquePixelsCloseToTheOriginal) {
    const std::vector<unsigned char> pixels = gradient(40, 24);
    Image back;
    ASSERT_TRUE(decode(&back, jpegOf(pixels, 40, 24)));
    EXPECT_EQ(back.getFormat(), Image::Format::Jpeg);
    EXPECT_EQ(back.getWidth(), 40);
    EXPECT_EQ(back.getHeight(), 24);
    ASSERT_EQ(back.getPixels().size(), pixels.size());
    int worst = 0;
    // JPEG is lossy, so the largest difference over all channels is bounded instead of asking for
    // equality. The source alpha is 255, which makes the same bound cover opacity.
    for (std::size_t i = 0; i < pixels.size(); ++i) worst = std::max(worst, std::abs(back.getPixels()[i] - pixels[i]));
    EXPECT_LE(worst, 8);
}

TEST(Image, WrittenPngDecodesBackToTheSameSizeAndPixels) {
    std::vector<unsigned char> pixels(5 * 3 * 4);
    // The values wrap at 256, for example 7 * 37 + 11 = 270 becomes 14. Neighbouring bytes differ
    // and alpha varies too, so swapped channels or a lost alpha would be seen.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37 + 11);
    Image source;
    ASSERT_TRUE(source.initWithRawRGBA(pixels.data(), 5, 3));
    mediatest::ScratchDir dir;
    ASSERT_TRUE(source.saveToFile(dir / "shot.png"));

    Image back;
    ASSERT_TRUE(back.initWithImageFile(dir / "shot.png"));
    EXPECT_EQ(back.getWidth(), 5);
    EXPECT_EQ(back.getHeight(), 3);
    EXPECT_EQ(back.getPixels(), pixels);
    EXPECT_EQ(back.getFilePath(), dir / "shot.png");

    // A JPEG name writes a JPEG of the colour (it used to be refused).
    ASSERT_TRUE(source.saveToFile(dir / "shot.jpg"));
    // Only format and size are compared here, as the JPEG cannot return these pixels exactly.
    Image jpeg;
    ASSERT_TRUE(jpeg.initWithImageFile(dir / "shot.jpg"));
    EXPECT_EQ(jpeg.getFormat(), Image::Format::Jpeg);
    EXPECT_EQ(jpeg.getWidth(), 5);
    EXPECT_EQ(jpeg.getHeight(), 3);

    mediatest::LogCapture logs;
    // An image without pixels must be refused before the file is created, so no empty file may
    // remain.
    EXPECT_FALSE(Image().saveToFile(dir / "empty.png"));
    EXPECT_FALSE(Image().saveToFile(dir / "empty.jpg"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir / "empty.png"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir / "empty.jpg"));
}

}  // namespace
