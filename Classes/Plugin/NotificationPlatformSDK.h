#pragma once
// The push-notification service of a platform, as pure operations.
// Any thread, as NotificationSDK calls it; no state.

#include <string>

class NotificationPlatformSDK {
public:
    virtual ~NotificationPlatformSDK() = default;

    // The deep link that opened the app from a push, forgotten once read;
    // empty when there is none.
    virtual std::string getAndResetDeepLink() = 0;
    // The device's push token; empty when there is none.
    virtual std::string getToken() = 0;
};
