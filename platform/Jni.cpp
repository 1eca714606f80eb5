#include "platform/Jni.h"

#include <pthread.h>

#include <atomic>

#include "engine/Log.h"

namespace platform {
namespace {

std::atomic<JavaVM*> g_javaVM{nullptr};

// Threads attached by env() carry their VM under this key; its destructor detaches them.
pthread_key_t g_attachedKey;
pthread_once_t g_attachedKeyOnce = PTHREAD_ONCE_INIT;

void detachThread(void* vm) {
    if (vm) static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

void makeAttachedKey() { pthread_key_create(&g_attachedKey, detachThread); }

}  // namespace

void JniStaticMethod::release() {
    if (env && classRef) env->DeleteLocalRef(classRef);
    classRef = nullptr;
    method = nullptr;
}

void Jni::setJavaVM(JavaVM* vm) { g_javaVM.store(vm); }

JavaVM* Jni::javaVM() { return g_javaVM.load(); }

JNIEnv* Jni::env() {
    JavaVM* vm = javaVM();
    if (!vm) return nullptr;
    void* env = nullptr;
    jint rc = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        engine::log("Jni::env: the VM did not attach the thread");
        return nullptr;
    }
    pthread_once(&g_attachedKeyOnce, makeAttachedKey);
    pthread_setspecific(g_attachedKey, vm);
    return attached;
}

bool Jni::findStaticMethod(JniStaticMethod* out, const char* classPath, const char* name,
                           const char* signature) {
    *out = JniStaticMethod();
    JNIEnv* env = Jni::env();
    if (!env || !classPath || !name || !signature) return false;
    jclass cls = env->FindClass(classPath);
    if (!cls) {
        clearException(env);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(cls);
        return false;
    }
    out->env = env;
    out->classRef = cls;
    out->method = method;
    return true;
}

bool Jni::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace platform

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::Jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
