// The city after a loading whose tables load slowly: the loading scene as the
// launcher runs it over the sample assets (the scripted HTTP service's update
// check and status, the login over the Java host to the scripted game server),
// the sample table database loaded as it comes by the task manager's worker,
// its reads made slow through the file stand-in's read watch, as a phone's
// slow disk would make them. Whatever the order of the status answer, the
// login and the tables, the main scene runs with every building of the
// login's answer on its lot. The test thread plays the GL thread; the task
// manager's own threads pump the worker side.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/ConfigManager.h"
#include "Constants/AppConstants.h"
#include "Constants/ConfigConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/LoadingController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "View/MainScene.h"
#include "View/Window/NetworkReconnectWindow.h"
#include "base/Value.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadTest.h"
#include "SampleLoadingRoad.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using LC = LoadingController;

// The language texts the table load reads (its step 2), right before the
// building classes and the lots.
constexpr const char* kTextsFile = "language/en.properties";
// How long a slow read is held at most on the reading thread, and how long
// the test holds one once its moment has come without the event it waits for.
constexpr auto kReadBound = std::chrono::seconds(5);
constexpr auto kSlowRead = std::chrono::milliseconds(1500);
// The stronghold's level-5 rule, as a "pc" push replaces it.
constexpr int kPushedRule = 100004;
constexpr int64_t kPushedPower = 777;

// The reads of one file by a thread other than the test's, held on the
// reading thread until the test lets them go (or a bound passes): a slow
// disk. The watch goes with the object.
class SlowReads {
public:
    explicit SlowReads(std::string name) : name_(std::move(name)), testThread_(std::this_thread::get_id()) {
        engine::FileUtils::getInstance().setReadWatch([this](const std::string& read) { onRead(read); });
    }
    ~SlowReads() {
        engine::FileUtils::getInstance().setReadWatch(nullptr);
        letGo();
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, kReadBound * 2, [this] { return underWay_ == 0; });
    }
    SlowReads(const SlowReads&) = delete;
    SlowReads& operator=(const SlowReads&) = delete;

    // Reads from now on wait; letGo lets the waiting and later ones go.
    void hold() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = true;
    }
    void letGo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    // Reads of the file so far, and whether one waits now.
    int reads() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return reads_;
    }
    bool waiting() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return underWay_ > 0 && held_;
    }

private:
    void onRead(const std::string& read) {
        if (read != name_ || std::this_thread::get_id() == testThread_) return;
        std::unique_lock<std::mutex> lock(mutex_);
        ++reads_;
        ++underWay_;
        changed_.notify_all();
        changed_.wait_for(lock, kReadBound, [this] { return !held_; });
        --underWay_;
        changed_.notify_all();
    }

    const std::string name_;
    const std::thread::id testThread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int reads_ = 0;
    int underWay_ = 0;
};

// The buildings of the login's answer: id and lot.
std::vector<std::pair<int, int>> answeredBuildings(const ValueMap& scenario) {
    std::vector<std::pair<int, int>> found;
    const ValueVector& reply = scenario.at("login").asValueMap().at("reply").asValueVector();
    const ValueMap& join = reply.front().asValueMap().at("params").asValueMap();
    for (const Value& building : join.at("buildings").asValueVector()) {
        const ValueMap& b = building.asValueMap();
        found.emplace_back(b.at("id").asInt(), b.at("pos").asInt());
    }
    return found;
}

// A "pc" push of the stronghold's level-5 rule, its power changed, right
// behind the login's answer.
ValueMap withPushedRule(ValueMap scenario) {
    const ValueMap rule{{"id", Value(kPushedRule)}, {"type", Value(100000)}, {"level", Value(5)},
                        {"build", Value("101700;3|100100;2")}, {"wood", Value(15000)}, {"food", Value(15000)},
                        {"iron", Value(3000)}, {"gold", Value(100)}, {"stone", Value(1500)}, {"time", Value(10800)},
                        {"exp", Value(25)}, {"power", Value(static_cast<int>(kPushedPower))}, {"num", Value(1)},
                        {"destroy_time", Value(0)}, {"help_time", Value(1080)}, {"para1", Value("102700")},
                        {"para2", Value("2040;3")}};
    ValueVector& reply = scenario["login"].asValueMap()["reply"].asValueVector();
    reply.insert(reply.begin() + 1,
                 Value(ValueMap{{"cmd", Value("pc")}, {"params", ValueMap{{"building", ValueVector{Value(rule)}}}}}));
    return scenario;
}

class TableLoadRoadTest : public road::SampleLoadingRoadTest {
protected:
    void SetUp() override { openDevice("table-load", "road-table-load-1", "table-load-road"); }

    void TearDown() override {
        database_.reset();
        texts_.reset();
        closeDevice();
    }

