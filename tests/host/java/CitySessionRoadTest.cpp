// The city played end to end, as the launcher plays it after the loading
// road: the sample account logged in through the account manager, the
// game-server client, the Android transport and the Java host's TCP
// connection to the scripted game server on the sample scenario, the main
// scene on the sample tables and sheets, and the walk of SceneSession, every
// tap through the GL view. Then the walk's requests under faults: refused,
// never answered, cut off by a lost connection, answered with malformed
// answers, and one button tapped five times in one frame. The test thread
// plays the worker pump and the GL thread; the game clock is stepped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Controller/NetworkController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "GameApplication.h"
#include "HostControl.h"
#include "LogCapture.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "SceneSession.h"
#include "ScriptedGameServer.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"
#include "View/Building/Barrack/TrainingSelectLayer.h"
#include "View/Building/Barrack/TrapSelectLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/Wall/NewBuildingWallLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "View/RequestWait.h"
#include "View/Main/VillageLayer.h"
#include "View/Main/BuildingPositionSprite.h"
#include "View/TouchChainNode.h"
#include "View/Main/PopupLayer.h"
#include "View/UIManager.h"
#include "2d/Scene.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Touch.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadTest.h"
#include "SessionRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr float kFrameSeconds = road::kSessionFrameSeconds;

std::string assetsFolder() { return road::sessionAssetsFolder(); }

ValueMap sampleScenario() {
    return RapidJSONUtil::getValueFromJsonFile(assetsFolder() + "/server/scenario.json").asValueMap();
}

