/*
 * Starts the process's Java VM, binds C++ functions to the native methods of the Java classes, and
 * calls static Java methods from C++. Control runs from start through startOnce, which creates the
 * VM, hands it to JniHelper and then registers the natives. The call helpers look up their methods
 * through JniHelper, so start comes before them. A separate text helper turns a record of posted
 * calls into a form for the log.
 */
#include "JvmHost.h"

#include <cstdarg>

#include "Logic/Account/LoginRequestHandler.h"
#include "Plugin/Kivo/PaySDKNatives.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "base/Log.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

// Null until the VM is created. It stays set when only the registration of natives fails, so it
// can be non-null although start returned false.
JavaVM* g_vm = nullptr;

bool registerOn(JNIEnv* env, const char* classPath, const JNINativeMethod* methods, jint count) {
    jclass target = JniHelper::findClass(env, classPath);
    if (target == nullptr) {
        engine::Log::error("host: no class %s", classPath);
        return false;
    }
    bool ok = env->RegisterNatives(target, methods, count) == JNI_OK;
    // RegisterNatives throws NoSuchMethodError when a name or signature matches no native method
    // of the class. Left pending, the error would disturb the JNI calls for the next class.
    if (JniHelper::clearException(env)) ok = false;
    env->DeleteLocalRef(target);
    if (!ok) engine::Log::error("host: natives of %s not registered", classPath);
    return ok;
}

bool startOnce(const std::string& classPath, const std::vector<std::string>& extraOptions) {
    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + (classPath.empty() ? JvmHost::defaultClassPath() : classPath));
    // The process keeps its own signal handling (interrupt, quit).
    texts.push_back("-Xrs");
    texts.push_back("-Xmx256m");
    texts.push_back("-XX:+UseSerialGC");
    texts.push_back("-XX:TieredStopAtLevel=1");
    // Added last, so a caller's -Xmx takes effect over the default above.
    for (const std::string& option : extraOptions) texts.push_back(option);

    // The options point into the strings of texts, so texts must be complete here and outlive the
    // creation call; a later push_back could move the strings.
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = const_cast<char*>(texts[i].c_str());
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        engine::Log::error("host: the Java VM could not be created");
        g_vm = nullptr;
        return false;
    }
    JniHelper::setJavaVM(g_vm);
    return JvmHost::registerNatives(env);
}

}  // namespace

// Later calls ignore their arguments, and a failed first start is not tried again.
bool JvmHost::start(const std::string& classPath, const std::vector<std::string>& extraOptions) {
    // The first call starts the process's one VM; a later one gets its result.
    static const bool started = startOnce(classPath, extraOptions);
    return started;
}

JavaVM* JvmHost::getJavaVM() { return g_vm; }

std::string JvmHost::defaultClassPath() { return KC_HOST_JAVA_CLASSES; }

// Each signature must fit both the Java declaration and the C++ function, and the counts passed
// below must equal the array lengths.
bool JvmHost::registerNatives(JNIEnv* env) {
    if (env == nullptr) return false;
    const JNINativeMethod net[] = {
        {const_cast<char*>("nativeOnResponse"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_vantel_common_Net_nativeOnResponse)},
    };
    const JNINativeMethod native[] = {
        {const_cast<char*>("nativePostNotification"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_vantel_common_Native_nativePostNotification)},
        {const_cast<char*>("nativePostNotificationArgs"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_vantel_common_Native_nativePostNotificationArgs)},
    };
    const JNINativeMethod pay[] = {
        {const_cast<char*>("nativeOnPaymentInitSuccess"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentInitSuccess)},
        {const_cast<char*>("nativeOnPaymentSuccess"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentSuccess)},
        {const_cast<char*>("nativeOnPaymentError"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_com_vantel_common_sdk_PaySDK_nativeOnPaymentError)},
    };
    bool ok = registerOn(env, "com/vantel/common/Net", net, 1);
    // The call stands before "&& ok", so one failed class does not keep the others from being
    // registered and logged.
    ok = registerOn(env, "com/vantel/common/sdk/PaySDK", pay, 3) && ok;
    return registerOn(env, "com/vantel/common/Native", native, 2) && ok;
}

// The variadic arguments must be JNI values matching the signature in number and type, as nothing
// checks them. False means a missing method or a Java exception, which is cleared.
bool JvmHost::callStaticVoid(const char* classPath, const char* method, const char* signature, ...) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath, method, signature)) {
        engine::Log::error("host: no method %s.%s%s", classPath, method, signature);
        return false;
    }
    va_list args;
    va_start(args, signature);
    info.env->CallStaticVoidMethodV(info.classID, info.methodID, args);
    va_end(args);
    bool ok = !JniHelper::clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return ok;
}

// An empty result can also mean a missing method or a thrown exception.
std::string JvmHost::callStaticString(const char* classPath, const char* method) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, classPath, method, "()Ljava/lang/String;")) return std::string();
    jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    std::string text;
    if (!JniHelper::clearException(info.env)) text = JniHelper::jstring2string(info.env, static_cast<jstring>(result));
    JniHelper::deleteLocalRef(info.env, result);
    info.env->DeleteLocalRef(info.classID);
    return text;
}

// Each line is a name, optionally followed by a space and JSON arguments. "a\nb 5" becomes "a\nb
// (arguments not shown)", since 5 is not a map.
std::string JvmHost::loggablePosted(const std::string& record) {
    std::string shown;
    std::size_t start = 0;
    while (start < record.size()) {
        std::size_t end = record.find('\n', start);
        if (end == std::string::npos) end = record.size();
        const std::string line = record.substr(start, end - start);
        // On the last line end is record.size(), so start passes it and the loop ends.
        start = end + 1;
        const std::size_t space = line.find(' ');
        if (!shown.empty()) shown += '\n';
        if (space == std::string::npos) {
            shown += line;
            continue;
        }
        shown += line.substr(0, space);
        const engine::Value args = RapidJSONUtil::getValueFromJsonString(line.substr(space + 1));
        if (args.getType() == engine::Value::Type::MAP) {
            shown += ' ' + LoginRequestHandler::loggableParams(args.asValueMap());
        } else {
            // Broken JSON lands here too; the raw text stays out of the log because loggableParams
            // takes only a map.
            shown += " (arguments not shown)";
        }
    }
    return shown;
}
