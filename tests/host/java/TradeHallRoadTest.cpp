// The trade hall's member list on the whole road: the screen's "gaml" goes
// through the alliance manager, the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// whose answer (the list, a refusal, or none) ends the screen's wait. The
// test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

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
#include "Data/Alliance/AllianceMember.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "View/Building/Alliance/BuildingTradeHallLayer.h"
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
constexpr const char* kMembers = R"({"reply": [{"cmd": "egaml", "params": {"response_status": 200,
  "alliance_id": "a1", "alliance_member_list": [
    {"id": "u2", "nickname": "bob", "privilege": 1}, {"id": "lord-9", "nickname": "Me", "privilege": 5},
    {"id": "u3", "nickname": "Bob", "privilege": 4}, {"id": "u4", "nickname": "alice", "privilege": 2}]}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "egaml", "params": {"response_status": 500, "error_code": 7}}]})";
constexpr const char* kUnanswered = R"({})";

class TradeHallRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-trade-hall-1");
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
        view = engine::GlView::create("trade-hall-road", 640, kHeight);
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

    // Logs in on the scenario with the member-list answer, in alliance a1, and opens the trade hall.
    BuildingTradeHallLayer* openHall(const std::string& answer) {
        std::string scenario = road::replaced(road::fixture("trade_hall/city.json"), "\"@GAML@\"", answer);
        startServer(server_, scenario);
        if (::testing::Test::HasFatalFailure()) return nullptr;
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        EXPECT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok") && login.has("sfs_login_success"); }))
            << HostControl::posted();
        EXPECT_TRUE(pumpUntil([] { return BuildingDataManager::getInstance()->getBuilding(13) != nullptr; }))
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
        scene->showNewBuildingLayer(BuildingDataManager::getInstance()->getBuilding(13));
        engine::Director::getInstance().step(0.02f);
        auto* frame = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(51));
        return frame != nullptr ? dynamic_cast<BuildingTradeHallLayer*>(frame->getChildLayer()) : nullptr;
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
    static std::vector<std::string> names(const BuildingTradeHallLayer* hall) {
        std::vector<std::string> out;
        for (const auto& m : hall->getMembers()) out.push_back(m->getNickname());
        return out;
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

TEST_F(TradeHallRoadTest, TheMemberListArrivesAndTheOthersAreListedByName) {
    BuildingTradeHallLayer* hall = openHall(kMembers);
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->isRequesting());
    ASSERT_TRUE(pumpUntil([&] { return received("gaml").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("gaml")[0].at("alliance_id").asString(), "a1");
    ASSERT_TRUE(pumpUntil([&] { return !hall->isRequesting(); })) << HostControl::posted();
    EXPECT_EQ(hall->getSpinner(), nullptr);
    EXPECT_FALSE(hall->getMaskLayer()->isVisible());
    EXPECT_EQ(names(hall), (std::vector<std::string>{"alice", "Bob", "bob"}));
}

TEST_F(TradeHallRoadTest, ARefusalEndsTheWaitWithAnEmptyList) {
    BuildingTradeHallLayer* hall = openHall(kRefused);
    ASSERT_NE(hall, nullptr);
    road::GlPosts posts({"logic_error_message"});
    ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
    EXPECT_FALSE(hall->isRequesting());
    EXPECT_FALSE(hall->getMaskLayer()->isVisible());
    EXPECT_TRUE(hall->getMembers().empty());
    EXPECT_EQ(received("gaml").size(), 1u);
}

TEST_F(TradeHallRoadTest, AnUnansweredRequestEndsItsWaitAfterThirtySecondsOfServerTime) {
    BuildingTradeHallLayer* hall = openHall(kUnanswered);
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("gaml").size() == 1; })) << HostControl::posted();
    EXPECT_FALSE(pumpUntil([&] { return !hall->isRequesting(); }, std::chrono::milliseconds(300)));
    GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 30000);
    ASSERT_TRUE(pumpUntil([&] { return !hall->isRequesting(); }));
    EXPECT_EQ(hall->getSpinner(), nullptr);
    EXPECT_FALSE(hall->getMaskLayer()->isVisible());
    EXPECT_EQ(received("gaml").size(), 1u);
}

}  // namespace
