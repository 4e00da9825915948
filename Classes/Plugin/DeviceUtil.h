#pragma once
// The library's questions about the device, answered by the platform (the
// host's Java layer on Android): the installation's device UID, the model, the
// device information map, a coarse performance level (above 1 is a capable
// device), the app's version and build number, the local hour, and the request
// to end the app.
//
// The platform is engine::PlatformSlot<DevicePlatformUtil>, read afresh by
// every question; init gives the Android one. When it changes, what the last
// one told of the device (model, information, performance level, version) is
// asked again; the UID stays.
//
// Answers are cached for the life of the process, except the hour. Any thread
// may call; a recursive mutex guards the caches and is held while the platform
// fetches the model, the information and the level, but not while it is asked
// for or handed a UID, asked the hour or told to exit.
//
// The device UID is the guest login's credential: it is kept in the key-value
// store under "qwn_device_uid" and is never written to the log.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Plugin/DevicePlatformUtil.h"
#include "base/Value.h"

class DeviceUtil {
public:
    // The process instance, made and initialised once on first call from any
    // thread (with the Android platform); null only when it could not be
    // allocated. Lives until the process ends.
    static DeviceUtil* getInstance();

    // Without a platform every answer is empty, 0 or nothing.
    DeviceUtil() = default;
    virtual ~DeviceUtil() = default;

    DeviceUtil(const DeviceUtil&) = delete;
    DeviceUtil& operator=(const DeviceUtil&) = delete;

    // Gives the Android platform as the platform's.
    void init();

    // The cached UID, else the stored one, else the platform's (each found one
    // is cached; nothing is stored or handed back). May be empty.
    std::string getDeviceUID();
    // The known UID, else the platform's new one; cached even when empty.
    std::string newDeviceUID();
    // A known UID; one that had to be made is also stored and handed to the
    // platform.
    std::string getOrNewDeviceUID();
    // getOrNewDeviceUID of the process instance; empty without one.
    static std::string processDeviceUID();
    // Caches the UID, hands it to the platform (which keeps it only when
    // toHost is true), stores it and flushes the store.
    void setDeviceUID(const std::string& uid, bool toHost);

    // Fetched once; an empty answer is asked again on the next call.
    std::string getDeviceModel();
    // Inserts the device information into the map (keys already there keep
    // their values); nothing for a null map. Fetched once; an empty map is
    // fetched again on the next call.
    void getDeviceInfo(engine::ValueMap* info);
    // 1 or 3; asked of the platform until it answers 1 or more.
    int32_t getPerformanceLevel();
    void exitGame();
    // Not cached; 0 without a platform.
    int32_t getLocalHour();
    // The "app_build" text of the device information, read once; empty when
    // there is none.
    std::string getVersion();
    // The version without its dots, read as a number: 1.2.3 gives 123; 0
    // without leading digits.
    int32_t getAppBuild();

private:

    // The platform now; under the lock, first forgets the device facts when
    // they came from another one.
    DevicePlatformUtil* platformOfFacts();
    void forgetDevice();

    // The platform the cached device facts came from.
    DevicePlatformUtil* factsFrom = nullptr;
    std::recursive_mutex mutex;
    engine::ValueMap deviceInfo;
    int32_t performanceLevel = 0;
    std::string deviceUID;
    std::string version;
    std::string deviceModel;
};
