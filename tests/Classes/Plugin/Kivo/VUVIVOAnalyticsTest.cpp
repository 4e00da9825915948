// The facade's analytics: the two transports, the loading and new-user
// funnels with their counters, confirmed purchases and "game_log".
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "../RecordingPlatformClient.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Controller/BuildingController.h"
#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/SdkConstants.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Hero/General.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/DeviceUtil.h"
#include "SdkFacadeFixture.h"
#include "platform/UserStore.h"
#include "TransportStandIn.h"

namespace {

// Adds a recording game-server transport to the facade's fixture. It is only put in place by
// logIn(), so a test that never calls it sees events go over HTTP.
class VUVIVOAnalyticsTest : public SdkFacadeFixture {
protected:
    void TearDown() override {
        GameUser::getInstance()->setGeneral(nullptr);
        emptyTablesAtTheEngineReset();
        transportStandIn_.end();
        SdkFacadeFixture::TearDown();
    }

    // Sets both the connection and the user before the transport is put in place, so the facade
    // sees a logged-in player from its next event on.
    void logIn() {
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

// Gives an empty string when there is no device object, so the comparisons hold in that case too.
std::string currentDeviceUID() {
    const auto& device = DeviceUtil::getInstance();
    return device ? device->getDeviceUID() : std::string();
}

// Returns 0 for a key that was never stored. The reset drops the values in memory, so a count that
// was only held there would be missed.
int storedCount(const std::string& key) {
    engine::UserStore& store = engine::UserStore::getInstance();
    store.resetForTests();  // read back from the file: the count was flushed
    return store.getIntegerForKey(key, 0);
}

}  // namespace

TEST_F(VUVIVOAnalyticsTest, WithoutAUserTheEventIsPostedOverHttp) {
    sdk->logGameEvent("enter_shop", {{"b", 1}, {"a", "x"}}, "c1", "c2", "c3");

    const auto requests = http->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, engine::HttpRequest::Type::Post);
    EXPECT_EQ(requests[0].url, "http://log-test.example/collect");
    EXPECT_TRUE(requests[0].headers.empty());
    const engine::ValueMap body = posted().at(0);
    EXPECT_EQ(body.at("key").asString(), "enter_shop");
    EXPECT_EQ(body.at("cause1").asString(), "c1");
    EXPECT_EQ(body.at("cause2").asString(), "c2");
    EXPECT_EQ(body.at("cause3").asString(), "c3");
    const auto values = valueTexts(body);
    // The list has a fixed length of 30. Values are placed in key order, not in the order given:
    // "a" comes first although "b" was listed before it.
    ASSERT_EQ(values.size(), 30u);
    EXPECT_EQ(values[0], "x");
    EXPECT_EQ(values[1], "1");
    EXPECT_EQ(body.at("server_id").asInt(), 0);
    EXPECT_EQ(body.at("uuid").asString(), currentDeviceUID());
    EXPECT_EQ(body.at("language").asString(), "en");
    EXPECT_EQ(body.at("region").asString(), "US");
    EXPECT_EQ(body.at("channel").asInt(), getAppChannel());
    EXPECT_EQ(body.at("cv").asString(), getCV());
    // Only the type is checked, as the version text belongs to the build.
    EXPECT_TRUE(body.at("app_version").getType() == engine::Value::Type::STRING);

    engine::HttpClient* client = engine::HttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), 2);
    EXPECT_EQ(client->getTimeoutForRead(), 10);
    EXPECT_TRUE(transport.sent().empty());
}

