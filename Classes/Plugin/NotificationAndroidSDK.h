#pragma once
// The push-notification service of the Android host: each operation is one
// call of a static method of "com/vantel/common/sdk/NotificationSDK".
// Any thread: each operation is one host call; no state.

#include <string>

#include "Plugin/NotificationPlatformSDK.h"

class NotificationAndroidSDK : public NotificationPlatformSDK {
public:
    NotificationAndroidSDK() = default;

    std::string getAndResetDeepLink() override;
    std::string getToken() override;
};

// Host calls: each looks its static method up on every call; a missing method
// is logged as "jni: no method: <method>" and answered with the empty text.
std::string java_NotificationAndroidSDK_getAndResetDeepLink();
std::string java_NotificationAndroidSDK_getToken();
