/*
 * Checks ZorvLocalData in its two modes, and the helpers that find and create its folder. When the
 * device's external folder differs from the writable folder, values are kept in memory and flush
 * writes them to a file of its own; when they are the same, they go to engine::UserDefault. The
 * store is a shared instance that takes its mode from the registered device, so the device must be
 * registered before the first sharedLocalData call.
 */
#include "framework/store/ZorvLocalData.h"

#include "engine/UserDefault.h"
#include "StoreTestEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace storetest;

// The local store on a device whose external folder is not the writable folder: file mode.
class LocalDataFileTest : public StoreTest {
protected:
    // The base set-up clears the registered device, so registering the fake one has to come after
    // it.
    void SetUp() override {
        StoreTest::SetUp();
        ext = dir / "sd/res/";
        device.reset(new FakeDevice(ext));
        OsApiCommon::shareOsApiCommon(device.get());
    }
    std::string ext;
    // The service is registered by raw pointer, so the fixture keeps the object alive; the base
    // TearDown clears that pointer before this member is destroyed.
    std::unique_ptr<FakeDevice> device;
};

TEST_F(LocalDataFileTest, FlushOnEmptyFolderWritesExactlyTheSection) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    EXPECT_FALSE(store->IsUseUserDefault());
    EXPECT_TRUE(fu->isDirectoryExist(ext)) << "the external folder is created";
    store->setIntegerForKey("key_lobby_last_enter_game", 21);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readFile(ext + "local_data.conf"), "[LOCAL_DATA_INFO]\nkey_lobby_last_enter_game = 21\n");
    // A size of -1 means there is no such file: file mode leaves nothing in the writable folder.
    EXPECT_EQ(fu->getFileSize(writable() + "local_data.conf"), -1);
}

// An entry with nothing after the "=" counts as missing, so x gives the default 7. An entry with
// text that is not a number does not: s gives 0 as an integer.
TEST_F(LocalDataFileTest, MissingOrEmptyEntriesGiveTheDefault) {
    writeFile(ext + "local_data.conf", "[LOCAL_DATA_INFO]\nx =\nn = 3\ns = text\n");
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    struct Case {
        const char* key;
        int intValue;
        const char* stringValue;
    };
    const Case cases[] = {
        {"missing", 7, "def"},
        {"x", 7, "def"},
        {"n", 3, "3"},
        {"s", 0, "text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store->getIntegerForKey(c.key, 7), c.intValue) << c.key;
        EXPECT_EQ(store->getStringForKey(c.key, "def"), c.stringValue) << c.key;
    }
}

// The flush rewrites the whole file from the one section held in memory, so the comment line and
// [OTHER] are gone afterwards. The key a keeps its place with its new value, and k is added after
// it.
TEST_F(LocalDataFileTest, SettingAKeyTwiceKeepsOneLineAndOtherSectionsAreNotWritten) {
    writeFile(ext + "local_data.conf", "# old\n[LOCAL_DATA_INFO]\na = 1\n[OTHER]\nb = 2\n");
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    store->setStringForKey("k", "first");
    store->setStringForKey("k", "second");
    store->setIntegerForKey("a", -4);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readFile(ext + "local_data.conf"), "[LOCAL_DATA_INFO]\na = -4\nk = second\n");
    EXPECT_EQ(store->getStringForKey("k", ""), "second");
}

// The entry a stands before the section header, and the file then yields nothing: the read gives
// the default 9, and the flush writes b alone.
TEST_F(LocalDataFileTest, DamagedFileReadsAsEmptyAndIsReplacedByTheFirstFlush) {
    writeFile(ext + "local_data.conf", "a = 1\n[LOCAL_DATA_INFO]\n");
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    EXPECT_EQ(store->getIntegerForKey("a", 9), 9);
    store->setIntegerForKey("b", 2);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(readFile(ext + "local_data.conf"), "[LOCAL_DATA_INFO]\nb = 2\n");
}

