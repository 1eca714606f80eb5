#pragma once
// Fixture of the bridge tests that run the application itself in the in-process Java VM: the
// device-bridge fixture plus the shipped assets, virtual time and the framework's
// process-wide state reset around each test; the device reports orientation 0.
#include "JvmPlatformTest.h"
#include "framework/scene/SpineTestEnv.h"

#include <memory>

namespace platformtest {

class JvmAppTest : public JvmPlatformTest {
protected:
    void SetUp() override {
        JvmPlatformTest::SetUp();
        fu->setResourceRoot(spinetest::assetsDir());
        time = std::make_unique<SteppedTime>();
        spinetest::ResetFrameworkState();
        jvmtest::setAnswer("AndroidApi.GetScreenOrientation", "0");
    }
    void TearDown() override {
        engine::resetEngine();
        spinetest::ResetFrameworkState();
        time.reset();
        JvmPlatformTest::TearDown();
    }

    std::unique_ptr<SteppedTime> time;
};

}  // namespace platformtest
