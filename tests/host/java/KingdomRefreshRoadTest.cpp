// The refreshes of the own kingdom's information ("gki") and of the kingdom
// list ("gsl") on the whole road: the login's answer and a switch to the
// world map start them, the test clock moves them, and the scripted game
// server receives them through the game-server client, the Android transport
// and the Java host's TCP connection; the list's answer decides where the map
// may go. The test thread plays both the worker
// pump and the GL thread; the clock moves only when the test steps it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Constants/LoadingConstants.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

// The login of the shared join-zone answer (kingdom 3); the kingdom list
// answers with kingdom 5 opened and kingdom 7 closed; the kingdom information
// (which comes as a push) and the marker are left unanswered.
constexpr const char* kScenario = R"({
  "login": {"answer": "ok", "params": {}, "reply": [{"cmd": "ejzh", "params": "@JOIN_ZONE@"}]},
  "commands": {
    "gki": {},
    "gsl": {"reply": [{"cmd": "egsl", "params": {"list": [{"id": 5, "activate_status": 1},
                                                         {"id": 7, "activate_status": 0}]}}]},
    "gmq": {}
  }
})";

class KingdomRefreshRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        ASSERT_NE(WorldCrossServerController::getInstance(), nullptr);
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        startAccount("road-kingdom-refresh-1");
        engine::Director& director = engine::Director::getInstance();
        view_ = engine::GlView::create("QWN", 640, 960);
        view_->setDesignResolutionSize(640, 0, engine::ResolutionPolicy::FixedWidth);
        director.setGlView(view_);
        director.runWithScene(engine::Scene::create());
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in; the clock stands still until the login has been loaded.
    void logIn() {
        ASSERT_NO_FATAL_FAILURE(startServer(server_, road::withJoinZoneAnswer(kScenario)));
        rememberEndpoint(server_, "kingdom");
        bool loaded = false;
        engine::NotificationCenter::getInstance().addObserver(
            this, [&loaded](const engine::Notice&) { loaded = true; }, LOADING_USER_LOGIN_OK);
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(road::pumpUntil([&] { return loaded; }, kRoadWait, 0.0f)) << HostControl::posted();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }

    // The codes the server received of the refresh, in order, "gki" with
    // its kingdom.
    std::vector<std::string> refreshes() const {
        std::vector<std::string> codes;
        for (const auto& r : server_.received()) {
            if (r.kind != host::ScriptedGameServer::Received::Kind::Request) continue;
            if (r.cmd == "gki") {
                const engine::Value params = RapidJSONUtil::getValueFromJsonString(r.params);
                const engine::ValueMap& map = params.asValueMap();
                const auto server = map.find("server_id");
                codes.push_back("gki " + (server != map.end() ? server->second.asString() : std::string("?")));
            } else if (r.cmd == "gsl") {
                codes.push_back("gsl");
            }
        }
        return codes;
    }
    int count(const std::string& code) const {
        int n = 0;
        for (const auto& r : server_.received()) n += r.cmd == code ? 1 : 0;
        return n;
    }
    // What the client has sent up to now, as the server has it: a marker
    // request goes after it on the same connection and is waited for.
    std::vector<std::string> refreshesSentByNow() {
        const int markers = count("gmq") + 1;
        WorldManager::getInstance()->doGetMarchQueues();
        EXPECT_TRUE(road::pumpUntil([&] { return count("gmq") == markers; }, kRoadWait, 0.0f))
            << HostControl::posted();
        return refreshes();
    }
    // Moves the test clock by whole frames of a tenth of a second.
    static void advance(float seconds) {
        const int frames = static_cast<int>(seconds * 10 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            MTNotificationQueue::getInstance()->postNotifications();
            MTNotificationQueue::getInstance()->doPostUINotifications();
            engine::Director::getInstance().step(0.1f);
        }
    }

    engine::GlView* view_ = nullptr;
};

using Codes = std::vector<std::string>;

TEST_F(KingdomRefreshRoadTest, TheKingdomInfoAndTheListReachTheServerOneAndTwoSecondsAfterLoginAndWorldSwitch) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_EQ(GameUser::getInstance()->getWorldServerId(), 3);
    advance(0.9f);
    EXPECT_EQ(refreshesSentByNow(), Codes{});
    advance(0.1f);
    EXPECT_EQ(refreshesSentByNow(), Codes{"gki 3"});
    advance(0.9f);
    EXPECT_EQ(refreshesSentByNow(), Codes{"gki 3"});
    WorldCrossServerController* kingdoms = WorldCrossServerController::getInstance();
    EXPECT_FALSE(kingdoms->isServerOpened(5));
    EXPECT_FALSE(kingdoms->canGoTo({10, 12, 5}));
    advance(0.1f);
    EXPECT_EQ(refreshesSentByNow(), (Codes{"gki 3", "gsl"}));
    // The list's answer opens the map to the kingdoms it names as opened.
    ASSERT_TRUE(road::pumpUntil([&] { return kingdoms->hasServer(7); }, kRoadWait, 0.0f)) << HostControl::posted();
    EXPECT_TRUE(kingdoms->isServerOpened(5));
    EXPECT_TRUE(kingdoms->canGoTo({10, 12, 5}));
    EXPECT_TRUE(kingdoms->isServerClosed(7));
    EXPECT_FALSE(kingdoms->canGoTo({10, 12, 7}));
    advance(3.0f);
    EXPECT_EQ(refreshesSentByNow(), (Codes{"gki 3", "gsl"}));

    // The main scene's end of a switch to the world map asks both again.
    engine::NotificationCenter::getInstance().postNotification(UI_SWITCH_TO_WORLD_END_EVENT);
    advance(0.9f);
    EXPECT_EQ(refreshesSentByNow(), (Codes{"gki 3", "gsl"}));
    advance(0.1f);
    EXPECT_EQ(refreshesSentByNow(), (Codes{"gki 3", "gsl", "gki 3"}));
    advance(1.0f);
    EXPECT_EQ(refreshesSentByNow(), (Codes{"gki 3", "gsl", "gki 3", "gsl"}));
}

}  // namespace
