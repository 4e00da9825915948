/*
 * Gives native code on any thread a JNIEnv, class and static method lookups, and strings converted
 * between Java's UTF-16 and UTF-8. setJavaVM has to come first: without a VM getEnv answers null,
 * and lookups and conversions fall back to empty results. The VM pointer is atomic and the class
 * loader sits behind a mutex, since lookups can run on several threads. A StaticCall goes through
 * getStaticMethodInfo, findClass and getEnv once in its constructor, then holds the environment
 * and local references until its destructor, so it has to live and die on one thread.
 */
#include "jni/JniHelper.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "ui/CodePoints.h"

namespace engine {

namespace {

// Atomic because getEnv and the thread-exit destructor below read it without taking a lock.
std::atomic<JavaVM*> g_vm{nullptr};
std::mutex g_loaderMutex;
jobject g_loader = nullptr;  // global reference, guarded by g_loaderMutex

// Detaches, when the thread ends, a thread that getEnv attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        // The comparison keeps a thread from calling into a VM that setJavaVM has since replaced
        // or forgotten.
        if (vm != nullptr && g_vm.load() == vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// The JNI calls run outside the lock, which covers just the pointer swap. Deleting the old global
// reference afterwards cannot hurt a lookup in progress, because getClassLoader hands out local
// references of its own.
void replaceLoader(JNIEnv* env, jobject loader) {
    jobject global = loader != nullptr ? env->NewGlobalRef(loader) : nullptr;
    jobject old;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        old = g_loader;
        g_loader = global;
    }
    if (old != nullptr) env->DeleteGlobalRef(old);
}

// The context class loader of the current thread, else the system loader.
jobject captureLoader(JNIEnv* env) {
    jobject loader = nullptr;
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (threadClass != nullptr) {
        jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
        jmethodID context = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
        if (current != nullptr && context != nullptr) {
            jobject thread = env->CallStaticObjectMethod(threadClass, current);
            // A pending exception forbids the next Java call, so it is checked between the two.
            if (thread != nullptr && !env->ExceptionCheck()) loader = env->CallObjectMethod(thread, context);
            env->DeleteLocalRef(thread);
        }
        env->DeleteLocalRef(threadClass);
    }
    // Clears what a failed step above left pending before more JNI calls follow. A thread may also
    // have no context loader without any exception, which leads to the system loader as well.
    JniHelper::clearException(env);
    if (loader == nullptr) {
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        if (loaderClass != nullptr) {
            jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
            if (system != nullptr) loader = env->CallStaticObjectMethod(loaderClass, system);
            env->DeleteLocalRef(loaderClass);
        }
        JniHelper::clearException(env);
    }
    // A local reference or null; setJavaVM has replaceLoader make a global one from it and then
    // deletes this one.
    return loader;
}


}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    // Published before anything else, since getEnv further down reads g_vm to attach this thread.
    JavaVM* previous = g_vm.exchange(vm);
    if (vm == nullptr) {
        // The old VM's references cannot be released without it; forget them.
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        g_loader = nullptr;
        return;
    }
    // With another VM the stored reference belongs to the previous one, so it is dropped here
    // before replaceLoader could delete it through the new VM's environment. Setting the same VM
    // again keeps it, and replaceLoader releases it normally.
    if (previous != vm) {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        g_loader = nullptr;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) return;
    jobject loader = captureLoader(env);
    replaceLoader(env, loader);
    env->DeleteLocalRef(loader);
}

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

bool JniHelper::setClassLoader(jobject loader) {
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    replaceLoader(env, loader);
    return true;
}

