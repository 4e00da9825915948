/*
 * Passes Facebook operations to the platform in the slot and brings login outcomes back to the
 * caller's callback. A login stores its callback, takes a number and sets a deadline; the outcome
 * comes back as a notification to an observer, which takes the callback under loginMutex_ and
 * calls it after releasing the lock. A watchdog thread posts an error notification itself when the
 * deadline passes, so a time-out travels the same way as a host error. init has to come before
 * login, since it provides the platform and registers the observers.
 */
#include "Plugin/FacebookSDK.h"

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "Constants/SocialConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/FacebookAndroidSDK.h"
#include "Plugin/FacebookLikeUrl.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"

namespace {

// The engine's clock can be moved without waking anyone: the watchdog looks
// at it at least this often while a login waits.
constexpr int64_t kWatchSliceMs = 50;

FacebookPlatformSDK* host() { return engine::PlatformSlot<FacebookPlatformSDK>::get(); }

struct LoginObserver {
    const char* name;
    void (FacebookSDK::*handler)(const engine::Notice&);
};

// Both init and the destructor walk this table, so an outcome added here is registered and
// unregistered alike.
const LoginObserver kLoginObservers[] = {
    {UI_FACEBOOK_LOGIN_SUCCESS, &FacebookSDK::onLoginSuccess},
    {UI_FACEBOOK_LOGIN_CANCEL, &FacebookSDK::onLoginCancel},
    {UI_FACEBOOK_LOGIN_ERROR, &FacebookSDK::onLoginError},
};

// Observers run on the worker pump's thread, where an escaping exception would
// end the process: a failing callback is logged instead.
void deliver(const FacebookLoginCallback& callback, FacebookLoginResult result, const engine::ValueMap& values) {
    // Empty when login was given no callback or a fresh engine has forgotten it; calling an empty
    // std::function would throw.
    if (!callback) return;
    try {
        callback(result, values);
    } catch (const std::logic_error& e) {
        engine::Log::error("FacebookSDK logic error %s", e.what());
    } catch (const std::exception& e) {
        engine::Log::error("FacebookSDK error %s", e.what());
    }
}

// The reference points into the notice or to the static empty map, so it must not be kept longer
// than the notice.
const engine::ValueMap& mapOf(const engine::Notice& object) {
    static const engine::ValueMap kEmpty;
    return object.map() != nullptr ? *object.map() : kEmpty;
}

}  // namespace

FacebookSDK* FacebookSDK::getInstance() {
    // Never destroyed: the worker centre the instance unregisters from may
    // already be gone at exit. A fresh engine waits for no login: the one
    // under way is forgotten with the screen that asked for it.
    return engine::process_instance::once<FacebookSDK>([] { return new (std::nothrow) FacebookSDK(); },
                                                       [](FacebookSDK& held) {
                                                           {
                                                               // loginAttempt_ isn't reset: numbers keep rising, so
                                                               // a time-out notice still queued can't match a later
                                                               // login. With timedOutAttempt_ at 0, a queued notice
                                                               // for attempt 4 is dropped at once.
                                                               std::lock_guard<std::mutex> lock(held.loginMutex_);
                                                               held.loginCallback_ = nullptr;
                                                               held.awaitingAnswer_ = false;
                                                               held.timedOutAttempt_ = 0;
                                                               held.deadlineMs_ = 0;
                                                           }
                                                           held.wake_.notify_all();
                                                       });
}

FacebookSDK::FacebookSDK() = default;

FacebookSDK::~FacebookSDK() {
    // The watchdog uses this object's members, so it has to end before anything is taken down.
    stopWatching();
    if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
        for (const LoginObserver& observer : kLoginObservers) centre->removeObserver(this, observer.name);
    }
}

void FacebookSDK::init() {
    // Never destroyed: the slot hands it out until the end.
    static FacebookAndroidSDK* const android = new FacebookAndroidSDK();
    engine::PlatformSlot<FacebookPlatformSDK>::provide(android);
    if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
        for (const LoginObserver& observer : kLoginObservers) {
            centre->addObserver(this, thread_notification_selector(observer.handler), observer.name);
        }
    }
}

void FacebookSDK::login(const FacebookLoginCallback& callback) {
    {
        std::lock_guard<std::mutex> lock(loginMutex_);
        // A login started while another waits takes its place: callback, number and deadline are
        // all overwritten.
        loginCallback_ = callback;
        ++loginAttempt_;
        awaitingAnswer_ = true;
        deadlineMs_ = engine::saturatingAdd(engine::Clock::steadyMillis(), kLoginTimeout.count());
        // One thread serves all logins. Starting it under the lock keeps two callers from both
        // creating one, and the new thread can't look at the state before this block ends.
        if (!watchdog_.joinable() && !stopping_) {
            try {
                watchdog_ = std::thread(&FacebookSDK::watchLogins, this);
            } catch (const std::exception& e) {
                // The login goes on, without its time-out.
                engine::Log::error("FacebookSDK error %s", e.what());
                awaitingAnswer_ = false;
            }
        }
    }
    wake_.notify_all();
    // Called after the lock is released, with the callback already stored: an outcome that arrives
    // during this call can then take loginMutex_, which is not recursive.
    if (FacebookPlatformSDK* platform = host()) platform->login(callback);
}

void FacebookSDK::logout() {
    if (FacebookPlatformSDK* platform = host()) platform->logout();
}

