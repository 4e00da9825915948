#pragma once
// The Facebook services of the Android host: each operation is one call of a
// static method of the host's Java classes. The app events and the link are
// methods of "com/vantel/common/sdk/FacebookSDK"; login, logout and the
// invitation belong to the platform-services class "com/vantel/common/sdk/VUVIVO".
//
// Any thread, as FacebookSDK calls it: no state, and each call runs on the
// calling thread's attached environment.

#include <cstdint>
#include <string>

#include "Plugin/FacebookPlatformSDK.h"

class FacebookAndroidSDK : public FacebookPlatformSDK {
public:
    FacebookAndroidSDK() = default;

    void logAchievedLevel(int32_t level) override;
    void logCompletedTutorial(const std::string& deviceUID) override;
    void openURL(const std::string& fburl, const std::string& url) override;
    // The callback stays on the native side; the host answers by notification.
    void login(FacebookLoginCallback callback) override;
    void logout() override;
    void inviteFriends(const std::string& first, const std::string& second) override;

    ~FacebookAndroidSDK() override = default;
};

// Host calls: each looks its static method up on every call, from any thread;
// a missing method is logged as "jni: no method: <method>" and nothing happens.
void java_facebooksdk_logAchievedLevel(int level);
void java_facebooksdk_logCompletedTutorial(const std::string& deviceUID);
void java_facebooksdk_openURL(const std::string& fburl, const std::string& url);
void java_loginFacebook();
void java_logoutFacebook();
void java_inviteFacebookFriends(const std::string& first, const std::string& second);