jobject JniHelper::getClassLoader(JNIEnv* env) {
    if (env == nullptr) return nullptr;
    // Held until the local reference exists; otherwise replaceLoader could delete the global one
    // between the test and NewLocalRef.
    std::lock_guard<std::mutex> lock(g_loaderMutex);
    return g_loader != nullptr ? env->NewLocalRef(g_loader) : nullptr;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    // Just a detached thread is worth attaching; another status, such as an unsupported version,
    // gives null.
    if (status != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    // Reached just by threads attached here. One that was already attached returned earlier, so
    // its detaching stays with whoever attached it.
    t_attachment.vm = vm;
    return env;
}

jclass JniHelper::findClass(JNIEnv* env, const char* classPath) {
    if (env == nullptr || classPath == nullptr) return nullptr;
    // Looking up a class with an exception pending is not allowed, so one left by the caller is
    // printed and dropped here.
    clearException(env);
    jobject loader = getClassLoader(env);
    jclass found = nullptr;
    if (loader == nullptr) {
        // FindClass takes the slashed form as given, "java/lang/Thread", while the other branch
        // turns it into "java.lang.Thread".
        found = env->FindClass(classPath);
    } else {
        // loadClass takes the binary name, with dots.
        std::string name(classPath);
        for (char& c : name) {
            if (c == '/') c = '.';
        }
        jclass loaderClass = env->GetObjectClass(loader);
        jmethodID loadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        // When a step fails, the later ones are skipped, found stays null and the check at the end
        // clears the exception.
        jstring jname = loadClass != nullptr ? env->NewStringUTF(name.c_str()) : nullptr;
        if (jname != nullptr) {
            found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, jname));
        }
        deleteLocalRef(env, jname);
        deleteLocalRef(env, loaderClass);
        deleteLocalRef(env, loader);
    }
    if (env->ExceptionCheck()) {
        // A missing class is an answer, not a fault: no stack trace.
        env->ExceptionClear();
        deleteLocalRef(env, found);
        return nullptr;
    }
    return found;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature) {
    // Emptied first, so that after a failure env and methodID are null; StaticCall's found() and
    // destructor depend on that.
    info = JniMethodInfo();
    if (methodName == nullptr || signature == nullptr) return false;
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    jclass found = findClass(env, classPath);
    if (found == nullptr) return false;
    jmethodID method = env->GetStaticMethodID(found, methodName, signature);
    if (method == nullptr || env->ExceptionCheck()) {
        // A missing method raises NoSuchMethodError; it is cleared without printing, and
        // StaticCall logs its own line instead.
        env->ExceptionClear();
        env->DeleteLocalRef(found);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) { return jstring2string(getEnv(), text); }

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return std::string();
    jsize length = env->GetStringLength(text);
    if (length <= 0) return std::string();
    std::vector<jchar> units(static_cast<std::size_t>(length));
    // Read as UTF-16 because JNI's UTF functions use modified UTF-8, which writes a character
    // above U+FFFF as two encoded surrogates.
    env->GetStringRegion(text, 0, length, units.data());
    if (clearException(env)) return std::string();
    std::u16string wide(units.begin(), units.end());
    return utf16ToUtf8(wide.data(), wide.size());
}

jstring JniHelper::newString(JNIEnv* env, const std::string& text) {
    if (env == nullptr) return nullptr;
    std::u16string wide = utf8ToUtf16(text);
    std::vector<jchar> units(wide.begin(), wide.end());
    jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    if (clearException(env)) {
        deleteLocalRef(env, result);
        return nullptr;
    }
    return result;
}

void JniHelper::deleteLocalRef(JNIEnv* env, jobject ref) {
    if (env != nullptr && ref != nullptr) env->DeleteLocalRef(ref);
}

bool JniHelper::clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

JniHelper::StaticCall::StaticCall(const char* classPath, const char* method, const char* signature)
    : StaticCall(classPath, method, signature, nullptr) {}

JniHelper::StaticCall::StaticCall(const char* classPath, const char* method, const char* signature,
                                  const char* missingLine) {
    // On failure info_ stays empty, so later calls answer their defaults and the destructor has
    // nothing to release.
    if (getStaticMethodInfo(info_, classPath, method, signature)) return;
    if (missingLine != nullptr) {
        Log::error("%s", missingLine);
    } else {
        Log::error("jni: no method: %s", method != nullptr ? method : "");
    }
}

JniHelper::StaticCall::~StaticCall() {
    if (info_.env == nullptr) return;
    // No Java exception may stay pending on this thread.
    clearException(info_.env);
    for (jobject ref : locals_) deleteLocalRef(info_.env, ref);
    deleteLocalRef(info_.env, info_.classID);
}

jstring JniHelper::StaticCall::text(const std::string& value) {
    if (!found()) return nullptr;
    jstring made = newString(info_.env, value);
    if (made != nullptr) locals_.push_back(made);
    return made;
}

std::string JniHelper::StaticCall::takeString(jobject result) {
    std::string text;
    // The exception is checked first: after a throw the result means nothing, and no string
    // function may run while one is pending.
    if (!clearException(info_.env)) text = jstring2string(info_.env, static_cast<jstring>(result));
    deleteLocalRef(info_.env, result);
    return text;
}

std::u16string JniHelper::utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const codepoints::Decoded read = codepoints::decode(text, at);
        // The loop moves on by this length alone, so decode has to report at least one byte at
        // each position, invalid input included.
        at += read.length;
        char32_t code = read.codePoint;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits 0x200
            // give 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const char16_t* text, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        char32_t code = text[i];
        // The bound on i + 1 makes a high surrogate at the very end count as unpaired instead of
        // reading past the text.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The reverse of utf8ToUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of i then skips the low half.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        // An unpaired surrogate is written as U+FFFD.
        codepoints::append(out, code);
    }
    return out;
}

}  // namespace engine
