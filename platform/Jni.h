#pragma once
// The engine's JNI support: the host application's Java VM, stored when the VM loads the
// library (JNI_OnLoad), the JNI environment of the calling thread, and the look-up of static
// Java methods. Written against the JDK's jni.h; the library never links a VM of its own.
//
// Threads: the VM pointer may be read from any thread. env() attaches a thread that the VM
// does not know yet and detaches it again when the thread ends. Every other call uses the
// calling thread's environment only.
#include <jni.h>

namespace platform {

// A static Java method found by Jni::findStaticMethod. `classRef` is a local reference of the
// thread that looked it up; release() deletes it.
struct JniStaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;
    jmethodID method = nullptr;

    void release();
};

class Jni {
public:
    // The VM handed over at load (or by a test); null while there is none.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();

    // The calling thread's environment, attaching the thread when needed. Null without a VM
    // or when the VM refuses to attach the thread.
    static JNIEnv* env();

    // Finds static method `name` with JNI `signature` in the class at `classPath` (slash
    // form, "com/vendrasol/common/AndroidApi"). False, with no Java exception left pending,
    // when there is no VM, the class or the method is missing.
    static bool findStaticMethod(JniStaticMethod* out, const char* classPath, const char* name,
                                 const char* signature);

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);
};

}  // namespace platform

// Called by the VM when it loads the library: stores the VM and asks for JNI 1.4.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
