// The war hall's war list on the whole road: the screen's "gawl" and "swlu"
// go through the alliance manager, the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// whose answer (the list, or a refusal) ends the screen's wait and whose
// pushed war ("paw") rebuilds the list; closing the screen ends the
// subscription. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../Classes/View/Building/SimpleBuildingTables.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "View/Building/Alliance/BuildingWarHallLayer.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "View/MainScene.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Wars of the alliance a1 (attack) and of a9 against it (defence), ending an hour after the server's now.
constexpr const char* kWars = R"({"reply": [{"cmd": "egawl", "params": {"response_status": 200, "alliance_war_list": [
    {"id": 1, "type": 2, "att_alliance_id": "a1", "att_nickname": "Lead", "att_troops_total": 1200,
     "att_troops_max": 5000, "starttime": 1699999400000, "endtime": 1700003600000},
    {"id": 2, "type": 5, "att_alliance_id": "a9", "def_alliance_id": "a1", "starttime": 1699999400000,
     "endtime": 1700003600000}]}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "egawl", "params": {"response_status": 500, "error_code": 7}}]})";
// The subscription is taken, and a little later a new attack war is pushed.
constexpr const char* kSubscribed = R"({"reply": [{"cmd": "eswlu", "params": {"response_status": 200, "success": true}},
    {"cmd": "paw", "params": {"operation": "ADD", "war_id": 3, "war_data": {"id": 3, "type": 2,
     "att_alliance_id": "a1", "starttime": 1699999400000, "endtime": 1700003600000}}, "delay_ms": 200}]})";
constexpr const char* kUnanswered = R"({})";
constexpr const char* kSubscribedQuietly = R"({"reply": [{"cmd": "eswlu", "params": {"response_status": 200, "success": true}}]})";

class WarHallRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override { startCity("road-war-hall-1", simple_building_test::kSimpleDatabase, "war-hall-road"); }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in on the scenario with the two answers, in alliance a1, and opens the war hall.
    BuildingWarHallLayer* openHall(const std::string& wars, const std::string& subscription) {
        std::string scenario = road::replaced(road::fixture("war_hall/city.json"), "\"@GAWL@\"", wars);
        scenario = road::replaced(scenario, "\"@SWLU@\"", subscription);
        return openCityScreen<BuildingWarHallLayer>(scenario, 14);
    }
};

std::vector<int> listed(const BuildingWarHallLayer* hall) {
    return hall->getWarListLayer() != nullptr ? hall->getWarListLayer()->getWarIds() : std::vector<int>{};
}

TEST_F(WarHallRoadTest, TheAttackListArrivesAndAPushedWarJoinsIt) {
    BuildingWarHallLayer* hall = openHall(kWars, kSubscribed);
    ASSERT_NE(hall, nullptr);
    // The answer may already be in by now (the frames that opened the screen
    // also carried it): the wait itself is the screen test's to show.
    ASSERT_TRUE(pumpUntil([&] { return received("gawl").size() == 1 && received("swlu").size() == 1; }))
        << HostControl::posted();
    EXPECT_EQ(received("gawl")[0].at("war_tag").asInt(), 0);
    EXPECT_EQ(received("gawl")[0].at("page").asInt(), 0);
    EXPECT_EQ(received("swlu")[0].at("type").asInt(), 0);
    EXPECT_EQ(received("swlu")[0].at("alliance_id").asString(), "a1");
    ASSERT_NO_FATAL_FAILURE(endOfMaskedWait(Answer::Accepted, hall));
    ASSERT_TRUE(pumpUntil([&] { return listed(hall).size() == 3; })) << HostControl::posted();
    std::vector<int> ids = listed(hall);
    std::sort(ids.begin(), ids.end() - 1);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, AllianceWarItemWidget::MORE_INFO_ID}));
    EXPECT_EQ(received("gawl").size(), 1u);

    scene->closeNewBuildingLayer();
    ASSERT_TRUE(pumpUntil([&] { return received("swlu").size() == 2; })) << HostControl::posted();
    EXPECT_EQ(received("swlu")[1].at("type").asInt(), 1);
}

TEST_F(WarHallRoadTest, ARefusalEndsTheWaitWithoutAList) {
    road::GlPosts errors({"logic_error_message"});
    BuildingWarHallLayer* hall = openHall(kRefused, kSubscribedQuietly);
    ASSERT_NE(hall, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectRefusalEndsMaskedWait(errors, hall, "gawl"));
    EXPECT_EQ(hall->getWarListLayer(), nullptr);
}

TEST_F(WarHallRoadTest, AnUnansweredRequestEndsItsWaitAfterThirtySecondsOfServerTime) {
    BuildingWarHallLayer* hall = openHall(kUnanswered, kSubscribedQuietly);
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("gawl").size() == 1; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(endOfMaskedWait(Answer::Unanswered, hall));
    EXPECT_EQ(hall->getWarListLayer(), nullptr);
    EXPECT_EQ(received("gawl").size(), 1u);
}

}  // namespace