void FacebookSDK::inviteFriends(const std::string& first, const std::string& second) {
    if (FacebookPlatformSDK* platform = host()) platform->inviteFriends(first, second);
}

void FacebookSDK::logAchievedLevel(int32_t level) {
    if (FacebookPlatformSDK* platform = host()) platform->logAchievedLevel(level);
}

void FacebookSDK::logCompletedTutorial() {
    FacebookPlatformSDK* platform = host();
    if (platform == nullptr) return;
    std::string uid;
    // getDeviceUID doesn't make a new UID, so the platform may be given an empty text.
    if (const auto& device = DeviceUtil::getInstance()) uid = device->getDeviceUID();
    platform->logCompletedTutorial(uid);
}

void FacebookSDK::openLikeURL() {
    std::shared_ptr<FacebookLikeUrl> likeUrl = FacebookLikeUrl::getFacebookLikeUrl();
    if (FacebookPlatformSDK* platform = host()) platform->openURL(likeUrl->getFburl(), likeUrl->getUrl());
    // Comes after the opening because it empties the same shared instance that likeUrl points to.
    resetLikeURL();
}

void FacebookSDK::resetLikeURL() {
    FacebookLikeUrl::setFacebookLikeUrl(engine::ValueMap());
}

// Holds what setLoginResult last stored; the login observers here don't change it.
FacebookLoginResult FacebookSDK::getLoginResult() const { return static_cast<FacebookLoginResult>(loginResult_.load()); }

void FacebookSDK::setLoginResult(FacebookLoginResult result) { loginResult_.store(static_cast<int32_t>(result)); }

void FacebookSDK::onLoginSuccess(const engine::Notice& object) {
    if (object.empty()) return;
    const engine::ValueMap& values = mapOf(object);
    // Without "user_id" the answer isn't taken: the login keeps waiting and its deadline still
    // runs.
    if (!valuemap_contains_key(values, "user_id")) return;
    deliver(takeAnswer(), FacebookLoginResult::Success, values);
}

void FacebookSDK::onLoginCancel(const engine::Notice&) {
    deliver(takeAnswer(), FacebookLoginResult::Cancel, engine::ValueMap());
}

void FacebookSDK::onLoginError(const engine::Notice& object) {
    const engine::ValueMap& values = mapOf(object);
    FacebookLoginCallback callback;
    // This key marks an error posted by the watchdog; an error without it is treated as the
    // host's.
    if (valuemap_contains_key(values, kLoginAttemptKey)) {
        // A time-out counts only for the login it ended, and only while no
        // outcome of the host has come since.
        std::lock_guard<std::mutex> lock(loginMutex_);
        int64_t attempt = try_get_longlong_value(values, kLoginAttemptKey, 0);
        // If attempt 3 timed out but login has since begun attempt 4, 3 differs from 4 and the
        // notice is dropped. If a host outcome came first, takeAnswer has set timedOutAttempt_ to
        // 0 and the second test drops it.
        if (attempt != loginAttempt_ || attempt != timedOutAttempt_) return;
        timedOutAttempt_ = 0;
        // Read directly, since takeAnswer would lock the mutex already held here.
        callback = loginCallback_;
    } else {
        callback = takeAnswer();
    }
    deliver(callback, FacebookLoginResult::Error, values);
}

// Ends the wait and voids a time-out that is posted but not yet handled. The callback is copied
// out, so the caller can run it without the lock.
FacebookLoginCallback FacebookSDK::takeAnswer() {
    std::lock_guard<std::mutex> lock(loginMutex_);
    awaitingAnswer_ = false;
    timedOutAttempt_ = 0;
    return loginCallback_;
}

void FacebookSDK::watchLogins() {
    std::unique_lock<std::mutex> lock(loginMutex_);
    while (!stopping_) {
        if (!awaitingAnswer_) {
            // A wake-up proves nothing by itself; the loop tests the flags again.
            wake_.wait(lock);
            continue;
        }
        const int64_t left = engine::saturatingSub(deadlineMs_, engine::Clock::steadyMillis());
        if (left > 0) {
            // With 120 ms left and a steadily running clock the waits are 50, 50 and 20 ms; each
            // round reads the deadline again, so a newer login's deadline counts too.
            wake_.wait_for(lock, std::chrono::milliseconds(std::min(left, kWatchSliceMs)));
            continue;
        }
        // No outcome in time: report it the way the host reports an error.
        awaitingAnswer_ = false;
        // Recorded before unlocking, so a host outcome that arrives before the notice is handled
        // can still cancel it.
        timedOutAttempt_ = loginAttempt_;
        engine::ValueMap error{{kErrorKey, engine::Value(kTimeoutError)},
                               {kLoginAttemptKey, engine::Value(static_cast<int64_t>(loginAttempt_))}};
        // Posting happens without the lock, because the observers need it; the loop's test and
        // waits need it back afterwards.
        lock.unlock();
        if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
            queue->postNotification(UI_FACEBOOK_LOGIN_ERROR, error);
        }
        lock.lock();
    }
}

void FacebookSDK::stopWatching() {
    {
        std::lock_guard<std::mutex> lock(loginMutex_);
        // Set under the lock so the watchdog can't miss it between testing the flag and going to
        // sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // Joined with the lock released, since the thread must take it again to leave its loop.
    if (watchdog_.joinable()) watchdog_.join();
}
