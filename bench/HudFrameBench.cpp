// The HUD's per-frame work over a full player: a city of 60 buildings with
// level rows, effects, 10 builder and research queues, troops, the lord,
// hero and VIP records, on the running main scene with the game's own HUD
// and title bar layouts. Measured: one plain frame, the tenth-frame refresh
// (profile and status panels), the fifteenth-frame refresh (both resource
// counters and the title bar's gems), the frame on which both fall, and a
// whole 30-frame cycle; each against the 60 fps frame budget (16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Config/Building/BuildingConfig.h"
#include "Config/LanguageConfig.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "ErrorLog.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "SampleSession.h"
#include "TableReset.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/ResourceMenuWidget.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr const char* kUser = "7100001";
constexpr int kBuildings = 60;
constexpr int kQueues = 10;
constexpr double kFrameBudgetUs = 1e6 / 60;
// The resource buildings, the stronghold and others.
const int kTypes[] = {100000, 102000, 101900, 101800, 100900, 102500, 100400, 101100};

ValueMap loginAnswer() {
    ValueVector buildings, builders, research, barracks;
    for (int id = 1; id <= kBuildings; ++id) {
        const int type = id == 1 ? 100000 : kTypes[1 + id % 7];
        buildings.push_back(Value(ValueMap{{"id", id}, {"uid", kUser}, {"pos", id}, {"itemid", type},
                                           {"level", 1 + id % 3}, {"status", 0}, {"updatetime", "1717200000"}}));
    }
    for (int i = 1; i <= kQueues; ++i) {
        builders.push_back(Value(ValueMap{{"id", i}, {"uid", kUser}, {"type", 0}, {"building_id", i}, {"status", 1},
                                          {"starttime", "1717200000"}, {"endtime", "4102444800"}}));
        research.push_back(Value(ValueMap{{"id", 100 + i}, {"uid", kUser}, {"type", 0}, {"techid", 5000 + i},
                                          {"status", 1}, {"starttime", "1717200000"}, {"endtime", "4102444800"}}));
        barracks.push_back(Value(ValueMap{{"soldier_id", 1000 + i}, {"soldier_nums", 500}, {"military_nums", 20}}));
    }
    return {{"user", ValueMap{{"id", kUser}, {"sid", 1}, {"vip", 6}}},
            {"general", ValueMap{{"target_id", kUser}, {"level", 35}, {"exp", 1200}, {"exp_max", 5000},
                                 {"hero_head", 2}, {"skill_point", 3}, {"status", 1}}},
            {"village", ValueMap{{"id", 1}, {"x", 1}, {"y", 2}, {"wood", 1250000}, {"iron", 830000},
                                 {"food", 2400000}, {"gold", 51000}, {"stone", 990000}, {"diamond", 12345}}},
            {"buildings", buildings},
            {"queue", ValueMap{{"march_queue", ValueVector{}}, {"building_queue", builders},
                               {"research_queue", research}}},
            {"barracks", barracks}};
}

void loadLevelRows() {
    std::string xml = "<database><table name=\"building\">";
    for (int type : kTypes) {
        for (int level = 1; level <= 3; ++level) {
            xml += "<row id=\"" + std::to_string(type + level - 1) + "\" type=\"" + std::to_string(type) +
                   "\" level=\"" + std::to_string(level) + "\" para1=\"" + std::to_string(500 * level) + "\" para2=\"" +
                   std::to_string(20000 * level) + "\"/>";
        }
    }
    sample_session::readTables(xml + "</table></database>");
    BuildingConfig::loadBuildingConfig();
}

// The game's assets: beside the sources, or up from the folder it runs in.
std::string assetsFolder() {
    const std::string layout = "ui/new/interface_new_01_1.csb";
    for (const std::filesystem::path& candidate :
         {std::filesystem::path(__FILE__).parent_path() / ".." / "assets", std::filesystem::path("assets"),
          std::filesystem::path("../assets"), std::filesystem::path("../../assets"),
          std::filesystem::path("../../../assets")}) {
        if (std::filesystem::exists(candidate / layout)) return std::filesystem::absolute(candidate).string();
    }
    return "assets";
}

struct Stage {
    MainScene* scene = nullptr;
    NewMenuLayer* hud = nullptr;
    UIMenuTopLayer* bar = nullptr;
};

