#include "Plugin/SFSAndroidClient.h"

#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kNetClass = "com/vantel/common/Net";

// The five queries without arguments share one routine.
bool callBooleanQuery(const char* method) { return JniHelper::StaticCall(kNetClass, method, "()Z").callBoolean(); }

}  // namespace

SFSAndroidClient* SFSAndroidClient::getInstance() {
    return engine::process_instance::once<SFSAndroidClient>([] { return new (std::nothrow) SFSAndroidClient(); },
                                                            engine::process_instance::nothingToReset);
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
    JniHelper::StaticCall call(kNetClass, "connect", "(Ljava/lang/String;I)V");
    call.callVoid(call.text(host), static_cast<jint>(port));
}

void java_disconnect() {
    JniHelper::StaticCall(kNetClass, "disconnect", "()V", "jni: no method java_disconnect").callVoid();
}

bool java_isConnect() { return callBooleanQuery("isConnected"); }

void java_login(const std::string& userName, const std::string& password, const std::string& zone,
                const std::string& params) {
    JniHelper::StaticCall call(kNetClass, "login",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                               "jni: no method java_login");
    call.callVoid(call.text(userName), call.text(password), call.text(zone), call.text(params));
}

void java_logout() {
    JniHelper::StaticCall(kNetClass, "logout", "()V", "jni: no method: java_logout").callVoid();
}

void java_send(const std::string& command, const std::string& params) {
    JniHelper::StaticCall call(kNetClass, "send", "(Ljava/lang/String;Ljava/lang/String;)V",
                               "jni: no method: java_send");
    call.callVoid(call.text(command), call.text(params));
}

std::string java_getIp() {
    return JniHelper::StaticCall(kNetClass, "getIp", "()Ljava/lang/String;").callString();
}

int java_getPort() {
    return JniHelper::StaticCall(kNetClass, "getPort", "()I").callInt();
}

std::string java_getZone() {
    return JniHelper::StaticCall(kNetClass, "getZone", "()Ljava/lang/String;").callString();
}

bool java_isNetworkReachable() { return callBooleanQuery("isNetworkReachable"); }
bool java_isNetworkReachableViaWiFi() { return callBooleanQuery("isNetworkReachableViaWiFi"); }
bool java_isNetworkReachableViaWWAN() { return callBooleanQuery("isNetworkReachableViaWWAN"); }
bool java_hasUser() { return callBooleanQuery("hasUser"); }

bool java_hasUser(const std::string& userName) {
    JniHelper::StaticCall call(kNetClass, "hasUser", "(Ljava/lang/String;)Z",
                               "jni: no method: hasUser(const std::string&)");
    return call.callBoolean(call.text(userName));
}

void java_killConnection() {
    engine::Log::info("jni: java_killConnection");
    JniHelper::StaticCall(kNetClass, "killConnection", "()V", "jni: no method: killConnection()").callVoid();
}

bool java_isHostReachable(const std::string& host) {
    JniHelper::StaticCall call(kNetClass, "isHostReachable", "(Ljava/lang/String;)Z",
                               "jni: no method: isHostReachable(const std::string&)");
    return call.callBoolean(call.text(host));
}

bool java_isSocketReachable(const std::string& host, int port) {
    JniHelper::StaticCall call(kNetClass, "isSocketReachable", "(Ljava/lang/String;I)Z",
                               "jni: no method: isSocketReachable(const std::string&)");
    return call.callBoolean(call.text(host), static_cast<jint>(port));
}

void java_reset() {
    engine::Log::info("jni: java_reset");
    JniHelper::StaticCall(kNetClass, "reset", "()V", "jni: no method: reset()").callVoid();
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
