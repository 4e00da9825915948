#pragma once
// The Facebook services of a platform, as pure operations. Login outcomes do
// not come back through this interface: the host posts them as notifications
// (see FacebookSDK).
// Any thread, as FacebookSDK calls it; no state.

#include <cstdint>
#include <functional>
#include <string>

#include "base/Value.h"

// What a login ended in. Error is reported for a host error and for a login
// that got no answer in time.
enum class FacebookLoginResult : int32_t {
    None = -1,
    Success = 0,
    Cancel = 1,
    Error = 2,
};

// Called with the outcome and its values: the login values on success, the
// host's error details (or a time-out mark) on error, an empty map on cancel.
using FacebookLoginCallback = std::function<void(const FacebookLoginResult&, const engine::ValueMap&)>;

class FacebookPlatformSDK {
public:
    virtual ~FacebookPlatformSDK() = default;

    virtual void logAchievedLevel(int32_t level) = 0;
    virtual void logCompletedTutorial(const std::string& deviceUID) = 0;
    virtual void openURL(const std::string& fburl, const std::string& url) = 0;
    virtual void login(FacebookLoginCallback callback) = 0;
    virtual void logout() = 0;
    virtual void inviteFriends(const std::string& first, const std::string& second) = 0;
};
