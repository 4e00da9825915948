// The building screen on the whole road, driven by taps through the view:
// upgrade, alliance help, speed-up, free finish, cancel, burn-up and
// deconstruction go from the screen through the managers, the game-server
// client, the Android transport and the Java host's TCP connection to the
// scripted game server, whose answers (accepted, refused, or none for the
// help call) come back to the screen; the stronghold level-up push opens
// its windows. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "../../Classes/View/Building/BuildingTables.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "View/Building/BuildingUpdateRewardWindow.h"
#include "View/Building/BuildingUpdateWindow.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;

// A map as sorted text: numbers of any width compare alike.
std::string text(const ValueMap& map) {
    std::map<std::string, std::string> sorted;
    for (const auto& entry : map) sorted[entry.first] = entry.second.asString();
    std::string out = "{";
    for (const auto& entry : sorted) out += entry.first + ":" + entry.second + ",";
    return out + "}";
}

constexpr float kHeight = 1136;
constexpr int64_t kServerNow = 1700000000000;
constexpr const char* kHelpAccepted = R"({"reply": [{"cmd": "ecah", "params": {"flag": true}}]})";
constexpr const char* kHelpRefused = R"({"reply": [{"cmd": "ecah", "params": {"flag": false}}]})";
constexpr const char* kHelpUnanswered = R"({})";

class BuildingScreenRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-building-screen-1");
        BuildingConfig::clearBuildingConfigs();
        ItemConfig::clearItemConfigs();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../../assets/"});
        files.addSearchPath(files.getWritablePath(), true);
        ASSERT_TRUE(tables_.write(building_test::kDatabase));
        ConfigManager::getInstance()->loadConfig();
        LanguageConfig::getInstance()->clearStringMap();
        BuildingManager::getInstance();
        AllianceManager::getInstance();
        BuildingController::getInstance();
        view = engine::GlView::create("building-road", 640, kHeight);
        view->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in on the scenario with the help answer and the status of the
    // other answers, until the city is filled; the player is in an alliance.
    void logIn(const std::string& helpAnswer, int status) {
        std::string scenario = road::fixture("building_screen/city.json");
        scenario = road::replaced(scenario, "\"@CAH@\"", helpAnswer);
        scenario = road::replaced(scenario, "@STATUS@", std::to_string(status));
        ASSERT_NO_FATAL_FAILURE(startServer(server_, scenario));
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok") && login.has("sfs_login_success"); }))
            << HostControl::posted();
        ASSERT_TRUE(pumpUntil([] { return city()->getBuilding(6) != nullptr; })) << HostControl::posted();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        GameUser::getInstance()->setAllianceTest([] { return AllianceDataManager::getInstance()->hasAlliance(); });
        // The city's clock stands at the server's own now.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        openMainScene();
    }
    void openMainScene() {
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        popup->setTouchChainPriority(PopupLayer::kLayerTag);
        scene->addChild(popup, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
        scene->addTouchChainNode(popup);
        scene->setPopupLayer(popup);
        engine::Director::getInstance().step(0.02f);
    }

    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }
    NewBuildingLayer* frame() const { return dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(51)); }
    engine::Widget* frameWidget() const { return frame() != nullptr ? frame()->getFrameWidget() : nullptr; }
    NewBuildingLayer* open(int buildingId) {
        scene->showNewBuildingLayer(city()->getBuilding(buildingId));
        engine::Director::getInstance().step(0.02f);
        return frame();
    }

    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        view->tap(engine::ViewPoint{p.x, kHeight - p.y});
        engine::Director::getInstance().step(0.02f);
    }
    void tapOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tapOn(widget);
    }
    CommonConfirmWindowWidget* confirmWindow() const { return shownOnPopup<CommonConfirmWindowWidget>(); }
    template <typename W>
    W* shownOnPopup() const {
        W* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<W*>(child)) {
                if (w->isVisible()) found = w;
            }
        }
        return found;
    }
    void confirmYes() {
        ASSERT_NE(confirmWindow(), nullptr);
        tapOn(confirmWindow()->getRightButton());
    }
    bool bright(const char* name) const {
        engine::Widget* widget = ui_get_child_widget(frameWidget(), name);
        return widget != nullptr && widget->isBright();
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

    // The help call from the farm's screen, its wait and its end.
    void helpRoad(const char* answer, bool timeOut) {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, 200));
        ASSERT_NE(open(6), nullptr);
        ASSERT_EQ(ui_get_child_button(frameWidget(), "Button_15")->getTitleText(), "B100008");
        tapOn(frameWidget(), "Button_15");
        EXPECT_TRUE(frame()->isHelpPending());
        EXPECT_FALSE(bright("Button_15"));
        EXPECT_FALSE(bright("Button_14"));
        ASSERT_TRUE(pumpUntil([&] { return received("cah").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(received("cah")[0]), text(ValueMap{{"queue_type", 1}, {"queue_id", 12}}));
        // A second tap on the greyed button sends nothing.
        tapOn(frameWidget(), "Button_15");
        if (timeOut) {
            // Thirty seconds on the server's clock with no answer.
            EXPECT_FALSE(pumpUntil([&] { return received("cah").size() > 1 || !frame()->isHelpPending(); },
                                   std::chrono::milliseconds(300)));
            GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 30000);
        }
        ASSERT_TRUE(pumpUntil([&] { return !frame()->isHelpPending(); })) << HostControl::posted();
        EXPECT_EQ(received("cah").size(), 1u);
        EXPECT_EQ(frame()->getHelpSpinner(), nullptr);
        EXPECT_TRUE(bright("Button_15"));
        EXPECT_TRUE(bright("Button_14"));
    }
    static bool pumpUntil(const std::function<bool()>& condition) { return RoadTest::pumpUntil(condition); }
    static bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
        return road::pumpUntil(condition, bound, 0.02f);
    }
    // Deconstruction of the barracks and the prison's burn-up, answered with the status.
    void takeDownRoad(int status) {
        ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, status));
        road::GlPosts posts({"logic_error_message"});

        ASSERT_NE(open(2), nullptr);
        tapOn(frameWidget(), "Button_14");
        engine::Widget* window = frame()->getDeconstructWindow();
        ASSERT_NE(window, nullptr);
        tapOn(ui_get_child_widget(window, "Panel_right"), "Button_l");
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return received("br").size() == 1 && frame() == nullptr; }));
        EXPECT_EQ(text(received("br")[0]), text(ValueMap{{"id", 2}, {"queueid", 11}}));

        // The prison asks twice before it burns.
        ASSERT_NE(open(4), nullptr);
        tapOn(frameWidget(), "Button_14");
        tapOn(ui_get_child_widget(frame()->getDeconstructWindow(), "Panel_left"), "Button_l");
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return confirmWindow() != nullptr; }));
        EXPECT_TRUE(received("bbu").empty());
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return received("bbu").size() == 1 && frame() == nullptr; }));
        EXPECT_EQ(text(received("bbu")[0]), text(ValueMap{{"id", 4}}));

        if (status == 200) {
            ASSERT_TRUE(pumpUntil([&] { return city()->getBuilding(4)->getStatus() == -1; })) << HostControl::posted();
            EXPECT_EQ(city()->getBuilding(2)->getStatus(), 3);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 2; })) << HostControl::posted();
            EXPECT_EQ(city()->getBuilding(4)->getStatus(), 0);
            EXPECT_EQ(city()->getBuilding(2)->getStatus(), 0);
        }
    }

    TableDatabaseFile tables_;
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    PopupLayer* popup = nullptr;
};

}  // namespace

TEST_F(BuildingScreenRoadTest, AnAcceptedHelpCallEndsTheWait) { helpRoad(kHelpAccepted, false); }

