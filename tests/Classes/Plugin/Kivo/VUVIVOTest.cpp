// The platform SDK facade: delegation, defaults without a platform, the store
// results, the code caches, the update timer and the loading modes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Constants/SdkConstants.h"
#include "Data/Recharge/GiftBagData.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/ZUBAndroidSDK.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "SdkFacadeFixture.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/ProcessInstance.h"
#include "platform/PlatformSlot.h"

namespace {

class VUVIVOTest : public SdkFacadeFixture {};

// Asks for the UID at run time, so the expected payment text holds whatever UID the device
// reports. A missing DeviceUtil counts as an empty UID.
std::string currentDeviceUID() {
    const auto& device = DeviceUtil::getInstance();
    return device ? device->getDeviceUID() : std::string();
}

}  // namespace

TEST_F(VUVIVOTest, StartPaymentHandsThePackTextsInOrder) {
    auto pack = std::make_shared<GiftBagData>();
    // The ids go in as integers and are expected as text: 1001 and 0 stand on either side of the
    // product id, and the device UID is appended last.
    pack->fromValueMap({{"id", 1001}, {"product_id", "gems_pack_1"}, {"gift_push_id", 0}});
    sdk->startPayment(pack);
    EXPECT_EQ(fake->calls(),
              (std::vector<std::string>{"startPayment(1001,gems_pack_1,0," + currentDeviceUID() + ")"}));
}

// A null pack is an accepted argument: the call has to return before it reaches the platform, so
// the record stays empty.
TEST_F(VUVIVOTest, StartPaymentWithoutAPackReachesNoPlatformMethod) {
    sdk->startPayment(nullptr);
    EXPECT_TRUE(fake->calls().empty());
}

TEST_F(VUVIVOTest, OperationsDelegateToThePlatform) {
    fake->deviceSupports = true;
    // The service flag is set against the other two, so an answer taken from the wrong flag here,
    // or one constant for all three, would fail.
    fake->serviceAvailable = false;
    fake->connected = true;
    EXPECT_TRUE(sdk->isDeviceSupports());
    EXPECT_FALSE(sdk->isServiceAvailable());
    EXPECT_TRUE(sdk->isConnected());
    EXPECT_EQ(sdk->deviceNotSupportedString(), "fake_not_supported");
    EXPECT_EQ(sdk->serviceNotAvailableString(), "fake_not_available");
    EXPECT_EQ(sdk->notConnectedString(), "fake_not_connected");
    EXPECT_EQ(sdk->getAppsFlyerConversionJSON(), fake->conversionJSON);
    EXPECT_EQ(sdk->getAppsFlyerAppOpenJSON(), fake->appOpenJSON);

    // Drops whatever the queries above may have recorded, so the list below covers just the seven
    // calls that follow.
    fake->clear();
    sdk->initWhenAppStarts();
    sdk->openUrl("https://example.org/a?b=1");
    sdk->getGameNickname([](VUVIVO::GetGameNicknameResult, const engine::ValueMap&) {});
    // The platform sees this as doUpdate, and the frame time does not appear in the recorded call.
    sdk->update(0.016f);
    // The event method takes either a text value or nothing. Without a value the platform still
    // gets a map, an empty one, which is why af_login is recorded with map.
    sdk->logAppsFlyerEvent("af_level", std::string("3"));
    sdk->logAppsFlyerEvent("af_login");
    sdk->logFacebookPurchase(4.99, "USD");
    EXPECT_EQ(fake->calls(),
              (std::vector<std::string>{"initWhenAppStarts()", "openUrl(https://example.org/a?b=1)",
                                        "getGameNickname(callback)", "doUpdate()",
                                        "logAppsFlyerEvent(af_level,text:3)", "logAppsFlyerEvent(af_login,map)",
                                        "logFacebookPurchase(4.990000,USD)"}));
    EXPECT_TRUE(fake->appsFlyerMaps().at(0).empty());
}

