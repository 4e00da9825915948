// Connection supervision on the whole road, and the world's reload after an
// automatic reconnect: the supervisor, the account manager's login flow, the
// game-server client, the Android transport, the Java host's TCP connection
// and a scripted server. The test thread plays
// both the worker pump and the GL thread (cross-thread queues, frames).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SessionConstants.h"
#include "Controller/NetworkController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "RefusedPort.h"
#include "ScriptedGameServer.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

#include "../../support/LoginLoadingSteps.h"
#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

constexpr auto kWait = std::chrono::seconds(10);

using road::fixture;

using Recorder = road::GlPosts;

class ConnectionRecoveryRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-device-2");
        ASSERT_NO_FATAL_FAILURE(startServer(server_, road::withJoinZoneAnswer(fixture("connection_recovery/recovery.json"))));
        rememberEndpoint(server_, "kingdom");
        LocalDataManager::getInstance()->setUserTempPincode(-1);
    }
    // Logs in, then starts supervising as the main scene does.
    void enterMainSceneLoggedIn() {
        Recorder login({LOADING_USER_LOGIN_OK});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.count(LOADING_USER_LOGIN_OK) == 1 && client_->hasUser(); }))
            << HostControl::posted();
        supervisor_ = NetworkController::getInstance();
        ASSERT_NE(supervisor_, nullptr);
        VUVIVO::getInstance()->clearRecentEvents();
        engine::NotificationCenter::getInstance().postNotification(APP_DID_ENTER_MAIN_SCENE);
    }

    void send(const std::string& command) { client_->send(SFSExtensionRequest(command, engine::ValueMap(), false)); }

    std::size_t logins() const {
        std::size_t n = 0;
        for (const auto& r : server_.received()) n += r.kind == host::ScriptedGameServer::Received::Kind::Login;
        return n;
    }
    std::size_t requests(const std::string& command) const {
        std::size_t n = 0;
        for (const auto& r : server_.received()) {
            n += r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == command;
        }
        return n;
    }

    NetworkController* supervisor_ = nullptr;
    // The supervisor's loading events, in order.
    static std::vector<std::string> steps() { return loginLoadingSteps(); }
    Recorder posts_{{APP_WILL_AUTO_RETRY, APP_DID_AUTO_RETRY, APP_AUTO_RETRY_EXPIRED, APP_WILL_AUTO_RECONNECT,
                     APP_DID_AUTO_RECONNECT, APP_AUTO_RECONNECT_EXPIRED}};
};

}  // namespace

TEST_F(ConnectionRecoveryRoadTest, LostConnectionRetriesAndLogsInAgainWhenTheTransportResumes) {
    // The transport comes back by itself after losing a session, as on the phone.
    HostControl::setReconnectionSeconds(5);
    enterMainSceneLoggedIn();
    send("cut");
    ASSERT_TRUE(pumpUntil([&] { return posts_.count(APP_DID_AUTO_RETRY) == 1; })) << HostControl::posted();
    const std::string posted = HostControl::posted();
    EXPECT_NE(posted.find("sfs_internal_connect_retry"), std::string::npos) << posted;
    EXPECT_NE(posted.find("sfs_internal_connect_resume"), std::string::npos) << posted;
    // The loss itself never reaches the game: the retry stands for it.
    EXPECT_EQ(posted.find("sfs_internal_connect_lost"), std::string::npos) << posted;
    EXPECT_EQ(posts_.names(), (std::vector<std::string>{APP_WILL_AUTO_RETRY, APP_DID_AUTO_RETRY}));
    // The resumed connection has no user: the supervisor logs in again on a new one.
    EXPECT_EQ(logins(), 2u);
    EXPECT_EQ(server_.acceptedConnections(), 3u);
    EXPECT_TRUE(client_->hasUser());
    EXPECT_FALSE(supervisor_->isAutoRetrying());
    EXPECT_FALSE(supervisor_->isTickScheduled());
    EXPECT_EQ(steps(), (std::vector<std::string>{LOADING_STEP_LOGIN_REQUEST, LOADING_STEP_LOGIN_FINISH}));
}

