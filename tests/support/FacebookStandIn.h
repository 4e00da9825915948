#pragma once
// A Facebook host in place of the Android one for as long as it lives: the
// process's Facebook object hands it its logins and logouts, which it
// records; a test answers the latest login as the host would (from any
// thread). The login's time-out stays armed: it ends a login only when the
// test moves the clock past it. GL thread for set-up.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Constants/SocialConstants.h"
#include "Plugin/FacebookPlatformSDK.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "PlatformStandIn.h"

class FacebookStandIn {
public:
    FacebookStandIn() : host_(std::make_shared<Host>()) {
        if (FacebookSDK::getInstance()) use_.put(host_.get());
    }
    ~FacebookStandIn() {
        if (const auto& facebook = FacebookSDK::getInstance()) {
            // A login of nothing here, which the host cancels as it would:
            // the process object keeps no callback into the test's objects
            // and no login waiting for its time-out under a later test's clock.
            facebook->login(FacebookLoginCallback());
            if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
                centre->postNotification(UI_FACEBOOK_LOGIN_CANCEL);
            }
            use_.end();
        }
    }
    FacebookStandIn(const FacebookStandIn&) = delete;
    FacebookStandIn& operator=(const FacebookStandIn&) = delete;

    // "login" and "logout", in order.
    std::vector<std::string> calls() const { return host_->calls(); }
    void clear() { host_->clear(); }
    // Answers the latest login; false when none was asked for.
    bool answer(FacebookLoginResult result, const engine::ValueMap& values) { return host_->answer(result, values); }

private:
    class Host : public FacebookPlatformSDK {
    public:
        void logAchievedLevel(int32_t) override {}
        void logCompletedTutorial(const std::string&) override {}
        void openURL(const std::string&, const std::string&) override {}
        void inviteFriends(const std::string&, const std::string&) override {}
        void login(FacebookLoginCallback callback) override {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back("login");
            login_ = std::move(callback);
        }
        void logout() override {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back("logout");
        }
        std::vector<std::string> calls() const {
            std::lock_guard<std::mutex> lock(mutex_);
            return calls_;
        }
        void clear() {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.clear();
        }
        bool answer(FacebookLoginResult result, const engine::ValueMap& values) {
            FacebookLoginCallback login;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                login = login_;
            }
            if (!login) return false;
            login(result, values);
            return true;
        }

    private:
        mutable std::mutex mutex_;
        std::vector<std::string> calls_;
        FacebookLoginCallback login_;
    };

    std::shared_ptr<Host> host_;
    PlatformStandIn<FacebookPlatformSDK> use_;
};
