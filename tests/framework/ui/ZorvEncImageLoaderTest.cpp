/*
 * Tests how ZorvEncImageLoader turns stored image bytes into usable ones, and what it returns when
 * there is no file. The helpers build scrambled files independently of the loader: Head makes the
 * 12-byte head, Payload the content, and Xored applies the mask. Check then runs the same bytes
 * through the file-system path and the package path. For a missing file, the placeholder image is
 * walked chunk by chunk with a CRC routine of the test's own.
 */
#include "framework/ui/ZorvEncImageLoader.h"

#include "framework/store/StoreTestEnv.h"

#include <gtest/gtest.h>

#include "engine/MessageBox.h"

#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace storetest;

// Masks of the fixture's deploy_keys.conf.
const unsigned char kMask2000 = 0x5A;
const unsigned char kMask2001 = 0xC3;

// Builds 12 bytes: four of tag, the version with its lowest byte first, and four reserved ones.
// Version 2000 is 0x7D0 and is stored as D0 07 00 00.
std::string Head(const char* tag, int32_t version) {
    std::string head(tag, 4);
    for (int i = 0; i < 4; ++i) head += static_cast<char>((static_cast<uint32_t>(version) >> (8 * i)) & 0xff);
    return head + std::string("rsvd", 4);
}

std::string Payload(std::size_t n) {
    std::string p(n, '\0');
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<char>(i * 7 + 3);
    return p;
}

// Applying the mask twice restores the input, so this serves for scrambling and unscrambling
// alike. With 2049 bytes the positions 0, 1024 and 2048 change, the last being the final byte.
// Payload holds 3 at all three, which becomes 0x59 under mask 0x5A.
std::string Xored(std::string p, unsigned char mask) {
    for (std::size_t i = 0; i < p.size(); i += 1024) p[i] = static_cast<char>(p[i] ^ mask);
    return p;
}

uint32_t Crc32(const unsigned char* data, std::size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t BigEndian(const unsigned char* p) {
    // The bytes are widened before shifting; a byte of 0x80 or more would otherwise be shifted
    // into the sign bit of an int.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// `absolute` written relative to the working directory, as package paths are.
std::string RelativeToWorkingDirectory(const std::string& absolute) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return absolute;
    std::string up;
    // One "../" is added per directory level: "/a/b" gives two. A slash at the very end is
    // skipped, so the root directory gives none.
    for (const char* p = cwd; *p; ++p) {
        if (*p == '/' && p[1] != '\0') up += "../";
    }
    return up + absolute.substr(1);
}

class EncImageTest : public StoreTest {
protected:
    // Reads `bytes` stored as a file-system file (absolute path) and as a package file
    // (a path under a relative resource root).
    void Check(const std::string& bytes, const std::string& expected, const std::string& what) {
        writeFile(dir / "img.png", bytes);
        writeFile(dir / "pkg/img.png", bytes);
        unsigned long size = 0;
        // The caller owns the returned array, and the smart pointer frees it with delete[].
        std::unique_ptr<unsigned char[]> fromFile(ZorvEncImageLoader::GetImageData((dir / "img.png").c_str(), &size));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(fromFile.get()), size), expected) << what << " (file system)";
        std::string packaged = fu->fullPathForFilename("img.png");
        // These two checks make sure that the second read really takes the package route: the path
        // must be relative, and it must have been resolved, not handed back unchanged.
        ASSERT_NE(packaged[0], '/');
        ASSERT_NE(packaged, "img.png");
        std::unique_ptr<unsigned char[]> fromPackage(ZorvEncImageLoader::GetImageData(packaged.c_str(), &size));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(fromPackage.get()), size), expected) << what << " (package)";
    }
};