// The sample scenario without the timed drop of the first login.
ValueMap steadyScenario() {
    ValueMap scenario = sampleScenario();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

// The scenario with the command's entry replaced.
ValueMap withCommand(ValueMap scenario, const std::string& code, const ValueMap& entry) {
    scenario["commands"].asValueMap()[code] = Value(entry);
    return scenario;
}

// An answer item of the code with these params.
ValueMap answered(const std::string& code, const ValueMap& params) {
    return ValueMap{{"reply", Value(ValueVector{Value(ValueMap{{"cmd", Value(code)}, {"params", Value(params)}})})}};
}

std::string text(const Value& value) { return road::sortedText(value); }

// The scenario whose stronghold upgrade ends in 200 s, within the free time.
ValueMap withAnUpgradeInItsLastMinutes(ValueMap scenario) {
    const ValueMap params{{"response_status", 200},
                          {"building", ValueMap{{"id", 1}, {"status", 2}}},
                          {"queue", ValueMap{{"id", "${param.queueid}"},
                                             {"building_id", 1},
                                             {"status", 1},
                                             {"starttime", "${time_s}"},
                                             {"endtime", "${time_s+200}"},
                                             {"help_id", 0},
                                             {"source", 0}}},
                          {"timestamp", "${time_ms}"}};
    return withCommand(std::move(scenario), "bu", answered("ebu", params));
}

GameUser* user() { return GameUser::getInstance(); }
BuildingDataManager* city() { return BuildingDataManager::getInstance(); }

// Everything the walk's answers may write, as text.
std::string buildingStores() {
    std::map<int, std::string> sorted;
    for (const auto& b : city()->getBuildings()) {
        if (b.second != nullptr) sorted[b.first] = text(b.second->toValueMap());
    }
    std::string s;
    for (const auto& entry : sorted) s += entry.second;
    std::map<int, std::string> queues;
    for (const auto& q : city()->getBuildingQueues()) {
        if (q.second != nullptr) {
            queues[q.first] = std::to_string(q.second->getStatus()) + "/" + std::to_string(q.second->getEndTime()) +
                              "/" + std::to_string(q.second->getBuildingId());
        }
    }
    for (const auto& entry : queues) s += "q" + std::to_string(entry.first) + ":" + entry.second;
    return s;
}
std::string troopStores() {
    std::string s;
    for (const auto& q : user()->getTrainingQueues()) s += text(q.second->toValueMap());
    for (const auto& b : user()->getBarrackDatas()) s += text(b.second->toValueMap());
    return s;
}
std::string trapStores() {
    std::string s;
    for (const auto& q : user()->getTrapQueues()) s += text(q.second->toValueMap());
    for (const auto& t : user()->getTrapDatas()) s += text(t.second->toValueMap());
    return s;
}
std::string hospitalStores() {
    return text(user()->getHospitalQueue()->toValueMap()) + std::to_string(user()->getHospitalData()->getInjuredCount());
}
std::string allStores() { return buildingStores() + "|" + troopStores() + "|" + trapStores() + "|" + hospitalStores(); }

// The scenario whose hospital data show no healing running.
ValueMap withIdleHospital(ValueMap scenario) {
    ValueMap& op = scenario["commands"].asValueMap()["op"].asValueMap();
    ValueMap& params = op["reply"].asValueVector()[0].asValueMap()["params"].asValueMap();
    ValueMap& queue = params["queue"].asValueMap();
    queue["status"] = Value(0);
    queue["content"] = Value(ValueMap());
    return scenario;
}

class CitySessionRoadTest : public road::SessionRoadStage {
protected:
    void SetUp() override {
        HostControl::setReconnectionSeconds(5);
        ASSERT_NO_FATAL_FAILURE(startSession("road-city-session-1", "city-session", false));
    }
    void TearDown() override {
        // Every key the session's screens asked for has its text in the sample.
        for (const std::string& key : LanguageConfig::getInstance()->getMissingKeys()) {
            ADD_FAILURE() << "language text missing: " << key;
        }
        endSession();
        engine::Clock::useSystemClock();
    }

    // Frames until the server has the request (the walk's waits end on the
    // store; a request refused or never answered leaves them to their bound).
    bool serverHas(const std::string& code, std::size_t count) {
        return pumpUntil([&] { return received(code) >= count; });
    }

    // The barracks' order of the sample city set idle, as after a cancel.
    static void idleTrainingQueue() {
        user()->addTrainingQueue({{"id", 21}, {"uid", "1000042"}, {"soldier_id", 1002}, {"soldier_nums", 0},
                                  {"process", 0}, {"status", 0}, {"starttime", "0"}, {"endtime", "0"}});
    }
    static void idleTrapQueue() {
        user()->addTrapQueue({{"id", 61}, {"uid", "1000042"}, {"trap_id", 5001}, {"trap_nums", 0}, {"process", 0},
                              {"status", 0}, {"starttime", "0"}, {"endtime", "0"}});
    }

    // The hospital's screen opened and closed once: its data ("op") are in
    // the stores before a case takes their picture.
    void hospitalDataIn() {
        const std::shared_ptr<Building> hospital = SceneSession::buildingOfType(SceneSession::kHospitalType);
        ASSERT_NE(hospital, nullptr);
        NewBuildingLayer* screen = session_->openBuilding(hospital->getId());
        ASSERT_NE(screen, nullptr);
        auto* child = dynamic_cast<NewBuildingHospitalLayer*>(screen->getChildLayer());
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(session_->waitFor(
            [&] { return child->getWaiting() == NewBuildingHospitalLayer::Waiting::None; }, 5));
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        session_->frames(3);
    }

    // The barracks' or the wall's chooser open on the first kind.
    TrainingSelectLayer* openChooser(bool traps) {
        const std::shared_ptr<Building> building =
            SceneSession::buildingOfType(traps ? SceneSession::kWallType : SceneSession::kBarracksType);
        if (building == nullptr) return nullptr;
        NewBuildingLayer* screen = session_->openBuilding(building->getId());
        if (screen == nullptr) return nullptr;
        if (traps) {
            auto* wall = dynamic_cast<NewBuildingWallLayer*>(screen->getChildLayer());
            if (wall == nullptr) return nullptr;
            session_->waitFor([&] { return !wall->getItemWidgets().empty(); }, 2);
            if (wall->getItemWidgets().empty()) return nullptr;
            session_->tapOn(wall->getItemWidgets().front());
            return wall->getTrapSelectLayer();
        }
        auto* barracks = dynamic_cast<NewBuildingBarrackLayer*>(screen->getChildLayer());
        if (barracks == nullptr) return nullptr;
        session_->waitFor([&] { return !barracks->isLoadingPlist() && !barracks->getSoldierItems().empty(); }, 2);
        if (barracks->getSoldierItems().empty()) return nullptr;
        session_->tapOn(barracks->getSoldierItems().front());
        return barracks->getTrainingSelectLayer();
    }
    static engine::Button* trainButton(TrainingSelectLayer* chooser) {
        engine::Widget* actions = ui_get_child_widget(chooser->getRootWidget(), "Panel_39");
        return actions != nullptr ? ui_get_child_button(actions, "Button_41") : nullptr;
    }

    GameApplication app_;
};

}  // namespace

