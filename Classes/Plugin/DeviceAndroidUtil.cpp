#include "Plugin/DeviceAndroidUtil.h"

#include "Plugin/RapidJSONUtil.h"
#include "base/Log.h"
#include "jni/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

constexpr const char* kDeviceClass = "com/vantel/common/DeviceUtil";

// Below this "memory_size", or with an "os_build" of this or less, a device
// counts as modest.
constexpr int64_t kCapableMemorySize = 1048000;
constexpr int64_t kModestOsBuild = 16;

bool findMethod(JniMethodInfo& info, const char* method, const char* signature) {
    if (JniHelper::getStaticMethodInfo(info, kDeviceClass, method, signature)) return true;
    engine::Log::error("jni: no method: %s", method);
    return false;
}

// After the call: no Java exception stays pending on this thread, and the
// class reference of the lookup goes.
void endCall(JniMethodInfo& info) {
    JniHelper::clearException(info.env);
    JniHelper::deleteLocalRef(info.env, info.classID);
}

std::string callStringQuery(const char* method) {
    JniMethodInfo info;
    if (!findMethod(info, method, "()Ljava/lang/String;")) return std::string();
    jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    std::string text =
        info.env->ExceptionCheck() ? std::string() : JniHelper::jstring2string(info.env, static_cast<jstring>(result));
    JniHelper::deleteLocalRef(info.env, result);
    endCall(info);
    return text;
}

void callVoid(const char* method) {
    JniMethodInfo info;
    if (!findMethod(info, method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    endCall(info);
}

// The host's information object, or null for any other text. An empty text
// (no host method, or nothing to tell) is not parsed.
engine::Value readInfo(const std::string& json) {
    if (json.empty()) return engine::Value();
    engine::Value value = RapidJSONUtil::getValueFromJsonString(json);
    return value.getType() == engine::Value::Type::MAP ? value : engine::Value();
}

}  // namespace

DeviceAndroidUtil* DeviceAndroidUtil::getInstance() {
    static DeviceAndroidUtil* instance = nullptr;
    if (instance == nullptr) instance = new DeviceAndroidUtil();
    return instance;
}

std::string DeviceAndroidUtil::getDeviceUID() { return java_getDeviceUUID(); }

std::string DeviceAndroidUtil::newDeviceUID() { return java_getDeviceUUID(); }

void DeviceAndroidUtil::setDeviceUID(const std::string& uid, bool toHost) {
    if (toHost) java_setDeviceUUID(uid);
}

std::string DeviceAndroidUtil::getDeviceModel() { return java_getModel(); }

void DeviceAndroidUtil::getDeviceInfo(engine::ValueMap* info) {
    if (info == nullptr) return;
    engine::Value value = readInfo(java_getDeviceInfo());
    for (const auto& entry : value.asValueMap()) info->insert(entry);
}

int32_t DeviceAndroidUtil::getPerformanceLevel() { return performanceLevelOf(java_getDeviceInfo()); }

int32_t DeviceAndroidUtil::performanceLevelOf(const std::string& infoJson) {
    const engine::Value value = readInfo(infoJson);
    const engine::ValueMap& info = value.asValueMap();
    auto osBuild = info.find("os_build");
    auto memorySize = info.find("memory_size");
    if (osBuild == info.end() || memorySize == info.end()) return 1;
    // Read at full width: a large value must not wrap into a small one.
    if (osBuild->second.asInt64() <= kModestOsBuild) return 1;
    return memorySize->second.asInt64() < kCapableMemorySize ? 1 : 3;
}

void DeviceAndroidUtil::exitGame() { java_exitGame(); }

int32_t DeviceAndroidUtil::getLocalHour() { return java_getLocalHour(); }

std::string java_getDeviceUUID() { return callStringQuery("getDeviceUUID"); }

void java_setDeviceUUID(const std::string& uid) {
    JniMethodInfo info;
    if (!findMethod(info, "setDeviceUUID", "(Ljava/lang/String;)V")) return;
    jstring juid = JniHelper::newString(info.env, uid);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, juid);
    JniHelper::deleteLocalRef(info.env, juid);
    endCall(info);
}

std::string java_getModel() { return callStringQuery("getDeviceModel"); }

std::string java_getDeviceInfo() { return callStringQuery("getDeviceInfo"); }

void java_exitGame() { callVoid("exitGame"); }

int java_getLocalHour() {
    JniMethodInfo info;
    if (!findMethod(info, "getLocalHour", "()I")) return 0;
    jint hour = info.env->CallStaticIntMethod(info.classID, info.methodID);
    if (info.env->ExceptionCheck()) hour = 0;
    endCall(info);
    return static_cast<int>(hour);
}
