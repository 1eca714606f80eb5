#pragma once
// The in-process Java VM of the device-bridge tests. It is started once per process with the
// host stand-in classes on its class path; loading AndroidApi loads this very gamecore
// library (its JNI_OnLoad stores the VM). Helpers script the stand-ins (StandInHost) and call
// static Java methods, the natives included, as the host application would.
//
// Engine-thread (test main thread) only, except where a helper says otherwise.
#include <jni.h>

#include <string>
#include <vector>

namespace jvmtest {

// The main thread's environment; starts the VM on first use (a failure fails the test).
JNIEnv* env();

// Whether loading the host class handed the VM to the library (its JNI_OnLoad ran).
bool vmStoredAtLoad();

// A local reference frame: every reference a test makes in it goes with the object.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, int capacity = 64);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

// A Java string of the UTF-8 bytes (null gives a null reference), built with
// String(byte[], "UTF-8"): any bytes are accepted, as from the host's own strings.
jstring javaString(JNIEnv* env, const char* utf8);

// Calls static void method `name` of `classPath` with JNI `signature`; false (with the Java
// exception cleared) when the method is missing or throws. Any attached thread.
bool callStaticVoid(JNIEnv* env, const char* classPath, const char* name, const char* signature, ...);

// The stand-ins: scripted answers ("Class.Method", null value: the method answers null),
// scripted exceptions, the recorded calls ("Class.Method(arg|arg)", oldest first, cleared
// by the take), and a reset of all of it (joining the stand-ins' reply threads).
void setAnswer(const char* method, const char* value);
void setThrowing(const char* method);
std::vector<std::string> takeCalls();
void resetStandIns();
void joinHostThreads();

}  // namespace jvmtest
