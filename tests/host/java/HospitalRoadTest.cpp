// The hospital screen on the whole road, driven by taps through the view:
// heal with resources (the automatic plan), heal at once with gems (a plan
// chosen per kind), cancel, speed-up, alliance help, the collection of an
// order whose time is up, and the dismissal of wounded units go from the
// screen (or the troop manager) through the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// whose answers (accepted, refused, or none in time) come back to the player
// state, the screen and the HUD's queue panel. Game time moves by the frames
// pumped; the test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "../../Classes/View/Building/Hospital/HospitalTables.h"
#include "2d/Sprite.h"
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
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "View/Building/Hospital/HealingSelectLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueueInfo.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr float kHeight = 1136;
constexpr int64_t kServerNow = 1700000000000;
constexpr const char* kIdleQueue =
    R"({"queue_id": 41, "uid": "lord-9", "process": 0, "status": 0, "starttime": "0", "endtime": "0", "content": {}, "help_id": 0})";
// Ten minutes left, not helped yet.
constexpr const char* kRunningQueue =
    R"({"queue_id": 41, "uid": "lord-9", "process": 0, "status": 1, "starttime": "1699999400", "endtime": "1700000600", "content": {"1001": 30, "1011": 20}, "help_id": 0})";
// Ended a second after the server's now.
constexpr const char* kEndingQueue =
    R"({"queue_id": 41, "uid": "lord-9", "process": 0, "status": 1, "starttime": "1699999400", "endtime": "1700000001", "content": {"1001": 30}, "help_id": 0})";

// How the server takes the requests of a test.
enum class Answer {
    Accepted,    // answered at once, status 200
    Refused,     // answered at once, status 400
    Unanswered,  // answered an hour later: the screen's wait times out
};

const char* name(Answer answer) {
    switch (answer) {
        case Answer::Accepted: return "accepted";
        case Answer::Refused: return "refused";
        case Answer::Unanswered: return "unanswered";
    }
    return "";
}

// A map as sorted text: numbers of any width compare alike.
std::string text(const Value& value) {
    if (value.getType() != Value::Type::MAP) return value.asString();
    std::map<std::string, std::string> sorted;
    for (const auto& entry : value.asValueMap()) sorted[entry.first] = text(entry.second);
    std::string out = "{";
    for (const auto& entry : sorted) out += entry.first + ":" + entry.second + ",";
    return out + "}";
}

GameUser* user() { return GameUser::getInstance(); }

