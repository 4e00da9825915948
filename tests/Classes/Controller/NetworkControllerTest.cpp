// Connection supervision on the manual clock: the test posts the transport's
// reports and steps the director one second at a time for the tick. What the
// controller does reaches the game-server client's transport, the analytics'
// loading events and the running main scene, as in the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/LoginLoadingSteps.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/NetworkConstants.h"
#include "Constants/SessionConstants.h"
#include "Controller/NetworkController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "View/MainScene.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "TransportStandIn.h"

namespace {

constexpr int64_t kStart = 1700000000000;

class Recorder {
public:
    explicit Recorder(const std::vector<std::string>& names) : names_(names) { listen(); }
    ~Recorder() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    // Observes the names; again after an engine reset (a second add is ignored).
    void listen() {
        for (const std::string& name : names_) {
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, name](const engine::Notice&) { posted.push_back(name); }, name);
        }
    }
    std::vector<std::string> posted;

private:
    std::vector<std::string> names_;
};

// The game server's side of the connection: a transport that has no user
// after a logout and, when the test says so, one after a login (the
// server's verdict). Its
// journal holds, in order, "check" for each host and socket check the client
// announced (on the worker queue), the transport's calls by their first word
// and the requests sent by command.
class Connection : public RecordingPlatformClient {
public:
    Connection() {
        ThreadNotificationCenter::getInstance()->addObserver(
            &checks_, thread_notification_selector(&Checks::onCheck), LOADING_HOST_WILL_CHECK);
        checks_.journal = &journal_;
    }
    ~Connection() { ThreadNotificationCenter::getInstance()->removeAllObservers(&checks_); }

    void connect(const std::string& host, int port) override {
        note("connect");
        RecordingPlatformClient::connect(host, port);
    }
    void disconnect() override {
        note("disconnect");
        RecordingPlatformClient::disconnect();
    }
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const engine::ValueMap& params) override {
        note("login");
        RecordingPlatformClient::login(userName, password, zone, params);
        if (userOnLogin) user = true;
    }
    void logout() override {
        note("logout");
        RecordingPlatformClient::logout();
        user = false;
    }
    void send(const SFSExtensionRequest& request) override {
        note(request.getCommand());
        RecordingPlatformClient::send(request);
    }
    void reset() override {
        note("reset");
        RecordingPlatformClient::reset();
    }

    bool userOnLogin = false;

    std::vector<std::string> journal() {
        drainChecks();
        return journal_;
    }
    void clearJournal() {
        drainChecks();
        journal_.clear();
    }

private:
    struct Checks : engine::RefCounted {
        void onCheck(const engine::Notice&) { journal->push_back("check"); }
        std::vector<std::string>* journal = nullptr;
    };
    // The checks announced so far come before the call now made.
    static void drainChecks() { MTNotificationQueue::getInstance()->postNotifications(); }
    void note(const std::string& what) {
        drainChecks();
        journal_.push_back(what);
    }

    Checks checks_;
    std::vector<std::string> journal_;
};

class NetworkControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kStart);
        engine::HttpClient::getInstance()->setTransport(std::make_shared<engine::ScriptedHttpTransport>());
        connection_ = std::make_unique<Connection>();
        connection_->connected = true;
        connection_->user = false;
        transportStandIn_.put(connection_.get());
        VUVIVO::getInstance()->clearRecentEvents();
        showMainScene();
        posts_.listen();
        controller_ = NetworkController::getInstance();
        ASSERT_NE(controller_, nullptr);
    }
    void TearDown() override {
        hideMainScene();
        transportStandIn_.end();
        connection_.reset();
    }

    // A fresh engine life set up as for a new test, with a new controller.
    void restart() {
        TearDown();
        engine::Engine::reset();
        SetUp();
    }

    static void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
    static void enterMainScene() { post(APP_DID_ENTER_MAIN_SCENE); }
    static void retry() { post(NETWORK_SFS_CONNECTION_RETRY); }
    static void statusError() { post(NETWORK_STATUS_ERROR); }
    // Whole seconds of frames: the clock moves with every frame.
    static void seconds(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance().step(1.0f);
    }

    // A set-up main scene exists (not run: it stays out of the frames). A
    // frame of no time delivers its entry note and lets the released one go.
    void showMainScene() {
        if (scene_ != nullptr) return;
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        scene_->retain();
        engine::Director::getInstance().step(0);
    }
    void hideMainScene() {
        if (scene_ == nullptr) return;
        scene_->release();
        scene_ = nullptr;
        engine::Director::getInstance().step(0);
    }

    // What the connection saw, in order.
    std::vector<std::string> calls() { return connection_->journal(); }
    void clearCalls() { connection_->clearJournal(); }
    void setHasUser(bool has) { connection_->user = has; }
    // The supervision's own loading events, in order.
    static std::vector<std::string> events() { return loginLoadingSteps(); }

    const std::vector<std::string> kReloginWithoutUser{"check", "logout", "disconnect", "login"};

    std::unique_ptr<Connection> connection_;
    NetworkController* controller_ = nullptr;
    MainScene* scene_ = nullptr;
    Recorder posts_{{APP_WILL_AUTO_RETRY, APP_DID_AUTO_RETRY, APP_AUTO_RETRY_EXPIRED, APP_WILL_AUTO_RECONNECT,
                     APP_DID_AUTO_RECONNECT, APP_AUTO_RECONNECT_EXPIRED}};
    TransportStandIn transportStandIn_;
};

