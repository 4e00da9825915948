#pragma once
// The device facts of a platform, as pure operations (see DeviceUtil).
// Any thread, as DeviceUtil calls it; the Android implementation keeps nothing.

#include <cstdint>
#include <string>

#include "base/Value.h"

class DevicePlatformUtil {
public:
    virtual ~DevicePlatformUtil() = default;

    // The platform's device UID; empty when it has none.
    virtual std::string getDeviceUID() = 0;
    // A UID for an installation that has none yet.
    virtual std::string newDeviceUID() = 0;
    // toHost: whether the platform itself is to keep the UID.
    virtual void setDeviceUID(const std::string& uid, bool toHost) = 0;
    virtual std::string getDeviceModel() = 0;
    // Inserts the platform's device information into the map; keys already
    // there keep their values.
    virtual void getDeviceInfo(engine::ValueMap* info) = 0;
    // 1 for a modest device, 3 for a capable one.
    virtual int32_t getPerformanceLevel() = 0;
    virtual void exitGame() = 0;
    virtual int32_t getLocalHour() = 0;
};