    // The road started on the scenario and the database, the buildings of
    // its login's answer noted.
    void startRoad(const ValueMap& gameScenario, const std::string& databaseXml) {
        buildings_ = answeredBuildings(gameScenario);
        ASSERT_NO_FATAL_FAILURE(startSampleRoad(gameScenario, databaseXml));
    }

    std::size_t loginsAtTheServer() const {
        std::size_t n = 0;
        for (const auto& r : game_.received()) n += r.kind == host::ScriptedGameServer::Received::Kind::Login;
        return n;
    }
    static bool tablesWhole() {
        return ConfigManager::getInstance()->getCount() == ConfigManager::getInstance()->getTotal();
    }
    static bool statusAnswered() {
        const int state = LC::getInstance()->getLoginState();
        return state != LC::LoginNone && state != LC::CheckServerMaintaince;
    }

    // The held reads go once `moment` holds and then either `until` holds or
    // the slow read's time has passed. What the loading did meanwhile is
    // noted: the logins the server had, and whether the status was answered.
    struct WhileHeld {
        std::size_t logins = 0;
        bool statusAnswered = false;
        bool tablesWhole = false;
    };
    WhileHeld holdUntil(SlowReads& reads, const std::function<bool()>& moment, const std::function<bool()>& until) {
        WhileHeld noted;
        EXPECT_TRUE(pumpUntil([&] { return reads.waiting() && moment(); })) << "the read never waited";
        const auto slowEnd = std::chrono::steady_clock::now() + kSlowRead;
        pumpUntil([&] { return until() || std::chrono::steady_clock::now() > slowEnd; });
        noted.logins = loginsAtTheServer();
        noted.statusAnswered = statusAnswered();
        noted.tablesWhole = tablesWhole();
        reads.letGo();
        return noted;
    }

    // The main scene runs, every building of the login's answer stands in
    // the city on its lot, and each lot names its building.
    void expectTheWholeCity() {
        ASSERT_TRUE(pumpUntil([] { return mainScene() != nullptr; }))
            << "update " << LC::getInstance()->getUpdateState() << ", login " << LC::getInstance()->getLoginState()
            << ": " << HostControl::posted();
        frames(30);
        ASSERT_NE(mainScene(), nullptr);
        EXPECT_TRUE(tablesWhole());
        ASSERT_EQ(buildings_.size(), 29u);
        for (const auto& [id, lot] : buildings_) {
            SCOPED_TRACE("building " + std::to_string(id) + " on lot " + std::to_string(lot));
            const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(id);
            ASSERT_NE(building, nullptr) << "missing from the city";
            EXPECT_EQ(building->getPos(), lot);
            const std::shared_ptr<BuildingPosition> position =
                BuildingConfigManager::getInstance()->getBuildingPosition(lot);
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->getBuildingId(), id);
        }
    }

    std::vector<std::pair<int, int>> buildings_;
    std::unique_ptr<SlowReads> database_;
    std::unique_ptr<SlowReads> texts_;
};

// How the table load is made slow, and what lets its held read go.
enum class Slow {
    None,
    // The database read (step 1) held past the status answer until the
    // login's answer is in: the answer would come before every table.
    DatabaseUntilTheAnswer,
    // The language texts' read (step 2, right before the building classes
    // and the lots) held past the status answer until the server has the
    // login: its answer would come while the city's tables load.
    TextsUntilTheLogin,
};

struct LoadCase {
    const char* label;
    Slow slow;
    bool pushedRule;  // a "pc" push of a building rule right behind the login's answer
};

class TableLoadCaseRoadTest : public TableLoadRoadTest, public ::testing::WithParamInterface<LoadCase> {};

}  // namespace

