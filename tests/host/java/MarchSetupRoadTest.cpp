// The march setup on the whole road: it asks the scripted game server for
// the soldiers, fills its troop list from the answer, and deploy sends "m"
// through the game-server client, the Android transport and the Java host's
// TCP connection; the server's acceptance closes the screen and so does its
// refusal, each ending the wait. The test thread plays both the worker pump
// and the GL thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/WindowController.h"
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

namespace {

using engine::ValueMap;

constexpr const char* kTables = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="arms"><row id="1001" type="1" level="1" load="2" speed="10"/></table>
  <table name="arms_des"><row id="1001" name="n1001" icon="arm_1001"/></table>
</database>
)";
constexpr const char* kMarchOk = R"({"reply": [{"cmd": "em", "params": {"response_status": 200,
  "id": "${param.queueid}", "uid": "lord-9", "status": 1, "march_type": "${param.march_type}",
  "starttime": 1700000000000, "endtime": 4102444800000, "endX": "${param.endX}", "endY": "${param.endY}",
  "to_server": 1}}]})";
constexpr const char* kMarchRefused = R"({"reply": [{"cmd": "em", "params": {"response_status": 500, "error_code": 3}}]})";
const WorldPoint kCamp{14, 26, 1};

class MarchSetupRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startCity("road-march-setup-1", kTables, "march-setup-road"));
        WorldDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        WindowController::getInstance()->setAlertDisplay(nullptr);
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logged in with the march answer, the setup open on an empty tile and
    // filled from the server's soldiers, 20 of them typed in.
    WorldBattleLayer* openWith(const char* marchAnswer) {
        const std::string scenario = road::replaced(road::fixture("march_setup/world.json"), "\"@MARCH@\"", marchAnswer);
        logInOn(scenario, {}, [] { return GameUser::getInstance()->getIdleMarchQueue() != nullptr; });
        if (testing::Test::HasFatalFailure()) return nullptr;
        openMainScene();
        LocalDataManager::getInstance()->setMarchHeroAlertOn(false);
        WorldBattleLayer* setup = scene->getBattleLayer();
        if (setup == nullptr) return nullptr;
        setup->lazyUpdateTileData(nullptr, kCamp);
        scene->showBattleLayer();
        EXPECT_TRUE(pumpUntil([&] { return received("gsi").size() == 1; })) << HostControl::posted();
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