TEST_F(EncImageTest, HeadAndVersionDecideWhatIsUnscrambled) {
    // The package root moves to pkg/; the fixture's deploy keys go with it.
    writeFile(dir / "pkg/deploy_keys.conf", storetest::readFile(storetest::fixtureDir() + "/deploy_keys.conf"));
    fu->setResourceRoot(RelativeToWorkingDirectory(dir / "pkg"));
    const std::string p2049 = Payload(2049);
    struct Case {
        std::string bytes;
        std::string expected;
        const char* what;
    };
    // The cases sit on the limits. Twelve bytes are a head with no content, thirteen the shortest
    // file that gets unscrambled, and 1999 lies just below the first scrambled version. The single
    // byte 0x11 comes from 0x4B under mask 0x5A and from 0xD2 under 0xC3.
    const Case cases[] = {
        {Head("vnds", 2000), Head("vnds", 2000), "12 bytes with the tag: used whole"},
        {Head("vnds", 2000) + "\x11", std::string(1, static_cast<char>(0x11 ^ kMask2000)), "13 bytes, version 2000"},
        {Head("vnds", 2001) + "\x11", std::string(1, static_cast<char>(0x11 ^ kMask2001)), "13 bytes, version 2001"},
        {Head("vnds", 1999) + "\x11", Head("vnds", 1999) + "\x11", "version 1999: used whole"},
        {Head("vndx", 2000) + "\x11", Head("vndx", 2000) + "\x11", "no tag: used whole"},
        {Head("vnds", 2000) + p2049, Xored(p2049, kMask2000), "every 1024th byte from the first"},
        {"\x89PNG", "\x89PNG", "short plain file"},
    };
    for (const Case& c : cases) Check(c.bytes, c.expected, c.what);
}

TEST_F(EncImageTest, MissingImageGivesTheTransparentPlaceholder) {
    LogCapture log;
    unsigned long size = 0;
    std::string missing = dir / "missing.png";
    std::unique_ptr<unsigned char[]> data(ZorvEncImageLoader::GetImageData(missing.c_str(), &size));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(size, 154u);
    EXPECT_TRUE(log.contains("Get data from file(" + missing + ") failed!"));
    std::vector<engine::MessageBoxRecord> boxes = engine::recentMessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Notification");
    EXPECT_EQ(boxes.back().text, "Get data from file(" + missing + ") failed!");

    const unsigned char* png = data.get();
    EXPECT_EQ(std::memcmp(png, "\x89PNG\r\n\x1a\n", 8), 0);
    // Chunks in order, each with a correct CRC; IHDR: 1 x 1, 8 bits, RGBA.
    const char* order[] = {"IHDR", "pHYs", "gAMA", "cHRM", "IDAT", "IEND"};
    // The walk starts after the 8-byte signature. A chunk takes 12 bytes for length, type and CRC
    // plus its data, so IHDR with 13 data bytes moves the position from 8 to 33.
    std::size_t pos = 8;
    for (const char* type : order) {
        // Both bounds are asserted before the bytes are read, so a wrong length ends the test
        // instead of reading past the buffer.
        ASSERT_LE(pos + 12, size);
        uint32_t length = BigEndian(png + pos);
        ASSERT_LE(pos + 12 + length, size);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(png + pos + 4), 4), type);
        // The CRC covers type and data but not the length field, hence 4 + length bytes starting
        // at offset 4.
        EXPECT_EQ(Crc32(png + pos + 4, 4 + length), BigEndian(png + pos + 8 + length)) << type;
        if (std::strcmp(type, "IHDR") == 0) {
            EXPECT_EQ(BigEndian(png + pos + 8), 1u);
            EXPECT_EQ(BigEndian(png + pos + 12), 1u);
            EXPECT_EQ(png[pos + 16], 8);
            EXPECT_EQ(png[pos + 17], 6);
        }
        if (std::strcmp(type, "pHYs") == 0) {
            EXPECT_EQ(BigEndian(png + pos + 8), 2835u);
        }
        pos += 12 + length;
    }
    // Nothing may follow IEND.
    EXPECT_EQ(pos, size);

    fu->setPopupNotify(false);
    LogCapture quiet;
    std::unique_ptr<unsigned char[]> again(ZorvEncImageLoader::GetImageData("missing_in_package.png", &size));
    EXPECT_EQ(size, 154u);
    // GetImageDataFromFile reports the failure itself, as null and size 0; the placeholder is
    // supplied by GetImageData.
    std::unique_ptr<unsigned char[]> direct(ZorvEncImageLoader::GetImageDataFromFile(missing.c_str(), &size));
    EXPECT_EQ(direct, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(quiet.contains("failed!"));
}

}  // namespace
