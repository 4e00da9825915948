// The world and alliance part of the launcher's walk on the whole road, as
// the player plays it after the city: the sample account logged in over the
// Java host's TCP connection to the scripted game server on the sample
// scenario, the main scene on the sample tables and sheets, and
// SceneSession's steps, every tap and drag through the GL view: the world map
// dragged and pinched, a tile of each kind tapped, a bookmark added, renamed
// and removed; the alliance's home, then its members, help,
// shop and war screens and the gifts, each but the shop (which shows the
// stock it holds) asking the server for its list as it opens; a caravan sent
// to a member from the caravan's member list. Then each of
// those lists refused: the screen still opens and closes, and
// the same walk plays through once the server answers again; and each left
// unanswered: the screen's wait ends at its time-out, the back key closes it
// and, opened again, it asks again. The test thread
// plays the worker pump and the GL thread; the game clock is stepped.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Constants/AppConstants.h"
#include "Controller/BuildingController.h"
#include "Controller/NetworkController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "GameApplication.h"
#include "HostControl.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "SceneSession.h"
#include "ScriptedGameServer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "ui/Button.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

#include "RoadFixtures.h"
#include "RoadTest.h"
#include "SessionRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;

std::string assetsFolder() { return road::sessionAssetsFolder(); }

// The sample scenario without the timed drop of the first login.
ValueMap steadyScenario() {
    ValueMap scenario = RapidJSONUtil::getValueFromJsonFile(assetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

class WorldAllianceSessionRoadTest : public road::SessionRoadStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startSession("road-world-alliance-session-1", "world-alliance-session", true));
    }
    void TearDown() override {
        endSession();
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }
    void logIn(const ValueMap& scenario) { SessionRoadStage::logIn(scenario, true); }
};

// The march setup's tag on the main scene, there while it shows.
constexpr int kSetupTag = 290;

// The lists the alliance's screens ask for.
const std::vector<std::string>& allianceLists() {
    static const std::vector<std::string> codes = {"gaml", "gahl", "gawl", "gagiftl"};
    return codes;
}

}  // namespace

TEST_F(WorldAllianceSessionRoadTest, TheAllianceScreensOpenFromTheHomeAskForTheirListsAndClose) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->allianceScreens());
    EXPECT_GE(received("gai"), 1u);
    for (const std::string& code : allianceLists()) {
        EXPECT_TRUE(pumpUntil([&] { return received(code) >= 1; })) << code;
    }
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
    EXPECT_EQ(scene_->getSceneMode(), MainScene::City);
    EXPECT_FALSE(scene_->hasUILayers());
}

TEST_F(WorldAllianceSessionRoadTest, ACaravanGoesFromTheMembersScreenWithTheTypedLoadsAndComesHome) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    // The sample city's trade hall lets the caravan open.
    ASSERT_NE(SceneSession::buildingOfType(101200), nullptr);
    EXPECT_TRUE(session_->allianceCaravan());
    ASSERT_EQ(received("gu"), 1u);
    ASSERT_EQ(received("rh"), 1u);
    ValueMap profile;
    ValueMap caravan;
    for (const auto& r : server_.received()) {
        if (r.cmd == "gu") profile = RapidJSONUtil::getValueFromJsonString(r.params).asValueMap();
        if (r.cmd == "rh") caravan = RapidJSONUtil::getValueFromJsonString(r.params).asValueMap();
    }
    EXPECT_EQ(profile["target_id"].asString(), "1000051");
    // To the member's city, as the profile places it, with what was typed.
    EXPECT_EQ(caravan["endX"].asInt(), 258);
    EXPECT_EQ(caravan["endY"].asInt(), 503);
    EXPECT_EQ(caravan["to_server"].asInt(), 1);
    EXPECT_GE(caravan["queueid"].asInt(), 71);
    const ValueMap& load = caravan["resource"].asValueMap();
    const std::vector<std::pair<const char*, int>> expected = {
        {"wood", 1000}, {"iron", 300}, {"food", 500}, {"gold", 0}, {"stone", 0}};
    for (const auto& [name, amount] : expected) {
        ASSERT_EQ(load.count(name), 1u) << name;
        EXPECT_EQ(load.at(name).asInt(), amount) << name;
    }
    EXPECT_EQ(session_->marchesOut(), 0);
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
    EXPECT_FALSE(scene_->hasUILayers());
}

