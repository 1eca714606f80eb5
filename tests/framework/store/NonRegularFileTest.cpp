// A named pipe (or any file that is not a regular file) where a settings file should be is
// skipped as a missing file: start-up never waits in its open for a writer that never comes.
#include "framework/scene/GameViewBase.h"
#include "framework/ui/SoundManage.h"
#include "StoreTestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace storetest;
using mediatest::ReturnsWithoutBlocking;

class NonRegularFile : public StoreTest {
protected:
    std::string Fifo(const std::string& path) {
        std::size_t slash = path.rfind('/');
        fu->createDirectory(path.substr(0, slash));
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
        return path;
    }
};

TEST_F(NonRegularFile, PipeInPlaceOfASettingsFileReadsAsMissing) {
    const std::string ext = dir / "sd/";
    FakeDevice device(ext);
    OsApiCommon::shareOsApiCommon(&device);
    // The reads below run on a guard thread; the sound manager they reach belongs to this one.
    SoundManage::shareSoundManage();
    struct Case {
        const char* name;
        std::string path;
        std::function<void()> read;
        bool looked = true;  // opened and refused (the written copy of a package file is passed over)
    } cases[] = {
        {"table settings", writable() + "setting.conf",
         []() {
             GameViewBase::m_GlobalInfo.fMusicVolume = 0.0f;
             GameViewBase::ReadLocalSetting();
             EXPECT_FLOAT_EQ(GameViewBase::m_GlobalInfo.fMusicVolume, 0.5f) << "the default volume";
         }},
        {"engine settings store", writable() + "engine_settings.txt",
         []() { EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("x", 7), 7); }},
        {"local store", ext + "local_data.conf",
         []() { EXPECT_EQ(ZorvLocalData::sharedLocalData()->getIntegerForKey("key_x", 9), 9); }},
        {"configuration file", writable() + "server.conf",
         []() {
             char out[32];
             EXPECT_EQ(GetConfValue(out, "k", "server.conf", "s", "def", sizeof out), CONF_NO_FILE);
             EXPECT_STREQ(out, "def");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture logs;
        EXPECT_TRUE(ReturnsWithoutBlocking(c.read, Fifo(c.path)));
        EXPECT_EQ(logs.contains("is not a regular file"), c.looked);
    }
}

}  // namespace
