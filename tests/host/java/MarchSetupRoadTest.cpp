// The march setup on the whole road: it asks the scripted game server for
// the soldiers, fills its troop list from the answer, and deploy sends "m"
// through the game-server client, the Android transport and the Java host's
// TCP connection; the server's acceptance closes the screen and so does its
// refusal, each ending the wait. Deploy tapped through the view sends the
// march of each mode: to a tile, a rally started (its waiting time chosen in
// the window over the screen), an alliance war joined and a member
// reinforced. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/World/TileData.h"
#include "View/World/Window/WorldTeamRallyWindow.h"
#include "core/Director.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "View/MainScene.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/Battle/WorldBattleItemsLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "base/Value.h"
#include "Constants/ui/ui.h"
#include "ui/TextField.h"

#include "RoadFixtures.h"
#include "RoadStage.h"
#include "WorldRoadFixtures.h"

namespace {

using engine::ValueMap;

constexpr const char* kTables = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building"><row id="100000" type="100000" level="1" build="" time="0" num="1" para2="2040;1"/></table>
  <table name="arms"><row id="1001" type="1" level="1" load="2" speed="10"/></table>
  <table name="arms_des"><row id="1001" name="n1001" icon="arm_1001"/></table>
</database>
)";
constexpr const char* kMarchOk = R"({"reply": [{"cmd": "em", "params": {"response_status": 200,
  "id": "${param.queueid}", "uid": "lord-9", "status": 1, "march_type": "${param.march_type}",
  "starttime": 1700000000000, "endtime": 4102444800000, "endX": "${param.endX}", "endY": "${param.endY}",
  "to_server": 1}}]})";
// Accepted, the queue left idle: the next march can use it.
constexpr const char* kMarchOkQueueIdle = R"({"reply": [{"cmd": "em", "params": {"response_status": 200,
  "id": "${param.queueid}", "uid": "lord-9", "status": 0}}]})";
constexpr const char* kMarchRefused = R"({"reply": [{"cmd": "em", "params": {"response_status": 500, "error_code": 3}}]})";
const WorldPoint kCamp{14, 26, 1};

class MarchSetupRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startCity("road-march-setup-1", kTables, "march-setup-road"));
        WorldDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logged in with the march answer, the setup open on an empty tile and
    // filled from the server's soldiers, 20 of them typed in.
    WorldBattleLayer* openWith(const char* marchAnswer) {
        logInWith(marchAnswer);
        if (testing::Test::HasFatalFailure()) return nullptr;
        return open([](WorldBattleLayer& setup) { setup.lazyUpdateTileData(nullptr, kCamp); });
    }
    void logInWith(const char* marchAnswer) {
        const std::string scenario = road::replaced(road::fixture("march_setup/world.json"), "\"@MARCH@\"", marchAnswer);
        logInOn(scenario, {}, [] { return GameUser::getInstance()->getIdleMarchQueue() != nullptr; });
        if (testing::Test::HasFatalFailure()) return;
        openMainScene();
        joinAllianceAtServerNow();
        LocalDataManager::getInstance()->setMarchHeroAlertOn(false);
    }
    // A new setup opened through the entry point the world controller calls
    // for a mode, filled from the server's soldiers, 20 of them typed in.
    WorldBattleLayer* open(const std::function<void(WorldBattleLayer&)>& enter) {
        WorldBattleLayer* setup = scene->getBattleLayer();
        if (setup == nullptr) return nullptr;
        const std::size_t asked = received("gsi").size();
        enter(*setup);
        scene->showBattleLayer();
        EXPECT_TRUE(pumpUntil([&] { return received("gsi").size() == asked + 1; })) << HostControl::posted();
        EXPECT_TRUE(pumpUntil([&] { return !RequestingSprite::hasRequestingSprite(setup); }));
        if (setup->getItemsLayer() == nullptr) return nullptr;
        engine::Widget* row = setup->getItemsLayer()->getRow(1001);
        auto* field = ui_get_child_textfield(row, "TextField_21");
        if (field == nullptr) return nullptr;
        field->setString("20");
        setup->getItemsLayer()->onTextFieldEvent(field);
        return setup;
    }
    bool setupOpen() const { return scene->getChildByTag(290) != nullptr; }
};

// Another player's city at (15, 7) of kingdom 1 on the map.
std::shared_ptr<TileData> storeCity() {
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(ValueMap{{"x", 15},
                                                                 {"y", 7},
                                                                 {"server_id", 1},
                                                                 {"type", TileData::City},
                                                                 {"occupied", "lord-7"},
                                                                 {"occupied_name", "Vera"}})}}});
    return WorldDataManager::getInstance()->getTileData(TileData::generateId({15, 7, 1}));
}

}  // namespace

