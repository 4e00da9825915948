// The war hall's war list on the whole road: the screen's "gawl" and "swlu"
// go through the alliance manager, the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// whose answer (the list, or a refusal) ends the screen's wait and whose
// pushed war ("paw") rebuilds the list; closing the screen ends the
// subscription. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "../../Classes/View/Building/SimpleBuildingTables.h"
#include "2d/ColorLayer.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Controller/BuildingController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "View/Building/Alliance/BuildingWarHallLayer.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::ValueMap;

constexpr float kHeight = 1136;
constexpr int64_t kServerNow = 1700000000000;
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

class WarHallRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-war-hall-1");
        BuildingConfig::clearBuildingConfigs();
        ItemConfig::clearItemConfigs();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../../assets/"});
        files.addSearchPath(files.getWritablePath(), true);
        ASSERT_TRUE(tables_.write(simple_building_test::kSimpleDatabase));
        ConfigManager::getInstance()->loadConfig();
        LanguageConfig::getInstance()->clearStringMap();
        BuildingManager::getInstance();
        AllianceManager::getInstance();
        BuildingController::getInstance();
        view = engine::GlView::create("war-hall-road", 640, kHeight);
        view->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in on the scenario with the two answers, in alliance a1, and opens the war hall.
    BuildingWarHallLayer* openHall(const std::string& wars, const std::string& subscription) {
        std::string scenario = road::replaced(road::fixture("war_hall/city.json"), "\"@GAWL@\"", wars);
        scenario = road::replaced(scenario, "\"@SWLU@\"", subscription);
        startServer(server_, scenario);
        if (::testing::Test::HasFatalFailure()) return nullptr;
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        EXPECT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok") && login.has("sfs_login_success"); }))
            << HostControl::posted();
        EXPECT_TRUE(pumpUntil([] { return BuildingDataManager::getInstance()->getBuilding(14) != nullptr; }))
            << HostControl::posted();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        scene = MainScene::create();
        if (scene == nullptr) return nullptr;
        engine::Director::getInstance().runWithScene(scene);
        popup = PopupLayer::create();
        if (popup == nullptr) return nullptr;
        popup->setTouchChainPriority(PopupLayer::kLayerTag);
        scene->addChild(popup, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
        scene->addTouchChainNode(popup);
        scene->setPopupLayer(popup);
        engine::Director::getInstance().step(0.02f);
        scene->showNewBuildingLayer(BuildingDataManager::getInstance()->getBuilding(14));
        engine::Director::getInstance().step(0.02f);
        auto* frame = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(51));
        return frame != nullptr ? dynamic_cast<BuildingWarHallLayer*>(frame->getChildLayer()) : nullptr;
    }

    std::vector<ValueMap> received(const std::string& code) const {
        std::vector<ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
            }
        }
        return found;
    }
    static bool pumpUntil(const std::function<bool()>& condition) { return RoadTest::pumpUntil(condition); }
    static bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
        return road::pumpUntil(condition, bound, 0.02f);
    }

    TableDatabaseFile tables_;
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    PopupLayer* popup = nullptr;
};

std::vector<int> listed(const BuildingWarHallLayer* hall) {
    return hall->getWarListLayer() != nullptr ? hall->getWarListLayer()->getWarIds() : std::vector<int>{};
}

TEST_F(WarHallRoadTest, TheAttackListArrivesAndAPushedWarJoinsIt) {
    BuildingWarHallLayer* hall = openHall(kWars, kSubscribed);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->isRequesting());
    ASSERT_TRUE(pumpUntil([&] { return received("gawl").size() == 1 && received("swlu").size() == 1; }))
        << HostControl::posted();
    EXPECT_EQ(received("gawl")[0].at("war_tag").asInt(), 0);
    EXPECT_EQ(received("gawl")[0].at("page").asInt(), 0);
    EXPECT_EQ(received("swlu")[0].at("type").asInt(), 0);
    EXPECT_EQ(received("swlu")[0].at("alliance_id").asString(), "a1");
    ASSERT_TRUE(pumpUntil([&] { return !hall->isRequesting(); })) << HostControl::posted();
    EXPECT_EQ(hall->getSpinner(), nullptr);
    EXPECT_FALSE(hall->getMaskLayer()->isVisible());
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
    BuildingWarHallLayer* hall = openHall(kRefused, kSubscribedQuietly);
    ASSERT_NE(hall, nullptr);
    road::GlPosts posts({"logic_error_message"});
    ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
    EXPECT_FALSE(hall->isRequesting());
    EXPECT_FALSE(hall->getMaskLayer()->isVisible());
    EXPECT_EQ(hall->getWarListLayer(), nullptr);
    EXPECT_EQ(received("gawl").size(), 1u);
}

TEST_F(WarHallRoadTest, AnUnansweredRequestEndsItsWaitAfterThirtySecondsOfServerTime) {
    BuildingWarHallLayer* hall = openHall(kUnanswered, kSubscribedQuietly);
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("gawl").size() == 1; })) << HostControl::posted();
    EXPECT_FALSE(pumpUntil([&] { return !hall->isRequesting(); }, std::chrono::milliseconds(300)));
    GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 30000);
    ASSERT_TRUE(pumpUntil([&] { return !hall->isRequesting(); }));
    EXPECT_EQ(hall->getSpinner(), nullptr);
    EXPECT_FALSE(hall->getMaskLayer()->isVisible());
    EXPECT_EQ(hall->getWarListLayer(), nullptr);
    EXPECT_EQ(received("gawl").size(), 1u);
}

}  // namespace