// Shows that the test address needs both the test settings and server type 0; other listed pairs
// with readable settings use the live address. With settings that cannot be found the event is
// still sent, with an empty address.
TEST_F(VUVIVOAnalyticsTest, TheAddressFollowsTheBuildAndTheServerType) {
    struct Case {
        std::string settings;
        int serverType;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"test", 0, "http://log-test.example/collect"},
        {"test", 1, "http://log.example/collect"},
        {"prod", 0, "http://log.example/collect"},
        {"prod", 2, "http://log.example/collect"},
        {"missing", 0, ""},
    };
    for (const Case& c : cases) {
        // The path must change before the purge, so that the next read of the settings finds this
        // case's directory.
        engine::FileUtils::getInstance().setSearchPaths({settingsDir(c.settings)});
        GlobalData::purge();  // the settings are read once per process
        engine::UserStore::getInstance().setIntegerForKey("server_type", c.serverType);
        // Forgets the previous case's request, so that the count of 1 and index 0 refer to this
        // one.
        http->clear();
        sdk->logGameEvent("e", {}, "", "", "");
        ASSERT_EQ(http->requestCount(), 1u);
        EXPECT_EQ(http->requests()[0].url, c.url) << c.settings << " " << c.serverType;
    }
}

TEST_F(VUVIVOAnalyticsTest, WithAUserTheEventGoesThroughTheGameServer) {
    logIn();
    sdk->logGameEvent("enter_shop", {{"b", 2.5}, {"a", true}}, "c1", "", "c3");

    // An event takes one route or the other, never both.
    EXPECT_EQ(http->requestCount(), 0u);
    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getCommand(), CMD_GLOG);
    EXPECT_FALSE(sent[0].getAsync());
    const engine::ValueMap& params = sent[0].getParams();
    // The prefix "c_" is added on the game-server route only; over HTTP the same event keeps its
    // bare name.
    EXPECT_EQ(params.at("key").asString(), "c_enter_shop");
    EXPECT_EQ(params.at("cause1").asString(), "c1");
    EXPECT_EQ(params.at("cause2").asString(), "");
    EXPECT_EQ(params.at("cause3").asString(), "c3");
    const auto values = valueTexts(params);
    ASSERT_EQ(values.size(), 30u);
    // Values travel as text: a bool becomes "true" and the double 2.5 is written with sixteen
    // decimals.
    EXPECT_EQ(values[0], "true");
    EXPECT_EQ(values[1], "2.5000000000000000");
}

// Tried before and after the login because the check on the name has to hold for both routes. The
// event is also kept out of the recent list.
TEST_F(VUVIVOAnalyticsTest, AnEmptyEventNameLogsNothing) {
    sdk->logGameEvent("", {{"a", 1}}, "", "", "");
    logIn();
    sdk->logGameEvent("", {{"a", 1}}, "", "", "");
    EXPECT_EQ(http->requestCount(), 0u);
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_TRUE(sdk->getRecentEvents().empty());
}

TEST_F(VUVIVOAnalyticsTest, LoadingStepsAreCountedAndAlwaysPostedOverHttp) {
    // Logged in on purpose: loading steps must use HTTP even when the game server could take them.
    logIn();
    sdk->logLoadingEvent("logo");
    sdk->logLoadingEvent("logo", {{"ip", "10.0.0.1"}});
    EXPECT_EQ(storedCount("loading_logo"), 2);
    EXPECT_TRUE(transport.sent().empty());

    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 2u);
    // The event name is the same for each step. The step goes in cause1, the mode in cause2 and
    // the running count in cause3.
    EXPECT_EQ(bodies[0].at("key").asString(), "loading");
    EXPECT_EQ(bodies[0].at("cause1").asString(), "logo");
    EXPECT_EQ(bodies[0].at("cause2").asString(), "loading");
    // The count is raised before the event is built, so the first step reports 1, not 0.
    EXPECT_EQ(bodies[0].at("cause3").asString(), "1");
    // With no values given the slots are still there, holding empty text.
    EXPECT_EQ(valueTexts(bodies[0])[0], "");
    EXPECT_EQ(bodies[1].at("cause3").asString(), "2");
    EXPECT_EQ(valueTexts(bodies[1])[0], "10.0.0.1");

    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].cause3, "2");
}

TEST_F(VUVIVOAnalyticsTest, LoadingStepsCarryTheModeOfTheLoad) {
    // Switches the mode to "auto_retry" until the second notification below switches it back. The
    // facade hears both because SetUp has already created it.
    engine::NotificationCenter::getInstance().postNotification(APP_WILL_AUTO_RETRY);
    sdk->logLoadingEvent("sfs_connection");
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RETRY);
    sdk->logLoadingEvent("sfs_connection");
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].at("cause2").asString(), "auto_retry");
    EXPECT_EQ(bodies[1].at("cause2").asString(), "loading");
}