TEST_F(VUVIVOTest, WithoutAPlatformEveryOperationAnswersItsDefault) {
    PlatformStandIn<ZUBPlatformSDK> none(nullptr);
    EXPECT_FALSE(sdk->isDeviceSupports());
    EXPECT_FALSE(sdk->isServiceAvailable());
    EXPECT_FALSE(sdk->isConnected());
    EXPECT_EQ(sdk->deviceNotSupportedString(), "W102000");
    EXPECT_EQ(sdk->serviceNotAvailableString(), "W102000");
    EXPECT_EQ(sdk->notConnectedString(), "W102000");
    EXPECT_EQ(sdk->getAppsFlyerConversionJSON(), "");
    EXPECT_EQ(sdk->getAppsFlyerAppOpenJSON(), "");
    EXPECT_EQ(sdk->getCountryCode(), "");
    EXPECT_EQ(sdk->getLanguageCode(), "");
    // A real pack is used, so that it is the missing platform and not the null-pack check that
    // stops the payment.
    auto pack = std::make_shared<GiftBagData>();
    sdk->startPayment(pack);
    sdk->initWhenAppStarts();
    sdk->exitWhenAppEnds();
    sdk->openUrl("u");
    sdk->logAppsFlyerEvent("e");
    sdk->logFacebookPurchase(1.0, "USD");
    // These calls return nothing to compare. The test is that they come back at all, here even
    // with a null callback, and that the fake's record is still empty.
    sdk->getGameNickname(nullptr);
    EXPECT_TRUE(fake->calls().empty());
}

TEST_F(VUVIVOTest, StoreResultsArePostedWithTheirMaps) {
    // Has to be in place before the results are drained, because a notification delivered without
    // an observer would leave no trace.
    PostedMaps seen({GOOGLE_PLAY_INIT_OK, GOOGLE_PLAY_PAYMENT_OK, GOOGLE_PLAY_PAYMENT_ERROR});
    sdk->onGooglePlayInitSuccess();
    sdk->onGooglePlayPaymentSuccess("{\"orderId\":\"GPA.1\"}", "sig==");
    sdk->onGooglePlayPaymentError("the user cancelled", "1");
    // The results wait in the notification queue, so the observers see nothing until it has been
    // drained.
    drain();

    ASSERT_EQ(seen.entries.size(), 3u);
    EXPECT_EQ(seen.entries[0].name, GOOGLE_PLAY_INIT_OK);
    EXPECT_TRUE(seen.entries[0].values.empty());
    EXPECT_EQ(seen.entries[1].name, GOOGLE_PLAY_PAYMENT_OK);
    // The store's JSON is passed on as plain text under msg and is not unpacked into the map; the
    // second argument becomes sign here and code in the error case below.
    EXPECT_EQ(seen.entries[1].values,
              (engine::ValueMap{{"msg", "{\"orderId\":\"GPA.1\"}"}, {"sign", "sig=="}}));
    EXPECT_EQ(seen.entries[2].name, GOOGLE_PLAY_PAYMENT_ERROR);
    EXPECT_EQ(seen.entries[2].values, (engine::ValueMap{{"msg", "the user cancelled"}, {"code", "1"}}));
}

TEST_F(VUVIVOTest, APaymentErrorThatIsNotAnObjectLogsNothing) {
    // Plain text, an array, an empty string and broken JSON: none of them parses to an object, so
    // there are no fields to log.
    for (const std::string data : {"the user cancelled", "[1,2]", "", "{broken"}) {
        sdk->onGooglePlayPaymentError(data, "6");
    }
    EXPECT_TRUE(fake->calls().empty());
    EXPECT_EQ(http->requestCount(), 0u);
    // Only the logging is skipped. The notification is still posted for each of the four payloads,
    // and without a drain all four are waiting on the worker queue.
    EXPECT_EQ(MTNotificationQueue::getInstance()->workerQueueSize(), 4u);
}

