#include "JvmTestEnv.h"

#include <gtest/gtest.h>

#include "platform/Jni.h"

#include <cstdarg>
#include <cstring>
#include <mutex>

namespace jvmtest {
namespace {

const char kHost[] = "com/vendrasol/common/StandInHost";

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;
bool g_vmStoredAtLoad = false;

void startVM() {
    std::string classPath = std::string("-Djava.class.path=") + GC_JAVA_JAR;
    std::string library = std::string("-Dvendrasol.gamecore=") + GC_GAMECORE_LIBRARY;
    std::vector<std::string> texts = {classPath, library, "-Xrs", "-Xcheck:jni", "-Xmx64m", "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1"};
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = &texts[i][0];
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, &env, &args) != JNI_OK) return;
    g_env = static_cast<JNIEnv*>(env);
    // Loading the host class loads the library into the VM, as the host application does.
    jclass api = g_env->FindClass("com/vendrasol/common/AndroidApi");
    if (!api) {
        g_env->ExceptionDescribe();
        g_env->ExceptionClear();
        g_env = nullptr;
        return;
    }
    g_env->DeleteLocalRef(api);
    g_vmStoredAtLoad = platform::Jni::javaVM() == g_vm;
}

jstring callStaticString(JNIEnv* e, const char* classPath, const char* name, const char* signature) {
    jclass cls = e->FindClass(classPath);
    jmethodID m = cls ? e->GetStaticMethodID(cls, name, signature) : nullptr;
    jstring out = m ? static_cast<jstring>(e->CallStaticObjectMethod(cls, m)) : nullptr;
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        out = nullptr;
    }
    return out;
}

std::string utf8(JNIEnv* e, jstring s) {
    if (!s) return std::string();
    const char* chars = e->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) e->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace

JNIEnv* env() {
    static std::once_flag once;
    std::call_once(once, startVM);
    EXPECT_NE(g_env, nullptr) << "the Java VM did not start with " << GC_JAVA_JAR;
    return g_env;
}

bool vmStoredAtLoad() { return g_vmStoredAtLoad; }

LocalFrame::LocalFrame(JNIEnv* env, int capacity) : env_(env) { env_->PushLocalFrame(capacity); }

LocalFrame::~LocalFrame() { env_->PopLocalFrame(nullptr); }

jstring javaString(JNIEnv* e, const char* text) {
    if (!text) return nullptr;
    jsize n = static_cast<jsize>(std::strlen(text));
    jbyteArray bytes = e->NewByteArray(n);
    e->SetByteArrayRegion(bytes, 0, n, reinterpret_cast<const jbyte*>(text));
    jclass stringClass = e->FindClass("java/lang/String");
    jmethodID init = e->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jstring s = static_cast<jstring>(e->NewObject(stringClass, init, bytes, e->NewStringUTF("UTF-8")));
    e->DeleteLocalRef(bytes);
    e->DeleteLocalRef(stringClass);
    return s;
}

bool callStaticVoid(JNIEnv* e, const char* classPath, const char* name, const char* signature, ...) {
    jclass cls = e->FindClass(classPath);
    jmethodID m = cls ? e->GetStaticMethodID(cls, name, signature) : nullptr;
    if (m) {
        va_list args;
        va_start(args, signature);
        e->CallStaticVoidMethodV(cls, m, args);
        va_end(args);
    }
    bool ok = m && !e->ExceptionCheck();
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
    }
    if (cls) e->DeleteLocalRef(cls);
    return ok;
}

void setAnswer(const char* method, const char* value) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    callStaticVoid(e, kHost, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", javaString(e, method),
                   javaString(e, value));
}

void setThrowing(const char* method) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    callStaticVoid(e, kHost, "setThrowing", "(Ljava/lang/String;)V", javaString(e, method));
}

std::vector<std::string> takeCalls() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    std::string text = utf8(e, callStaticString(e, kHost, "takeCalls", "()Ljava/lang/String;"));
    std::vector<std::string> calls;
    std::size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        calls.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return calls;
}

void resetStandIns() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    callStaticVoid(e, kHost, "reset", "()V");
}

void joinHostThreads() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    callStaticVoid(e, kHost, "joinHostThreads", "()V");
}

}  // namespace jvmtest

// The JVM keeps its own allocations for the life of the process; the leak checker of the
// sanitizer build is told to leave what it allocated alone (our allocations are still
// checked).
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjava.so\n"; }