TEST_F(CitySessionRoadTest, TheSampleSessionPlaysThroughAfterTheServerDropsTheFirstLogin) {
    road::GlPosts episodes({APP_WILL_AUTO_RETRY, APP_DID_AUTO_RETRY, APP_WILL_AUTO_RECONNECT, APP_DID_AUTO_RECONNECT,
                            APP_AUTO_RECONNECT_EXPIRED});
    ASSERT_NO_FATAL_FAILURE(logIn(sampleScenario()));
    // The sample drops the first login's connection after three seconds; the
    // session comes back before the player goes on.
    ASSERT_TRUE(pumpUntil([&] { return episodes.has(APP_DID_AUTO_RETRY) || episodes.has(APP_DID_AUTO_RECONNECT); }))
        << HostControl::posted();
    EXPECT_FALSE(episodes.has(APP_AUTO_RECONNECT_EXPIRED));
    ASSERT_TRUE(pumpUntil([&] { return client_->hasUser() && city()->getBuilding(1) != nullptr; }));

    EXPECT_TRUE(session_->run(app_));
    for (const char* code : {"bu", "ui", "bi", "bc", "bnc", "cst", "st", "tt", "op", "csr", "sr", "rb", "rf"}) {
        EXPECT_EQ(received(code), 1u) << code;
    }
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
    EXPECT_EQ(scene_->getSceneMode(), MainScene::City);
    EXPECT_FALSE(scene_->hasUILayers());
}