TEST_F(NetworkControllerTest, FifthCountedRetryGivesTheRetryUpAndReconnects) {
    enterMainScene();
    for (int i = 0; i < 4; ++i) {
        retry();
        engine::Clock::advance(200);
    }
    EXPECT_EQ(posts_.posted, std::vector<std::string>(4, APP_WILL_AUTO_RETRY));
    EXPECT_EQ(events(), std::vector<std::string>(4, LOADING_STEP_LOGIN_REQUEST));
    EXPECT_EQ(controller_->getRetryCount(), 4);
    EXPECT_TRUE(calls().empty());

    posts_.posted.clear();
    retry();
    EXPECT_EQ(posts_.posted, (std::vector<std::string>{APP_AUTO_RETRY_EXPIRED, APP_WILL_AUTO_RECONNECT}));
    EXPECT_EQ(calls(), kReloginWithoutUser);
    EXPECT_FALSE(controller_->isAutoRetrying());
    EXPECT_TRUE(controller_->isAutoReconnecting());
    EXPECT_EQ(controller_->getReconnectCount(), 1);
}

TEST_F(NetworkControllerTest, RetryReportsWithinTheSpacingAreIgnored) {
    struct Case {
        int64_t at;  // ms after the first report
        bool counted;
    };
    // Within 100 ms of the first, exactly 100 ms after it, just past it, then
    // within 100 ms of that last counted one.
    const Case cases[] = {{0, true}, {50, false}, {100, false}, {101, true}, {150, false}, {201, false}, {202, true}};
    enterMainScene();
    int expected = 0;
    int64_t at = 0;
    for (const Case& c : cases) {
        engine::Clock::advance(c.at - at);
        at = c.at;
        retry();
        if (c.counted) ++expected;
        EXPECT_EQ(controller_->getRetryCount(), expected) << "at " << c.at;
        EXPECT_EQ(posts_.posted.size(), static_cast<std::size_t>(expected)) << "at " << c.at;
    }
}

TEST_F(NetworkControllerTest, TwoResumesInOneRetryEpisodeLogInOnce) {
    enterMainScene();
    retry();
    setHasUser(true);
    post(NETWORK_SFS_CONNECTION_RESUME);
    post(NETWORK_SFS_CONNECTION_RESUME);
    // Still logged in: only the player state is loaded again.
    EXPECT_EQ(calls(), (std::vector<std::string>{"check", "reload"}));
}

TEST_F(NetworkControllerTest, ReloginWithoutUserKeepsThePinForTheNextLogin) {
    GameUser::getInstance()->setPinCode(4321);
    LocalDataManager::getInstance()->setUserTempPincode(-1);
    enterMainScene();
    retry();
    post(NETWORK_SFS_CONNECTION_RESUME);
    EXPECT_EQ(calls(), kReloginWithoutUser);
    EXPECT_EQ(LocalDataManager::getInstance()->getUserTempPincode(), 4321);
    GameUser::getInstance()->setPinCode(GameUser::kNoPinCode);
}

TEST_F(NetworkControllerTest, LoginEndsTheRunningEpisodeWithItsNotification) {
    struct Case {
        void (*start)();
        const char* did;
    };
    const Case cases[] = {{&retry, APP_DID_AUTO_RETRY}, {&statusError, APP_DID_AUTO_RECONNECT}};
    for (const Case& c : cases) {
        enterMainScene();
        c.start();
        EXPECT_TRUE(controller_->isTickScheduled());
        posts_.posted.clear();
        VUVIVO::getInstance()->clearRecentEvents();
        post(LOADING_USER_LOGIN_OK);
        EXPECT_EQ(posts_.posted, std::vector<std::string>{c.did});
        EXPECT_EQ(events(), std::vector<std::string>{LOADING_STEP_LOGIN_FINISH});
        EXPECT_FALSE(controller_->isAutoRetrying());
        EXPECT_FALSE(controller_->isAutoReconnecting());
        EXPECT_FALSE(controller_->isTickScheduled());
    }
}