TEST_F(VUVIVOTest, APaymentErrorObjectIsLoggedWithItsOwnCodeAndNoSecrets) {
    PostedMaps seen({GOOGLE_PLAY_PAYMENT_ERROR});
    // The payload has its own code, store_7, beside the callback's 7, so the checks can tell which
    // of the two ends up where.
    sdk->onGooglePlayPaymentError(
        "{\"code\":\"store_7\",\"message\":\"declined\",\"purchaseToken\":\"tok-123\",\"inner\":{\"Signature\":\"s\"}}",
        "7");
    drain();

    ASSERT_EQ(seen.entries.size(), 1u);
    // Game observers get the callback's code, while the logged details below carry the payload's
    // store_7.
    EXPECT_EQ(seen.entries[0].values.at("code").asString(), "7");

    ASSERT_EQ(fake->calls(), (std::vector<std::string>{"logAppsFlyerEvent(af_revenue_error,map)"}));
    const engine::ValueMap details = fake->appsFlyerMaps().at(0);
    EXPECT_EQ(details.at("code").asString(), "store_7");
    EXPECT_EQ(details.at("message").asString(), "declined");
    // Secret values are masked by key and the key itself stays. The second case sits in a nested
    // object and is spelled with a capital S, so masking has to descend into inner maps.
    EXPECT_EQ(details.at("purchaseToken").asString(), "***");
    EXPECT_EQ(details.at("inner").asValueMap().at("Signature").asString(), "***");

    // The same error also goes out as one HTTP request. Its raw body is searched for the token, so
    // a copy outside the parsed fields would be found too.
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at("key").asString(), "purchase_error");
    EXPECT_EQ(http->requests()[0].body.find("tok-123"), std::string::npos);
}

TEST_F(VUVIVOTest, APaymentErrorObjectWithoutCodeTakesTheCallbacksCode) {
    sdk->onGooglePlayPaymentError("{\"message\":\"declined\"}", "3");
    // No drain is needed before this check, because the event is logged within the callback itself
    // and does not wait in the queue.
    ASSERT_EQ(fake->appsFlyerMaps().size(), 1u);
    EXPECT_EQ(fake->appsFlyerMaps()[0].at("code").asString(), "3");
}

TEST_F(VUVIVOTest, CountryCodeIsAskedUntilTheAnswerIsNotEmpty) {
    // An empty answer is not kept, so the first two calls each lead to another query. The third
    // query gives DE, which is cached, and FR is never fetched: five calls, three queries.
    fake->countryCodes = {"", "", "DE", "FR"};
    EXPECT_EQ(sdk->getCountryCode(), "");
    EXPECT_EQ(sdk->getCountryCode(), "");
    EXPECT_EQ(sdk->getCountryCode(), "DE");
    EXPECT_EQ(sdk->getCountryCode(), "DE");
    EXPECT_EQ(sdk->getCountryCode(), "DE");
    // The language has a cache of its own, filled here by the first answer, so two calls make one
    // query.
    fake->languageCodes = {"pt"};
    EXPECT_EQ(sdk->getLanguageCode(), "pt");
    EXPECT_EQ(sdk->getLanguageCode(), "pt");
    EXPECT_EQ(fake->countryQueries(), 3u);
    EXPECT_EQ(fake->languageQueries(), 1u);
}

TEST_F(VUVIVOTest, TheCodeCachesAreProcessWide) {
    fake->countryCodes = {"JP"};
    EXPECT_EQ(sdk->getCountryCode(), "JP");
    // Dropped as the engine's reset drops it; the next facade asks another platform.
    engine::process_instance::drop<VUVIVO>();
    auto otherPlatform = std::make_shared<FakePlatformSDK>();
    // This platform would answer KR. Getting JP with no query made shows that the code came from
    // the cache, which outlives the facade that filled it.
    otherPlatform->countryCodes = {"KR"};
    PlatformStandIn<ZUBPlatformSDK> useOther(otherPlatform.get());
    VUVIVO* next = VUVIVO::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getCountryCode(), "JP");
    EXPECT_EQ(otherPlatform->countryQueries(), 0u);
}

