// The loading road on the whole path: the loading controller's phases against
// the scripted HTTP service (file list, downloads, server status) and the
// scripted game server (guest login through the account manager, the
// game-server client, the Android transport and the Java host's TCP
// connection). The test thread plays the worker pump and the GL thread; the
// GL frames may be longer than real time, so the login attempts' 15 s pass
// quickly while the HTTP time-outs stay real.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Controller/LoadingController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "Plugin/ZUBFileUtil.h"
#include "ScriptedGameServer.h"
#include "ScriptedHttpService.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

#include "RefusedPort.h"
#include "RoadFixtures.h"
#include "WriteLeftovers.h"

namespace {

namespace fs = std::filesystem;
using engine::ValueMap;

constexpr auto kWait = std::chrono::seconds(60);
constexpr const char* kUid = "road-device-2";

const std::vector<std::string> kOutcomes = {
    "loading_login_finished_event", "loading_server_under_maintaince", "loading_network_error",
    "loading_network_not_reachable", "loading_show_login_window",      "loading_show_pincode_window",
    "loading_login_version_error",   "network_update_check_failed",    "loading_user_banned",
    "loading_resource_loading_failed",
};

using road::acceptingScenario;
using road::fixturePath;
using road::readFile;
using road::replaced;

// The service's scenario with route controls added.
std::string httpScenario(const std::string& routes = std::string()) {
    std::string text = readFile(fixturePath("loading_road/http.json"));
    if (!routes.empty()) text.insert(text.rfind('}'), ", \"routes\": " + routes);
    return text;
}

// Every file under the folder, relative, with "/" separators.
std::vector<std::string> filesUnder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code code;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).generic_string());
    }
    return names;
}

// Runs the table load when the loading controller starts the resource stage,
// as the task manager's worker would.
class TableLoader : public engine::RefCounted {
public:
    TableLoader() {
        ThreadNotificationCenter::getInstance()->addObserver(
            this, thread_notification_selector(&TableLoader::onStarted), "ui_loading_init_started");
    }
    ~TableLoader() override { ThreadNotificationCenter::getInstance()->removeAllObservers(this); }
    void onStarted(const engine::Notice&) { ConfigManager::getInstance()->loadConfig(); }
};

// The outcome notifications as the loading screen observes them.
class Outcomes {
public:
    Outcomes() {
        for (const std::string& name : kOutcomes) {
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, name](const engine::Notice&) { posted.push_back(name); }, name);
        }
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { loginOk = true; }, "loading_user_login_ok");
    }
    ~Outcomes() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    Outcomes(const Outcomes&) = delete;
    Outcomes& operator=(const Outcomes&) = delete;

    std::vector<std::string> posted;
    bool loginOk = false;
};

class LoadingRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostControl::reset();
        DeviceControl::reset();
        DeviceControl::setDeviceUID(kUid);
        root_ = fs::temp_directory_path() / ("loading-road-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "writable");
        fs::create_directories(root_ / "settings" / "config");
        engine::FileUtils::getInstance().setWritablePath((root_ / "writable").string());

        client_ = SFSClient::getInstance();
        LocalDataManager* local = LocalDataManager::getInstance();
        local->clearUserBalanceInfo();
        local->clearSFSLastLoginInfo();
        local->clearUserAllBindInfo();
        local->setUserTempPincode(-1);
        GameUser::getInstance()->resetAllData();
        AccountManager::getInstance()->setAccountLoaded(false);
        AccountManager::getInstance()->start();
        tables_ = new TableLoader();
    }

    void TearDown() override {
        client_->disconnect();
        game_.stop();
        http_.stop();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(std::chrono::seconds(10)));
        HostControl::reset();
        tables_->release();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void startGame(const std::string& scenarioText) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        game_.setScenario(scenario);
        ASSERT_TRUE(game_.start(0)) << game_.lastError();
    }

    // The service, the settings that point at it, and the loading screen's
    // start: its texts, then the controller's first frame.
    void startLoading(const std::string& scenarioText, int gamePort) {
        host::HttpScenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        http_.setScenario(scenario);
        http_.setRoot(fixturePath("loading_road/http-root"));
        http_.setGameServerPort(gamePort);
        ASSERT_TRUE(http_.start(0)) << http_.lastError();
        std::string service = http_.url();
        while (!service.empty() && service.back() == '/') service.pop_back();
        std::ofstream(root_ / "settings" / "config" / "global_data.plist")
            << replaced(readFile(fixturePath("loading_road/global_data.plist")), "@HTTP@", service);
        // The shipped table database, enciphered as the game ships it.
        std::ofstream(root_ / "settings" / "config" / "Database.yy")
            << aes_encrypt(readFile(fixturePath("loading_road/Database.xml")));
        engine::FileUtils::getInstance().setSearchPaths({(root_ / "writable").string(), (root_ / "settings").string()});

        LanguageConfig::getInstance()->loadLoadingLanguageConfig();
        controller_ = LoadingController::getInstance();
        ASSERT_NE(controller_, nullptr);
        controller_->initLoading();
    }

    // One worker pass and one GL frame of frameSeconds at a time until the
    // condition holds or the bound passes.
    static bool pumpUntil(const std::function<bool()>& condition, float frameSeconds = 0.05f) {
        return road::pumpUntil(condition, kWait, frameSeconds);
    }

    bool pumpToOutcome(const Outcomes& outcomes, float frameSeconds = 0.05f) {
        const bool reached = pumpUntil([&] { return !outcomes.posted.empty(); }, frameSeconds);
        // A few more frames: a second outcome would show here.
        int frames = 0;
        pumpUntil([&] { return ++frames > 5; }, frameSeconds);
        return reached;
    }

    std::string writable(const std::string& name) const { return (root_ / "writable" / name).string(); }

    // Nothing that a broken write or download would leave half-made.
    void expectNothingHalfWritten() const {
        for (const std::string& name : filesUnder((root_ / "writable").string())) {
            EXPECT_FALSE(isWriteLeftover(name)) << name;
        }
    }

    void expectFilledPlayerState() const {
        GameUser* user = GameUser::getInstance();
        EXPECT_EQ(user->getId(), "lord-7");
        std::shared_ptr<Village> village = user->getVillage();
        ASSERT_TRUE(village);
        EXPECT_EQ(village->getId(), 101);
        EXPECT_DOUBLE_EQ(village->getDiamond(), 250);
        EXPECT_TRUE(AccountManager::getInstance()->isAccountLoaded());
    }

    fs::path root_;
    SFSClient* client_ = nullptr;
    LoadingController* controller_ = nullptr;
    TableLoader* tables_ = nullptr;
    host::ScriptedGameServer game_;
    host::ScriptedHttpService http_;
};

}  // namespace

TEST_F(LoadingRoadTest, MainRoadDownloadsVerifiedFilesLogsInAndEntersTheGame) {
    startGame(acceptingScenario());
    Outcomes outcomes;
    startLoading(httpScenario(), game_.port());

    ASSERT_TRUE(pumpToOutcome(outcomes)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_login_finished_event"}));
    EXPECT_TRUE(outcomes.loginOk);
    EXPECT_EQ(controller_->getUpdateState(), LoadingController::FinishedLoginOK);
    EXPECT_EQ(controller_->getLoginState(), LoadingController::LoginFinished);
    // The bar shows the finished stages, even when they ended between its animation frames.
    EXPECT_GE(controller_->getLoadingPercent(), 98.0f);

    // Both changed files came down and match the list's digests.
    const std::string root = fixturePath("loading_road/http-root/");
    for (const char* name : {"json/road.json", "lang/pack-en.properties"}) {
        EXPECT_EQ(readFile(writable(name)), readFile(root + name)) << name;
        EXPECT_EQ(host::ScriptedHttpService::md5Hex(readFile(writable(name))),
                  controller_->getServerMd5Map().at(name).asString());
    }
    // The table load merged the downloaded pack.
    EXPECT_EQ(LanguageConfig::getInstance()->getString("road_tip"), "Downloaded with the update.");
    EXPECT_EQ(ConfigManager::getInstance()->getCount(), ConfigManager::getInstance()->getTotal());

    // The status answer's endpoint took the login to the game server.
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBalancePort(controller_->getLoginRetryTimes()), game_.port());
    ASSERT_EQ(http_.requestCount("/status"), 1u);
    expectFilledPlayerState();
    expectNothingHalfWritten();
}