class HospitalRoadTest : public road::RoadTest, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(client_timestamp());
        startAccount("road-hospital-1");
        BuildingConfig::clearBuildingConfigs();
        ItemConfig::clearItemConfigs();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../../assets/"});
        files.addSearchPath(files.getWritablePath(), true);
        ASSERT_TRUE(tables_.write(hospital_test::kDatabase));
        ConfigManager::getInstance()->loadConfig();
        LanguageConfig::getInstance()->clearStringMap();
        // Gem prices go through without a question.
        LocalDataManager::getInstance()->setDiamondCostAlert(0);
        BuildingManager::getInstance();
        AllianceManager::getInstance();
        BattleManager::getInstance();
        BuildingController::getInstance();
        view = engine::GlView::create("hospital-road", 640, kHeight);
        view->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        for (auto kind : {BattleManager::QueueKind::Training, BattleManager::QueueKind::Trap,
                          BattleManager::QueueKind::Hospital}) {
            BattleManager::getInstance()->restoreCollecting(kind, {});
        }
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // Logs in with every answer taken as said and "op" answering with the
    // order; opens the main scene with the city's clock at the server's now.
    void logIn(Answer answer, const char* order) {
        std::string scenario = road::fixture("hospital_road/hospital.json");
        scenario = road::replaced(scenario, "@OP_QUEUE@", order);
        for (const char* code : {"SR", "SRI", "SRC", "CSR", "CAH", "DHS"}) {
            scenario = road::replaced(scenario, std::string("@STATUS_") + code + "@",
                                      answer == Answer::Refused ? "400" : "200");
            scenario = road::replaced(scenario, std::string("@DELAY_") + code + "@",
                                      answer == Answer::Unanswered ? "3600000" : "0");
        }
        ASSERT_NO_FATAL_FAILURE(startServer(server_, scenario));
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok", "sfs_login_success", "ui_hospital_data_updated"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] {
            return login.has("loading_user_login_ok") && login.has("sfs_login_success") &&
                   login.has("ui_hospital_data_updated") &&
                   BuildingDataManager::getInstance()->getBuilding(8) != nullptr;
        })) << HostControl::posted();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        user()->setAllianceTest([] { return AllianceDataManager::getInstance()->hasAlliance(); });
        user()->setTimeDiff(kServerNow - client_timestamp());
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

    // The hospital's building screen, its sheet loaded and its data answered.
    NewBuildingHospitalLayer* openHospital() {
        scene->showNewBuildingLayer(BuildingDataManager::getInstance()->getBuilding(8));
        engine::Director::getInstance().step(0.02f);
        auto* frame = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(51));
        if (frame == nullptr) {
            ADD_FAILURE() << "no building screen";
            return nullptr;
        }
        hospital = dynamic_cast<NewBuildingHospitalLayer*>(frame->getChildLayer());
        if (hospital == nullptr) {
            ADD_FAILURE() << "no hospital layer";
            return nullptr;
        }
        // The unit sheet's load completes.
        engine::NotificationCenter::getInstance().postNotification("ui_image_loaded_event");
        const bool drawn = pumpUntil([&] { return received("op").size() == 1 && !hospital->isWaitingResponse(); });
        if (!drawn) ADD_FAILURE() << "op sent " << received("op").size() << " times, waiting " << hospital->isWaitingResponse();
        return drawn ? hospital : nullptr;
    }

    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        view->tap(engine::ViewPoint{p.x, kHeight - p.y});
        engine::Director::getInstance().step(0.02f);
    }
    void tapOn(engine::Widget* root, const std::string& widgetName) {
        engine::Widget* widget = ui_get_child_widget(root, widgetName);
        ASSERT_NE(widget, nullptr) << widgetName;
        tapOn(widget);
    }
    engine::Widget* actions() const { return hospital->getActionPanelWidget(); }
    engine::Widget* bar() const { return hospital->getQueueBarWidget(); }
    void confirmYes() {
        CommonConfirmWindowWidget* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<CommonConfirmWindowWidget*>(child); w != nullptr && w->isVisible()) found = w;
        }
        ASSERT_NE(found, nullptr);
        tapOn(found->getRightButton());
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
    // Whether the HUD's queue panel shows the healing order.
    bool hudShowsHealing() const {
        NewMenuLayer* menu = scene->getMenuLayer();
        auto* panel = menu != nullptr ? dynamic_cast<QueuePanelWidget*>(menu->getQueuePanel()) : nullptr;
        if (panel == nullptr) return false;
        for (const QueueInfo& info : panel->getQueueInfos()) {
            if (info.type == QueueInfo::HospitalRow) return true;
        }
        return false;
    }

    // The wait of the request ends as the server answered: the spinner goes
    // and the control comes back; accepted answers reach the store.
    void endOfWait(Answer answer, engine::Widget* control) {
        if (answer == Answer::Unanswered) {
            EXPECT_FALSE(pumpUntil([&] { return hospital->getWaiting() == NewBuildingHospitalLayer::Waiting::None; },
                                   std::chrono::milliseconds(300)));
            // Thirty seconds of game time without an answer.
            engine::Director::getInstance().step(30.0f);
        }
        ASSERT_TRUE(pumpUntil([&] { return hospital->getWaiting() == NewBuildingHospitalLayer::Waiting::None; }))
            << HostControl::posted();
        EXPECT_EQ(hospital->getWaitingSprite(), nullptr);
        if (control != nullptr && answer != Answer::Accepted) {
            EXPECT_TRUE(control->isBright());
        }
    }

    static bool pumpUntil(const std::function<bool()>& condition) { return RoadTest::pumpUntil(condition); }
    static bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
        return road::pumpUntil(condition, bound, 0.02f);
    }

    TableDatabaseFile tables_;
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    PopupLayer* popup = nullptr;
    NewBuildingHospitalLayer* hospital = nullptr;
};

