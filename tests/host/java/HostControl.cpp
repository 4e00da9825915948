#include "HostControl.h"

#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kSettings = "com/vantel/common/host/HostSettings";

// Calls a static void method with string arguments.
void callWithStrings(const char* method, const char* signature, const std::string& a, const std::string* b) {
    JNIEnv* env = JniHelper::getEnv();
    jstring ja = JniHelper::newString(env, a);
    jstring jb = b != nullptr ? JniHelper::newString(env, *b) : nullptr;
    if (b != nullptr) {
        JvmHost::callStaticVoid(kSettings, method, signature, ja, jb);
    } else {
        JvmHost::callStaticVoid(kSettings, method, signature, ja);
    }
    JniHelper::deleteLocalRef(env, ja);
    JniHelper::deleteLocalRef(env, jb);
}

}  // namespace

void HostControl::reset() {
    JvmHost::callStaticVoid("com/vantel/common/Net", "reset", "()V");
    JvmHost::callStaticVoid(kSettings, "reset", "()V");
}

void HostControl::setNetworkReachable(bool any, bool viaWiFi, bool viaWWAN) {
    JvmHost::callStaticVoid(kSettings, "setNetworkReachable", "(ZZZ)V", static_cast<jboolean>(any),
                            static_cast<jboolean>(viaWiFi), static_cast<jboolean>(viaWWAN));
}

void HostControl::setSocketReachable(int answer) {
    JvmHost::callStaticVoid(kSettings, "setSocketReachable", "(I)V", static_cast<jint>(answer));
}

void HostControl::setConnectTimeoutMs(int ms) {
    JvmHost::callStaticVoid(kSettings, "setConnectTimeoutMs", "(I)V", static_cast<jint>(ms));
}

std::string HostControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }
std::string HostControl::posted() { return JvmHost::callStaticString(kSettings, "posted"); }
void HostControl::clearRecords() { JvmHost::callStaticVoid(kSettings, "clearRecords", "()V"); }

bool HostControl::waitForPosted(const std::string& prefix, std::chrono::milliseconds timeout) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "waitForPosted", "(Ljava/lang/String;J)Z")) return false;
    jstring jprefix = JniHelper::newString(info.env, prefix);
    jboolean found = info.env->CallStaticBooleanMethod(info.classID, info.methodID, jprefix,
                                                       static_cast<jlong>(timeout.count()));
    bool failed = JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, jprefix);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return !failed && found == JNI_TRUE;
}

bool HostControl::waitForNoConnectionThreads(std::chrono::milliseconds timeout) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "waitForNoConnectionThreads", "(J)Z")) return false;
    jboolean done = info.env->CallStaticBooleanMethod(info.classID, info.methodID, static_cast<jlong>(timeout.count()));
    bool failed = JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return !failed && done == JNI_TRUE;
}

void HostControl::postNotification(const std::string& name) {
    callWithStrings("postNotification", "(Ljava/lang/String;)V", name, nullptr);
}

void HostControl::postNotification(const std::string& name, const std::string& argsJson) {
    callWithStrings("postNotification", "(Ljava/lang/String;Ljava/lang/String;)V", name, &argsJson);
}

void HostControl::deliverResponse(const std::string& json) {
    callWithStrings("deliverResponse", "(Ljava/lang/String;)V", json, nullptr);
}

jobject HostControl::isolatedLoader(const std::string& dir) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "isolatedLoader",
                                        "(Ljava/lang/String;)Ljava/lang/ClassLoader;")) {
        return nullptr;
    }
    jstring jdir = JniHelper::newString(info.env, dir);
    jobject loader = info.env->CallStaticObjectMethod(info.classID, info.methodID, jdir);
    if (JniHelper::clearException(info.env)) loader = nullptr;
    JniHelper::deleteLocalRef(info.env, jdir);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return loader;
}
