#include "Plugin/DeviceAndroidUtil.h"

#include "Plugin/RapidJSONUtil.h"
#include "core/ProcessInstance.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kDeviceClass = "com/vantel/common/DeviceUtil";

// Below this "memory_size", or with an "os_build" of this or less, a device
// counts as modest.
constexpr int64_t kCapableMemorySize = 1048000;
constexpr int64_t kModestOsBuild = 16;

std::string callStringQuery(const char* method) {
    return JniHelper::StaticCall(kDeviceClass, method, "()Ljava/lang/String;").callString();
}

void callVoid(const char* method) { JniHelper::StaticCall(kDeviceClass, method, "()V").callVoid(); }

// The host's information object, or null for any other text. An empty text
// (no host method, or nothing to tell) is not parsed.
engine::Value readInfo(const std::string& json) {
    if (json.empty()) return engine::Value();
    engine::Value value = RapidJSONUtil::getValueFromJsonString(json);
    return value.getType() == engine::Value::Type::MAP ? value : engine::Value();
}

}  // namespace

DeviceAndroidUtil* DeviceAndroidUtil::getInstance() {
    return engine::process_instance::once<DeviceAndroidUtil>([] { return new (std::nothrow) DeviceAndroidUtil(); },
                                                             engine::process_instance::nothingToReset);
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
    JniHelper::StaticCall call(kDeviceClass, "setDeviceUUID", "(Ljava/lang/String;)V");
    call.callVoid(call.text(uid));
}

std::string java_getModel() { return callStringQuery("getDeviceModel"); }

std::string java_getDeviceInfo() { return callStringQuery("getDeviceInfo"); }

void java_exitGame() { callVoid("exitGame"); }

int java_getLocalHour() { return JniHelper::StaticCall(kDeviceClass, "getLocalHour", "()I").callInt(); }
