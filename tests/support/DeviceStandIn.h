#pragma once
// A device of a chosen performance level in place of the host's for as long
// as it lives: the process's device object answers from it, every other fact
// as the Android platform tells it. GL thread only.

#include <cstdint>
#include <string>

#include "Plugin/DeviceAndroidUtil.h"
#include "Plugin/DevicePlatformUtil.h"
#include "Plugin/DeviceUtil.h"
#include "platform/PlatformSlot.h"

class DeviceStandIn : public DevicePlatformUtil {
public:
    explicit DeviceStandIn(int32_t performanceLevel) : level_(performanceLevel), use_(afterProcessDevice(this)) {}
    DeviceStandIn(const DeviceStandIn&) = delete;
    DeviceStandIn& operator=(const DeviceStandIn&) = delete;

    std::string getDeviceUID() override { return host()->getDeviceUID(); }
    std::string newDeviceUID() override { return host()->newDeviceUID(); }
    void setDeviceUID(const std::string& uid, bool toHost) override { host()->setDeviceUID(uid, toHost); }
    std::string getDeviceModel() override { return host()->getDeviceModel(); }
    void getDeviceInfo(engine::ValueMap* info) override { host()->getDeviceInfo(info); }
    int32_t getPerformanceLevel() override { return level_; }
    void exitGame() override { host()->exitGame(); }
    int32_t getLocalHour() override { return host()->getLocalHour(); }

private:
    // Makes the process's device object first, so that the Android platform
    // is what answers again once the stand-in ends.
    static DevicePlatformUtil* afterProcessDevice(DevicePlatformUtil* standIn) {
        DeviceUtil::getInstance();
        return standIn;
    }
    static DevicePlatformUtil* host() { return DeviceAndroidUtil::getInstance(); }

    int32_t level_;
    engine::PlatformSlot<DevicePlatformUtil>::StandIn use_;
};
