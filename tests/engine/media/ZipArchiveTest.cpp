/*
 * Tests a zip reader on a fixture archive and on damaged copies of it. open reads the entry list,
 * readEntry unpacks one entry whole under a size cap set by the caller, and a refused call returns
 * false.
 */
#include "engine/ZipArchive.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::ZipArchive;

TEST(ZipArchive, FixtureListsDirectoryEntryAndReadsFilesWhole) {
    ZipArchive zip;
    ASSERT_TRUE(zip.open(mediatest::fixturePath("archive.zip")));
    const auto& entries = zip.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "res/");
    EXPECT_TRUE(entries[0].isDirectory);
    EXPECT_EQ(entries[1].name, "res/hello.txt");
    EXPECT_FALSE(entries[1].isDirectory);
    EXPECT_EQ(entries[1].size, 33u);
    EXPECT_EQ(entries[2].size, 16u);
    EXPECT_EQ(entries[3].size, 65536u);
    EXPECT_LT(entries[3].compressedSize, 1000u);

    std::vector<unsigned char> data;
    ASSERT_TRUE(zip.readEntry("res/hello.txt", &data, 1 << 20));
    EXPECT_EQ(std::string(data.begin(), data.end()), std::string("hello, zip\nhello, zip\nhello, zip\n"));
    ASSERT_TRUE(zip.readEntry("stored.bin", &data, 16));  // exactly at the cap
    EXPECT_EQ(data.size(), 16u);
    EXPECT_EQ(data[15], 15);
    ASSERT_TRUE(zip.readEntry("res/big.txt", &data, 65536));
    EXPECT_EQ(data.size(), 65536u);

    mediatest::LogCapture logs;
    // One byte under the entry's size: the read is refused whole and the buffer emptied, not
    // filled up to the cap.
    EXPECT_FALSE(zip.readEntry("res/big.txt", &data, 65535));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(zip.readEntry("res/", &data, 100));
    EXPECT_FALSE(zip.readEntry("missing", &data, 100));
    EXPECT_EQ(logs.lines().size(), 3u);
    zip.close();
    EXPECT_FALSE(zip.isOpen());
    EXPECT_TRUE(zip.entries().empty());
}

TEST(ZipArchive, DamagedArchiveOrEntryIsRefused) {
    const std::string good = mediatest::readFile(mediatest::fixturePath("archive.zip"));
    ASSERT_FALSE(good.empty());
    mediatest::ScratchDir dir;
    mediatest::LogCapture logs;

    // A stored entry with one byte changed fails its CRC check.
    std::string badCrc = good;
    // The entry is stored uncompressed, so its bytes appear in the archive as they are. The length
    // is explicit because the pattern starts with a zero byte.
    std::size_t at = badCrc.find(std::string("\x00\x01\x02\x03", 4));
    ASSERT_NE(at, std::string::npos);
    badCrc[at + 5] ^= 0x40;
    mediatest::writeFile(dir / "crc.zip", badCrc);
    ZipArchive zip;
    // Opening succeeds, since the CRC is compared when an entry is read; an undamaged entry stays
    // readable.
    ASSERT_TRUE(zip.open(dir / "crc.zip"));
    std::vector<unsigned char> data;
    EXPECT_FALSE(zip.readEntry("stored.bin", &data, 1024));
    EXPECT_TRUE(zip.readEntry("res/hello.txt", &data, 1024));

    // A zip keeps its central directory at the end, so the half file has lost it.
    const std::pair<const char*, std::string> broken[] = {
        {"garbage", "this is not a zip archive at all"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"empty", ""},
    };
    for (const auto& b : broken) {
        mediatest::writeFile(dir / "b.zip", b.second);
        // On the first pass zip still has crc.zip open; a failed open must leave it closed, not on
        // the old archive.
        EXPECT_FALSE(zip.open(dir / "b.zip")) << b.first;
        EXPECT_FALSE(zip.isOpen()) << b.first;
    }
    EXPECT_FALSE(zip.open(dir / "missing.zip"));
}

}  // namespace