TEST_F(ConnectionRecoveryRoadTest, RetriesPastTheirLimitGiveUpAndReconnect) {
    enterMainSceneLoggedIn();
    send("retry_five");
    ASSERT_TRUE(pumpUntil([&] { return posts_.count(APP_DID_AUTO_RECONNECT) == 1; })) << HostControl::posted();
    std::vector<std::string> expected(4, APP_WILL_AUTO_RETRY);
    expected.insert(expected.end(), {APP_AUTO_RETRY_EXPIRED, APP_WILL_AUTO_RECONNECT, APP_DID_AUTO_RECONNECT});
    EXPECT_EQ(posts_.names(), expected);
    // Still logged in: the reconnect reloads the player state on the same connection.
    EXPECT_EQ(requests("reload"), 1u);
    EXPECT_EQ(logins(), 1u);
    EXPECT_EQ(server_.acceptedConnections(), 1u);
    EXPECT_FALSE(supervisor_->isAutoReconnecting());
}

TEST_F(ConnectionRecoveryRoadTest, NetworkErrorReconnectsUntilItsOwnLimitExpires) {
    engine::Clock::useManualClock(1700000000000);
    enterMainSceneLoggedIn();
    // The server goes away: the loss without a user starts a reconnect, whose
    // login finds no server (and no other test's server on its port).
    const int port = server_.port();
    server_.stop();
    const RefusedPort refused(port);
    ASSERT_EQ(refused.port(), port);
    ASSERT_TRUE(pumpUntil([&] { return posts_.count(APP_WILL_AUTO_RECONNECT) == 1; })) << HostControl::posted();
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_connect_error", kWait)) << HostControl::posted();
    ASSERT_TRUE(pumpUntil([&] { return MTNotificationQueue::getInstance()->workerQueueSize() == 0; }));
    EXPECT_EQ(supervisor_->getReconnectCount(), 1);

    // Two more network status errors, as the heartbeat posts them, more than
    // 1,000 ms apart: the second counted attempt reconnects, the third expires.
    engine::Clock::advance(1001);
    engine::NotificationCenter::getInstance().postNotification(NETWORK_STATUS_ERROR);
    EXPECT_EQ(posts_.count(APP_WILL_AUTO_RECONNECT), 2);
    engine::Clock::advance(1001);
    engine::NotificationCenter::getInstance().postNotification(NETWORK_STATUS_ERROR);
    EXPECT_EQ(posts_.names().back(), APP_AUTO_RECONNECT_EXPIRED);
    EXPECT_EQ(posts_.count(APP_AUTO_RETRY_EXPIRED), 0);
    EXPECT_EQ(supervisor_->getState(), NetworkController::Expired);
    EXPECT_FALSE(client_->isConnected());
    EXPECT_EQ(logins(), 1u);
}

TEST_F(ConnectionRecoveryRoadTest, ReconnectsAfterARefusedLoginAnswerLogInAfresh) {
    engine::Clock::useManualClock(1700000000000);
    enterMainSceneLoggedIn();
    const std::string relogin = fixture("connection_recovery/relogin.json");
    host::Scenario healthy;
    host::Scenario refusing;
    std::string error;
    ASSERT_TRUE(healthy.loadText(road::withJoinZoneAnswer(relogin), error)) << error;
    // A join answer that is no player state.
    ASSERT_TRUE(refusing.loadText(road::replaced(relogin, "\"@JOIN_ZONE@\"", R"({"response_status": 200})"), error))
        << error;
    Recorder refusals({LOADING_USER_LOGIN_ERROR});

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The connection goes; the re-login's answer is refused.
        server_.setScenario(refusing);
        send("cut");
        ASSERT_TRUE(pumpUntil([&] {
            return refusals.count(LOADING_USER_LOGIN_ERROR) == round &&
                   MTNotificationQueue::getInstance()->workerQueueSize() == 0;
        })) << HostControl::posted();
        EXPECT_FALSE(client_->hasUser());

        // The server is healthy again; the episode's next attempt logs in anew.
        server_.setScenario(healthy);
        engine::Clock::advance(1001);
        engine::NotificationCenter::getInstance().postNotification(NETWORK_STATUS_ERROR);
        ASSERT_TRUE(pumpUntil([&] { return posts_.count(APP_DID_AUTO_RECONNECT) == round && client_->hasUser(); }))
            << HostControl::posted();
        engine::Clock::advance(20000);
    }
    EXPECT_EQ(requests("reload"), 0u);
    EXPECT_EQ(logins(), 7u);
    EXPECT_EQ(posts_.count(APP_AUTO_RECONNECT_EXPIRED), 0);
    EXPECT_EQ(supervisor_->getState(), NetworkController::InMainScene);
}