TEST_F(WorldAllianceSessionRoadTest, TheMapIsDraggedAndPinchedItsTilesPopUpAndABookmarkComesAndGoes) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    const std::size_t maps = received("nlm");
    EXPECT_TRUE(session_->scrollAndZoomTheWorld());
    // The areas that came into view were asked for.
    EXPECT_GT(received("nlm"), maps);
    EXPECT_TRUE(session_->tileKinds());
    EXPECT_TRUE(session_->bookmarkAddedRenamedRemoved());
    for (const char* code : {"aumf", "uumf", "rumf"}) {
        EXPECT_EQ(received(code), 1u) << code;
    }
    EXPECT_TRUE(WorldDataManager::getInstance()->getTileMapBookmark(TileMapBookmark::tileIdOf(255, 501, 1)) == nullptr);
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
}

TEST_F(WorldAllianceSessionRoadTest, EachRefusedBookmarkChangeLeavesTheBookmarksAsTheServerHasThem) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    WorldDataManager* store = WorldDataManager::getInstance();
    const int64_t mine = TileMapBookmark::tileIdOf(255, 501, 1);
    struct Case {
        const char* code;
        // The bookmark the step leaves at the mine: none, or its name.
        const char* left;
    };
    const std::vector<Case> cases = {
        {"aumf", nullptr},
        // The refused name goes back; the removal after it is taken.
        {"uumf", nullptr},
        {"rumf", "Home iron"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ValueMap scenario = steadyScenario();
        scenario["commands"].asValueMap()[c.code] = ValueMap{
            {"reply", engine::ValueVector{Value(ValueMap{
                          {"cmd", c.code}, {"params", ValueMap{{"response_status", 500}, {"error_code", 4100}}}})}}};
        ASSERT_NO_FATAL_FAILURE(setScenario(scenario));
        const std::size_t sent = received(c.code);
        EXPECT_FALSE(session_->bookmarkAddedRenamedRemoved());
        EXPECT_EQ(received(c.code), sent + 1);
        const auto kept = store->getTileMapBookmark(mine);
        if (c.left == nullptr) {
            EXPECT_EQ(kept, nullptr);
        } else {
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->getName(), c.left);
        }
        // Answered again: what is left goes, and the whole step plays.
        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        if (kept != nullptr) {
            store->removeTileMapBookmark(mine);
            EXPECT_TRUE(pumpUntil([&] { return received("rumf") > 0 && store->getTileMapBookmark(mine) == nullptr; }));
        }
        EXPECT_TRUE(session_->bookmarkAddedRenamedRemoved());
        EXPECT_EQ(store->getTileMapBookmark(mine), nullptr);
    }
}

TEST_F(WorldAllianceSessionRoadTest, EachRefusedListLeavesItsScreenToCloseAndTheWalkPlaysAgainAfter) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    const ValueMap refusals =
        RapidJSONUtil::getValueFromJsonFile(road::fixturePath("world_alliance_session/refusals.json")).asValueMap();
    for (const std::string& code : allianceLists()) {
        SCOPED_TRACE(code);
        ValueMap scenario = steadyScenario();
        scenario["commands"].asValueMap()[code] = refusals.at(code);
        ASSERT_NO_FATAL_FAILURE(setScenario(scenario));
        const std::size_t sent = received(code);
        session_->allianceScreens();
        EXPECT_TRUE(pumpUntil([&] { return received(code) > sent; }));
        session_->frames(3);
        // Every screen closed again.
        EXPECT_FALSE(scene_->hasUILayers());
        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        EXPECT_TRUE(session_->allianceScreens());
        EXPECT_FALSE(scene_->hasUILayers());
    }
}

