// The Facebook, support-desk and push-notification bridges against the
// stand-in host: the host's methods receive the arguments, login results come
// back through the registered natives and the worker pump, and a host without
// the methods gets every wrapper's "jni: no method" line and default.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "../../Classes/Plugin/FacebookLoginOutcomes.h"
#include "HostControl.h"
#include "LogCapture.h"
#include "MissingMethodHarness.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/FacebookAndroidSDK.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/HelpshiftAndroidSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/NotificationAndroidSDK.h"
#include "Plugin/NotificationSDK.h"
#include "SocialControl.h"
#include "core/Clock.h"
#include "platform/UserStore.h"

using namespace std::chrono_literals;

namespace {

using Outcomes = FacebookLoginOutcomes;

// Runs the worker pump, as the notification timer would, until the outcome
// arrived or the time is up.
bool pumpUntilAnswered(const Outcomes& outcomes, std::chrono::milliseconds timeout = 10s) {
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (outcomes.count() == 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        queue->postNotifications();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The manual clock, which only the test moves, for as long as it lives: the
// login's time-out runs on it.
struct ManualClock {
    ManualClock() { engine::Clock::useManualClock(1'700'000'000'000); }
    ~ManualClock() { engine::Clock::useSystemClock(); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
};

// The one outcome is the time-out error, marked with a login of the process
// instance (which counts the logins of every test before).
void expectTheTimeOut(const Outcomes& outcomes) {
    ASSERT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{FacebookLoginResult::Error});
    const engine::ValueMap values = outcomes.values().front();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values.at(FacebookSDK::kErrorKey).asString(), FacebookSDK::kTimeoutError);
    EXPECT_GE(values.at(FacebookSDK::kLoginAttemptKey).asInt64(), 1);
}

class SocialHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostControl::reset();
        SocialControl::reset();
        // The lord's name is the nickname of the player's own profile.
        GameUser::getInstance()->addLordInfo({{"target_id", GameUser::getInstance()->getId()}});
        GameUser::getInstance()->setUserName("L\xC3\xB6rd");
        GameUser::getInstance()->setWorldServerId(12);
        engine::UserStore::getInstance().setStringForKey("qwn_device_uid", "uid-1");
        uid_ = DeviceUtil::getInstance()->getDeviceUID();
    }
    void TearDown() override { SocialControl::reset(); }

    // The device's UID as the device facts give it (the stored one, unless cached before).
    std::string uid_;
};

// The host's classes seen through a loader that has none of the methods.
class SocialMissingMethodsTest : public MissingMethodHarness {};

}  // namespace

TEST_F(SocialMissingMethodsTest, EveryWrapperLogsItsLineAndAnswersTheDefault) {
    expectEach({
        {[] { java_facebooksdk_logAchievedLevel(5); return true; }, "jni: no method: logAchievedLevel"},
        {[] { java_facebooksdk_logCompletedTutorial("uid"); return true; }, "jni: no method: logCompletedTutorial"},
        {[] { java_facebooksdk_openURL("fb://x", "https://x"); return true; }, "jni: no method: openURL"},
        {[] { java_loginFacebook(); return true; }, "jni: no method: loginFacebook"},
        {[] { java_logoutFacebook(); return true; }, "jni: no method: logoutFacebook"},
        {[] { java_inviteFacebookFriends("a", "b"); return true; }, "jni: no method: inviteFacebookFriends"},
        {[] { java_helpshiftsdk_showConversation("n", "u", "[]"); return true; }, "jni: no method: showConversation"},
        {[] { java_helpshiftsdk_showFAQs("n", "u", "[]"); return true; }, "jni: no method: showFAQs"},
        {[] { return java_NotificationAndroidSDK_getAndResetDeepLink().empty(); },
         "jni: no method: getAndResetDeepLink"},
        {[] { return java_NotificationAndroidSDK_getToken().empty(); }, "jni: no method: getToken"},
    });
}

TEST_F(SocialMissingMethodsTest, FacadesOverAHostWithoutMethodsGiveTheirDefaults) {
    NotificationSDK& notifications = *NotificationSDK::getInstance();
    EXPECT_EQ(notifications.getLatestAction(), "city");
    EXPECT_EQ(notifications.getToken(), "");
}

TEST_F(SocialMissingMethodsTest, ALoginTheHostCannotStartEndsInTheTimeOutError) {
    ManualClock clock;
    FacebookSDK& sdk = *FacebookSDK::getInstance();
    Outcomes outcomes;
    LogCapture log;
    sdk.login(outcomes.callback());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"jni: no method: loginFacebook"});
    engine::Clock::advance(FacebookSDK::kLoginTimeout.count());
    ASSERT_TRUE(pumpUntilAnswered(outcomes));
    expectTheTimeOut(outcomes);
}