TEST_F(VUVIVOAnalyticsTest, CountsFromSeveralThreadsAreNotLost) {
    std::vector<std::thread> threads;
    // Four threads with 25 steps each must give exactly 100. If reading and writing the counter
    // were not one guarded step, two threads could store the same number and the total would fall
    // short.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this] {
            for (int i = 0; i < 25; ++i) sdk->logLoadingEvent("busy");
        });
    }
    // All threads must be finished before the count is read, since storedCount() resets the store
    // they write to.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(storedCount("loading_busy"), 100);
    EXPECT_EQ(http->requestCount(), 100u);
}

TEST_F(VUVIVOAnalyticsTest, NewUserStepsAreCountedUnderTheirOwnName) {
    // A new-user step is left, but the lord is past the tutorial's levels.
    ASSERT_TRUE(tutorial_steps::loadNewUserStep());
    auto lord = std::make_shared<General>();
    // Level 3 is enough to be out of the tutorial, while level 1 further down is inside it. The
    // test keeps this pointer so that it can lower the level later.
    lord->setLevel(3);
    GameUser::getInstance()->setGeneral(lord);
    ASSERT_FALSE(NewTutorialConfig::isInNewUserTutorial());
    sdk->logNewUserEvent("tutorial_3");
    sdk->logNewUserEvent("tutorial_3");
    // The counter's key is the step name itself, without a prefix such as the "loading_" used for
    // loading steps.
    EXPECT_EQ(storedCount("tutorial_3"), 2);
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1].at("key").asString(), "new_user");
    const auto values = valueTexts(bodies[1]);
    // The step and its count travel in the values, first and second, and cause1 stays empty.
    // Loading steps put them in the causes instead.
    EXPECT_EQ(values[0], "tutorial_3");
    EXPECT_EQ(values[1], "2");
    EXPECT_EQ(bodies[1].at("cause1").asString(), "");

    // Inside the tutorial the step also goes to the session analytics,
    // which has no service attached: the game server's record is the same.
    lord->setLevel(1);
    ASSERT_TRUE(NewTutorialConfig::isInNewUserTutorial());
    sdk->logNewUserEvent("tutorial_4");
    EXPECT_EQ(storedCount("tutorial_4"), 1);
    // Two steps from outside the tutorial plus this one. Being inside it must neither suppress nor
    // double the HTTP event.
    EXPECT_EQ(http->requestCount(), 3u);
    const auto inside = posted();
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[2].at("key").asString(), "new_user");
    EXPECT_EQ(valueTexts(inside[2])[0], "tutorial_4");
    EXPECT_EQ(valueTexts(inside[2])[1], "1");
}

TEST_F(VUVIVOAnalyticsTest, TheLoginHasTheSessionAnalyticsDecideTheWholeSession) {
    // The process's bridge decides at each login whether the whole session
    // is of interest: a stronghold of at most 5, or purchases of 1000 or more.
    const auto& appsee = AppseeSDK::getInstance();
    ASSERT_NE(appsee, nullptr);
    struct Case {
        int level;
        double sum;
        bool whole;
    };
    // The first row just misses both limits, the second meets only the level limit and the last
    // only the purchase limit. The third follows a true row, so it also shows that a new login can
    // turn the flag off again.
    const std::vector<Case> cases = {{6, 999.0, false}, {5, 0.0, true}, {9, 10.0, false}, {9, 1000.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.sum));
        // Each row reuses id 1, so the stronghold's level has to be replaced and not joined by a
        // second building.
        BuildingDataManager::getInstance()->addBuildings(engine::ValueVector{engine::Value(
            engine::ValueMap{{"id", 1}, {"itemid", BuildingController::kStrongholdItemId}, {"level", c.level}})});
        UserDataManager::getInstance()->addUserData({{"purchase_sum", c.sum}});
        // Posted after both tables are filled, because the decision is taken from their contents
        // at this moment.
        engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
        EXPECT_EQ(appsee->isWholeSession(), c.whole);
    }
    // Removes the stronghold so that it does not stay behind in the process-wide data.
    BuildingDataManager::getInstance()->resetAllData();
}