namespace {

// A list screen of the alliance: the home's row that opens it (none: the name
// card's gifts button), its tag on the main scene, and whether it still waits
// for its list.
struct ListScreen {
    const char* code;
    const char* homeRow;
    int tag;
    std::function<bool(engine::Node*)> waiting;
};

const std::vector<ListScreen>& listScreens() {
    static const std::vector<ListScreen> screens = {
        {"gaml", "135012", NewAllianceMemberLayer::kTag,
         [](engine::Node* n) {
             auto* screen = dynamic_cast<NewAllianceMemberLayer*>(n);
             return screen != nullptr && screen->getTable() != nullptr && screen->getTable()->isRequestPending();
         }},
        {"gahl", "135011", NewAllianceHelpLayer::kTag,
         [](engine::Node* n) {
             auto* screen = dynamic_cast<NewAllianceHelpLayer*>(n);
             return screen != nullptr && screen->isListLoading();
         }},
        {"gawl", "135013", NewAllianceWarLayer::kTag,
         [](engine::Node* n) {
             auto* screen = dynamic_cast<NewAllianceWarLayer*>(n);
             return screen != nullptr && screen->isLoading();
         }},
        {"gagiftl", nullptr, NewAllianceGiftLayer::kTag,
         [](engine::Node* n) {
             auto* screen = dynamic_cast<NewAllianceGiftLayer*>(n);
             return screen != nullptr && screen->isListRequested();
         }},
    };
    return screens;
}

}  // namespace

TEST_F(WorldAllianceSessionRoadTest, EachUnansweredListEndsItsWaitAtTheTimeOutAndTheScreenAsksAgainWhenReopened) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    const auto open = [this](const ListScreen& list) -> engine::Node* {
        NewAllianceLayer* home = session_->openAllianceHome();
        if (home == nullptr) return nullptr;
        if (list.homeRow != nullptr) {
            session_->tapHomeRow(home, list.homeRow);
        } else {
            session_->tapWidget(home->getNameCard(), "", "Button_5");
        }
        session_->waitFor([&] { return scene_->getChildByTag(list.tag) != nullptr; }, 2);
        return scene_->getChildByTag(list.tag);
    };
    for (const ListScreen& list : listScreens()) {
        SCOPED_TRACE(list.code);
        ValueMap scenario = steadyScenario();
        scenario["commands"].asValueMap()[list.code] = ValueMap{};
        ASSERT_NO_FATAL_FAILURE(setScenario(scenario));
        const std::size_t sent = received(list.code);
        engine::Node* screen = open(list);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(session_->waitFor([&] { return received(list.code) > sent; }, SceneSession::kAnswerSeconds));
        session_->frames(2);
        EXPECT_TRUE(list.waiting(scene_->getChildByTag(list.tag)));
        // Well into the time-out it still waits; past it, it lets go (a timed push that sets the
        // server's clock again may hold the end back a little, never for good).
        engine::Director::getInstance().step(25);
        session_->frames(2);
        EXPECT_TRUE(list.waiting(scene_->getChildByTag(list.tag)));
        bool ended = false;
        for (int second = 0; second < 60 && !ended; ++second) {
            engine::Director::getInstance().step(1);
            session_->frames(1);
            ended = !list.waiting(scene_->getChildByTag(list.tag));
        }
        EXPECT_TRUE(ended);
        // The back key closes it; opened again on an answering server, it asks again and fills.
        scene_->closeTopUILayer();
        session_->frames(3);
        EXPECT_NE(dynamic_cast<NewAllianceLayer*>(session_->topScreen()), nullptr) << session_->topName();
        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        ASSERT_NE(open(list), nullptr);
        EXPECT_TRUE(session_->waitFor([&] { return received(list.code) > sent + 1; }, SceneSession::kAnswerSeconds));
        EXPECT_TRUE(session_->waitFor([&] { return !list.waiting(scene_->getChildByTag(list.tag)); },
                                      SceneSession::kAnswerSeconds));
        session_->openAllianceHome();
        scene_->closeTopUILayer();
        session_->frames(3);
    }
    EXPECT_FALSE(scene_->hasUILayers());
}

TEST_F(WorldAllianceSessionRoadTest, TheGatheringMarchGoesOutGathersIsSentHomeAndBringsItsLoad) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->gatherMarch());
    for (const char* code : {"gsi", "m", "gmq", "rt"}) {
        EXPECT_GE(received(code), 1u) << code;
    }
}

TEST_F(WorldAllianceSessionRoadTest, ACityIsScoutedAndAMonsterAttacked) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->scoutAndMonster());
    for (const char* code : {"s", "m"}) {
        EXPECT_GE(received(code), 1u) << code;
    }
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
}

TEST_F(WorldAllianceSessionRoadTest, ARallyIsStartedAndJoinedAndAnAllyReinforced) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->rallyAndReinforce());
    EXPECT_GE(received("m"), 3u);
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
}

TEST_F(WorldAllianceSessionRoadTest, TheCityMovesWithTheRelocationItem) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->relocateCity());
    EXPECT_GE(received("mm"), 1u);
    EXPECT_TRUE(session_->notices().empty()) << session_->notices().front();
}