TEST_F(SocialHostTest, FacebookEventsAndTheLinkReachTheHostWithTheirArguments) {
    LogCapture log;
    FacebookAndroidSDK platform;
    platform.logAchievedLevel(25);
    platform.logCompletedTutorial("uid-1");
    platform.openURL("fb://page/\xC3\xBC", "https://fb.example/?a=1&b=\xF0\x9F\x98\x80");
    EXPECT_EQ(SocialControl::calls(),
              "logAchievedLevel(25)\nlogCompletedTutorial(uid-1)\n"
              "openURL(fb://page/\xC3\xBC,https://fb.example/?a=1&b=\xF0\x9F\x98\x80)");
    // Login, logout and the invitation are methods of the platform-services
    // class, which hands them on to the Facebook services.
    SocialControl::setFacebookLoginAnswer(SocialControl::kSilent, "");
    platform.login(nullptr);
    platform.logout();
    platform.inviteFriends("message", "title");
    EXPECT_TRUE(SocialControl::waitForCall("inviteFacebookFriends(", 5s));
    EXPECT_EQ(log.errorCount(), 0u);
    const std::string calls = SocialControl::calls();
    EXPECT_NE(calls.find("loginFacebook()\nlogoutFacebook()\ninviteFacebookFriends(message,title)"), std::string::npos)
        << calls;
}

TEST_F(SocialHostTest, TheTutorialEventCarriesTheDeviceUID) {
    FacebookSDK& sdk = *FacebookSDK::getInstance();
    sdk.logCompletedTutorial();
    EXPECT_EQ(SocialControl::calls(), "logCompletedTutorial(" + uid_ + ")");
}

TEST_F(SocialHostTest, TheHostsLoginResultsComeBackThroughTheNativesAndTheWorkerPump) {
    struct Case {
        SocialControl::LoginAnswer answer;
        std::string json;
        FacebookLoginResult result;
        engine::ValueMap values;
    };
    const std::vector<Case> cases = {
        {SocialControl::kSuccess, R"({"user_id":"100200","name":"Ann \u00fc"})", FacebookLoginResult::Success,
         engine::ValueMap{{"user_id", engine::Value("100200")}, {"name", engine::Value("Ann \xC3\xBC")}}},
        {SocialControl::kCancel, "", FacebookLoginResult::Cancel, engine::ValueMap()},
        {SocialControl::kError, R"({"errorMessage":"denied","code":3})", FacebookLoginResult::Error,
         engine::ValueMap{{"errorMessage", engine::Value("denied")}, {"code", engine::Value(int64_t{3})}}},
    };
    for (const Case& c : cases) {
        // The host's login screen ends as set and posts from a thread of its own.
        SocialControl::setFacebookLoginAnswer(c.answer, c.json);
        FacebookSDK& sdk = *FacebookSDK::getInstance();
        Outcomes outcomes;
        sdk.login(outcomes.callback());
        ASSERT_TRUE(pumpUntilAnswered(outcomes)) << static_cast<int>(c.result);
        EXPECT_EQ(outcomes.results(), std::vector<FacebookLoginResult>{c.result});
        EXPECT_EQ(outcomes.values(), std::vector<engine::ValueMap>{c.values});
    }
}

TEST_F(SocialHostTest, ALoginTheHostNeverAnswersEndsInTheTimeOutError) {
    SocialControl::setFacebookLoginAnswer(SocialControl::kSilent, "");
    ManualClock clock;
    FacebookSDK& sdk = *FacebookSDK::getInstance();
    Outcomes outcomes;
    LogCapture log;
    sdk.login(outcomes.callback());
    // A success without "user_id" does not count as an answer.
    SocialControl::postFacebookLoginResult(SocialControl::kSuccess, R"({"name":"Ann"})");
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    while (queue->workerQueueSize() > 0) queue->postNotifications();
    EXPECT_EQ(outcomes.count(), 0u);
    engine::Clock::advance(FacebookSDK::kLoginTimeout.count());
    ASSERT_TRUE(pumpUntilAnswered(outcomes));
    expectTheTimeOut(outcomes);
    EXPECT_EQ(log.errorCount(), 0u);  // the host has the method
}

TEST_F(SocialHostTest, SupportRequestsCarryNameUIDAndTags) {
    UserDataManager::getInstance()->addUserData({{"purchase_sum", 250.0}});
    HelpshiftSDK& sdk = *HelpshiftSDK::getInstance();
    sdk.showConversation({"login"});
    sdk.showFAQs();
    EXPECT_EQ(SocialControl::calls(),
              "showConversation(L\xC3\xB6rd," + uid_ + ",[\"login\",\"r1\",\"k12\"])\n" +
                  "showFAQs(L\xC3\xB6rd," + uid_ + ",[\"r1\",\"k12\"])");
}

TEST_F(SocialHostTest, WithoutALordTheNameIsEmpty) {
    GameUser::getInstance()->setUserName("");
    HelpshiftSDK& sdk = *HelpshiftSDK::getInstance();
    sdk.showConversation({"reconnect"});
    EXPECT_EQ(SocialControl::calls(), "showConversation(," + uid_ + ",[\"reconnect\",\"k12\"])");
}

TEST_F(SocialHostTest, TheDeepLinkIsReadOnceAndTheTokenEachTime) {
    NotificationSDK& sdk = *NotificationSDK::getInstance();
    EXPECT_EQ(sdk.getToken(), "");
    SocialControl::setPushToken("tok-\xC3\xBC-1");
    SocialControl::setDeepLink("qwn://open?action=mail&id=3");
    EXPECT_EQ(sdk.getLatestAction(), "mail");
    EXPECT_EQ(sdk.getLatestAction(), "city");
    EXPECT_EQ(sdk.getToken(), "tok-\xC3\xBC-1");
    EXPECT_EQ(sdk.getToken(), "tok-\xC3\xBC-1");
}