TEST_F(NetworkControllerTest, ThirdCountedReconnectExpires) {
    enterMainScene();
    statusError();
    engine::Clock::advance(500);
    statusError();  // within 1,000 ms: not counted
    engine::Clock::advance(600);
    statusError();
    EXPECT_EQ(posts_.posted, std::vector<std::string>(2, APP_WILL_AUTO_RECONNECT));
    EXPECT_EQ(calls().size(), 2 * kReloginWithoutUser.size());

    clearCalls();
    posts_.posted.clear();
    engine::Clock::advance(1001);
    statusError();
    EXPECT_EQ(posts_.posted, std::vector<std::string>{APP_AUTO_RECONNECT_EXPIRED});
    EXPECT_EQ(calls(), std::vector<std::string>{"reset"});
    EXPECT_EQ(controller_->getState(), NetworkController::Expired);
    EXPECT_FALSE(controller_->isTickScheduled());

    // Dormant until the main scene is entered again.
    posts_.posted.clear();
    statusError();
    retry();
    EXPECT_TRUE(posts_.posted.empty());
    enterMainScene();
    statusError();
    EXPECT_EQ(posts_.posted, std::vector<std::string>{APP_WILL_AUTO_RECONNECT});
}

TEST_F(NetworkControllerTest, TickGivesTheRetryUpAfterFifteenSecondsThenExpiresTheReconnect) {
    enterMainScene();
    retry();
    seconds(14);
    EXPECT_TRUE(controller_->isAutoRetrying());
    EXPECT_EQ(posts_.posted, std::vector<std::string>{APP_WILL_AUTO_RETRY});

    seconds(1);
    EXPECT_EQ(posts_.posted, (std::vector<std::string>{APP_WILL_AUTO_RETRY, APP_AUTO_RETRY_EXPIRED,
                                                       APP_WILL_AUTO_RECONNECT}));
    EXPECT_TRUE(controller_->isAutoReconnecting());

    seconds(14);
    EXPECT_EQ(controller_->getState(), NetworkController::InMainScene);
    seconds(1);
    EXPECT_EQ(posts_.posted.back(), APP_AUTO_RECONNECT_EXPIRED);
    EXPECT_EQ(controller_->getState(), NetworkController::Expired);
    EXPECT_FALSE(controller_->isTickScheduled());
}

TEST_F(NetworkControllerTest, RetryEpisodeNearTheClocksOriginStillEnds) {
    // The first report of an episode always starts its clock, so the tick
    // runs and the episode ends by its time limit. The steady reading stands
    // at 50 ms (a new date on the manual clock leaves it there).
    TearDown();
    engine::Engine::reset();
    engine::Clock::useManualClock(50);
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_EQ(engine::Clock::steadyMillis(), 50);
    enterMainScene();
    retry();
    EXPECT_EQ(controller_->getRetryCount(), 1);
    EXPECT_TRUE(controller_->isTickScheduled());
    seconds(15);
    EXPECT_FALSE(controller_->isAutoRetrying());
    EXPECT_EQ(posts_.posted, (std::vector<std::string>{APP_WILL_AUTO_RETRY, APP_AUTO_RETRY_EXPIRED,
                                                       APP_WILL_AUTO_RECONNECT}));
}

TEST_F(NetworkControllerTest, AChangeOfTheDevicesClockNeitherCountsNorEndsAnEpisode) {
    struct Episode {
        const char* name;
        void (*report)();
        const char* will;
        std::vector<std::string> end;
    };
    const Episode episodes[] = {
        {"retry", &retry, APP_WILL_AUTO_RETRY, {APP_AUTO_RETRY_EXPIRED, APP_WILL_AUTO_RECONNECT}},
        {"reconnect", &statusError, APP_WILL_AUTO_RECONNECT, {APP_AUTO_RECONNECT_EXPIRED}},
    };
    for (const Episode& e : episodes) {
        for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(shift));
            ASSERT_NO_FATAL_FAILURE(restart());
            posts_.posted.clear();
            enterMainScene();
            e.report();
            engine::Clock::setMillis(kStart + shift);
            // A second report past either spacing counts, and the episode goes on.
            engine::Clock::advance(NetworkController::kReconnectSpacingMs + 1);
            e.report();
            EXPECT_EQ(posts_.posted, std::vector<std::string>(2, e.will));
            // The tick ends it 15 s after its first report, not at once nor an hour late.
            seconds(13);
            EXPECT_EQ(posts_.posted.size(), 2u);
            seconds(1);
            std::vector<std::string> expected(2, e.will);
            expected.insert(expected.end(), e.end.begin(), e.end.end());
            EXPECT_EQ(posts_.posted, expected);
        }
    }
}