TEST_F(WorldAllianceSessionRoadTest, AConnectionLostWhileAMarchIsOutAsksForTheMapAgainAfterTheNewLogin) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->dropWhileMarchOut());
    EXPECT_GE(received("atd"), 1u);
}

TEST_F(WorldAllianceSessionRoadTest, AMarchRefusedOrNeverAnsweredFreesTheDeployButtonAndGoesOutWhenAnswered) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "never answered");
        ValueMap scenario = steadyScenario();
        scenario["commands"].asValueMap()["m"] =
            refused ? ValueMap{{"reply", engine::ValueVector{Value(ValueMap{
                                             {"cmd", "em"},
                                             {"params", ValueMap{{"response_status", 500}, {"error_code", 4100}}}})}}}
                    : ValueMap();
        ASSERT_NO_FATAL_FAILURE(setScenario(scenario));
        std::string failure;
        WorldBattleLayer* setup = session_->gatherSetup(failure);
        ASSERT_NE(setup, nullptr) << failure;
        const std::size_t sent = received("m");
        ASSERT_TRUE(session_->tapOn(setup->getDeployButton()));
        ASSERT_TRUE(pumpUntil([&] { return received("m") > sent; }));
        session_->frames(2);
        if (refused) {
            // The refusal closes the setup; the player opens it again.
            EXPECT_TRUE(session_->waitFor([&] { return scene_->getChildByTag(kSetupTag) == nullptr; }, 3));
        } else {
            // It still waits well into the time-out (a slow build's own seconds count too), then lets go
            // and stays.
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
            engine::Director::getInstance().step((RequestWait::kTimeoutMs / 1000) - 10);
            session_->frames(2);
            EXPECT_TRUE(RequestingSprite::hasRequestingSprite(setup));
            engine::Director::getInstance().step(11);
            EXPECT_TRUE(session_->waitFor([&] { return !RequestingSprite::hasRequestingSprite(setup); }, 3));
            EXPECT_EQ(scene_->getChildByTag(kSetupTag), setup);
        }
        EXPECT_EQ(session_->marchesOut(), 0);
        // Answered now: the setup's button sends the march.
        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
        if (refused) setup = session_->gatherSetup(failure);
        ASSERT_NE(setup, nullptr) << failure;
        ASSERT_TRUE(session_->tapOn(setup->getDeployButton()));
        EXPECT_TRUE(session_->waitFor([&] { return session_->marchesOut() > 0; }, SceneSession::kAnswerSeconds));
        EXPECT_EQ(received("m"), sent + 2);
        EXPECT_TRUE(session_->waitForMarchesHome(SceneSession::kPushSeconds));
    }
}

TEST_F(WorldAllianceSessionRoadTest, TheDeployButtonTappedFiveTimesInOneFrameSendsOneMarch) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    std::string failure;
    WorldBattleLayer* setup = session_->gatherSetup(failure);
    ASSERT_NE(setup, nullptr) << failure;
    const std::size_t sent = received("m");
    session_->tapRepeatedly(setup->getDeployButton(), 5);
    ASSERT_TRUE(pumpUntil([&] { return received("m") > sent; }));
    EXPECT_TRUE(session_->waitFor([&] { return session_->marchesOut() > 0; }, SceneSession::kAnswerSeconds));
    session_->frames(30);
    EXPECT_EQ(received("m"), sent + 1);
    EXPECT_EQ(session_->marchesOut(), 1);
}

TEST_F(WorldAllianceSessionRoadTest, ASecondLostConnectionAfterTheFirstLoginsDropIsRecoveredToo) {
    road::GlPosts episodes({APP_DID_AUTO_RETRY, APP_DID_AUTO_RECONNECT});
    ValueMap sample = RapidJSONUtil::getValueFromJsonFile(assetsFolder() + "/server/scenario.json").asValueMap();
    ASSERT_NO_FATAL_FAILURE(logIn(sample));
    // The sample drops the first login's connection; the session comes back.
    ASSERT_TRUE(pumpUntil([&] { return episodes.has(APP_DID_AUTO_RETRY) || episodes.has(APP_DID_AUTO_RECONNECT); }));
    session_->frames(30);
    EXPECT_TRUE(session_->dropWhileMarchOut());
    EXPECT_GE(received("atd"), 1u);
}
