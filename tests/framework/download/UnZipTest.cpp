// ZorvUnZip on real archives made by the test: folders, replaced files, refused names and
// sizes over the caps (nothing written then), damaged and empty archives.
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/store/StoreTestEnv.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Builds small archives, unpacks them with ZorvUnZip and compares its result code with what is on
// disk afterwards. The failing cases look at the disk as well as the code, since an archive must
// be judged as a whole before its first file is written.
class UnZip : public storetest::StoreTest {
protected:
    // A failed write only marks the test as failed and the path is returned anyway, because ASSERT
    // macros cannot be used in a function that returns a value.
    std::string Make(const std::string& name, const zipmaker::Entries& entries) {
        std::string path = writable() + name;
        EXPECT_TRUE(zipmaker::WriteZip(path, entries));
        return path;
    }
    // A size of 0 counts as existing, which the check for empty.txt depends on.
    bool Exists(const std::string& path) { return fu->getFileSize(path) >= 0; }
};

TEST_F(UnZip, FixtureWithFoldersUnpacksBesideTheZipOrIntoTheGivenFolder) {
    const std::string zip = Make("pack.zip", {{"a/", ""}, {"a/b/", ""}, {"a/b/c.txt", "deep"}, {"root.txt", "r"},
                                              {"empty.txt", ""}});
    // An existing file is replaced, not kept: the archive's "r" must take the place of "old root".
    storetest::writeFile(writable() + "root.txt", "old root");
    EXPECT_EQ(ZorvUnZip().UnZip(zip.c_str(), nullptr), ZorvUnZip::UNZIP_OK);
    EXPECT_EQ(storetest::readFile(writable() + "a/b/c.txt"), "deep");
    EXPECT_EQ(storetest::readFile(writable() + "root.txt"), "r");
    EXPECT_TRUE(Exists(writable() + "empty.txt"));
    const std::string other = writable() + "elsewhere";
    EXPECT_EQ(ZorvUnZip().UnZip(zip.c_str(), other.c_str()), ZorvUnZip::UNZIP_OK);
    EXPECT_EQ(storetest::readFile(other + "/a/b/c.txt"), "deep");
}

TEST_F(UnZip, HostileNamesAndOversizedEntriesWriteNothing) {
    const std::string big(3000, 'z');
    struct Case {
        const char* name;
        zipmaker::Entries entries;
    } cases[] = {
        {"parent segment", {{"ok.txt", "ok"}, {"../escape.txt", "x"}}},
        {"nested parent segment", {{"ok.txt", "ok"}, {"a/../../escape.txt", "x"}}},
        {"absolute", {{"ok.txt", "ok"}, {"/tmp/escape.txt", "x"}}},
        {"backslash", {{"ok.txt", "ok"}, {"..\\escape.txt", "x"}}},
        {"drive letter", {{"ok.txt", "ok"}, {"C:/escape.txt", "x"}}},
        {"directory with content", {{"ok.txt", "ok"}, {"dir/", "x"}}},
        {"entry over its cap", {{"ok.txt", "ok"}, {"big.txt", big + big}}},
        {"sum over the total cap", {{"ok.txt", "ok"}, {"b1.txt", big}, {"b2.txt", big}}},
    };
    for (const Case& c : cases) {
        const std::string zip = Make("hostile.zip", c.entries);
        // A folder of its own, so ok.txt can only come from this archive. It is the first entry in
        // every case and would be written if checking and unpacking went entry by entry.
        const std::string out = writable() + "out/";
        // The caps are 4096 bytes per entry and 5000 in total. big.txt has 6000 and breaks the
        // first. b1.txt and b2.txt have 3000 each and pass it, but with ok.txt they add up to 6002
        // and break the second.
        EXPECT_EQ(ZorvUnZip(4096, 5000).UnZip(zip.c_str(), out.c_str()), ZorvUnZip::UNZIP_REFUSED) << c.name;
        EXPECT_FALSE(Exists(out + "ok.txt")) << c.name;
        EXPECT_FALSE(Exists(writable() + "escape.txt")) << c.name;
        EXPECT_FALSE(Exists("/tmp/escape.txt")) << c.name;
        fu->removeFile(zip);
    }
}

TEST_F(UnZip, MissingDamagedAndEmptyArchivesFail) {
    EXPECT_EQ(ZorvUnZip().UnZip((writable() + "none.zip").c_str(), nullptr), ZorvUnZip::UNZIP_OPEN);
    storetest::writeFile(writable() + "junk.zip", "PK\x03\x04 not really a zip");
    EXPECT_EQ(ZorvUnZip().UnZip((writable() + "junk.zip").c_str(), nullptr), ZorvUnZip::UNZIP_OPEN);
    const std::string empty = Make("empty.zip", {});
    EXPECT_NE(ZorvUnZip().UnZip(empty.c_str(), nullptr), ZorvUnZip::UNZIP_OK);
    // A damaged entry body: bytes flipped inside the compressed data of an incompressible entry.
    std::string content;
    uint32_t seed = 12345;
    // A simple generator whose top byte serves as content. Its output hardly compresses, so the
    // entry's data stays about 2000 bytes long, and it is the same in every run.
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        content += static_cast<char>(seed >> 24);
    }
    std::string bytes = zipmaker::ZipBytes({{"data.txt", content}});
    ASSERT_GT(bytes.size(), 1000u);
    // Bytes 500 to 519 lie past the entry's header and well before the directory at the end, so
    // the archive still opens and the damage only shows when the entry is read. XOR with a nonzero
    // value changes every one of them.
    for (size_t i = 500; i < 520; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    storetest::writeFile(writable() + "damaged.zip", bytes);
    EXPECT_EQ(ZorvUnZip().UnZip((writable() + "damaged.zip").c_str(), nullptr), ZorvUnZip::UNZIP_READ_ENTRY);
    EXPECT_FALSE(Exists(writable() + "data.txt"));
}

}  // namespace
