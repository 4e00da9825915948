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
#include <vector>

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
    // UTF-8 to a new local Java string (each invalid part a U+FFFD, as the
    // engine reads it: ui/CodePoints.h); null only when the VM cannot
    // allocate it.
    static jstring newString(JNIEnv* env, const std::string& text);

    // Deletes a local reference of the calling thread; null is ignored.
    static void deleteLocalRef(JNIEnv* env, jobject ref);
    // Clears a pending Java exception, printing it; true when there was one.
    static bool clearException(JNIEnv* env);

    static std::u16string utf8ToUtf16(const std::string& text);
    static std::string utf16ToUtf8(const char16_t* text, std::size_t length);

    // One call of a host's static method, looked up anew on the calling
    // thread. A missing method logs "jni: no method: <method>" (or the line
    // given) and every call then answers its default: nothing, false, 0 or
    // the empty text. A method that throws answers the default too; its
    // exception is cleared (and printed). Every local reference the call made
    // goes when it ends.
    class StaticCall {
    public:
        StaticCall(const char* classPath, const char* method, const char* signature);
        StaticCall(const char* classPath, const char* method, const char* signature, const char* missingLine);
        ~StaticCall();
        StaticCall(const StaticCall&) = delete;
        StaticCall& operator=(const StaticCall&) = delete;

        bool found() const { return info_.methodID != nullptr; }
        // A Java string argument, released when the call ends; null when the
        // method was not found.
        jstring text(const std::string& value);

        template <typename... Args>
        void callVoid(Args... args) {
            if (!found()) return;
            info_.env->CallStaticVoidMethod(info_.classID, info_.methodID, args...);
            clearException(info_.env);
        }
        template <typename... Args>
        bool callBoolean(Args... args) {
            if (!found()) return false;
            const jboolean result = info_.env->CallStaticBooleanMethod(info_.classID, info_.methodID, args...);
            return !clearException(info_.env) && result == JNI_TRUE;
        }
        template <typename... Args>
        int callInt(Args... args) {
            if (!found()) return 0;
            const jint result = info_.env->CallStaticIntMethod(info_.classID, info_.methodID, args...);
            return clearException(info_.env) ? 0 : static_cast<int>(result);
        }
        template <typename... Args>
        std::string callString(Args... args) {
            if (!found()) return std::string();
            jobject result = info_.env->CallStaticObjectMethod(info_.classID, info_.methodID, args...);
            return takeString(result);
        }

    private:
        std::string takeString(jobject result);

        JniMethodInfo info_;
        std::vector<jobject> locals_;
    };
};

}  // namespace engine
