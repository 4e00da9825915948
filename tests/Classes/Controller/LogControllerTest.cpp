// Analytics reports: recharge openings, operations and the one attribution
// report per start.
#include "Controller/LogController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Plugin/Kivo/SdkFacadeFixture.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/SFSClient.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "TransportStandIn.h"

namespace {

// Two outputs are watched: events handed to the SDK facade are read from sdk, and requests to the
// game server from transport. The controller is fetched after the base SetUp, and the transport is
// withdrawn before the base TearDown.
class LogControllerTest : public SdkFacadeFixture {
protected:
    void SetUp() override {
        // The reports go to the fixture's facade: the one of this engine life.
        SdkFacadeFixture::SetUp();
        logs = LogController::getInstance();
        ASSERT_NE(logs, nullptr);
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        SdkFacadeFixture::TearDown();
    }

    // The attribution needs a logged-in user; until a test calls this, the polls send nothing.
    void logIn() {
        transport.connected = true;
        transport.user = true;
    }
    // Keeps only the "sai" requests, so other traffic on the transport does not disturb the
    // counts. The result is a copy: a test has to ask again after further frames.
    std::vector<SFSExtensionRequest> sentAttribution() const {
        std::vector<SFSExtensionRequest> found;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() == "sai") found.push_back(request);
        }
        return found;
    }
    // One single frame of the given length, not many short ones; ten seconds are enough for the
    // controller's next poll.
    static void advance(float seconds) { engine::Director::getInstance().step(seconds); }

    RecordingPlatformClient transport;
    LogController* logs = nullptr;
    TransportStandIn transportStandIn_;
};

// A source given alone is remembered and reports nothing; the next gift list uses it up. Of five
// calls here, only the list [101,102] makes an event, with source 3, since 3 replaced 1.
TEST_F(LogControllerTest, AGiftListReportsOnlyWithARememberedSource) {
    logs->logRecharge(std::vector<int>{101, 102});
    EXPECT_TRUE(sdk->getRecentEvents().empty());

    logs->logRecharge(static_cast<LogController::RechargeSource>(1));
    logs->logRecharge(static_cast<LogController::RechargeSource>(3));  // overwrites the first
    EXPECT_TRUE(sdk->getRecentEvents().empty());
    logs->logRecharge(std::vector<int>{101, 102});
    logs->logRecharge(std::vector<int>{103});  // the source was used up

    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "open_recharge");
    // The ids travel as one JSON text, while the source stays an integer value.
    EXPECT_EQ(events[0].values.at("gift_id").asString(), "[101,102]");
    EXPECT_EQ(events[0].values.at("source").getType(), engine::Value::Type::INTEGER);
    EXPECT_EQ(events[0].values.at("source").asInt(), 3);
    EXPECT_EQ(events[0].cause1, "");
    EXPECT_EQ(logs->getRechargeSource(), LogController::kNoSource);
}

// A call that brings its own source reports at once and needs no remembered one.
TEST_F(LogControllerTest, DirectRechargeReportsCarryTheGiftIdsAsIntegers) {
    const auto source = static_cast<LogController::RechargeSource>(5);
    logs->logRecharge(source, 7);
    // The text "101" and the double 102.0 both come out as plain integers, giving [101,102]
    // without quotes or decimals.
    logs->logRecharge(source, engine::ValueVector{engine::Value("101"), engine::Value(102.0)});
    // An empty list is still an event, with [] as its ids.
    logs->logRecharge(source, engine::ValueVector());
    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].values.at("gift_id").asString(), "[7]");
    EXPECT_EQ(events[1].values.at("gift_id").asString(), "[101,102]");
    EXPECT_EQ(events[2].values.at("gift_id").asString(), "[]");
    for (const auto& event : events) EXPECT_EQ(event.values.at("source").asInt(), 5);
}

// The switch is off at the start, and an operation logged then is dropped, not kept: after it is
// turned on, only the forced exit_game and the later hero are there, in that order.
TEST_F(LogControllerTest, OperationsWaitForTheServerSwitchUnlessForced) {
    logs->logOperation(LogController::kOperationWorld, "", "");
    EXPECT_TRUE(sdk->getRecentEvents().empty());
    logs->forceLogOperation(LogController::kOperationExitGame, "", "");
    logs->setOperationLogEnabled(true);
    logs->logOperation(LogController::kOperationHero, "a", "b");

    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), 2u);
    const auto& device = DeviceUtil::getInstance();
    // The expected uid is read from the same device object the process uses, so the test does not
    // depend on a fixed id.
    const std::string uid = device ? device->getDeviceUID() : std::string();
    EXPECT_EQ(events[0].name, "operation");
    EXPECT_EQ(events[0].cause1, "exit_game");
    // Compares the whole map, so an extra key beside uuid fails too.
    EXPECT_EQ(events[0].values, (engine::ValueMap{{"uuid", engine::Value(uid)}}));
    EXPECT_EQ(events[1].cause1, "hero");
    EXPECT_EQ(events[1].cause2, "a");
    EXPECT_EQ(events[1].cause3, "b");
}

TEST_F(LogControllerTest, GameEventsAreForwardedUnchanged) {
    logs->logGameEvent("enter_shop", {{"k", 1}}, "x", "y", "z");
    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "enter_shop");
    EXPECT_EQ(events[0].values.at("k").asInt(), 1);
    // Joining the three causes checks their order as well: swapping the first two would give
    // "yxz".
    EXPECT_EQ(events[0].cause1 + events[0].cause2 + events[0].cause3, "xyz");
}

// The controller polls from start until one report has gone out, then stays quiet. The polls
// before the login send nothing but do not use up the report, and a new start allows exactly one
// more.
TEST_F(LogControllerTest, TheAttributionIsSentOnceAfterTheLogin) {
    engine::Clock::useManualClock(1700000000000);
    logs->start();
    advance(10.0f);
    advance(10.0f);
    EXPECT_TRUE(sentAttribution().empty()) << "no logged-in user yet";

    logIn();
    advance(10.0f);
    auto sent = sentAttribution();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].getAsync());
    const engine::ValueMap& params = sent[0].getParams();
    EXPECT_EQ(params.at("conversion").asValueMap().at("af_status").asString(), "Organic");
    EXPECT_EQ(params.at("app_open").asValueMap().at("link").asString(), "x");

    // Two more polls after the report must leave the count at one.
    advance(10.0f);
    advance(10.0f);
    EXPECT_EQ(sentAttribution().size(), 1u);

    logs->start();
    advance(10.0f);
    EXPECT_EQ(sentAttribution().size(), 2u);
}

// Each part is judged by itself: a JSON array and a text that does not parse both count as empty.
// With both parts empty nothing is sent and the polling goes on.
TEST_F(LogControllerTest, AttributionThatIsNotAnObjectCountsAsEmpty) {
    engine::Clock::useManualClock(1700000000000);
    logIn();
    logs->start();
    fake->conversionJSON = "[1,2]";
    fake->appOpenJSON = "not json";
    advance(10.0f);
    fake->appOpenJSON = "";
    advance(10.0f);
    EXPECT_TRUE(sentAttribution().empty());

    // Still polling: one part is enough.
    fake->appOpenJSON = "{\"link\":\"y\"}";
    advance(10.0f);
    const auto sent = sentAttribution();
    ASSERT_EQ(sent.size(), 1u);
    // The unusable part is still sent, as an empty map, so the request has both keys.
    EXPECT_TRUE(sent[0].getParams().at("conversion").asValueMap().empty());
    EXPECT_EQ(sent[0].getParams().at("app_open").asValueMap().at("link").asString(), "y");
}

}  // namespace
