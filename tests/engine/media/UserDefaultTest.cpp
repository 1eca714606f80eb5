/*
 * Checks a settings store that keeps values in memory and writes them to a text file under the
 * writable path. Destroying the singleton and asking for it again stands in for a restart, since
 * the next instance reads the file. The fixture sets the writable path before a test touches the
 * store.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::UserDefault;
using mediatest::ScratchDir;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        // The store goes first, because destroying it writes pending changes to a path that
        // FileUtils supplies.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    ScratchDir dir;
};

TEST_F(UserDefaultTest, ValuesSurviveANewInstanceAndStayInMemoryUntilFlush) {
    // Entries are stored as key=value lines, so a newline, a carriage return, an equals sign or a
    // backslash could break the format if written as it is.
    const std::string tricky = "line1\nline2\r=eq\\back\x01 \xe4\xb8\xad";
    UserDefault* ud = UserDefault::getInstance();
    ud->setBoolForKey("key_musci_open", true);
    // INT_MIN, written as a subtraction because 2147483648 does not fit an int.
    ud->setIntegerForKey("new_guidance_3", -2147483647 - 1);
    ud->setFloatForKey("key_musci_vol", 0.3f);
    ud->setDoubleForKey("d", 1.0 / 3.0);
    ud->setStringForKey("12_img_url", tricky);
    ud->setStringForKey("k=with\nnewline", "v");
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(UserDefault::getFilePath()));
    ASSERT_TRUE(ud->flush());
    EXPECT_TRUE(FileUtils::getInstance()->isFileExist(UserDefault::getFilePath()));
    EXPECT_EQ(UserDefault::getFilePath(), dir.path() + "engine_settings.txt");

    // A fresh instance reads the file.
    UserDefault::destroyInstance();
    ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("key_musci_open", false));
    EXPECT_EQ(ud->getIntegerForKey("new_guidance_3", 7), -2147483647 - 1);
    // Exact equality: the text in the file must carry enough digits to give back the same float,
    // and below the same double.
    EXPECT_EQ(ud->getFloatForKey("key_musci_vol", 1.0f), 0.3f);
    EXPECT_EQ(ud->getDoubleForKey("d", 0), 1.0 / 3.0);
    EXPECT_EQ(ud->getStringForKey("12_img_url"), tricky);
    EXPECT_EQ(ud->getStringForKey("k=with\nnewline"), "v");
    EXPECT_EQ(ud->getIntegerForKey("missing", 7), 7);
}

TEST_F(UserDefaultTest, DestroyFlushesPendingChanges) {
    UserDefault::getInstance()->setIntegerForKey("n", 5);
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("n", 0), 5);
}

TEST_F(UserDefaultTest, ValueOfAnotherTypeGivesTheDefault) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("s", "abc");
    ud->setStringForKey("big", "99999999999");
    ud->setStringForKey("huge", "1e300");
    ud->setIntegerForKey("i", 4);
    // abc is no number, 99999999999 is above the int maximum of 2147483647 and 1e300 is above the
    // float range, so these reads fall back to the default instead of a cut-off value.
    EXPECT_EQ(ud->getIntegerForKey("s", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("big", 7), 7);
    EXPECT_EQ(ud->getFloatForKey("huge", 2.5f), 2.5f);
    EXPECT_EQ(ud->getDoubleForKey("s", 1.5), 1.5);
    EXPECT_TRUE(ud->getBoolForKey("s", true));
    EXPECT_EQ(ud->getFloatForKey("i", 0), 4.0f);
    ud->setStringForKey("empty", "");
    EXPECT_EQ(ud->getIntegerForKey("empty", 7), 7);
}

TEST_F(UserDefaultTest, DamagedOrTruncatedFileReadsAsEmpty) {
    const std::string good = UserDefault::encode({{"a", "1"}, {"b", "two"}, {"c", "x\\=y"}});
    std::map<std::string, std::string> decoded;
    ASSERT_TRUE(UserDefault::decode(good, &decoded));
    ASSERT_EQ(decoded.size(), 3u);

    std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"header only", "engine-settings 1\n"},
        {"cut in the trailer", good.substr(0, good.size() - 3)},
        {"cut inside an entry", good.substr(0, 22)},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"garbage", std::string("\x00\xff\x12 not a settings file", 24)},
        {"wrong count", "engine-settings 1\na=1\nend 2 00000000\n"},
    };
    std::string flipped = good;
    // The header line takes 18 characters, so index 20 is the value in a=1, and flipping 0x04
    // turns 1 into 5. The entry still parses; it takes a check on the content to reject it.
    flipped[20] ^= 0x04;
    damaged.emplace_back("one bit changed", flipped);

    for (const auto& d : damaged) {
        mediatest::writeFile(UserDefault::getFilePath(), d.second);
        UserDefault::destroyInstance();
        mediatest::LogCapture logs;
        UserDefault* ud = UserDefault::getInstance();
        // Some of these files still contain a readable a=1, yet nothing is salvaged from them.
        EXPECT_EQ(ud->getIntegerForKey("a", -1), -1) << d.first;
        EXPECT_EQ(ud->getStringForKey("b", "def"), "def") << d.first;
        EXPECT_TRUE(logs.contains("damaged")) << d.first;
        // The store still works and the next flush writes a sound file.
        ud->setIntegerForKey("a", 3);
        ASSERT_TRUE(ud->flush());
        UserDefault::destroyInstance();
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("a", -1), 3) << d.first;
        // No instance is left, so the destroy after the next writeFile cannot flush over the
        // damaged content.
        UserDefault::destroyInstance();
    }
}

}  // namespace