TEST_F(VUVIVOAnalyticsTest, APurchaseConfirmationWithoutItsFourKeysLogsNothing) {
    const engine::ValueMap full{
        {"order_id", "GPA.42"}, {"product_id", "gems_1"}, {"purchase_price", 4.99}, {"purchase_diamond", 500}};
    // Takes one key away at a time from a complete map, so each of the four is shown to be
    // required by itself.
    for (const char* missing : {"order_id", "product_id", "purchase_price", "purchase_diamond"}) {
        engine::ValueMap params = full;
        params.erase(missing);
        sdk->logPurchaseSuccess("purchase", params);
    }
    // Neither of the platform's purchase logs may be written when the game event is refused.
    EXPECT_TRUE(fake->calls().empty());
    EXPECT_EQ(http->requestCount(), 0u);
}

TEST_F(VUVIVOAnalyticsTest, AConfirmedPurchaseLogsFacebookAppsFlyerAndTheGameEvent) {
    // The price comes as text here. Facebook and AppsFlyer get it as a number, while the game
    // event carries the text "4.99" on unchanged.
    sdk->logPurchaseSuccess("anything", {{"order_id", "GPA.42"},
                                         {"product_id", "gems_1"},
                                         {"purchase_price", "4.99"},
                                         {"purchase_diamond", 500},
                                         {"extra", 1}});
    EXPECT_EQ(fake->calls(), (std::vector<std::string>{"logFacebookPurchase(4.990000,USD)",
                                                       "logAppsFlyerEvent(af_purchase,map)"}));
    const engine::ValueMap appsFlyer = fake->appsFlyerMaps().at(0);
    EXPECT_EQ(appsFlyer.size(), 2u);
    EXPECT_EQ(appsFlyer.at("af_revenue").getType(), engine::Value::Type::DOUBLE);
    EXPECT_DOUBLE_EQ(appsFlyer.at("af_revenue").asDouble(), 4.99);
    EXPECT_EQ(appsFlyer.at("af_currency").asString(), "USD");

    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    // The event is called "purchase" whatever name the caller passed, here "anything".
    EXPECT_EQ(bodies[0].at("key").asString(), "purchase");
    const auto values = valueTexts(bodies[0]);
    // diamond, order_id, price, product_id, uuid
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 5),
              (std::vector<std::string>{"500", "GPA.42", "4.99", "gems_1", currentDeviceUID()}));
}

TEST_F(VUVIVOAnalyticsTest, GameLogEventsNeedAnEventName) {
    // A null map and a map without "event_name" are both ignored, with no request made.
    sdk->onGameLog(nullptr);
    engine::ValueMap unnamed{{"a", 1}};
    sdk->onGameLog(&unnamed);
    EXPECT_EQ(http->requestCount(), 0u);

    engine::ValueMap named{{"event_name", "host_event"}, {"a", 1}};
    sdk->onGameLog(&named);
    const auto bodies = posted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].at("key").asString(), "host_event");
    const auto values = valueTexts(bodies[0]);
    EXPECT_EQ(values[0], "1");
    // The name also stays among the values. In key order "a" comes before "event_name", which puts
    // it second.
    EXPECT_EQ(values[1], "host_event");
}

TEST_F(VUVIVOAnalyticsTest, GameLogArrivesThroughTheWorkerCentre) {
    // Posting only queues the notification; the facade gets it when drain() pumps the queue.
    MTNotificationQueue::getInstance()->postNotification(GAME_LOG, {{"event_name", "from_host"}, {"n", 3}});
    MTNotificationQueue::getInstance()->postNotification(GAME_LOG, {{"n", 4}});
    drain();
    const auto events = sdk->getRecentEvents();
    // Two notifications were posted but one event is kept, as the one without a name is dropped on
    // arrival.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "from_host");
    EXPECT_EQ(events[0].values.at("n").asInt(), 3);
}