TEST_F(LoadingRoadTest, GameServerNotListeningEndsInTheNetworkErrorAfterEveryAttempt) {
    const RefusedPort refused;
    ASSERT_GT(refused.port(), 0);
    Outcomes outcomes;
    startLoading(httpScenario(), refused.port());

    // Frames of half a second: nine attempts of 15 s each.
    ASSERT_TRUE(pumpToOutcome(outcomes, 0.5f)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_network_error"}));
    EXPECT_EQ(controller_->getUpdateState(), LoadingController::FinishedNetworkError);
    EXPECT_EQ(controller_->getLoginRetryTimes(), 9);
    EXPECT_FALSE(outcomes.loginOk);
    EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());
    EXPECT_EQ(GameUser::getInstance()->getId(), "");
    expectNothingHalfWritten();
}

TEST_F(LoadingRoadTest, SlowStatusAnswerPastTheReadTimeOutIsAskedAgain) {
    startGame(acceptingScenario());
    Outcomes outcomes;
    // The first status answer waits past the client's 10 s read time-out.
    startLoading(httpScenario(R"({"/status": {"failures": 1, "failure": {"delay_ms": 15000}}})"), game_.port());

    ASSERT_TRUE(pumpToOutcome(outcomes)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_login_finished_event"}));
    const auto requests = http_.requests();
    std::size_t status = 0;
    for (const auto& request : requests) {
        if (request.path == "/status") ++status;
    }
    EXPECT_EQ(status, 2u);
    expectFilledPlayerState();
    expectNothingHalfWritten();
}

TEST_F(LoadingRoadTest, TruncatedDownloadIsNeverStoredAndTheLoadGoesOnWithTheShippedFiles) {
    startGame(acceptingScenario());
    Outcomes outcomes;
    startLoading(httpScenario(R"({"/config/lang/pack-en.properties": {"truncate": 12}})"), game_.port());

    ASSERT_TRUE(pumpToOutcome(outcomes)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_login_finished_event"}));
    EXPECT_EQ(http_.requestCount("/config/lang/pack-en.properties"), 6u);
    // The whole file before it is stored; the broken one not at all.
    EXPECT_EQ(readFile(writable("json/road.json")), readFile(fixturePath("loading_road/http-root/json/road.json")));
    EXPECT_FALSE(fs::exists(writable("lang/pack-en.properties")));
    EXPECT_EQ(LanguageConfig::getInstance()->getString("road_tip"), "road_tip");
    expectFilledPlayerState();
    expectNothingHalfWritten();
}

TEST_F(LoadingRoadTest, ConnectionDroppedInTheMiddleOfTheLoginEndsInTheNetworkError) {
    startGame(readFile(fixturePath("loading_road/dropped_login.json")));
    Outcomes outcomes;
    startLoading(httpScenario(), game_.port());

    ASSERT_TRUE(pumpToOutcome(outcomes, 0.5f)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_network_error"}));
    EXPECT_FALSE(outcomes.loginOk);
    // Of the nine attempts the six on the IPv4 addresses reach the server (it
    // listens on 127.0.0.1 only) and each loses its connection.
    std::size_t logins = 0;
    for (const auto& r : game_.received()) {
        if (r.kind == host::ScriptedGameServer::Received::Kind::Login) ++logins;
    }
    EXPECT_EQ(logins, 6u);
    EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());
    EXPECT_EQ(GameUser::getInstance()->getId(), "");
    expectNothingHalfWritten();
}

TEST_F(LoadingRoadTest, ANewerClientVersionOnTheServerForcesTheStoreUpdate) {
    startGame(acceptingScenario());
    Outcomes outcomes;
    startLoading(replaced(httpScenario(), "\"cv\": \"1.0.5\"", "\"cv\": \"1.0.10\""), game_.port());

    ASSERT_TRUE(pumpToOutcome(outcomes)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"network_update_check_failed"}));
    EXPECT_EQ(controller_->getUpdateState(), LoadingController::ForceUpdate);
    EXPECT_FALSE(outcomes.loginOk);
    EXPECT_EQ(http_.requestCount("/status"), 0u);
    expectNothingHalfWritten();
}