TEST_F(MarchSetupRoadTest, DeploySendsTheMarchAndTheServersAcceptanceClosesTheScreen) {
    WorldBattleLayer* setup = openWith(kMarchOk);
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->getSummaryPanel()->isVisible());
    ASSERT_TRUE(setup->getDeployButton()->isBright());
    ASSERT_TRUE(setup->doDeployClick(nullptr));
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
    ASSERT_TRUE(pumpUntil([&] { return received("m").size() == 1; })) << HostControl::posted();
    const ValueMap sent = received("m")[0];
    EXPECT_EQ(sent.at("queueid").asInt(), 51);
    EXPECT_EQ(sent.at("endX").asInt(), 14);
    EXPECT_EQ(sent.at("endY").asInt(), 26);
    const ValueMap content = sent.at("march_content").asValueMap();
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(content.at("1001").asInt(), 20);
    EXPECT_EQ(setup->getMarchQueueId(), 51);
    ASSERT_TRUE(pumpUntil([&] { return !setupOpen(); })) << HostControl::posted();
}

TEST_F(MarchSetupRoadTest, TheServersRefusalEndsTheWaitAndClosesTheScreen) {
    WorldBattleLayer* setup = openWith(kMarchRefused);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->doDeployClick(nullptr));
    ASSERT_TRUE(pumpUntil([&] { return received("m").size() == 1; })) << HostControl::posted();
    ASSERT_TRUE(pumpUntil([&] { return !setupOpen(); })) << HostControl::posted();
}

TEST_F(MarchSetupRoadTest, TheDeployTapOfEachModeSendsItsMarch) {
    struct Case {
        const char* what;
        WorldBattleLayer::Mode mode;
        std::function<void(WorldBattleLayer&)> enter;
        // What the server received besides "queueid", "general" and "march_content".
        ValueMap params;
    };
    const std::vector<Case> cases = {
        {"a march to an empty tile", WorldBattleLayer::WORLD,
         [](WorldBattleLayer& setup) { setup.lazyUpdateTileData(nullptr, kCamp); },
         {{"march_type", 1}, {"endX", 14}, {"endY", 26}, {"to_server", 1}}},
        {"a rally started on a city, its waiting time chosen", WorldBattleLayer::WORLD_RALLY,
         [](WorldBattleLayer& setup) { setup.lazyUpdateTileData(storeCity(), 1, WorldPoint{15, 7, 1}); },
         {{"march_type", 16}, {"rally_time_index", 3}, {"endX", 15}, {"endY", 7}, {"to_server", 1}}},
        {"joining the alliance's rally", WorldBattleLayer::ALLIANCE_WAR,
         [](WorldBattleLayer& setup) { setup.lazyUpdateAllianceWarData(road::allianceWar(81, 2, 50, 70)); },
         {{"march_type", 15}, {"warid", 81}, {"endX", 30}, {"endY", 40}, {"to_server", 1}}},
        {"helping the alliance's team defence", WorldBattleLayer::ALLIANCE_WAR,
         [](WorldBattleLayer& setup) { setup.lazyUpdateAllianceWarData(road::allianceWar(82, 4, 50, 70)); },
         {{"march_type", 11}, {"warid", 82}, {"endX", 50}, {"endY", 70}, {"to_server", 1}}},
        {"reinforcing a member's city", WorldBattleLayer::REINFORCE,
         [](WorldBattleLayer& setup) { setup.lazyUpdateAllianceMember(WorldPoint{18, 28, 1}, "a1", "lord-3"); },
         {{"march_type", 11}, {"endX", 18}, {"endY", 28}, {"to_server", 1}}},
    };
    ASSERT_NO_FATAL_FAILURE(logInWith(kMarchOkQueueIdle));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        WorldBattleLayer* setup = open(c.enter);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->getMode(), c.mode);
        if (c.mode == WorldBattleLayer::WORLD_RALLY) {
            // The waiting-time window over the screen: the third option, then yes.
            WorldTeamRallyWindow* rally = road::descendantOf<WorldTeamRallyWindow>(scene);
            ASSERT_NE(rally, nullptr);
            ASSERT_NO_FATAL_FAILURE(tapOn(rally->getRootWidget(), "Panel_3"));
            ASSERT_NO_FATAL_FAILURE(tapOn(rally->getRootWidget(), "Button_right"));
            ASSERT_TRUE(pumpUntil([&] { return setup->getRallyTimeIndex() == 3; }));
        }
        ASSERT_TRUE(setup->getDeployButton()->isBright());
        ASSERT_NO_FATAL_FAILURE(tapOn(setup->getDeployButton()));
        ASSERT_TRUE(pumpUntil([&] { return received("m").size() == i + 1; })) << HostControl::posted();
        ValueMap expected = c.params;
        expected["queueid"] = 51;
        expected["general"] = false;
        expected["march_content"] = ValueMap{{"1001", 20}};
        EXPECT_EQ(road::sortedText(received("m")[i]), road::sortedText(expected));
        ASSERT_TRUE(pumpUntil([&] { return !setupOpen(); })) << HostControl::posted();
        engine::Director::getInstance().step(0.02f);
    }
}