// The tests that need one answer only.
class HospitalRoadOnceTest : public HospitalRoadTest {};

}  // namespace

TEST_P(HospitalRoadTest, TheAutomaticPlanIsHealedWithResources) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kIdleQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        EXPECT_EQ(hospital->getSoldierItems().size(), 2u);
        tapOn(actions(), "Button_1");
        EXPECT_EQ(hospital->getPlanCuringCount(), 50);
        tapOn(actions(), "Button_3");
        EXPECT_FALSE(ui_get_child_widget(actions(), "Button_3")->isBright());
        EXPECT_EQ(hospital->getWaiting(), NewBuildingHospitalLayer::Waiting::Heal);
        ASSERT_TRUE(pumpUntil([&] { return received("sr").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("sr")[0])), text(Value(ValueMap{{"soldiers", ValueMap{{"1001", 30}, {"1011", 20}}}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(actions(), "Button_3")));
        if (answer == Answer::Accepted) {
            EXPECT_TRUE(user()->getHospitalQueue()->isBusy());
            EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 0);
            EXPECT_EQ(hospital->getPlanCuringCount(), 0);
            EXPECT_TRUE(bar()->isVisible());
            EXPECT_TRUE(hudShowsHealing());
        } else {
            EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
            EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 50);
            EXPECT_EQ(hospital->getPlanCuringCount(), 50);  // the plan stays as planned
            EXPECT_FALSE(hudShowsHealing());
        }
    }
}

TEST_P(HospitalRoadTest, AChosenPlanIsHealedAtOnceWithGems) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kIdleQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        // 12 of 1011 chosen in the count chooser of its row.
        tapOn(hospital->getSoldierItems().at(1));
        auto* chooser = dynamic_cast<HealingSelectLayer*>(hospital->getHealingSelectLayer());
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        chooser->updateSelectedNum(12);
        // The chooser's root widget takes view touches for itself, so its
        // confirm goes the way the building screen hands taps on.
        engine::Widget* confirm = chooser->getConfirmButton();
        const engine::Vec2 at =
            confirm->convertToWorldSpace(engine::Vec2(confirm->getContentSize().width / 2, confirm->getContentSize().height / 2));
        engine::Touch* touch = new engine::Touch();
        touch->setTouchInfo(0, at, engine::Vec2(at.x, kHeight - at.y));
        EXPECT_FALSE(hospital->onClick(touch));  // the chooser's tap, not the list's
        touch->release();
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(hospital->getPlanCuringCount(), 12);
        EXPECT_EQ(hospital->getPlanPrice(), 6);  // six started minutes
        tapOn(actions(), "Button_2");
        ASSERT_TRUE(pumpUntil([&] { return received("sri").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("sri")[0])), text(Value(ValueMap{{"soldiers", ValueMap{{"1011", 12}}}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(actions(), "Button_2")));
        EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), answer == Answer::Accepted ? 0 : 50);
    }
}

TEST_P(HospitalRoadTest, TheRunningOrderIsCancelledAfterTheConfirmation) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kRunningQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        ASSERT_TRUE(bar()->isVisible());
        EXPECT_TRUE(hudShowsHealing());
        tapOn(bar(), "Button_4");
        EXPECT_TRUE(received("csr").empty());
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return received("csr").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("csr")[0])), text(Value(ValueMap{{"queueid", 41}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(bar(), "Button_4")));
        EXPECT_EQ(user()->getHospitalQueue()->isBusy(), answer != Answer::Accepted);
        EXPECT_EQ(bar()->isVisible(), answer != Answer::Accepted);
        ASSERT_TRUE(pumpUntil([&] { return hudShowsHealing() == (answer != Answer::Accepted); }));
    }
}