TEST_F(VUVIVOTest, EnteringTheMainSceneAgainKeepsOneUpdateTimer) {
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // Stands for returning to the main scene. If each post added a timer, one interval would
    // record three doUpdate calls instead of one.
    for (int i = 0; i < 3; ++i) engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
    EXPECT_TRUE(scheduler.isScheduled(VUVIVO::kUpdateKey, sdk));
    // Each of the posts also reports the game start to the platform; those records would disturb
    // the lists below.
    fake->clear();

    // The interval is ten seconds: 9.5 falls short, 0.5 more completes it, and another 10.0 gives
    // the second call.
    scheduler.update(9.5f);
    EXPECT_TRUE(fake->calls().empty());
    scheduler.update(0.5f);
    EXPECT_EQ(fake->calls(), (std::vector<std::string>{"doUpdate()"}));
    scheduler.update(10.0f);
    EXPECT_EQ(fake->calls().size(), 2u);

    // Leaving stops the timer as well as telling the platform, so two further intervals add no
    // doUpdate after the exit record.
    sdk->exitWhenAppEnds();
    EXPECT_FALSE(scheduler.isScheduled(VUVIVO::kUpdateKey, sdk));
    scheduler.update(20.0f);
    EXPECT_EQ(fake->calls(), (std::vector<std::string>{"doUpdate()", "doUpdate()", "exitWhenAppEnds()"}));
}

TEST_F(VUVIVOTest, LoadingModeFollowsTheNotifications) {
    // One row holds the notification to post, the mode and text expected afterwards, and whether
    // the platform has to be told that the game started.
    struct Step {
        const char* notification;
        int mode;
        std::string text;
        bool startsGame;
    };
    // The rows run in sequence on one facade, so each starts from the mode the row before left.
    // APP_DID_AUTO_RETRY comes twice, once from mode 3 and once from mode 4, with the same result.
    // The rows that go back to mode 0 are the ones that start the game.
    const std::vector<Step> steps = {
        {APP_WILL_ENTER_FOREGROUND, 2, "home", false},   {APP_DID_ENTER_MAIN_SCENE, 0, "loading", true},
        {UI_RELOAD_GAME_EVENT, 3, "reconnect", false},   {APP_DID_AUTO_RETRY, 0, "loading", true},
        {APP_WILL_RECONNECT, 3, "reconnect", false},     {APP_WILL_AUTO_RETRY, 4, "auto_retry", false},
        {APP_DID_AUTO_RETRY, 0, "loading", true},        {APP_WILL_AUTO_RECONNECT, 5, "auto_reconnect", false},
        {APP_DID_AUTO_RECONNECT, 0, "loading", true},
    };
    EXPECT_EQ(sdk->getLoadingMode(), 0);
    for (const Step& step : steps) {
        // Cleared for each row, so a game start recorded by an earlier row cannot count for this
        // one.
        fake->clear();
        engine::NotificationCenter::getInstance().postNotification(step.notification);
        EXPECT_EQ(sdk->getLoadingMode(), step.mode) << step.notification;
        EXPECT_EQ(sdk->getLoadingModeText(), step.text) << step.notification;
        EXPECT_EQ(fake->calls(), step.startsGame ? std::vector<std::string>{"initWhenGameStarted()"}
                                                 : std::vector<std::string>{})
            << step.notification;
    }
}

