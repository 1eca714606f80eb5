#pragma once
// Fixture of the tests that run the device bridge in the in-process Java VM. The library
// knows the VM only during such a test, so every other test of the process sees a desktop
// build without Java. Each test gets a local reference frame for the Java strings it makes
// and stand-ins without scripts or recorded calls.
#include "JvmTestEnv.h"
#include "PlatformTestEnv.h"
#include "platform/Jni.h"

#include <memory>

namespace platformtest {

class JvmPlatformTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        env = jvmtest::env();
        ASSERT_NE(env, nullptr);
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        platform::Jni::setJavaVM(vm);
        frame.reset(new jvmtest::LocalFrame(env, 256));
        jvmtest::resetStandIns();
    }
    void TearDown() override {
        if (env) jvmtest::resetStandIns();
        frame.reset();
        PlatformTest::TearDown();
        platform::Jni::setJavaVM(nullptr);
    }
    jstring str(const char* text) { return jvmtest::javaString(env, text); }

    JNIEnv* env = nullptr;
    std::unique_ptr<jvmtest::LocalFrame> frame;
};

}  // namespace platformtest