TEST_F(NetworkControllerTest, ConnectionFailureReconnectsOnlyWithoutUserOrEpisodeInTheMainScene) {
    struct Case {
        const char* name;
        bool inMainScene;
        bool hasUser;
        bool episode;
        bool reconnects;
    };
    const Case cases[] = {
        {"no user", true, false, false, true},
        {"user still logged in", true, true, false, false},
        {"during a retry episode", true, false, true, false},
        {"outside the main scene", false, false, false, false},
    };
    for (const char* report : {NETWORK_SFS_CONNECTION_ERROR, NETWORK_SFS_CONNECTION_LOST}) {
        for (const Case& c : cases) {
            ASSERT_NO_FATAL_FAILURE(restart());
            if (c.inMainScene) enterMainScene();
            if (c.episode) retry();
            setHasUser(c.hasUser);
            posts_.posted.clear();
            clearCalls();
            post(report);
            EXPECT_EQ(controller_->isAutoReconnecting(), c.reconnects) << report << ", " << c.name;
            EXPECT_EQ(posts_.posted.size(), c.reconnects ? 1u : 0u) << report << ", " << c.name;
            EXPECT_EQ(calls().empty(), !c.reconnects) << report << ", " << c.name;
        }
    }
}

TEST_F(NetworkControllerTest, BackgroundEndsTheEpisodeAndForegroundStartsAReconnect) {
    enterMainScene();
    retry();
    post(APP_WILL_ENTER_BACKGROUND);
    EXPECT_EQ(controller_->getState(), NetworkController::InBackground);
    seconds(1);
    EXPECT_FALSE(controller_->isAutoRetrying());
    EXPECT_FALSE(controller_->isTickScheduled());

    // A stale report queued while away is dropped on the return.
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    queue->postUINotification(NETWORK_SFS_CONNECTION_LOST);
    queue->postUINotification("ui_unrelated");
    posts_.posted.clear();
    post(APP_DID_ENTER_FOREGROUND);
    EXPECT_EQ(controller_->getState(), NetworkController::InMainScene);
    EXPECT_EQ(posts_.posted, std::vector<std::string>{APP_WILL_AUTO_RECONNECT});
    EXPECT_TRUE(controller_->isAutoReconnecting());
    Recorder delivered{{NETWORK_SFS_CONNECTION_LOST, "ui_unrelated"}};
    queue->doPostUINotifications();
    EXPECT_EQ(delivered.posted, std::vector<std::string>{"ui_unrelated"});
}

TEST_F(NetworkControllerTest, ForegroundWithoutInitialisedMainSceneChangesNothing) {
    hideMainScene();
    enterMainScene();
    post(APP_WILL_ENTER_BACKGROUND);
    post(APP_DID_ENTER_FOREGROUND);
    EXPECT_EQ(controller_->getState(), NetworkController::InBackground);
    EXPECT_TRUE(posts_.posted.empty());
    // Foreground outside the background changes nothing either.
    showMainScene();
    enterMainScene();
    post(APP_DID_ENTER_FOREGROUND);
    EXPECT_TRUE(posts_.posted.empty());
}

}  // namespace

TEST_F(NetworkControllerTest, ARefusedLoginAnswerDropsTheSessionSoTheNextReconnectLogsInAfresh) {
    // The transport drops the user on the logout and has one again after the
    // login: the join answer comes after that verdict. Outside the main scene
    // the loading stage owns the refusal.
    connection_->userOnLogin = true;
    setHasUser(true);
    post(LOADING_USER_LOGIN_ERROR);
    EXPECT_TRUE(calls().empty());

    enterMainScene();
    statusError();
    EXPECT_EQ(calls(), (std::vector<std::string>{"check", "reload"}));
    clearCalls();
    post(LOADING_USER_LOGIN_ERROR);
    EXPECT_EQ(calls(), (std::vector<std::string>{"logout", "disconnect"}));
    clearCalls();
    engine::Clock::advance(1001);
    statusError();
    EXPECT_EQ(calls(), kReloginWithoutUser);

    // Outside an episode the drop starts one, as a loss without a user does.
    post(LOADING_USER_LOGIN_OK);
    clearCalls();
    posts_.posted.clear();
    post(LOADING_USER_LOGIN_ERROR);
    EXPECT_EQ(calls(), (std::vector<std::string>{"logout", "disconnect", "check", "logout", "disconnect", "login"}));
    EXPECT_EQ(posts_.posted, std::vector<std::string>{APP_WILL_AUTO_RECONNECT});
}