TEST_F(ConnectionRecoveryRoadTest, AfterAnAutomaticReconnectTheWorldIsForgottenAndAskedForAgain) {
    WorldController* controller = WorldController::getInstance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(WorldManager::getInstance(), nullptr);
    // The engine's reset between tests drops the observers of the
    // process-wide controllers: they are added again as their starts add them.
    // The kingdom controller refreshes a second or two after every login.
    if (!engine::NotificationCenter::getInstance().hasObserver(controller, APP_DID_AUTO_RECONNECT)) controller->init();
    ASSERT_NE(WorldCrossServerController::getInstance(), nullptr);
    WorldCrossServerController::getInstance()->init();
    WorldDataManager* store = WorldDataManager::getInstance();
    store->resetAllData();
    enterMainSceneLoggedIn();
    ASSERT_TRUE(pumpUntil([&] { return requests("gki") == 1 && requests("gsl") == 1; })) << HostControl::posted();

    // What the world held before the connection went: a tile far from the
    // city and another kingdom's state.
    using engine::Value;
    using engine::ValueMap;
    store->addTileDatas({{"map_data", Value(engine::ValueVector{Value(ValueMap{
                                          {"x", Value(300)}, {"y", Value(600)}, {"server_id", Value(3)},
                                          {"type", Value(TileData::City)}})})}});
    store->addKingdomWarData({{"server_id", Value(8)}, {"status", Value(3)}});
    const int64_t far = TileData::generateId(WorldPoint{300, 600, 3});
    const int64_t city = TileData::generateId(WorldPoint{12, 34, 3});
    ASSERT_NE(store->getTileData(far), nullptr);
    const std::size_t before = server_.received().size();

    Recorder world({"ui_world_kingdom_war_updated", "ui_get_server_list_ok"});
    send("retry_five");
    ASSERT_TRUE(pumpUntil([&] { return posts_.count(APP_DID_AUTO_RECONNECT) == 1; })) << HostControl::posted();
    EXPECT_EQ(store->getTileData(far), nullptr);
    EXPECT_EQ(store->getKingdomWarData(8), nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        return world.has("ui_world_kingdom_war_updated") && world.has("ui_get_server_list_ok") &&
               store->getTileData(city) != nullptr && !store->getTileMapBookmarks().empty();
    })) << HostControl::posted();
    // The bookmarks the reset emptied are asked for again.
    EXPECT_NE(store->getTileMapBookmark(TileData::generateId(WorldPoint{40, 50, 3})), nullptr);

    // The four at once, before any later refresh of the new login.
    const auto received = server_.received();
    std::vector<std::string> asked;
    for (std::size_t i = before; i < received.size() && asked.size() < 4; ++i) {
        const auto& r = received[i];
        if (r.kind != host::ScriptedGameServer::Received::Kind::Request) continue;
        if (r.cmd == "gsl" || r.cmd == "gki" || r.cmd == "nlm" || r.cmd == "gumf") asked.push_back(r.cmd);
        // The player's own kingdom.
        if (r.cmd == "gki") { EXPECT_EQ(r.params, R"({"server_id":3})"); }
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"gsl", "gki", "nlm", "gumf"}));
    ASSERT_NE(store->getKingdomWarData(3), nullptr);
    ASSERT_NE(store->getWorldServerData(3), nullptr);
    EXPECT_EQ(store->getTileData(city)->getType(), TileData::City);
    store->resetAllData();
}