TEST_F(BuildingScreenRoadTest, ARefusedHelpCallEndsTheWaitToo) { helpRoad(kHelpRefused, false); }

TEST_F(BuildingScreenRoadTest, AnUnansweredHelpCallEndsAfterThirtySeconds) { helpRoad(kHelpUnanswered, true); }

TEST_F(BuildingScreenRoadTest, UpgradeSpeedUpFreeFinishAndCancelReachTheServerAndTheirAnswersTheCity) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    road::GlPosts posts({"building_ui_upgrade_ok", "building_ui_free_ok", "building_ui_cancel_upgrade_ok"});

    // Upgrade: the requirement screen's command sends it and both screens close.
    ASSERT_NE(open(2), nullptr);
    tapOn(frameWidget(), "Button_15");
    auto* upgrade = dynamic_cast<NewBuildingUpgradeLayer*>(scene->getChildByTag(970));
    ASSERT_NE(upgrade, nullptr);
    upgrade->doUpgradeCommand();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("building_ui_upgrade_ok") && frame() == nullptr; }));
    EXPECT_EQ(text(received("bu").at(0)), text(ValueMap{{"id", 2}, {"queueid", 11}}));
    EXPECT_TRUE(city()->getBuilding(2)->isUpgrading());

    // Speed-up of the farm, helped already: the chooser opens for its builder.
    city()->getBuildingQueue(12)->setHelped(1);
    ASSERT_NE(open(6), nullptr);
    tapOn(frameWidget(), "Button_15");
    auto* boost = dynamic_cast<BoostLayer*>(scene->getChildByTag(1540));
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 12);

    // Cancel, after the confirmation.
    ASSERT_NE(open(6), nullptr);
    tapOn(frameWidget(), "Button_14");
    confirmYes();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("building_ui_cancel_upgrade_ok"); })) << HostControl::posted();
    EXPECT_EQ(text(received("cbu").at(0)), text(ValueMap{{"queueid", 12}}));
    EXPECT_FALSE(city()->getBuildingQueue(12)->isBusy());
}

TEST_F(BuildingScreenRoadTest, AFreeFinishInTheLastMinutesIsSentAndAnswered) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    // 100 s before the end: within the 300 s of free time.
    GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 500000);
    road::GlPosts posts({"building_ui_free_ok"});
    ASSERT_NE(open(6), nullptr);
    EXPECT_EQ(ui_get_child_button(frameWidget(), "Button_15")->getTitleText(), "B100007");
    tapOn(frameWidget(), "Button_15");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("building_ui_free_ok"); })) << HostControl::posted();
    EXPECT_EQ(text(received("bf").at(0)), text(ValueMap{{"queueid", 12}}));
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(city()->getBuilding(6)->getLevel(), 2);
}

TEST_F(BuildingScreenRoadTest, DeconstructionAndTheBurnUpAreSentAfterConfirmationAndAnswered) { takeDownRoad(200); }

TEST_F(BuildingScreenRoadTest, RefusedTakeDownsLeaveTheCityAsItWas) { takeDownRoad(500); }

TEST_F(BuildingScreenRoadTest, TheLevelUpPushShowsItsWindowAndThenTheRewards) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    BuildingManager::getInstance()->doGetStrongholdInfo();
    ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<BuildingUpdateWindow>() != nullptr; })) << HostControl::posted();
    BuildingUpdateWindow* levelUp = shownOnPopup<BuildingUpdateWindow>();
    EXPECT_EQ(levelUp->getValues().at("level").asInt(), 3);
    ASSERT_NE(levelUp->getBuildingsWidget(), nullptr);
    tapOn(levelUp->getBottomWidget(), "Button_bt");
    ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<BuildingUpdateRewardWindow>() != nullptr; }));
    EXPECT_EQ(shownOnPopup<BuildingUpdateWindow>(), nullptr);
}
