#pragma once
// Two facts of the host's push-notification service: the device's push token
// (empty when there is none) and the action of the deep link that opened the
// app from a push. The host forgets the link once it has been read.
//
// The service is the platform's (engine::PlatformSlot<NotificationPlatformSDK>),
// read afresh by each question; init gives the Android one. Any thread.

#include <memory>
#include <string>

#include "Plugin/NotificationPlatformSDK.h"

class NotificationSDK {
public:
    // The screen opened when no deep link names another.
    static constexpr const char* kDefaultAction = "city";

    // The process instance, made and initialised once on first call from any
    // thread (with the Android platform); null only when it could not be
    // allocated. Lives until the process ends.
    static NotificationSDK* getInstance();

    NotificationSDK(const NotificationSDK&) = delete;
    NotificationSDK& operator=(const NotificationSDK&) = delete;

    // Gives the Android service as the platform's.
    void init();

    // The "action=" parameter of the latest deep link, up to its first "&"
    // (possibly empty); "city" without a link or without the parameter.
    // Without a service: "city" and the empty token.
    std::string getLatestAction();
    std::string getToken();

    // The action named by a link, as above.
    static std::string actionOfLink(const std::string& link);

private:
    // Made by getInstance() alone: one for the process.
    NotificationSDK() = default;
};
