#pragma once
// The library's door to Facebook, which the host runs: login and logout, a
// friend invitation, two app events and the game's "like" link.
//
// Login outcomes come back from the host as the notifications
// "ui_facebook_login_success", "ui_facebook_login_cancel" and
// "ui_facebook_login_error", observed on the worker pump's thread, where the
// login callback is called. The callback stays in place until the next login
// replaces it, so every later outcome reaches it again.
//
// A login that gets no outcome at all within the login time-out (the host's
// method is missing, or its login never ends) is reported as an error: the
// bridge posts "ui_facebook_login_error" itself, marked with the attempt, and
// the callback gets it on the worker pump's thread like a host error. The
// time-out is measured on the engine's steady clock.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Plugin/FacebookPlatformSDK.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class FacebookSDK : public engine::RefCounted {
public:
    // How long a login may wait for its first outcome: the player may spend a
    // while in the host's login screens.
    static constexpr std::chrono::milliseconds kLoginTimeout{120000};
    // Keys of the error a time-out posts: "error" is "timeout" and
    // "login_attempt" the number of the login it ends.
    static constexpr const char* kErrorKey = "error";
    static constexpr const char* kTimeoutError = "timeout";
    static constexpr const char* kLoginAttemptKey = "login_attempt";

    // The process instance, made and initialised once on first call from any
    // thread (with the Android platform); null only when it could not be
    // allocated. Lives until the process ends.
    static FacebookSDK* getInstance();

    ~FacebookSDK() override;

    // Gives the Android host as the platform's (engine::PlatformSlot<
    // FacebookPlatformSDK>, which every operation reads afresh) and registers
    // the three login observers.
    void init();

    // Keeps the callback (replacing the previous one) before the host is
    // asked, so it is in place for the first answer; arms the time-out.
    void login(const FacebookLoginCallback& callback);
    void logout();
    void inviteFriends(const std::string& first, const std::string& second);
    void logAchievedLevel(int32_t level);
    // Carries the device UID.
    void logCompletedTutorial();
    // Hands both forms of the stored like link to the host (also when empty),
    // then clears the stored link.
    void openLikeURL();
    // Stores an empty map as the player's like link.
    void resetLikeURL();

    virtual FacebookLoginResult getLoginResult() const;
    virtual void setLoginResult(FacebookLoginResult result);

    // Worker-side observers; the object is the notification's value map.
    // A success without "user_id" is dropped (the login still waits).
    void onLoginSuccess(const engine::Notice& object);
    void onLoginCancel(const engine::Notice& object);
    // Reports the error with the host's details. A time-out mark of an
    // earlier login is dropped.
    void onLoginError(const engine::Notice& object);

private:
    // Made by getInstance() alone: one for the process.
    FacebookSDK();

    // The callback to call for an outcome from the host, marking the current
    // login answered; empty when none is kept.
    FacebookLoginCallback takeAnswer();
    void watchLogins();
    void stopWatching();

    std::atomic<int32_t> loginResult_{static_cast<int32_t>(FacebookLoginResult::None)};

    // Guards the callback and the state of the current login.
    mutable std::mutex loginMutex_;
    FacebookLoginCallback loginCallback_;
    int64_t loginAttempt_ = 0;
    bool awaitingAnswer_ = false;
    // The login whose time-out was posted and not yet delivered; 0 for none.
    int64_t timedOutAttempt_ = 0;
    // On the engine's steady clock, ms.
    int64_t deadlineMs_ = 0;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread watchdog_;
};