TEST_F(LoadingRoadTest, AStatusAnswerUnderMaintenanceEndsTheLoadWithoutALogin) {
    startGame(acceptingScenario());
    Outcomes outcomes;
    startLoading(replaced(httpScenario(), "\"status\": {\"paths\": [\"/status\"],",
                          "\"status\": {\"paths\": [\"/status\"], \"answer\": \"maintenance\","),
                 game_.port());

    ASSERT_TRUE(pumpToOutcome(outcomes)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_server_under_maintaince"}));
    EXPECT_FALSE(outcomes.loginOk);
    std::size_t logins = 0;
    for (const auto& r : game_.received()) {
        if (r.kind == host::ScriptedGameServer::Received::Kind::Login) ++logins;
    }
    EXPECT_EQ(logins, 0u);
}

TEST_F(LoadingRoadTest, RefusedLoginAnswersEndTheStageWithTheNetworkErrorWithoutWaitingOutTheAttempts) {
    // Every login is accepted, and every join answer is no player state.
    startGame(R"({"login": {"answer": "ok", "params": {}, "reply": [{"cmd": "ejzh", "params": {"response_status": 200}}]}})");
    Outcomes outcomes;
    // Every address of the status answer reaches the server (it listens on IPv4 only).
    startLoading(replaced(httpScenario(), "\"::1\"", "\"127.0.0.1\""), game_.port());

    // Short frames: the nine attempts end in less game time than one attempt's 15 s.
    constexpr float kFrame = 0.005f;
    int frames = 0;
    ASSERT_TRUE(pumpUntil([&] { return ++frames > 0 && !outcomes.posted.empty(); }, kFrame)) << HostControl::posted();
    EXPECT_EQ(outcomes.posted, (std::vector<std::string>{"loading_network_error"}));
    EXPECT_LT(frames * kFrame, 15.0f);
    std::size_t logins = 0;
    for (const auto& r : game_.received()) {
        if (r.kind == host::ScriptedGameServer::Received::Kind::Login) ++logins;
    }
    EXPECT_EQ(logins, 9u);
    EXPECT_EQ(controller_->getLoginRetryTimes(), 9);
    EXPECT_FALSE(outcomes.loginOk);
    EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());
}

// A login refused with the error text: the loading screen answers with the outcome's window.
#define EXPECT_LOGIN_REFUSAL(errorMessage, outcome)                                                              \
    do {                                                                                                        \
        startGame(std::string("{\"login\": {\"answer\": \"error\", \"params\": {\"errorMessage\": \"") +              \
                  (errorMessage) + "\", \"errorCode\": 2}}}");                                                      \
        Outcomes outcomes;                                                                                      \
        startLoading(httpScenario(), game_.port());                                                             \
        ASSERT_TRUE(pumpToOutcome(outcomes)) << HostControl::posted();                                          \
        EXPECT_EQ(outcomes.posted, (std::vector<std::string>{(outcome)}));                                      \
        EXPECT_FALSE(outcomes.loginOk);                                                                         \
        EXPECT_FALSE(AccountManager::getInstance()->isAccountLoaded());                                         \
    } while (false)

TEST_F(LoadingRoadTest, AVersionRefusalOfTheLoginEndsInTheUpdateWindow) {
    EXPECT_LOGIN_REFUSAL("1`http://store.example/update", "loading_login_version_error");
}

TEST_F(LoadingRoadTest, APinRefusalOfTheLoginEndsInThePinWindow) {
    EXPECT_LOGIN_REFUSAL("16`lord@example.com", "loading_show_pincode_window");
}
