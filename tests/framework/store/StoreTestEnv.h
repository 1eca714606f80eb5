#pragma once
// Test environment of the framework's store and ui tests: a scratch writable folder per test,
// the resource root on tests/fixtures/framework, and every process-wide store state (the
// configuration cache, external names and path, the local store, the registered device
// service, the AES key, the content scale factor) reset before and after each test.
#include "engine/ContentScale.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/media/MediaTestSupport.h"
#include "framework/platform/OsApiCommon.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvAes.h"
#include "framework/store/ZorvLocalData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace storetest {

using mediatest::LogCapture;
using mediatest::readFile;
using mediatest::ScratchDir;
using mediatest::writeFile;

inline std::string fixtureDir() { return std::string(GC_SOURCE_DIR) + "/tests/fixtures/framework"; }

// A device service whose external resource folder is chosen by the test.
class FakeDevice : public OsApiCommon {
public:
    explicit FakeDevice(std::string sdPath) : sdPath_(std::move(sdPath)) {}
    bool GetSDResPath(char* out, int outSize) override {
        if (sdPath_.size() >= static_cast<std::size_t>(outSize)) return false;
        std::memcpy(out, sdPath_.c_str(), sdPath_.size() + 1);
        return true;
    }

private:
    std::string sdPath_;
};

inline void resetStoreState() {
    ClearConfInfo(nullptr);
    m_vcExternalFile.clear();
    g_strExternalResourcePath.clear();
    g_iConfErrorCode = CONF_OK;
    ZorvLocalData::destroyInstance();
    OsApiCommon::m_pOsApiCommon = nullptr;
    OsApiCommon::m_iAgentID = 0;
    std::memset(g_szKey, 0, sizeof g_szKey);
    engine::setContentScaleFactor(1.0f);
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStoreState();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        fu = engine::FileUtils::getInstance();
        fu->setWritablePath(dir / "writable");
        fu->setResourceRoot(fixtureDir());
    }
    void TearDown() override {
        resetStoreState();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    std::string writable() const { return fu->getWritablePath(); }

    ScratchDir dir;
    engine::FileUtils* fu = nullptr;
};

}  // namespace storetest
