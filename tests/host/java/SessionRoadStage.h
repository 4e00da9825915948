#pragma once
// The stage of the road tests that play the launcher's walk (SceneSession):
// the sample tables and sheets, the game clock stepped with the frames, the
// sample account logged in over the Java host's TCP connection to the
// scripted game server, the connection supervised as the main scene does,
// and the main scene with the walk over it. The test thread plays the worker
// pump and the GL thread.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Constants/AppConstants.h"
#include "Controller/AllianceController.h"
#include "Controller/BuildingController.h"
#include "Controller/NetworkController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/User/UserManager.h"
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

namespace road {

inline constexpr float kSessionFrameSeconds = 1.0f / 60;

inline std::string sessionAssetsFolder() { return std::string(KC_TEST_FIXTURES) + "/../../../../assets"; }

class SessionRoadStage : public RoadTest {
protected:
    // The account and view names of the test; the sheets beyond the city's.
    void startSession(const std::string& account, const char* viewName, bool interfaceSheet) {
        // The game clock stands at the time of day and moves with the frames.
        engine::Clock::useManualClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
        startAccount(account);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({files.getWritablePath(), sessionAssetsFolder()});
        ASSERT_TRUE(tables_.write(readFile(sessionAssetsFolder() + "/config/Database.xml")));
        ConfigManager::getInstance()->loadConfig();
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
        frames.addSpriteFramesWithFile("plist/city-bg-0.plist", "plist/city-bg-0.pvr.ccz");
        frames.addSpriteFramesWithFile("plist/city-image-0.plist", "plist/city-image-0.pvr.ccz");
        // The interface sheet the loading puts in, with the waiting screens' spinner.
        if (interfaceSheet) frames.addSpriteFramesWithFile("plist/ui-8888-0.plist", "plist/ui-8888-0.pvr.ccz");
        BuildingManager::getInstance();
        BattleManager::getInstance();
        // The player's answers and pushes (an item's use, the main interface push), as the loading makes them.
        UserManager::getInstance();
        BuildingController::getInstance();
        // The alliance's welcome of a join and the move home, as the loading's controller start begins them.
        AllianceController::getInstance();
        view_ = engine::GlView::create(viewName, 720, 1280);
        view_->setDesignResolutionSize(640, 640 * 1280 / 720.0f, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
    }
    void endSession() {
        session_.reset();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // One frame of the game as the launcher runs it: the worker pump, the UI
    // queue and a GL frame of a sixtieth of a second.
    static void frame() {
        MTNotificationQueue* queue = MTNotificationQueue::getInstance();
        queue->postNotifications();
        queue->doPostUINotifications();
        engine::Director::getInstance().step(kSessionFrameSeconds);
        // The transport's and the server's threads get their turn: the walk's
        // waits count frames, and on a busy machine a yield alone can let a
        // wait's frames run out before the answer is read off the socket.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Logs in on the scenario, supervises the connection as the main scene
    // does and opens the main scene with the walk over it.
    void logIn(const engine::ValueMap& scenario, bool worldAndAlliance = false) {
        ASSERT_NO_FATAL_FAILURE(startServer(server_, RapidJSONUtil::getJsonString(scenario)));
        rememberEndpoint(server_, "kingdom");
        GlPosts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] {
            return login.has("loading_user_login_ok") && login.has("sfs_login_success") &&
                   BuildingDataManager::getInstance()->getBuilding(1);
        })) << HostControl::posted();
        supervisor_ = NetworkController::getInstance();
        ASSERT_NE(supervisor_, nullptr);
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        engine::Director::getInstance().runWithScene(scene_);
        engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
        SceneSession::Settings settings;
        settings.pictures = false;
        settings.frame = &SessionRoadStage::frame;
        settings.secondsPerFrame = kSessionFrameSeconds;
        settings.worldAndAlliance = worldAndAlliance;
        session_ = std::make_unique<SceneSession>(settings, scene_);
        session_->frames(5);
    }
    void setScenario(const engine::ValueMap& scenario) {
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
        return road::pumpUntil(condition, kRoadWait, kSessionFrameSeconds);
    }

    TableDatabaseFile tables_;
    engine::GlView* view_ = nullptr;
    MainScene* scene_ = nullptr;
    NetworkController* supervisor_ = nullptr;
    std::unique_ptr<SceneSession> session_;
};

}  // namespace road