TEST_F(VUVIVOTest, TheDestructorRemovesEveryRegistration) {
    const std::vector<std::string> names = {
        "loading_user_login_ok",  APP_WILL_ENTER_FOREGROUND, APP_DID_ENTER_MAIN_SCENE, UI_RELOAD_GAME_EVENT,
        APP_WILL_RECONNECT,       APP_WILL_AUTO_RETRY,       APP_DID_AUTO_RETRY,       APP_WILL_AUTO_RECONNECT,
        APP_DID_AUTO_RECONNECT,
    };
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    ThreadNotificationCenter* worker = ThreadNotificationCenter::getInstance();
    // Counted with the fixture's facade alive. Dropping it must lower the count by exactly one,
    // and the lower count is the baseline for the second facade.
    const std::size_t registered = worker->observerCount();
    engine::process_instance::drop<VUVIVO>();
    const std::size_t before = worker->observerCount();
    EXPECT_EQ(before + 1, registered);

    VUVIVO* made = VUVIVO::getInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VUVIVO::getInstance(), made);
    made->init();  // a second init registers nothing more
    EXPECT_EQ(worker->observerCount(), before + 1);
    for (const std::string& name : names) EXPECT_TRUE(centre.hasObserver(made, name)) << name;
    // Starts the update timer, so that the destructor has a scheduled callback to remove besides
    // its observers.
    made->initWhenGameStarted();
    ASSERT_TRUE(scheduler.isScheduled(VUVIVO::kUpdateKey, made));

    // The engine's reset drops it this same way, once the centres are emptied.
    const void* const gone = made;
    // From here the address serves only as a lookup key and must not be dereferenced. A
    // registration left under it would call into a destroyed object.
    engine::process_instance::drop<VUVIVO>();
    EXPECT_EQ(worker->observerCount(), before);
    for (const std::string& name : names) EXPECT_FALSE(centre.hasObserver(gone, name)) << name;
    EXPECT_FALSE(scheduler.isScheduled(VUVIVO::kUpdateKey, gone));
}

TEST_F(VUVIVOTest, AfterAnEngineResetTheNextFacadeObservesAgain) {
    ThreadNotificationCenter* worker = ThreadNotificationCenter::getInstance();
    const std::size_t registered = worker->observerCount();
    // Moves the old facade away from its starting mode, so that a mode carried over to the next
    // facade would be noticed.
    engine::NotificationCenter::getInstance().postNotification(APP_WILL_ENTER_FOREGROUND);
    EXPECT_EQ(sdk->getLoadingMode(), VUVIVO::kLoadingModeHome);

    // The reset destroys the facade and its worker registration with it, so sdk must not be used
    // after this line; next takes its place.
    engine::Engine::reset();
    EXPECT_EQ(worker->observerCount() + 1, registered);

    VUVIVO* next = VUVIVO::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(worker->observerCount(), registered);
    // The loading mode belongs to the facade object, unlike the code caches, so the new one starts
    // at loading although the old one stood at home.
    EXPECT_EQ(next->getLoadingMode(), VUVIVO::kLoadingModeLoading);
    engine::NotificationCenter::getInstance().postNotification(APP_WILL_RECONNECT);
    EXPECT_EQ(next->getLoadingMode(), VUVIVO::kLoadingModeReconnect);
    // The fake is still the platform in use after the reset, so it records the game start of the
    // new facade as well.
    fake->clear();
    engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
    EXPECT_TRUE(engine::Director::getInstance().getScheduler().isScheduled(VUVIVO::kUpdateKey, next));
    EXPECT_EQ(fake->calls(), (std::vector<std::string>{"initWhenGameStarted()"}));
}

TEST_F(VUVIVOTest, InitGivesTheAndroidPlatformOnceTheStandInEnds) {
    // The fixture's facade was made, and gave the Android platform, with the stand-in in place.
    EXPECT_EQ(sdk->deviceNotSupportedString(), "fake_not_supported");
    platformStandIn.end();
    EXPECT_EQ(engine::PlatformSlot<ZUBPlatformSDK>::get(), ZUBAndroidSDK::getInstance().get());
    // The same facade object now answers differently, so it has to look the platform up at each
    // call and must not hold on to an earlier one.
    EXPECT_EQ(sdk->deviceNotSupportedString(), "W203013");
}

TEST(VUVIVOUrlEncodeTest, KeepsUnreservedCharactersAndEscapesTheRest) {
    // Escapes work on bytes with upper-case hex digits: the two UTF-8 bytes of one accented letter
    // become %C3%A9, and a space becomes %20, not a plus sign. The last case passes its length, 3,
    // because the zero byte would otherwise end the text after the first letter.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"a b&c", "a%20b%26c"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a+b=c/d?e", "a%2Bb%3Dc%2Fd%3Fe"},
        {"\xc3\xa9", "%C3%A9"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases) EXPECT_EQ(VUVIVO::url_encode(c.first), c.second) << c.first;
}
