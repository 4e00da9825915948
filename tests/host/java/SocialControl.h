#pragma once
// Test access to the stand-in host's social services
// (com/vantel/common/host/SocialSettings): their answers, the record of the
// calls they received and the Facebook login results they post.

#include <chrono>
#include <string>

class SocialControl {
public:
    SocialControl() = delete;

    // How a Facebook login of the host ends (SocialSettings.LOGIN_*).
    enum LoginAnswer { kSuccess = 0, kCancel = 1, kError = 2, kSilent = 3 };

    // Default answers; both records emptied.
    static void reset();
    static void setFacebookLoginAnswer(LoginAnswer answer, const std::string& valuesJson);
    static void setPushToken(const std::string& token);
    static void setDeepLink(const std::string& link);
    // Posts a login result from a Java thread of its own, as the host does,
    // and waits for that thread to end.
    static void postFacebookLoginResult(LoginAnswer answer, const std::string& valuesJson);

    // The calls the native side made ("method(arg,...)"), one per line.
    static std::string calls();
    static bool waitForCall(const std::string& prefix, std::chrono::milliseconds timeout);
};
