#pragma once
// The engine's JNI support: the process's Java VM, the environment of the
// calling thread (attached on demand, detached when the thread ends), static
// method lookup by class path from any thread, and text conversion between
// Java strings and UTF-8.
//
// Classes are loaded through one class loader captured when the VM is handed
// over: threads that the native side starts see only the system loader through
// FindClass, not the one that holds the host's classes.

#include <jni.h>

#include <string>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    // A local reference the caller deletes when done.
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    JniHelper() = delete;

    // Keeps the VM and captures, from the calling thread (attached to it), the
    // loader used for lookups: its context class loader, else the system
    // loader. A null VM forgets both.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // Replaces the loader used for lookups (a global reference is kept); a
    // null loader makes lookups use FindClass. Returns false without a VM.
    static bool setClassLoader(jobject loader);
    // A new local reference to the loader in use, or null.
    static jobject getClassLoader(JNIEnv* env);

    // The calling thread's environment; a thread not yet known to the VM is
    // attached as a daemon and detached when it ends. Null without a VM.
    static JNIEnv* getEnv();

    // Looks the class ("com/vantel/common/Net") and its static method up anew.
    // On failure the pending Java exception is cleared, nothing is left for
    // the caller to release and the result is false.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);
    // The class as a local reference, or null (exception cleared).
    static jclass findClass(JNIEnv* env, const char* classPath);

    // Java string to UTF-8 (empty for null; unpaired surrogates become U+FFFD).
    static std::string jstring2string(jstring text);
    static std::string jstring2string(JNIEnv* env, jstring text);
    // UTF-8 to a new local Java string (invalid bytes become U+FFFD); null
    // only when the VM cannot allocate it.
    static jstring newString(JNIEnv* env, const std::string& text);

    // Deletes a local reference of the calling thread; null is ignored.
    static void deleteLocalRef(JNIEnv* env, jobject ref);
    // Clears a pending Java exception, printing it; true when there was one.
    static bool clearException(JNIEnv* env);

    static std::u16string utf8ToUtf16(const std::string& text);
    static std::string utf16ToUtf8(const char16_t* text, std::size_t length);
};

}  // namespace engine
