#pragma once
// The device facts of the Android host: every operation is one call of a
// static method of the host's Java class "com/vantel/common/DeviceUtil".
// Any thread: each call is one host call and keeps no state; DeviceUtil makes the instance.

#include <cstdint>
#include <string>

#include "Plugin/DevicePlatformUtil.h"
#include "base/Value.h"

class DeviceAndroidUtil : public DevicePlatformUtil {
public:
    // The one instance, made on first call and never freed. Not locked: its
    // first caller is DeviceUtil::init, under its once-only set-up.
    static DeviceAndroidUtil* getInstance();

    std::string getDeviceUID() override;
    // The host's UID as well: the host makes one when it has none.
    std::string newDeviceUID() override;
    // Hands the UID to the host only when toHost is true.
    void setDeviceUID(const std::string& uid, bool toHost) override;
    std::string getDeviceModel() override;
    // Nothing for a null map or an answer that is not a JSON object.
    void getDeviceInfo(engine::ValueMap* info) override;
    // From a fresh information text: 3 with "os_build" above 16 and
    // "memory_size" of at least 1,048,000, else 1.
    int32_t getPerformanceLevel() override;
    void exitGame() override;
    int32_t getLocalHour() override;

    // The level a device information text gives (the rule above).
    static int32_t performanceLevelOf(const std::string& infoJson);

    ~DeviceAndroidUtil() override = default;

private:
    DeviceAndroidUtil() = default;
};

// Host calls of "com/vantel/common/DeviceUtil": each looks its static method
// up on every call, from any thread; a missing method is logged as
// "jni: no method: <method>" and answered with the empty text, 0 or nothing.
// The UID passes through them but never reaches the log.
std::string java_getDeviceUUID();
void java_setDeviceUUID(const std::string& uid);
std::string java_getModel();
std::string java_getDeviceInfo();
void java_exitGame();
int java_getLocalHour();