TEST_P(HospitalRoadTest, TheHelpCallMarksTheOrderHelpedOnlyWhenAccepted) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kRunningQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        ASSERT_TRUE(ui_get_child_widget(bar(), "Button_5")->isVisible());
        tapOn(bar(), "Button_5");
        EXPECT_EQ(user()->getHospitalQueue()->getHelped(), 0);  // not before the answer
        tapOn(bar(), "Button_5");                                // greyed while it waits
        ASSERT_TRUE(pumpUntil([&] { return received("cah").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("cah")[0])), text(Value(ValueMap{{"queue_type", 4}, {"queue_id", 41}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(bar(), "Button_5")));
        EXPECT_EQ(received("cah").size(), 1u);
        EXPECT_EQ(user()->getHospitalQueue()->getHelped(), answer == Answer::Accepted ? 1 : 0);
        pumpUntil([] { return false; }, std::chrono::milliseconds(60));
        EXPECT_EQ(ui_get_child_widget(bar(), "Button_3")->isVisible(), answer == Answer::Accepted);
    }
}

TEST_F(HospitalRoadOnceTest, SpeedUpOpensTheChooserForTheHealingOrder) {
    ASSERT_NO_FATAL_FAILURE(logIn(Answer::Accepted, kRunningQueue));
    ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
    user()->getHospitalQueue()->setHelped(1);
    engine::Director::getInstance().step(0.02f);
    tapOn(bar(), "Button_3");
    auto* boost = dynamic_cast<BoostLayer*>(scene->getChildByTag(1540));
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 41);
}

TEST_P(HospitalRoadTest, AnOrderWhoseTimeIsUpIsCollectedOnce) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kEndingQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        // Two seconds later the order is due: the screen (or the HUD) collects it once.
        engine::Director::getInstance().step(2.0f);
        ASSERT_TRUE(pumpUntil([&] { return received("src").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("src")[0])), text(Value(ValueMap{{"queueid", 41}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, nullptr));
        if (answer == Answer::Accepted) {
            EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
            EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 20);
            EXPECT_FALSE(bar()->isVisible());
            ASSERT_TRUE(pumpUntil([&] { return !hudShowsHealing(); }));
        } else {
            // Given back: the order runs on and shows until the next try.
            ASSERT_TRUE(pumpUntil([] { return user()->getHospitalQueue()->isBusy(); }));
            EXPECT_TRUE(bar()->isVisible());
        }
    }
}

TEST_P(HospitalRoadTest, DismissedWoundedLeaveTheList) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kIdleQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        road::GlPosts posts({"ui_hospital_data_updated", "logic_error_message"});
        // What the dismissal screen sends for wounded units.
        BattleManager::getInstance()->doDismissHospitalSoldier(1001, 10);
        const auto answered = [&] { return posts.has("ui_hospital_data_updated") || posts.has("logic_error_message"); };
        if (answer == Answer::Unanswered) {
            EXPECT_FALSE(pumpUntil(answered, std::chrono::milliseconds(300)));
        } else {
            ASSERT_TRUE(pumpUntil(answered)) << HostControl::posted();
        }
        ASSERT_TRUE(pumpUntil([&] { return !received("dhs").empty(); }));
        EXPECT_EQ(text(Value(received("dhs")[0])),
                  text(Value(ValueMap{{"dismiss_soldier_id", 1001}, {"dismiss_soldier_nums", 10}})));
        EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), answer == Answer::Accepted ? 40 : 50);
        ASSERT_FALSE(hospital->getSoldierItems().empty());
        auto* wounded = dynamic_cast<engine::Text*>(ui_get_child_widget(hospital->getSoldierItems()[0], "Label_8"));
        ASSERT_NE(wounded, nullptr);
        EXPECT_EQ(wounded->getString(), answer == Answer::Accepted ? "20" : "30");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HospitalRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(name(info.param)); });