// The file is changed behind the store's back; the value in memory still answers with 1 until
// reset drops it.
TEST_F(LocalDataFileTest, ResetReadsTheFileAgain) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    store->setIntegerForKey("a", 1);
    store->flush();
    writeFile(ext + "local_data.conf", "[LOCAL_DATA_INFO]\na = 2\n");
    EXPECT_EQ(store->getIntegerForKey("a", 0), 1);
    store->reset();
    EXPECT_EQ(store->getIntegerForKey("a", 0), 2);
}

// The prefix is joined to the file name with "_". It counts only in the call that creates the
// instance; a later call with another prefix returns the same store.
TEST_F(LocalDataFileTest, PrefixNamesTheFileAndLaterPrefixesAreIgnored) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData("user7");
    EXPECT_EQ(store->GetFileName(), "user7_local_data.conf");
    EXPECT_EQ(ZorvLocalData::sharedLocalData("other"), store);
    store->setIntegerForKey("a", 1);
    store->flush();
    EXPECT_EQ(readFile(ext + "user7_local_data.conf"), "[LOCAL_DATA_INFO]\na = 1\n");
}

TEST_F(LocalDataFileTest, FailedWriteKeepsTheValuesInMemory) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    store->setIntegerForKey("a", 1);
    fu->removeDirectory(ext);
    // A plain file now has the folder's name, so the folder cannot be created again and the flush
    // has to fail.
    writeFile(dir / "sd/res", "a file where the folder was");
    LogCapture log;
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->getIntegerForKey("a", 0), 1);
}

TEST_F(StoreTest, LocalStoreOnTheWritableFolderUsesTheSettingsStore) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();  // default device: the writable folder
    EXPECT_TRUE(store->IsUseUserDefault());
    store->setIntegerForKey("key_lobby_last_enter_game", 21);
    store->setStringForKey("s", "v");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_lobby_last_enter_game", 0), 21);
    EXPECT_EQ(store->getStringForKey("s", ""), "v");
    EXPECT_EQ(store->getIntegerForKey("missing", 7), 7);
    EXPECT_EQ(fu->getFileSize(writable() + "local_data.conf"), -1) << "the file is never created";
    // In this mode no external file is registered with the configuration reader either.
    EXPECT_TRUE(m_vcExternalFile.empty());
}

// The path is kept after the first call, so the second device is not asked. A null name returns
// the folder alone, with its closing "/".
TEST_F(StoreTest, ExternalResourcePathAsksTheDeviceOnceAndAppendsTheName) {
    FakeDevice device(dir / "sd");  // no trailing "/": one is added
    OsApiCommon::shareOsApiCommon(&device);
    EXPECT_EQ(GetExternalResourcePath("a.conf"), dir / "sd/a.conf");
    FakeDevice other(dir / "elsewhere/");
    OsApiCommon::shareOsApiCommon(&other);
    EXPECT_EQ(GetExternalResourcePath(nullptr), dir / "sd/");
    // Both devices are locals of this test, so the registration is dropped before they go out of
    // scope.
    OsApiCommon::m_pOsApiCommon = nullptr;
}

// A backslash separates folders just as "/" does: "a\b/c/" creates a, then a/b, then a/b/c, with a
// log line for each one created.
TEST_F(StoreTest, CheckLocalDirCreatesEachMissingFolderInOrder) {
    LogCapture log;
    std::string path = dir.path() + "a\\b/c/";
    EXPECT_TRUE(CheckLocalDir(path));
    EXPECT_TRUE(fu->isDirectoryExist(dir / "a/b/c"));
    EXPECT_TRUE(log.contains(dir / "a/  no exsit --  create !"));
    EXPECT_TRUE(log.contains(dir / "a/b/c/  no exsit --  create !"));
    EXPECT_FALSE(log.contains(dir.path() + "  no exsit"));  // existing folders are left alone

    EXPECT_TRUE(CheckLocalDir(path));  // everything exists
    writeFile(dir / "file", "x");
    // A plain file in the middle of the path cannot hold a sub-folder, so the call reports
    // failure.
    EXPECT_FALSE(CheckLocalDir(dir / "file/sub/"));
}

}  // namespace
