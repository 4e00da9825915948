#include "Plugin/DeviceUtil.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Constants/DeviceConstants.h"
#include "Constants/GuardedStep.h"
#include "Plugin/DeviceAndroidUtil.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"
#include "platform/UserStore.h"

namespace {

// Runs one step of an operation; an exception is logged (never with a UID:
// the messages are the library's own) and the step counts as having found
// nothing.
template <typename Step>
bool guarded(Step&& step) {
    return run_guarded("DeviceUtil", std::forward<Step>(step));
}

DevicePlatformUtil* platformNow() { return engine::PlatformSlot<DevicePlatformUtil>::get(); }

}  // namespace

DeviceUtil* DeviceUtil::getInstance() {
    // What it learnt came from one engine life's store and platform.
    return engine::process_instance::once<DeviceUtil>([] { return new (std::nothrow) DeviceUtil(); },
                                                      &DeviceUtil::forgetDevice);
}

void DeviceUtil::forgetDevice() {
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        factsFrom = nullptr;
        deviceInfo.clear();
        performanceLevel = 0;
        deviceUID.clear();
        version.clear();
        deviceModel.clear();
    });
}

void DeviceUtil::init() { engine::PlatformSlot<DevicePlatformUtil>::provide(DeviceAndroidUtil::getInstance()); }

DevicePlatformUtil* DeviceUtil::platformOfFacts() {
    DevicePlatformUtil* platform = platformNow();
    if (platform != factsFrom) {
        factsFrom = platform;
        deviceInfo.clear();
        performanceLevel = 0;
        version.clear();
        deviceModel.clear();
    }
    return platform;
}

std::string DeviceUtil::getDeviceUID() {
    std::string found;
    if (guarded([&] {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            found = deviceUID;
        }) &&
        !found.empty()) {
        return found;
    }
    if (guarded([&] {
            std::string stored = engine::UserStore::getInstance().getStringForKey(QWN_DEVICE_UID);
            if (stored.empty()) return;
            std::lock_guard<std::recursive_mutex> lock(mutex);
            deviceUID = stored;
            found = std::move(stored);
        }) &&
        !found.empty()) {
        return found;
    }
    DevicePlatformUtil* platform = platformNow();
    std::string fromPlatform = platform != nullptr ? platform->getDeviceUID() : std::string();
    found.clear();
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        if (!fromPlatform.empty()) deviceUID = fromPlatform;
        found = deviceUID;
    });
    return found;
}

std::string DeviceUtil::newDeviceUID() {
    std::string uid = getDeviceUID();
    DevicePlatformUtil* platform = platformNow();
    if (uid.empty() && platform != nullptr) uid = platform->newDeviceUID();
    std::string result;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        deviceUID = uid;
        result = deviceUID;
    });
    return result;
}

std::string DeviceUtil::getOrNewDeviceUID() {
    getDeviceUID();
    std::string known;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        known = deviceUID;
    });
    if (!known.empty()) return known;
    std::string made = newDeviceUID();
    setDeviceUID(made, true);
    std::string result;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        result = deviceUID;
    });
    return result;
}

void DeviceUtil::setDeviceUID(const std::string& uid, bool toHost) {
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        deviceUID = uid;
    });
    if (DevicePlatformUtil* platform = platformNow()) platform->setDeviceUID(uid, toHost);
    guarded([&] {
        engine::UserStore& store = engine::UserStore::getInstance();
        store.setStringForKey(QWN_DEVICE_UID, uid);
        store.flush();
    });
}

std::string DeviceUtil::getDeviceModel() {
    std::string model;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        DevicePlatformUtil* platform = platformOfFacts();
        if (deviceModel.empty() && platform != nullptr) deviceModel = platform->getDeviceModel();
        model = deviceModel;
    });
    return model;
}

void DeviceUtil::getDeviceInfo(engine::ValueMap* info) {
    if (info == nullptr) return;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        DevicePlatformUtil* platform = platformOfFacts();
        if (deviceInfo.empty() && platform != nullptr) platform->getDeviceInfo(&deviceInfo);
        for (const auto& entry : deviceInfo) info->insert(entry);
    });
}

int32_t DeviceUtil::getPerformanceLevel() {
    int32_t level = 0;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        DevicePlatformUtil* platform = platformOfFacts();
        if (performanceLevel < 1 && platform != nullptr) performanceLevel = platform->getPerformanceLevel();
        level = performanceLevel;
    });
    return level;
}

void DeviceUtil::exitGame() {
    if (DevicePlatformUtil* platform = platformNow()) platform->exitGame();
}

int32_t DeviceUtil::getLocalHour() {
    DevicePlatformUtil* platform = platformNow();
    return platform != nullptr ? platform->getLocalHour() : 0;
}

std::string DeviceUtil::getVersion() {
    bool known = false;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        platformOfFacts();
        known = !version.empty();
    });
    if (!known) {
        engine::ValueMap info;
        getDeviceInfo(&info);
        guarded([&] {
            auto found = info.find("app_build");
            std::string text = found != info.end() ? found->second.asString() : std::string();
            std::lock_guard<std::recursive_mutex> lock(mutex);
            version = std::move(text);
        });
    }
    std::string result;
    guarded([&] {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        result = version;
    });
    return result;
}

int32_t DeviceUtil::getAppBuild() {
    std::string digits = getVersion();
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // The leading number of the text, clamped rather than overflowing.
    return engine::Value(std::move(digits)).asInt();
}

std::string DeviceUtil::processDeviceUID() {
    const auto& device = getInstance();
    return device ? device->getOrNewDeviceUID() : std::string();
}