TEST_P(TableLoadCaseRoadTest, TheLoginWaitsForTheTablesAndTheCityHasEveryBuilding) {
    const LoadCase& c = GetParam();
    const ValueMap sample = road::sampleScenarioWithoutDrop();
    const ValueMap scenario = c.pushedRule ? withPushedRule(sample) : sample;
    road::GlPosts login({"loading_user_login_ok"});
    if (c.slow == Slow::DatabaseUntilTheAnswer) {
        database_ = std::make_unique<SlowReads>(CONFIG_DATABASE_FILE);
        database_->hold();
    } else if (c.slow == Slow::TextsUntilTheLogin) {
        texts_ = std::make_unique<SlowReads>(kTextsFile);
        texts_->hold();
    }
    ASSERT_NO_FATAL_FAILURE(startRoad(scenario, road::sampleDatabase()));
    if (c.slow != Slow::None) {
        SlowReads& reads = c.slow == Slow::DatabaseUntilTheAnswer ? *database_ : *texts_;
        const WhileHeld held = holdUntil(reads, statusAnswered, [&] {
            return c.slow == Slow::DatabaseUntilTheAnswer ? login.has("loading_user_login_ok")
                                                          : loginsAtTheServer() > 0;
        });
        // The status came while the tables loaded; the login waited for them.
        EXPECT_TRUE(held.statusAnswered);
        EXPECT_FALSE(held.tablesWhole);
        EXPECT_EQ(held.logins, 0u) << "a login began before the tables were whole";
        EXPECT_FALSE(login.has("loading_user_login_ok"));
    }
    ASSERT_NO_FATAL_FAILURE(expectTheWholeCity());
    EXPECT_EQ(loginsAtTheServer(), 1u);
    if (c.pushedRule) {
        const std::shared_ptr<BuildingConfig> rule = BuildingConfig::getBuildingConfig(kPushedRule);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->getPower(), kPushedPower) << "the pushed rule holds";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, TableLoadCaseRoadTest,
    ::testing::Values(LoadCase{"AsTheyCome", Slow::None, false},
                      LoadCase{"DatabaseReadSlowly", Slow::DatabaseUntilTheAnswer, false},
                      LoadCase{"TextsReadSlowly", Slow::TextsUntilTheLogin, false},
                      LoadCase{"RulePushedBehindTheAnswer", Slow::DatabaseUntilTheAnswer, true}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.label; });

// A first load that fails (a database without a table) ends on the loading's
// error road with no login begun; with the good database in place, the
// reconnect window's reload loads again, slowly, and the login waits for
// that load too.
TEST_F(TableLoadRoadTest, AFailedLoadsRetryWaitsForItsTablesToo) {
    road::GlPosts outcomes({LOADING_RESOURCE_LOADING_FAILED, LOADING_LOGIN_FINISHED_EVENT});
    road::GlPosts login({"loading_user_login_ok"});
    ASSERT_NO_FATAL_FAILURE(startRoad(road::sampleScenarioWithoutDrop(), "<database></database>"));
    ASSERT_TRUE(pumpUntil([&] { return outcomes.has(LOADING_RESOURCE_LOADING_FAILED); })) << HostControl::posted();
    frames(30);
    EXPECT_EQ(outcomes.names(), std::vector<std::string>{LOADING_RESOURCE_LOADING_FAILED});
    EXPECT_EQ(LC::getInstance()->getUpdateState(), LC::FinishedLoadError);
    EXPECT_EQ(loginsAtTheServer(), 0u);

    writeDatabase(road::sampleDatabase());
    database_ = std::make_unique<SlowReads>(CONFIG_DATABASE_FILE);
    database_->hold();
    const std::size_t before = loginsAtTheServer();
    login.posted.clear();
    // The reload of the reconnect window's button.
    engine::NotificationCenter::getInstance().postNotification(UI_RELOAD_GAME_EVENT);
    const WhileHeld held = holdUntil(*database_, statusAnswered, [&] { return login.has("loading_user_login_ok"); });
    EXPECT_TRUE(held.statusAnswered);
    EXPECT_FALSE(held.tablesWhole);
    EXPECT_EQ(held.logins, before) << "a login began before the retry's tables were whole";
    ASSERT_NO_FATAL_FAILURE(expectTheWholeCity());
    EXPECT_EQ(loginsAtTheServer(), before + 1);
    EXPECT_EQ(database_->reads(), 1);
}

// A reload after a whole load loads no table: the status answer starts the
// login at once, and no frame ends with the login waiting.
TEST_F(TableLoadRoadTest, AReloadAfterAWholeLoadLogsInAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startRoad(road::sampleScenarioWithoutDrop(), road::sampleDatabase()));
    ASSERT_NO_FATAL_FAILURE(expectTheWholeCity());
    database_ = std::make_unique<SlowReads>(CONFIG_DATABASE_FILE);

    NetworkReconnectWindow* window = NetworkReconnectWindow::create();
    ASSERT_NE(window, nullptr);
    WindowController::getInstance()->showWindowInMiddle(window);
    frames(30);
    engine::Widget* reload = ui_get_child_widget(window->getRootWidget(), "Button_8");
    ASSERT_NE(reload, nullptr);
    const engine::Size size = reload->getContentSize();
    view_->tap(view_->framePointFromDesign(reload->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    ASSERT_TRUE(pumpUntil([] { return loadingLayer() != nullptr; }));
    int waitingFrames = 0;
    ASSERT_TRUE(pumpUntil([&] {
        waitingFrames += LC::getInstance()->getLoginState() == LC::CheckServerMaintainceOK;
        return mainScene() != nullptr;
    })) << HostControl::posted();
    EXPECT_EQ(waitingFrames, 0);
    EXPECT_EQ(database_->reads(), 0);
    ASSERT_NO_FATAL_FAILURE(expectTheWholeCity());
    EXPECT_EQ(loginsAtTheServer(), 2u);
}