TEST_F(CitySessionRoadTest, EachRefusalLeavesTheStoresAsTheyWereAndTheRequestGoesAgainLater) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    SceneSession& walk = *session_;
    struct Case {
        const char* code;
        std::function<void()> prepare;
        std::function<bool()> step;
        // Whether the refusal shows a notice: the item answer has no handler yet.
        bool notice;
    };
    const std::vector<Case> cases = {
        {"bu", [] {}, [&] { return walk.upgradeStronghold(); }, true},
        {"ui", [] {}, [&] { return walk.speedUpStronghold(); }, false},
        {"bnc", [] {}, [&] { return walk.construct(); }, true},
        {"cst", [] {}, [&] { return walk.trainSoldiers(); }, true},
        {"st", [] { idleTrainingQueue(); }, [&] { return walk.trainSoldiers(); }, true},
        {"tt", [] {}, [&] { return walk.buildTraps(); }, true},
        {"csr", [&] { hospitalDataIn(); }, [&] { return walk.heal(); }, true},
        {"sr", [&] { hospitalDataIn(); }, [&] { return walk.heal(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The heal's own refusal with no healing to cancel first.
        const ValueMap base = std::string(c.code) == "sr" ? withIdleHospital(steadyScenario()) : steadyScenario();
        ASSERT_NO_FATAL_FAILURE(setScenario(withCommand(
            base, c.code, answered(std::string("e") + c.code, {{"response_status", 500}, {"error_code", 1301}}))));
        c.prepare();
        const std::string before = allStores();
        const std::size_t notices = walk.notices().size();
        const std::size_t sent = received(c.code);
        EXPECT_FALSE(c.step());
        EXPECT_EQ(received(c.code), sent + 1);
        if (c.notice) {
            EXPECT_GT(walk.notices().size(), notices);
        }
        EXPECT_EQ(allStores(), before);
        // Every screen closed again, its spinner gone with it.
        walk.frames(3);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        ASSERT_NO_FATAL_FAILURE(setScenario(base));
        EXPECT_TRUE(c.step());
        EXPECT_EQ(received(c.code), sent + 2);
    }
}

TEST_F(CitySessionRoadTest, AnAnswerThatNeverComesEndsTheSpinnerAtItsTimeOutAndTheTapWorksAfter) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    idleTrainingQueue();
    idleTrapQueue();
    for (const bool traps : {false, true}) {
        const char* code = traps ? "tt" : "st";
        SCOPED_TRACE(code);
        ASSERT_NO_FATAL_FAILURE(setScenario(withCommand(steadyScenario(), code, ValueMap())));
        const std::string before = allStores();
        TrainingSelectLayer* chooser = openChooser(traps);
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(session_->tapOn(trainButton(chooser)));
        ASSERT_TRUE(serverHas(code, 1));
        EXPECT_TRUE(chooser->isWaiting());
        EXPECT_NE(chooser->getRequestingSprite(), nullptr);
        // A second tap while it waits sends nothing.
        session_->tapOn(trainButton(chooser));
        // Just short of the time-out it still waits; then it gives the button back.
        engine::Director::getInstance().step(RequestWait::kTimeoutMs / 1000.0f - 1);
        session_->frames(2);
        EXPECT_TRUE(chooser->isWaiting());
        engine::Director::getInstance().step(2);
        session_->frames(2);
        EXPECT_FALSE(chooser->isWaiting());
        EXPECT_EQ(chooser->getRequestingSprite(), nullptr);
        EXPECT_TRUE(trainButton(chooser)->isBright());
        EXPECT_EQ(received(code), 1u);
        EXPECT_EQ(allStores(), before);

        // Answered now: the same tap trains.
        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        session_->tapOn(trainButton(chooser));
        EXPECT_TRUE(session_->waitFor([&] { return allStores() != before; }, 5));
        EXPECT_EQ(received(code), 2u);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        session_->frames(3);
    }
}

TEST_F(CitySessionRoadTest, AConnectionLostInTheMiddleOfARequestAppliesNothingAndTheRequestGoesAgainAfterTheRecovery) {
    road::GlPosts episodes({APP_DID_AUTO_RETRY, APP_DID_AUTO_RECONNECT});
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    // The new login after the recovery brings the server's state again:
    // nothing of the cut request is in it.
    const std::string before = allStores();
    struct Case {
        const char* code;
        std::function<void()> prepare;
        std::function<bool()> step;
    };
    SceneSession& walk = *session_;
    const std::vector<Case> cases = {
        {"bu", [] {}, [&] { return walk.upgradeStronghold(); }},
        {"st", [] { idleTrainingQueue(); }, [&] { return walk.trainSoldiers(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        c.prepare();
        // The server takes the request and closes the connection without an answer.
        ASSERT_NO_FATAL_FAILURE(setScenario(withCommand(steadyScenario(), c.code, ValueMap{{"drop", true}})));
        const std::size_t recoveries = episodes.posted.size();
        const std::size_t sent = received(c.code);
        EXPECT_FALSE(c.step());
        EXPECT_EQ(received(c.code), sent + 1);
        ASSERT_TRUE(pumpUntil([&] { return episodes.posted.size() > recoveries && client_->hasUser(); }))
            << HostControl::posted();
        EXPECT_EQ(allStores(), before);
        // Past every spinner's time-out, the screens closed.
        engine::Director::getInstance().step(RequestWait::kTimeoutMs / 1000.0f + 1);
        walk.frames(3);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        walk.frames(3);
        EXPECT_EQ(allStores(), before);

        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        EXPECT_TRUE(c.step());
        EXPECT_EQ(received(c.code), sent + 2);
    }
}

TEST_F(CitySessionRoadTest, MalformedAnswersOfTheWalksHandlersAreLoggedAndDroppedAndTheStoresStay) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    SceneSession& walk = *session_;
    struct Case {
        const char* label;
        const char* code;
        ValueMap params;
        std::function<void()> prepare;
        std::function<bool()> step;
    };
    const ValueMap wrongContainers{{"response_status", 200}, {"building", "broken"}, {"queue", 7}};
    const ValueMap wrongFields{{"response_status", 200},
                               {"building", ValueMap{{"id", "one"}, {"status", ValueVector{}}, {"level", "x"}}},
                               {"queue", ValueMap{{"id", ValueMap{}}, {"status", "busy"}, {"endtime", ValueVector{}}}}};
    const std::vector<Case> cases = {
        {"ebu containers", "bu", wrongContainers, [] {}, [&] { return walk.upgradeStronghold(); }},
        {"ebu fields", "bu", wrongFields, [] {}, [&] { return walk.upgradeStronghold(); }},
        {"ebnc containers", "bnc", wrongContainers, [] {}, [&] { return walk.construct(); }},
        {"ebnc fields", "bnc", wrongFields, [] {}, [&] { return walk.construct(); }},
        {"ecst containers", "cst", wrongContainers, [] {}, [&] { return walk.trainSoldiers(); }},
        {"ecst fields", "cst", wrongFields, [] {}, [&] { return walk.trainSoldiers(); }},
        {"est containers", "st", wrongContainers, [] { idleTrainingQueue(); }, [&] { return walk.trainSoldiers(); }},
        {"est fields", "st", wrongFields, [] { idleTrainingQueue(); }, [&] { return walk.trainSoldiers(); }},
        {"ett containers", "tt", wrongContainers, [] { idleTrapQueue(); }, [&] { return walk.buildTraps(); }},
        {"ett fields", "tt", wrongFields, [] { idleTrapQueue(); }, [&] { return walk.buildTraps(); }},
        {"ecsr containers", "csr", wrongContainers, [&] { hospitalDataIn(); }, [&] { return walk.heal(); }},
        {"ecsr fields", "csr", wrongFields, [&] { hospitalDataIn(); }, [&] { return walk.heal(); }},
        {"esr containers", "sr", wrongContainers, [&] { hospitalDataIn(); }, [&] { return walk.heal(); }},
        {"esr fields", "sr", wrongFields, [&] { hospitalDataIn(); }, [&] { return walk.heal(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ValueMap base = std::string(c.code) == "sr" ? withIdleHospital(steadyScenario()) : steadyScenario();
        ASSERT_NO_FATAL_FAILURE(setScenario(withCommand(base, c.code, answered(std::string("e") + c.code, c.params))));
        c.prepare();
        LogCapture log;
        const std::string before = allStores();
        EXPECT_FALSE(c.step());
        EXPECT_TRUE(serverHas(c.code, 1));
        EXPECT_EQ(allStores(), before);
        EXPECT_TRUE(log.contains("malformed") || log.contains("dropped")) << c.label;
        engine::Director::getInstance().step(RequestWait::kTimeoutMs / 1000.0f + 1);
        walk.frames(3);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        walk.frames(3);
    }
    // The good answers still go in afterwards.
    ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    EXPECT_TRUE(walk.upgradeStronghold());
}

// The free finish's answer, malformed, on an upgrade in its last minutes; then the good one.
TEST_F(CitySessionRoadTest, AMalformedFreeFinishAnswerIsLoggedAndDroppedAndTheStoresStay) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    SceneSession& walk = *session_;
    const ValueMap wrongContainers{{"response_status", 200}, {"building", "broken"}, {"queue", 7}};
    const ValueMap wrongFields{{"response_status", 200},
                               {"building", ValueMap{{"id", "one"}, {"status", ValueVector{}}, {"level", "x"}}},
                               {"queue", ValueMap{{"id", ValueMap{}}, {"status", "busy"}, {"endtime", ValueVector{}}}}};
    ASSERT_NO_FATAL_FAILURE(setScenario(withAnUpgradeInItsLastMinutes(steadyScenario())));
    ASSERT_TRUE(walk.upgradeStronghold());
    std::shared_ptr<Building> stronghold = city()->getBuilding(1);
    ASSERT_NE(stronghold, nullptr);
    const auto freeFinish = [&] {
        NewBuildingLayer* screen = walk.openBuilding(1);
        if (screen == nullptr) return false;
        walk.tapRepeatedly(ui_get_child_widget(screen->getFrameWidget(), NewBuildingLayer::Names::kUpgradeButton), 1);
        // Within the answer's wait: longer, the upgrade's own time would end it.
        const bool finished = walk.waitFor([&] { return !stronghold->isUpgrading(); }, 5);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        walk.frames(3);
        return finished;
    };
    for (const ValueMap* params : {&wrongContainers, &wrongFields}) {
        ASSERT_NO_FATAL_FAILURE(
            setScenario(withCommand(withAnUpgradeInItsLastMinutes(steadyScenario()), "bf", answered("ebf", *params))));
        LogCapture log;
        const std::string before = allStores();
        const std::size_t sent = received("bf");
        EXPECT_FALSE(freeFinish());
        EXPECT_TRUE(serverHas("bf", sent + 1));
        EXPECT_EQ(allStores(), before);
        EXPECT_TRUE(log.contains("malformed"));
        engine::Director::getInstance().step(RequestWait::kTimeoutMs / 1000.0f + 1);
        walk.frames(3);
    }
    ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    EXPECT_TRUE(freeFinish());
}

TEST_F(CitySessionRoadTest, OneButtonTappedFiveTimesInOneFrameSendsOneRequest) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    idleTrainingQueue();
    idleTrapQueue();
    // The train and build buttons of the choosers.
    for (const bool traps : {false, true}) {
        const char* code = traps ? "tt" : "st";
        SCOPED_TRACE(code);
        TrainingSelectLayer* chooser = openChooser(traps);
        ASSERT_NE(chooser, nullptr);
        session_->tapRepeatedly(trainButton(chooser), 5);
        ASSERT_TRUE(serverHas(code, 1));
        session_->waitFor([&] { return !chooser->isWaiting(); }, 5);
        session_->frames(30);
        EXPECT_EQ(received(code), 1u);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        session_->frames(3);
    }
    // The hospital's heal button, with no healing running.
    {
        ASSERT_NO_FATAL_FAILURE(setScenario(withIdleHospital(steadyScenario())));
        const std::shared_ptr<Building> building = SceneSession::buildingOfType(SceneSession::kHospitalType);
        NewBuildingLayer* screen = session_->openBuilding(building->getId());
        ASSERT_NE(screen, nullptr);
        auto* hospital = dynamic_cast<NewBuildingHospitalLayer*>(screen->getChildLayer());
        ASSERT_NE(hospital, nullptr);
        ASSERT_TRUE(session_->waitFor(
            [&] { return hospital->getWaiting() == NewBuildingHospitalLayer::Waiting::None; }, 5));
        engine::Widget* actions = hospital->getActionPanelWidget();
        session_->tapOn(ui_get_child_widget(actions, NewBuildingHospitalLayer::Names::kAutoSelectButton));
        ASSERT_GT(hospital->getPlanCuringCount(), 0);
        session_->tapRepeatedly(ui_get_child_widget(actions, NewBuildingHospitalLayer::Names::kHealButton), 5);
        ASSERT_TRUE(serverHas("sr", 1));
        session_->frames(30);
        EXPECT_EQ(received("sr"), 1u);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        session_->frames(3);
    }
    // The stronghold's upgrade button opens one requirement screen; its free
    // button, on an upgrade in its last minutes, sends one "bf".
    NewBuildingLayer* screen = session_->openBuilding(1);
    ASSERT_NE(screen, nullptr);
    engine::Widget* upgrade = ui_get_child_widget(screen->getFrameWidget(), NewBuildingLayer::Names::kUpgradeButton);
    session_->tapRepeatedly(upgrade, 5);
    int requirementScreens = 0;
    for (engine::Node* child : scene_->getChildren()) requirementScreens += dynamic_cast<NewBuildingUpgradeLayer*>(child) != nullptr;
    EXPECT_EQ(requirementScreens, 1);
    while (scene_->hasUILayers()) scene_->closeTopUILayer();
    ASSERT_NO_FATAL_FAILURE(setScenario(withAnUpgradeInItsLastMinutes(steadyScenario())));
    ASSERT_TRUE(session_->upgradeStronghold());
    screen = session_->openBuilding(1);
    ASSERT_NE(screen, nullptr);
    session_->tapRepeatedly(ui_get_child_widget(screen->getFrameWidget(), NewBuildingLayer::Names::kUpgradeButton), 5);
    ASSERT_TRUE(serverHas("bf", 1));
    session_->frames(30);
    EXPECT_EQ(received("bf"), 1u);
}

namespace {

// The longest run (end - start, in seconds) of any queue record in the scenario.
int64_t longestQueueSeconds(const Value& value) {
    int64_t longest = 0;
    if (value.getType() == Value::Type::VECTOR) {
        for (const Value& item : value.asValueVector()) longest = std::max(longest, longestQueueSeconds(item));
    } else if (value.getType() == Value::Type::MAP) {
        const ValueMap& map = value.asValueMap();
        const auto start = map.find("starttime");
        const auto end = map.find("endtime");
        if (start != map.end() && end != map.end() && !start->second.isContainer() && !end->second.isContainer()) {
            const int64_t from = std::atoll(start->second.asString().c_str());
            const int64_t to = std::atoll(end->second.asString().c_str());
            if (from > 0 && to > from) longest = to - from;
        }
        for (const auto& entry : map) longest = std::max(longest, longestQueueSeconds(entry.second));
    }
    return longest;
}

// The seconds of a countdown: "Nd HH:MM:SS", "HH:MM:SS" or "MM:SS"; -1 for another text.
int64_t countdownSeconds(const std::string& text) {
    int64_t days = 0;
    std::string clock = text;
    const std::size_t space = text.find(' ');
    if (space != std::string::npos) {
        days = std::atoll(text.c_str());
        clock = text.substr(space + 1);
    }
    int64_t seconds = 0;
    int parts = 0;
    std::size_t at = 0;
    while (at <= clock.size()) {
        const std::size_t colon = std::min(clock.find(':', at), clock.size());
        const std::string part = clock.substr(at, colon - at);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return -1;
        seconds = seconds * 60 + std::atoll(part.c_str());
        ++parts;
        at = colon + 1;
    }
    if (parts < 2 || parts > 3) return -1;
    return days * 86400 + seconds;
}

}  // namespace

TEST_F(CitySessionRoadTest, EveryCountdownOfTheQueuePanelRunsOnTheServersClockWithinTheSampleQueues) {
    const int64_t longest = longestQueueSeconds(Value(sampleScenario()));
    ASSERT_GT(longest, 0);
    // No server clock yet: a countdown shown before an answer gives it runs on the device's clock.
    user()->setServerTime(0);
    user()->setTimeDiff(0);
    std::map<std::string, int64_t> longestShown;
    std::vector<std::string> unreadable;
    std::vector<std::string> onTheDeviceClock;
    auto watch = [&] {
        NewMenuLayer* hud = scene_->getMenuLayer();
        auto* panel = hud != nullptr ? dynamic_cast<QueuePanelWidget*>(hud->getQueuePanel()) : nullptr;
        if (panel == nullptr) return;
        for (const auto& row : panel->getQueueWidgets()) {
            engine::Text* time = ui_get_child_text(row.second, "Label_time1");
            if (time == nullptr || !row.second->isVisible() || !time->isVisible()) continue;
            const int64_t seconds = countdownSeconds(time->getString());
            if (seconds < 0) unreadable.push_back(time->getString());
            if (user()->getServerTime() == 0) onTheDeviceClock.push_back(time->getString());
            longestShown[row.first] = std::max(longestShown[row.first], seconds);
        }
    };
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    watch();
    SceneSession::Settings settings;
    settings.pictures = false;
    settings.frame = [&] {
        frame();
        watch();
    };
    settings.secondsPerFrame = kFrameSeconds;
    session_ = std::make_unique<SceneSession>(settings, scene_);
    EXPECT_TRUE(session_->run(app_));

    EXPECT_TRUE(unreadable.empty()) << unreadable.front();
    EXPECT_TRUE(onTheDeviceClock.empty()) << onTheDeviceClock.front();
    EXPECT_FALSE(longestShown.empty()) << "no countdown was shown";
    for (const auto& row : longestShown) EXPECT_LE(row.second, longest) << "row " << row.first;
}

namespace {

// The lines of the walk's steps in what it printed ("session: NN-step: ..."), without the steps' notes.
std::vector<std::string> stepLines(const std::string& printed) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < printed.size()) {
        const std::size_t end = std::min(printed.find('\n', at), printed.size());
        const std::string line = printed.substr(at, end - at);
        if (line.size() > 12 && line.compare(0, 9, "session: ") == 0 && std::isdigit(static_cast<unsigned char>(line[9])) &&
            line.find(": the screen check found") == std::string::npos) {
            lines.push_back(line);
        }
        at = end + 1;
    }
    return lines;
}

bool hasStep(const std::vector<std::string>& lines, const std::string& step, bool asExpected) {
    for (const std::string& line : lines) {
        if (line.find("-" + step + ": ") != std::string::npos) {
            return (line.find("NOT AS EXPECTED") == std::string::npos) == asExpected;
        }
    }
    return false;
}

}  // namespace

// The game lets the main scene go in the middle of a step (a reload from the
// reconnect window's button): in the frame in which the train step's tap on
// the barracks opens its screen (or the one after a step asks for it), the
// scene that `next` makes runs in its place. A game that reloads again
// replaces each new main scene in turn, some frames after it has its city.
// The walk reads nothing of an old scene after its frame; what it printed.
class SceneReplacedSessionRoadTest : public CitySessionRoadTest {
protected:
    struct Game {
        MainScene* old = nullptr;
        // Set by a step's own ask; else the barracks' screen starts it.
        bool asked = false;
        bool done = false;
        // The replacements of a new main scene still to come; without end when negative.
        int again = 0;
        // The frames a new main scene has its city before it is replaced.
        int after = 5;
        int framesWithCity = 0;
        int replacedAgain = 0;
        MainScene* newest = nullptr;
        // The walk's frames since the first replacement.
        int framesAfter = 0;
    };

    // The scene runs in place of the running one, as a reload does.
    static void replaceBy(engine::Scene* scene) {
        engine::Director::getInstance().replaceScene(scene);
        // The old scene goes in this frame; a new main scene's own entry
        // comes after it, as after the loading scene.
        frame();
        if (dynamic_cast<MainScene*>(scene) != nullptr) {
            engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
        }
    }

    static bool barracksOpen(MainScene* scene) {
        for (engine::Node* child : scene->getChildren()) {
            auto* screen = dynamic_cast<NewBuildingLayer*>(child);
            if (screen != nullptr && dynamic_cast<NewBuildingBarrackLayer*>(screen->getChildLayer())) return true;
        }
        return false;
    }

    // The game's frames over a session that walks from the running main scene.
    std::shared_ptr<Game> replacingGame(const std::function<engine::Scene*()>& next, int again, int after = 5) {
        auto game = std::make_shared<Game>();
        game->old = scene_;
        game->again = again;
        game->after = after;
        SceneSession::Settings settings;
        settings.pictures = false;
        settings.secondsPerFrame = kFrameSeconds;
        settings.frame = [game, next] {
            frame();
            if (!game->done) {
                if (!game->asked && !barracksOpen(game->old)) return;
                game->done = true;
                engine::Scene* scene = next();
                game->newest = dynamic_cast<MainScene*>(scene);
                replaceBy(scene);
                return;
            }
            ++game->framesAfter;
            if (game->again == 0 || game->newest == nullptr) return;
            // Its city as the walk finds it, without making one.
            const bool city = engine::Director::getInstance().getRunningScene() == game->newest &&
                              game->newest->getChildByTag(VillageLayer::kTag) != nullptr;
            if (!city || ++game->framesWithCity < game->after) return;
            game->framesWithCity = 0;
            if (game->again > 0) --game->again;
            ++game->replacedAgain;
            game->newest = MainScene::create();
            replaceBy(game->newest);
        };
        session_ = std::make_unique<SceneSession>(settings, scene_);
        scene_ = nullptr;
        return game;
    }

    std::string walkWithTheMainSceneReplacedBy(const std::function<engine::Scene*()>& next, bool& walked,
                                               int again = 0, int after = 5) {
        game_ = replacingGame(next, again, after);
        testing::internal::CaptureStdout();
        walked = session_->run(app_);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(game_->done) << "the barracks' screen never opened";
        return printed;
    }

    static std::vector<std::string> notAsExpected(const std::vector<std::string>& lines) {
        std::vector<std::string> failed;
        for (const std::string& line : lines) {
            if (line.find("NOT AS EXPECTED") != std::string::npos) failed.push_back(line);
        }
        return failed;
    }

    // The main scene replaced in the train step, and the new one `again`
    // times more: that step's line tells it, the steps after it play in the
    // newest scene, up to the foreground with the same main scene.
    void expectTheWalkGoesOnInTheNewestAfterTheTrainStep(int again) {
        bool walked = true;
        const std::vector<std::string> lines =
            stepLines(walkWithTheMainSceneReplacedBy([] { return MainScene::create(); }, walked, again));
        EXPECT_FALSE(walked);
        EXPECT_EQ(game_->replacedAgain, again);
        const std::vector<std::string> failed = notAsExpected(lines);
        ASSERT_EQ(failed.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NE(failed[0].find("-train: the main scene was replaced during the step; the walk goes on in the new one"),
                  std::string::npos)
            << failed[0];
        for (const char* step : {"traps", "heal", "hud", "world", "city-again", "background", "foreground"}) {
            EXPECT_TRUE(hasStep(lines, step, true)) << step << "\n" << ::testing::PrintToString(lines);
        }
        EXPECT_EQ(UIManager::getInstance()->getMainScene(), game_->newest);
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), game_->newest);
    }

    std::shared_ptr<Game> game_;
};

TEST_F(SceneReplacedSessionRoadTest, AMainSceneReplacedAfterAStepsTapIsToldInItsLineAndTheWalkGoesOnInTheNewOne) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    expectTheWalkGoesOnInTheNewestAfterTheTrainStep(0);
}

