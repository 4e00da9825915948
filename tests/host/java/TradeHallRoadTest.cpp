// The trade hall's member list on the whole road: the screen's "gaml" goes
// through the alliance manager, the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// whose answer (the list, a refusal, or none) ends the screen's wait. The
// test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Classes/View/Building/SimpleBuildingTables.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "View/Building/Alliance/BuildingTradeHallLayer.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

constexpr const char* kMembers = R"({"reply": [{"cmd": "egaml", "params": {"response_status": 200,
  "alliance_id": "a1", "alliance_member_list": [
    {"id": "u2", "nickname": "bob", "privilege": 1}, {"id": "lord-9", "nickname": "Me", "privilege": 5},
    {"id": "u3", "nickname": "Bob", "privilege": 4}, {"id": "u4", "nickname": "alice", "privilege": 2}]}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "egaml", "params": {"response_status": 500, "error_code": 7}}]})";
constexpr const char* kUnanswered = R"({})";

class TradeHallRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override { startCity("road-trade-hall-1", simple_building_test::kSimpleDatabase, "trade-hall-road"); }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in on the scenario with the member-list answer, in alliance a1, and opens the trade hall.
    BuildingTradeHallLayer* openHall(const std::string& answer) {
        return openCityScreen<BuildingTradeHallLayer>(
            road::replaced(road::fixture("trade_hall/city.json"), "\"@GAML@\"", answer), 13);
    }

    static std::vector<std::string> names(const BuildingTradeHallLayer* hall) {
        std::vector<std::string> out;
        for (const auto& m : hall->getMembers()) out.push_back(m->getNickname());
        return out;
    }
};

TEST_F(TradeHallRoadTest, TheMemberListArrivesAndTheOthersAreListedByName) {
    BuildingTradeHallLayer* hall = openHall(kMembers);
    ASSERT_NE(hall, nullptr);
    // The answer may already be in by now: the wait itself is the screen
    // test's to show.
    ASSERT_TRUE(pumpUntil([&] { return received("gaml").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("gaml")[0].at("alliance_id").asString(), "a1");
    ASSERT_NO_FATAL_FAILURE(endOfMaskedWait(Answer::Accepted, hall));
    EXPECT_EQ(names(hall), (std::vector<std::string>{"alice", "Bob", "bob"}));
}

TEST_F(TradeHallRoadTest, ARefusalEndsTheWaitWithAnEmptyList) {
    road::GlPosts errors({"logic_error_message"});
    BuildingTradeHallLayer* hall = openHall(kRefused);
    ASSERT_NE(hall, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectRefusalEndsMaskedWait(errors, hall, "gaml"));
    EXPECT_TRUE(hall->getMembers().empty());
}

TEST_F(TradeHallRoadTest, AnUnansweredRequestEndsItsWaitAfterThirtySecondsOfServerTime) {
    BuildingTradeHallLayer* hall = openHall(kUnanswered);
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("gaml").size() == 1; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(endOfMaskedWait(Answer::Unanswered, hall));
    EXPECT_EQ(received("gaml").size(), 1u);
}

}  // namespace
