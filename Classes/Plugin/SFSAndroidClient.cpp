#include "Plugin/SFSAndroidClient.h"

#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Log.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kNetClass = "com/vantel/common/Net";

bool findNetMethod(JniMethodInfo& info, const char* method, const char* signature) {
    return JniHelper::getStaticMethodInfo(info, kNetClass, method, signature);
}

// After the call: a Java exception must not stay pending on this thread, and
// the class reference of the lookup goes.
void endCall(JniMethodInfo& info) {
    JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
}

// The five queries without arguments share one routine.
bool callBooleanQuery(const char* method) {
    JniMethodInfo info;
    if (!findNetMethod(info, method, "()Z")) {
        engine::Log::error("jni: no method: %s", method);
        return false;
    }
    jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    bool failed = info.env->ExceptionCheck();
    endCall(info);
    return !failed && result == JNI_TRUE;
}

// A returned Java string as text; the reference is released.
std::string takeString(JNIEnv* env, jobject result) {
    std::string text = env->ExceptionCheck() ? std::string() : JniHelper::jstring2string(env, static_cast<jstring>(result));
    JniHelper::deleteLocalRef(env, result);
    return text;
}

}  // namespace

SFSAndroidClient* SFSAndroidClient::getInstance() {
    static SFSAndroidClient* instance = nullptr;
    if (instance == nullptr) instance = new SFSAndroidClient();
    return instance;
}

void SFSAndroidClient::connect(const std::string& host, int port) {
    if (isConnected()) return;
    java_connect(host, port);
}

void SFSAndroidClient::disconnect() { java_disconnect(); }

bool SFSAndroidClient::isConnected() { return java_isConnect(); }

void SFSAndroidClient::login(const std::string& userName, const std::string& password, const std::string& zone,
                             const engine::ValueMap& params) {
    java_login(userName, password, zone, RapidJSONUtil::getJsonString(params));
}

void SFSAndroidClient::logout() { java_logout(); }

void SFSAndroidClient::send(const SFSExtensionRequest& request) {
    java_send(request.getCommand(), RapidJSONUtil::getJsonString(request.getParams()));
}

std::string SFSAndroidClient::getIp() { return java_getIp(); }
int SFSAndroidClient::getPort() { return java_getPort(); }
std::string SFSAndroidClient::getZone() { return java_getZone(); }
bool SFSAndroidClient::isNetworkReachable() { return java_isNetworkReachable(); }
bool SFSAndroidClient::isNetworkReachableViaWiFi() { return java_isNetworkReachableViaWiFi(); }
bool SFSAndroidClient::isNetworkReachableViaWWAN() { return java_isNetworkReachableViaWWAN(); }
bool SFSAndroidClient::hasUser() { return java_hasUser(); }
bool SFSAndroidClient::hasUser(const std::string& userName) { return java_hasUser(userName); }
void SFSAndroidClient::killConnection() { java_killConnection(); }
bool SFSAndroidClient::isHostReachable(const std::string& host) { return java_isHostReachable(host); }
bool SFSAndroidClient::isSocketReachable(const std::string& host, int port) {
    return java_isSocketReachable(host, port);
}
void SFSAndroidClient::reset() { java_reset(); }

void java_connect(const std::string& host, int port) {
    JniMethodInfo info;
    if (!findNetMethod(info, "connect", "(Ljava/lang/String;I)V")) {
        engine::Log::error("jni: no method: connect");
        return;
    }
    jstring jhost = JniHelper::newString(info.env, host);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jhost, static_cast<jint>(port));
    JniHelper::deleteLocalRef(info.env, jhost);
    endCall(info);
}