TEST_F(SceneReplacedSessionRoadTest, ANewMainSceneReplacedAgainWhileItSettlesIsFollowedToTheNewest) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    expectTheWalkGoesOnInTheNewestAfterTheTrainStep(1);
}

TEST_F(SceneReplacedSessionRoadTest, AGameThatKeepsReplacingItsMainSceneEndsTheWalkAsAFailureWithinTheWait) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    bool walked = true;
    // Each new one replaced before it has settled, the fewer of them the faster the test.
    const int after = SceneSession::kSettleFrames - 5;
    const std::vector<std::string> lines =
        stepLines(walkWithTheMainSceneReplacedBy([] { return MainScene::create(); }, walked, -1, after));
    EXPECT_FALSE(walked);
    ASSERT_FALSE(lines.empty());
    // The line counts the new ones that came, and none settled.
    const std::regex told(R"(-train: the main scene was replaced during the step and (\d+) new ones came within 60 s )"
                          R"(and none settled; the walk ends -- NOT AS EXPECTED \[no main scene\])");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lines.back(), m, told)) << ::testing::PrintToString(lines);
    // It followed each new one for the whole wait, and no longer (the last
    // one's settling may end past it).
    const int wait = static_cast<int>(SceneSession::kReloadSeconds / kFrameSeconds);
    EXPECT_GE(game_->framesAfter, wait - 1);
    EXPECT_LE(game_->framesAfter, wait + SceneSession::kSettleFrames);
    // None of them settled.
    EXPECT_GE(game_->replacedAgain, wait / SceneSession::kSettleFrames);
    // The first and each that replaced another, the newest perhaps made after the wait's last look.
    const int came = std::stoi(m[1].str());
    EXPECT_GE(came, game_->replacedAgain);
    EXPECT_LE(came, game_->replacedAgain + 1);
}

