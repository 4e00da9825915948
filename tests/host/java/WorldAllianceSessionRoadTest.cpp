// The world and alliance part of the launcher's walk on the whole road, as
// the player plays it after the city: the sample account logged in over the
// Java host's TCP connection to the scripted game server on the sample
// scenario, the main scene on the sample tables and sheets, and
// SceneSession's steps, every tap and drag through the GL view: the world map
// dragged and pinched, a tile of each kind tapped, a bookmark added, renamed
// and removed; the alliance's home, then its members, help,
// shop and war screens and the gifts, each but the shop (which shows the
// stock it holds) asking the server for its list as it opens. Then each of
// those lists refused: the screen still opens and closes, and
// the same walk plays through once the server answers again. The test thread
// plays the worker pump and the GL thread; the game clock is stepped.
#include <gtest/gtest.h>

#include <chrono>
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
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr float kFrameSeconds = 1.0f / 60;

std::string assetsFolder() { return std::string(KC_TEST_FIXTURES) + "/../../../../assets"; }

// The sample scenario without the timed drop of the first login.
ValueMap steadyScenario() {
    ValueMap scenario = RapidJSONUtil::getValueFromJsonFile(assetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

class WorldAllianceSessionRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
        startAccount("road-world-alliance-session-1");
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({files.getWritablePath(), assetsFolder()});
        ASSERT_TRUE(tables_.write(road::readFile(assetsFolder() + "/config/Database.xml")));
        ConfigManager::getInstance()->loadConfig();
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
        frames.addSpriteFramesWithFile("plist/city-bg-0.plist", "plist/city-bg-0.pvr.ccz");
        frames.addSpriteFramesWithFile("plist/city-image-0.plist", "plist/city-image-0.pvr.ccz");
        // The interface sheet the loading puts in, with the waiting screens' spinner.
        frames.addSpriteFramesWithFile("plist/ui-8888-0.plist", "plist/ui-8888-0.pvr.ccz");
        BuildingManager::getInstance();
        BattleManager::getInstance();
        BuildingController::getInstance();
        view_ = engine::GlView::create("world-alliance-session", 720, 1280);
        view_->setDesignResolutionSize(640, 640 * 1280 / 720.0f, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
    }
    void TearDown() override {
        session_.reset();
        supervisor_.reset();
        road::RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // One frame of the game as the launcher runs it.
    static void frame() {
        MTNotificationQueue* queue = MTNotificationQueue::getInstance();
        queue->postNotifications();
        queue->doPostUINotifications();
        engine::Director::getInstance().step(kFrameSeconds);
        std::this_thread::yield();
    }

    void logIn(const ValueMap& scenario) {
        ASSERT_NO_FATAL_FAILURE(startServer(server_, RapidJSONUtil::getJsonString(scenario)));
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] {
            return login.has("loading_user_login_ok") && login.has("sfs_login_success") &&
                   BuildingDataManager::getInstance()->getBuilding(1);
        })) << HostControl::posted();
        supervisor_ = std::make_unique<NetworkController>();
        supervisor_->init();
        NetworkController::Hooks hooks;
        hooks.isMainSceneInited = [] { return true; };
        supervisor_->setHooks(hooks);
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        engine::Director::getInstance().runWithScene(scene_);
        engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
        SceneSession::Settings settings;
        settings.pictures = false;
        settings.frame = &WorldAllianceSessionRoadTest::frame;
        settings.secondsPerFrame = kFrameSeconds;
        settings.worldAndAlliance = true;
        session_ = std::make_unique<SceneSession>(settings, scene_);
        session_->frames(5);
    }
    void setScenario(const ValueMap& scenario) {
        host::Scenario loaded;
        std::string error;
        ASSERT_TRUE(loaded.loadText(RapidJSONUtil::getJsonString(scenario), error)) << error;
        server_.setScenario(loaded);
    }
    std::size_t received(const std::string& code) const {
        std::size_t n = 0;
        for (const auto& r : server_.received()) {
            n += r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code;
        }
        return n;
    }
    static bool pumpUntil(const std::function<bool()>& condition) {
        return road::pumpUntil(condition, kRoadWait, kFrameSeconds);
    }

    TableDatabaseFile tables_;
    engine::GlView* view_ = nullptr;
    MainScene* scene_ = nullptr;
    std::unique_ptr<NetworkController> supervisor_;
    std::unique_ptr<SceneSession> session_;
};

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

TEST_F(WorldAllianceSessionRoadTest, TheGatheringMarchGoesOutGathersIsSentHomeAndBringsItsLoad) {
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    EXPECT_TRUE(session_->gatherMarch());
    for (const char* code : {"gsi", "m", "gmq", "rt"}) {
        EXPECT_GE(received(code), 1u) << code;
    }
}