void java_disconnect() {
    JniMethodInfo info;
    if (!findNetMethod(info, "disconnect", "()V")) {
        engine::Log::error("jni: no method java_disconnect");
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

bool java_isConnect() { return callBooleanQuery("isConnected"); }

void java_login(const std::string& userName, const std::string& password, const std::string& zone,
                const std::string& params) {
    JniMethodInfo info;
    if (!findNetMethod(info, "login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")) {
        engine::Log::error("jni: no method java_login");
        return;
    }
    jstring juser = JniHelper::newString(info.env, userName);
    jstring jpassword = JniHelper::newString(info.env, password);
    jstring jzone = JniHelper::newString(info.env, zone);
    jstring jparams = JniHelper::newString(info.env, params);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, juser, jpassword, jzone, jparams);
    JniHelper::deleteLocalRef(info.env, juser);
    JniHelper::deleteLocalRef(info.env, jpassword);
    JniHelper::deleteLocalRef(info.env, jzone);
    JniHelper::deleteLocalRef(info.env, jparams);
    endCall(info);
}

void java_logout() {
    JniMethodInfo info;
    if (!findNetMethod(info, "logout", "()V")) {
        engine::Log::error("jni: no method: java_logout");
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

void java_send(const std::string& command, const std::string& params) {
    JniMethodInfo info;
    if (!findNetMethod(info, "send", "(Ljava/lang/String;Ljava/lang/String;)V")) {
        engine::Log::error("jni: no method: java_send");
        return;
    }
    jstring jcommand = JniHelper::newString(info.env, command);
    jstring jparams = JniHelper::newString(info.env, params);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jcommand, jparams);
    JniHelper::deleteLocalRef(info.env, jcommand);
    JniHelper::deleteLocalRef(info.env, jparams);
    endCall(info);
}

std::string java_getIp() {
    JniMethodInfo info;
    if (!findNetMethod(info, "getIp", "()Ljava/lang/String;")) {
        engine::Log::error("jni: no method: getIp");
        return std::string();
    }
    std::string ip = takeString(info.env, info.env->CallStaticObjectMethod(info.classID, info.methodID));
    endCall(info);
    return ip;
}

int java_getPort() {
    JniMethodInfo info;
    if (!findNetMethod(info, "getPort", "()I")) {
        engine::Log::error("jni: no method: getPort");
        return 0;
    }
    jint port = info.env->CallStaticIntMethod(info.classID, info.methodID);
    if (info.env->ExceptionCheck()) port = 0;
    endCall(info);
    return static_cast<int>(port);
}

std::string java_getZone() {
    JniMethodInfo info;
    if (!findNetMethod(info, "getZone", "()Ljava/lang/String;")) {
        engine::Log::error("jni: no method: getZone");
        return std::string();
    }
    std::string zone = takeString(info.env, info.env->CallStaticObjectMethod(info.classID, info.methodID));
    endCall(info);
    return zone;
}

bool java_isNetworkReachable() { return callBooleanQuery("isNetworkReachable"); }
bool java_isNetworkReachableViaWiFi() { return callBooleanQuery("isNetworkReachableViaWiFi"); }
bool java_isNetworkReachableViaWWAN() { return callBooleanQuery("isNetworkReachableViaWWAN"); }
bool java_hasUser() { return callBooleanQuery("hasUser"); }

bool java_hasUser(const std::string& userName) {
    JniMethodInfo info;
    if (!findNetMethod(info, "hasUser", "(Ljava/lang/String;)Z")) {
        engine::Log::error("jni: no method: hasUser(const std::string&)");
        return false;
    }
    jstring juser = JniHelper::newString(info.env, userName);
    jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, juser);
    bool failed = info.env->ExceptionCheck();
    JniHelper::deleteLocalRef(info.env, juser);
    endCall(info);
    return !failed && result == JNI_TRUE;
}

void java_killConnection() {
    engine::Log::info("jni: java_killConnection");
    JniMethodInfo info;
    if (!findNetMethod(info, "killConnection", "()V")) {
        engine::Log::error("jni: no method: killConnection()");
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

bool java_isHostReachable(const std::string& host) {
    JniMethodInfo info;
    if (!findNetMethod(info, "isHostReachable", "(Ljava/lang/String;)Z")) {
        engine::Log::error("jni: no method: isHostReachable(const std::string&)");
        return false;
    }
    jstring jhost = JniHelper::newString(info.env, host);
    jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, jhost);
    bool failed = info.env->ExceptionCheck();
    JniHelper::deleteLocalRef(info.env, jhost);
    endCall(info);
    return !failed && result == JNI_TRUE;
}

bool java_isSocketReachable(const std::string& host, int port) {
    JniMethodInfo info;
    if (!findNetMethod(info, "isSocketReachable", "(Ljava/lang/String;I)Z")) {
        engine::Log::error("jni: no method: isSocketReachable(const std::string&)");
        return false;
    }
    jstring jhost = JniHelper::newString(info.env, host);
    jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, jhost, static_cast<jint>(port));
    bool failed = info.env->ExceptionCheck();
    JniHelper::deleteLocalRef(info.env, jhost);
    endCall(info);
    return !failed && result == JNI_TRUE;
}

void java_reset() {
    engine::Log::info("jni: java_reset");
    JniMethodInfo info;
    if (!findNetMethod(info, "reset", "()V")) {
        engine::Log::error("jni: no method: reset()");
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_vantel_common_Net_nativeOnResponse(JNIEnv* env, jclass, jstring json) {
    if (json == nullptr) return;
    std::string text = JniHelper::jstring2string(env, json);
    if (SFSClient* client = SFSClient::getInstance()) client->onExtensionResponse(text);
}

JNIEXPORT void JNICALL Java_com_vantel_common_Native_nativePostNotification(JNIEnv* env, jclass, jstring name) {
    if (name == nullptr) return;
    std::string text = JniHelper::jstring2string(env, name);
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postNotification(text, engine::ValueMap());
    }
}

JNIEXPORT void JNICALL Java_com_vantel_common_Native_nativePostNotificationArgs(JNIEnv* env, jclass, jstring name,
                                                                                 jstring args) {
    if (name == nullptr || args == nullptr) return;
    std::string text = JniHelper::jstring2string(env, name);
    engine::Value value = RapidJSONUtil::getValueFromJsonString(JniHelper::jstring2string(env, args));
    if (value.getType() != engine::Value::Type::MAP) return;
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postNotification(text, value.asValueMap());
    }
}

}  // extern "C"
