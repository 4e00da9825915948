/*
 * Runs the Facebook wrapper against a fake platform that records what it is asked, and plays the
 * host's part by posting login notifications. A posted answer reaches the login callback only when
 * the test pumps the worker queue. The login time-out is measured on the manual clock but posted
 * from another thread, so a test first advances the clock and then pumps in real time until the
 * outcome shows. The SDK instance, the queue and the user store are process-wide, so the fixture
 * drains the queue before a test and replaces the kept callback after it. The remaining tests
 * cover the like link, stored as one setting per player.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Constants/SocialConstants.h"
#include "FacebookLoginOutcomes.h"
#include "LogCapture.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/FacebookAndroidSDK.h"
#include "Plugin/FacebookLikeUrl.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "platform/UserStore.h"
#include "PlatformStandIn.h"

using namespace std::chrono_literals;

namespace {

// Records the operations it is asked for; a test may answer a login at once.
class FakeFacebookPlatform : public FacebookPlatformSDK {
public:
    // Each operation is turned into one line of text, so a single comparison checks which calls
    // were made, their arguments and their order.
    void logAchievedLevel(int32_t level) override { record("logAchievedLevel(" + std::to_string(level) + ")"); }
    void logCompletedTutorial(const std::string& uid) override { record("logCompletedTutorial(" + uid + ")"); }
    void openURL(const std::string& fburl, const std::string& url) override {
        record("openURL(" + fburl + "," + url + ")");
    }
    // The callback handed over is ignored: in these tests answers come through the queue or
    // through a direct call on the SDK.
    void login(FacebookLoginCallback) override {
        record("login()");
        // Runs inside the host call, before the SDK's login() returns. Left unset, the host stays
        // silent and only a posted answer or the time-out can end the login.
        if (onLogin) onLogin();
    }
    void logout() override { record("logout()"); }
    void inviteFriends(const std::string& first, const std::string& second) override {
        record("inviteFriends(" + first + "," + second + ")");
    }

    std::vector<std::string> calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

    std::function<void()> onLogin;

private:
    void record(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(line);
    }
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

using Outcomes = FacebookLoginOutcomes;

using Maps = std::vector<engine::ValueMap>;

class FacebookSDKTest : public ::testing::Test {
protected:
    // The login's time-out runs on the manual clock, which only a test moves.
    // The process instance carries its login from test to test: each starts
    // with none waiting and no callback kept.
    void SetUp() override {
        engine::Clock::useManualClock(kClockStart);
        sdk_ = FacebookSDK::getInstance();
        ASSERT_NE(sdk_, nullptr);
        // The slot gets a bare pointer; platform_ keeps the fake alive.
        useHost_.put(platform_.get());
        queue_ = MTNotificationQueue::getInstance();
        ASSERT_NE(queue_, nullptr);
        // Delivers what an earlier test left in the queue now, before this test's callback could
        // receive it.
        pumpAll();
    }
    void TearDown() override {
        // A login without a callback, ended by the host's cancel, leaves the
        // watchdog idle before the clock changes under it.
        platform_->onLogin = nullptr;
        // The empty callback also replaces the one the test registered, which may refer to locals
        // that are gone by now. The fake's hook is cleared first for the same reason, since this
        // login would run it.
        sdk_->login(FacebookLoginCallback());
        post(UI_FACEBOOK_LOGIN_CANCEL);
        pumpAll();
        engine::Clock::useSystemClock();
    }

    static constexpr int64_t kClockStart = 1'700'000'000'000;
    // The bound as a bare count, the form in which the clock is advanced.
    static constexpr int64_t kBound = FacebookSDK::kLoginTimeout.count();

    // Runs the worker pump, as the notification timer would, until the
    // condition holds or the time is up.
    template <typename Condition>
    bool pumpUntil(Condition condition, std::chrono::milliseconds timeout = 5s) {
        // The deadline uses the real clock: the engine's clock stands still while the test waits
        // for another thread.
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            queue_->postNotifications();
            // Tested after each pump and before the deadline, so even a very short time-out gets
            // one full attempt.
            if (condition()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
    }
    // Goes on until the queue is empty, which includes notifications posted by the callbacks it
    // runs. It does not wait for other threads, so a time-out still to be posted needs pumpUntil.
    void pumpAll() {
        while (queue_->workerQueueSize() > 0) queue_->postNotifications();
    }

    void post(const char* name, const engine::ValueMap& values = engine::ValueMap()) {
        queue_->postNotification(name, values);
    }

    // The number of the latest login, as its time-out marks it.
    int64_t timedOutAttempt() {
        Outcomes outcomes;
        // The SDK keeps this callback after the function returns; that works because the callback
        // shares ownership of the state it records into.
        sdk_->login(outcomes.callback());
        engine::Clock::advance(kBound);
        // Returns 0 when no time-out came, so callers have to check for a positive number before
        // they calculate with it.
        if (!pumpUntil([&] { return outcomes.count() > 0; })) return 0;
        return outcomes.values().front().at(FacebookSDK::kLoginAttemptKey).asInt64();
    }

    std::shared_ptr<FakeFacebookPlatform> platform_ = std::make_shared<FakeFacebookPlatform>();
    // Declared after platform_, so it is destroyed while the fake it points to still exists.
    PlatformStandIn<FacebookPlatformSDK> useHost_;
    FacebookSDK* sdk_ = nullptr;
    MTNotificationQueue* queue_ = nullptr;
};

const engine::ValueMap kLoginValues{{"user_id", engine::Value("1001")}, {"name", engine::Value("Ann")}};

}  // namespace

TEST_F(FacebookSDKTest, SuccessWithUserIdCallsBackOnceWithTheSameValues) {
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    // The host is asked within login() itself, before any pumping.
    EXPECT_EQ(platform_->calls(), std::vector<std::string>{"login()"});

    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    pumpAll();
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Success});
    EXPECT_EQ(outcomes.values(), Maps{kLoginValues});
}

TEST_F(FacebookSDKTest, SuccessWithoutUserIdOrWithoutObjectIsDropped) {
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    // The name alone does not identify a player, so the success is ignored instead of being passed
    // on without an id.
    post(UI_FACEBOOK_LOGIN_SUCCESS, engine::ValueMap{{"name", engine::Value("Ann")}});
    pumpAll();
    // Called directly, since a notification from the helper always carries a map.
    sdk_->onLoginSuccess(nullptr);
    EXPECT_EQ(outcomes.count(), 0u);
}

TEST_F(FacebookSDKTest, CancelCallsBackWithAnEmptyMap) {
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    // Values are sent along on purpose, to show that a cancel discards them.
    post(UI_FACEBOOK_LOGIN_CANCEL, kLoginValues);
    pumpAll();
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Cancel});
    EXPECT_EQ(outcomes.values(), Maps{engine::ValueMap()});
}

TEST_F(FacebookSDKTest, HostErrorCallsBackWithTheHostsDetails) {
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    post(UI_FACEBOOK_LOGIN_ERROR, engine::ValueMap{{"errorMessage", engine::Value("no network")}});
    pumpAll();
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Error});
    const engine::ValueMap details{{"errorMessage", engine::Value("no network")}};
    EXPECT_EQ(outcomes.values(), Maps{details});
}

TEST_F(FacebookSDKTest, WithoutALoginOutcomesReachNoOne) {
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    post(UI_FACEBOOK_LOGIN_CANCEL);
    post(UI_FACEBOOK_LOGIN_ERROR);
    pumpAll();  // nothing to call, nothing breaks
    EXPECT_EQ(queue_->workerQueueSize(), 0u);
}

TEST_F(FacebookSDKTest, TheCallbackStaysUntilTheNextLoginReplacesIt) {
    Outcomes first, second;
    sdk_->login(first.callback());
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    // The second success is delivered too: an outcome does not use up the callback.
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    pumpAll();
    EXPECT_EQ(first.count(), 2u);

    sdk_->login(second.callback());
    post(UI_FACEBOOK_LOGIN_CANCEL);
    pumpAll();
    // Still two, so the cancel went to the second login's callback alone.
    EXPECT_EQ(first.count(), 2u);
    EXPECT_EQ(second.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Cancel});
}

TEST_F(FacebookSDKTest, AnEngineResetForgetsTheLoginUnderWay) {
    Outcomes outcomes;
    sdk_->login(outcomes.callback());

    engine::Engine::reset();
    // Set again so that the rest of the test and the fixture's closing login run on the manual
    // clock, whatever the reset did to it.
    engine::Clock::useManualClock(kClockStart);
    // The instance survives the reset, so it is its login state that must have been cleared.
    ASSERT_EQ(FacebookSDK::getInstance(), sdk_);

    // The host's answer of the former engine life reaches no one.
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    pumpAll();
    EXPECT_EQ(outcomes.count(), 0u);
}

TEST_F(FacebookSDKTest, AFailingCallbackIsLoggedAndTheNextOutcomeStillArrives) {
    int calls = 0;
    sdk_->login([&](const FacebookLoginResult&, const engine::ValueMap&) {
        // Counts before it throws, so the failed call is included. The exception has to be caught
        // around the single callback, or the second cancel would not be delivered by the same
        // pumping.
        if (++calls == 1) throw std::logic_error("bad state");
    });
    LogCapture log;
    post(UI_FACEBOOK_LOGIN_CANCEL);
    post(UI_FACEBOOK_LOGIN_CANCEL);
    pumpAll();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"FacebookSDK logic error bad state"});
}

TEST_F(FacebookSDKTest, AnAnswerDuringTheHostCallFindsTheCallbackInPlace) {
    Outcomes outcomes;
    engine::ValueMap values = kLoginValues;
    platform_->onLogin = [&] {
        // The answer comes from another thread and is waited for inside the host call. The SDK
        // must therefore store the callback before it asks the host, and must not hold a lock that
        // onLoginSuccess needs, or the join would wait forever.
        std::thread host([&] { sdk_->onLoginSuccess(&values); });
        host.join();
    };
    sdk_->login(outcomes.callback());
    // No pumping took place: the direct call reaches the callback at once.
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Success});
}

TEST_F(FacebookSDKTest, ALoginWithoutAnyAnswerEndsInATimeOutError) {
    // Learns the current login number. The next login gets the following one, so if this is 4, the
    // time-out below must carry 5.
    const int64_t earlier = timedOutAttempt();
    ASSERT_GT(earlier, 0);
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    // Not a moment before its bound.
    engine::Clock::advance(kBound - 1);
    // Waits 150 ms of real time to give the other thread a chance to fire too early; an immediate
    // check could pass before it had run.
    EXPECT_FALSE(pumpUntil([&] { return outcomes.count() > 0; }, 150ms));
    engine::Clock::advance(1);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.count() > 0; }));
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Error});
    // The keys and the text are written out here instead of using the SDK's constants, so a change
    // to what callers receive shows up.
    const engine::ValueMap timeout{{"error", engine::Value("timeout")}, {"login_attempt", engine::Value(earlier + 1)}};
    EXPECT_EQ(outcomes.values(), Maps{timeout});

    // A late answer of the host still reaches the caller.
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    pumpAll();
    EXPECT_EQ(outcomes.results(),
              (std::vector<FacebookLoginResult>{FacebookLoginResult::Error, FacebookLoginResult::Success}));
}

TEST_F(FacebookSDKTest, ALoginWithoutPlatformAlsoEndsInTheTimeOut) {
    // Hides the fixture's fake with an empty slot for this test's scope. The time-out must not
    // depend on the host having been asked.
    PlatformStandIn<FacebookPlatformSDK> none(nullptr);
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    engine::Clock::advance(kBound);
    ASSERT_TRUE(pumpUntil([&] { return outcomes.count() > 0; }));
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Error});
}

TEST_F(FacebookSDKTest, ATimeOutOfAnEarlierLoginDoesNotReachTheNextOne) {
    Outcomes first, second;
    sdk_->login(first.callback());
    engine::Clock::advance(kBound);
    // The time-out is queued but not yet delivered when the next login starts.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // Only watches the queue and does not pump, so the time-out of the first login stays
    // undelivered until the second has begun.
    while (queue_->workerQueueSize() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(queue_->workerQueueSize(), 1u);
    // Its own bound starts now.
    sdk_->login(second.callback());
    // Delivers the stale time-out. Its number is that of the first login, so the second must not
    // see it, and the first callback has already been replaced.
    pumpAll();
    EXPECT_EQ(first.count(), 0u);
    EXPECT_EQ(second.count(), 0u);

    // Shows that the dropped time-out did not end the second login: its real answer still arrives.
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    pumpAll();
    EXPECT_EQ(second.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Success});
}

TEST_F(FacebookSDKTest, ATimeOutOvertakenByTheHostsAnswerIsDropped) {
    const int64_t attempt = timedOutAttempt() + 1;
    // The helper returns 0 on failure, which would make this 1; a real number makes it at least 2.
    ASSERT_GT(attempt, 1);
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    // Queued ahead of the time-out mark, so the login is already answered when the mark is
    // handled. The number matches this login, which leaves the answer as the only reason to drop
    // it.
    post(UI_FACEBOOK_LOGIN_SUCCESS, kLoginValues);
    // A time-out mark of this login arriving after the answer.
    post(UI_FACEBOOK_LOGIN_ERROR, engine::ValueMap{{FacebookSDK::kErrorKey, engine::Value(FacebookSDK::kTimeoutError)},
                                                   {FacebookSDK::kLoginAttemptKey, engine::Value(attempt)}});
    pumpAll();
    EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Success});
}

TEST_F(FacebookSDKTest, PlatformOperationsPassTheirArgumentsInOrder) {
    engine::UserStore::getInstance().setStringForKey("qwn_device_uid", "uid-7");
    sdk_->logout();
    sdk_->inviteFriends("message", "title");
    // A negative level shows that the value is passed on unchanged, without a range check.
    sdk_->logAchievedLevel(-3);
    sdk_->logCompletedTutorial();
    // The device's UID as the device facts give it (the stored one, unless cached before).
    const std::string uid = DeviceUtil::getInstance()->getDeviceUID();
    EXPECT_FALSE(uid.empty());
    EXPECT_EQ(platform_->calls(), (std::vector<std::string>{"logout()", "inviteFriends(message,title)",
                                                            "logAchievedLevel(-3)", "logCompletedTutorial(" + uid + ")"}));
}

TEST_F(FacebookSDKTest, WithoutPlatformNothingIsAskedAndTheLikeLinkIsStillCleared) {
    // The player id is the prefix of the stored key, so the link set next lands under
    // "9user_facebook_like_url".
    GameUser::getInstance()->setId("9");
    FacebookLikeUrl::setFacebookLikeUrl(engine::ValueMap{{"url", engine::Value("u")}});
    PlatformStandIn<FacebookPlatformSDK> none(nullptr);
    Outcomes outcomes;
    sdk_->login(outcomes.callback());
    sdk_->logout();
    sdk_->inviteFriends("a", "b");
    sdk_->logAchievedLevel(1);
    sdk_->logCompletedTutorial();
    sdk_->openLikeURL();
    EXPECT_TRUE(platform_->calls().empty());
    // Clearing writes an empty map and does not remove the key, so the store holds "{}". This
    // happens although there was no platform to open the link.
    EXPECT_EQ(engine::UserStore::getInstance().getStringForKey("9user_facebook_like_url"), "{}");
}

TEST_F(FacebookSDKTest, OpenLikeURLWithNothingStoredHandsTwoEmptyTextsAndStoresAnEmptyMap) {
    GameUser::getInstance()->setId("42");
    sdk_->openLikeURL();
    // With nothing stored both texts are empty, yet the host is still called; only the comma
    // between them remains.
    EXPECT_EQ(platform_->calls(), std::vector<std::string>{"openURL(,)"});
    EXPECT_EQ(engine::UserStore::getInstance().getStringForKey("42user_facebook_like_url"), "{}");
}

TEST_F(FacebookSDKTest, OpenLikeURLHandsThePlayersStoredLinkAndClearsIt) {
    GameUser::getInstance()->setId("42");
    FacebookLikeUrl::setFacebookLikeUrl(engine::ValueMap{{"fburl", engine::Value("fb://page/1")},
                                                         {"url", engine::Value("https://fb.example/1")}});
    sdk_->openLikeURL();
    EXPECT_EQ(platform_->calls(), std::vector<std::string>{"openURL(fb://page/1,https://fb.example/1)"});
    // Reads the setting again after the call, so the link can be opened only once.
    EXPECT_FALSE(FacebookLikeUrl::getFacebookLikeUrl()->hasUrl());
}

TEST_F(FacebookSDKTest, LoginResultIsKeptOnlyByItsAccessors) {
    // Still None after the cancels that earlier fixtures delivered, as the login flow reports
    // through its callback and not through this value.
    EXPECT_EQ(sdk_->getLoginResult(), FacebookLoginResult::None);
    sdk_->setLoginResult(FacebookLoginResult::Cancel);
    EXPECT_EQ(sdk_->getLoginResult(), FacebookLoginResult::Cancel);
    // Put back because the instance is shared with the tests that follow.
    sdk_->setLoginResult(FacebookLoginResult::None);
}

TEST_F(FacebookSDKTest, TheProcessInstanceIsMadeOnceWithTheAndroidPlatform) {
    const auto& instance = FacebookSDK::getInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(FacebookSDK::getInstance(), instance);
    // With the fake taken out, the slot shows the platform that was in place beneath it.
    useHost_.end();  // the fixture's host
    EXPECT_NE(dynamic_cast<FacebookAndroidSDK*>(engine::PlatformSlot<FacebookPlatformSDK>::get()), nullptr);
    useHost_.put(platform_.get());  // back for the fixture's end
}

TEST(FacebookLikeUrlTest, FieldsFollowThePlayersSetting) {
    GameUser::getInstance()->setId("7");
    const auto& local = LocalDataManager::getInstance();

    // Only "url" pushed: still a link.
    FacebookLikeUrl::setFacebookLikeUrl(engine::ValueMap{{"url", engine::Value("https://fb.example/p")}});
    auto likeUrl = FacebookLikeUrl::getFacebookLikeUrl();
    EXPECT_TRUE(likeUrl->hasUrl());
    EXPECT_EQ(likeUrl->getFburl(), "");
    EXPECT_EQ(likeUrl->getUrl(), "https://fb.example/p");

    // Cleared by the like window, then read again.
    FacebookSDK::getInstance()->resetLikeURL();
    EXPECT_TRUE(local->getUserValueMap(USER_FACEBOOK_LIKE_URL).empty());
    EXPECT_FALSE(FacebookLikeUrl::getFacebookLikeUrl()->hasUrl());
    // The object obtained before the clearing is the same one, so a holder sees its fields change
    // with later reads and should copy what it wants to keep.
    EXPECT_EQ(FacebookLikeUrl::getFacebookLikeUrl(), likeUrl);  // one shared instance
}

TEST(FacebookLikeUrlTest, APushWithExtraKeysIsStoredWhole) {
    GameUser::getInstance()->setId("7");
    FacebookLikeUrl::setFacebookLikeUrl(engine::ValueMap{{"fburl", engine::Value("fb://x")},
                                                         {"url", engine::Value(5)},
                                                         {"reward", engine::Value(100)}});
    // Parses the raw setting instead of using the accessors, which would not show whether the
    // unknown "reward" key was kept.
    engine::Value stored = RapidJSONUtil::getValueFromJsonString(
        engine::UserStore::getInstance().getStringForKey("7user_facebook_like_url"));
    ASSERT_EQ(stored.getType(), engine::Value::Type::MAP);
    EXPECT_EQ(stored.asValueMap().size(), 3u);
    EXPECT_EQ(stored.asValueMap().at("reward").asInt(), 100);
    auto likeUrl = FacebookLikeUrl::getFacebookLikeUrl();
    EXPECT_EQ(likeUrl->getFburl(), "fb://x");
    EXPECT_EQ(likeUrl->getUrl(), "5");
}

TEST(FacebookLikeUrlTest, ASettingThatIsNotAnObjectReadsAsNoLink) {
    GameUser::getInstance()->setId("7");
    // Valid JSON of the wrong shape, written straight to the store because the setter takes only
    // maps. The reader must treat the list as no link, even though it contains something that
    // looks like one.
    engine::UserStore::getInstance().setStringForKey("7user_facebook_like_url", "[\"fb://x\"]");
    EXPECT_FALSE(FacebookLikeUrl::getFacebookLikeUrl()->hasUrl());
}
