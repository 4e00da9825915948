/*
 * Passes each test control on to a static Java method, nearly always one of the settings class
 * named below, and keeps no state on the C++ side. Plain settings and record reads go straight
 * through JvmHost, while calls that carry text and the bounded waits go through HostStaticCall,
 * which makes and frees the Java strings. Only the class loader call does its own JNI lookup,
 * because it has to hand an object back.
 */
#include "HostControl.h"

#include "HostStaticCall.h"
#include "JvmHost.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kSettings = "com/vantel/common/host/HostSettings";

}  // namespace

void HostControl::reset() {
    JvmHost::callStaticVoid("com/vantel/common/Net", "reset", "()V");
    JvmHost::callStaticVoid(kSettings, "reset", "()V");
}

void HostControl::setNetworkReachable(bool any, bool viaWiFi, bool viaWWAN) {
    // The casts give each argument the JNI type its letter in the signature stands for, so a
    // changed parameter means changing both together.
    JvmHost::callStaticVoid(kSettings, "setNetworkReachable", "(ZZZ)V", static_cast<jboolean>(any),
                            static_cast<jboolean>(viaWiFi), static_cast<jboolean>(viaWWAN));
}

void HostControl::setSocketReachable(int answer) {
    JvmHost::callStaticVoid(kSettings, "setSocketReachable", "(I)V", static_cast<jint>(answer));
}

void HostControl::setConnectTimeoutMs(int ms) {
    JvmHost::callStaticVoid(kSettings, "setConnectTimeoutMs", "(I)V", static_cast<jint>(ms));
}

void HostControl::setReconnectionSeconds(int seconds) {
    JvmHost::callStaticVoid(kSettings, "setReconnectionSeconds", "(I)V", static_cast<jint>(seconds));
}

std::string HostControl::calls() { return JvmHost::callStaticString(kSettings, "calls"); }
std::string HostControl::posted() { return JvmHost::callStaticString(kSettings, "posted"); }
void HostControl::clearRecords() { JvmHost::callStaticVoid(kSettings, "clearRecords", "()V"); }

bool HostControl::waitForPosted(const std::string& prefix, std::chrono::milliseconds timeout) {
    return HostStaticCall::waitForPrefix(kSettings, "waitForPosted", prefix, timeout);
}

bool HostControl::waitForNoConnectionThreads(std::chrono::milliseconds timeout) {
    return HostStaticCall::waitFor(kSettings, "waitForNoConnectionThreads", timeout);
}

void HostControl::postNotification(const std::string& name) {
    HostStaticCall::withText(kSettings, "postNotification", name);
}

void HostControl::postNotification(const std::string& name, const std::string& argsJson) {
    HostStaticCall::withTexts(kSettings, "postNotification", name, argsJson);
}

void HostControl::deliverResponse(const std::string& json) {
    HostStaticCall::withText(kSettings, "deliverResponse", json);
}

jobject HostControl::isolatedLoader(const std::string& dir) {
    engine::JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettings, "isolatedLoader",
                                        "(Ljava/lang/String;)Ljava/lang/ClassLoader;")) {
        // No reference has been made yet, so there is nothing to free here.
        return nullptr;
    }
    jstring jdir = JniHelper::newString(info.env, dir);
    jobject loader = info.env->CallStaticObjectMethod(info.classID, info.methodID, jdir);
    // A throwing call leaves no usable result, so the caller gets nullptr, the same answer as for
    // a failed lookup.
    if (JniHelper::clearException(info.env)) loader = nullptr;
    // Only the path string and the class reference are dropped; the loader's local reference
    // passes to the caller.
    JniHelper::deleteLocalRef(info.env, jdir);
    JniHelper::deleteLocalRef(info.env, info.classID);
    return loader;
}