Stage startStage() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    // Tables read before are dropped, so the level rows are read.
    resetTablesWithTheEngine();
    engine::Clock::useManualClock(1717200000000);
    const std::string assets = assetsFolder();
    engine::FileUtils::getInstance().setSearchPaths({assets});
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    GameUser* user = GameUser::getInstance();
    user->resetAllData();
    loadLevelRows();
    JoinZoneHandler::getInstance()->onSuccess(loginAnswer());
    user->addLordInfo({{"target_id", kUser}, {"power", Value(static_cast<int64_t>(987654321))}});
    user->getVipData()->fromValueMap({{"vip", 6}, {"vip_active", 1}});
    EffectDataManager* effects = EffectDataManager::getInstance();
    effects->addEffectData({{"id", 1}, {"uid", kUser}, {"effect_id", 2041}, {"effect_percent", 10.0}});
    effects->addEffectData({{"id", 2}, {"uid", kUser}, {"effect_id", 2110}, {"effect_percent", 25.0}});

    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    Stage stage;
    stage.scene = MainScene::create();
    engine::Director::getInstance().runWithScene(stage.scene);
    engine::Director::getInstance().step(1.0f / 60);
    stage.hud = stage.scene->getMenuLayer();
    stage.bar = stage.scene->getUIMenuTopLayer();
    return stage;
}

// False, with the reason, when the HUD would measure nothing.
bool whole(benchmark::State& state, const Stage& stage) {
    const char* missing = nullptr;
    if (stage.hud == nullptr || stage.hud->getProfilePanel() == nullptr) missing = "no HUD layout";
    else if (stage.hud->getCityResourceMenu() == nullptr) missing = "no resource counters";
    else if (GameUser::getInstance()->getLordInfo() == nullptr) missing = "no lord profile";
    else if (GameUser::getInstance()->getGeneral() == nullptr) missing = "no hero";
    if (missing != nullptr) state.SkipWithError(missing);
    return missing == nullptr;
}

// Runs the turn on a fresh stage that has the whole HUD, then takes the stage
// down: a benchmark leaves nothing shown.
template <typename Turn>
void onStage(benchmark::State& state, Turn turn) {
    const Stage stage = startStage();
    if (whole(state, stage)) turn(stage);
    engine::Engine::reset();
    bench_log::useErrorLog();
}

// Runs the body per iteration and reports its mean time per frame and its
// share of the frame budget.
template <typename Body>
void measure(benchmark::State& state, int framesPerIteration, Body body) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations()) * framesPerIteration;
    const double frameUs = frames > 0 ? seconds * 1e6 / frames : 0;
    state.counters["frame_us"] = frameUs;
    state.counters["budget_share"] = frameUs / kFrameBudgetUs;
}

// The HUD's scheduled updates of one frame: the HUD, its resource counters
// and the title bar, each with its own frame counter.
void runFrame(const Stage& stage) {
    stage.hud->update(1.0f / 60);
    if (ResourceMenuWidget* counters = stage.hud->getCityResourceMenu()) counters->update(1.0f / 60);
    stage.bar->update(1.0f / 60);
}

void BM_HudCycleOf30Frames(benchmark::State& state) {
    onStage(state, [&](const Stage& stage) {
        measure(state, 30, [&] {
            for (int i = 0; i < 30; ++i) runFrame(stage);
        });
    });
}
BENCHMARK(BM_HudCycleOf30Frames)->Unit(benchmark::kMicrosecond);

// The work of the tenth frame: the profile block and the status panels.
void BM_HudTenthFrameRefresh(benchmark::State& state) {
    onStage(state, [&](const Stage& stage) {
        measure(state, 1, [&] {
            stage.hud->updateInfo();
            stage.hud->updateMainUI();
        });
    });
}
BENCHMARK(BM_HudTenthFrameRefresh)->Unit(benchmark::kMicrosecond);

// The work of the fifteenth frame: the city's resource counters, the title
// bar's gems and the deep-link check.
void BM_HudFifteenthFrameRefresh(benchmark::State& state) {
    onStage(state, [&](const Stage& stage) {
        ResourceMenuWidget* counters = stage.hud->getCityResourceMenu();
        measure(state, 1, [&] {
            counters->updateResource();
            stage.bar->updateResource();
            runShortcutAction("city", stage.scene);
        });
    });
}
BENCHMARK(BM_HudFifteenthFrameRefresh)->Unit(benchmark::kMicrosecond);

// Both refreshes on one frame (every thirtieth): the HUD's heaviest frame.
void BM_HudHeaviestFrame(benchmark::State& state) {
    onStage(state, [&](const Stage& stage) {
        ResourceMenuWidget* counters = stage.hud->getCityResourceMenu();
        measure(state, 1, [&] {
            stage.hud->updateInfo();
            stage.hud->updateMainUI();
            counters->updateResource();
            stage.bar->updateResource();
            runShortcutAction("city", stage.scene);
        });
    });
}
BENCHMARK(BM_HudHeaviestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