TEST_F(SceneReplacedSessionRoadTest, ARestartAStepAsksForIsFollowedToTheNewestMainScene) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    game_ = replacingGame([] { return MainScene::create(); }, 1);
    bool came = false;
    EXPECT_NO_THROW(came = session_->waitForNewMainScene(
                        [this] {
                            game_->asked = true;
                            return true;
                        },
                        SceneSession::kReloadSeconds));
    ASSERT_TRUE(came);
    EXPECT_EQ(game_->replacedAgain, 1);
    EXPECT_EQ(UIManager::getInstance()->getMainScene(), game_->newest);
    // The walk goes on in it.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(session_->hudScreens());
    testing::internal::GetCapturedStdout();
}

TEST_F(SceneReplacedSessionRoadTest, AMainSceneReplacedByNoneEndsTheWalkAtThatStepAsAFailure) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    bool walked = true;
    const std::vector<std::string> lines = stepLines(
        walkWithTheMainSceneReplacedBy([] { return engine::Scene::create(); }, walked));
    EXPECT_FALSE(walked);
    ASSERT_FALSE(lines.empty());
    // The train step's line is the walk's last.
    EXPECT_NE(lines.back().find("-train: the main scene was replaced during the step and no new one came within 60 s; "
                                "the walk ends -- NOT AS EXPECTED [no main scene]"),
              std::string::npos)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(UIManager::getInstance()->getMainScene(), nullptr);
}
