// The whole main scene over the sample account's city, as the launcher shows
// it: the sample tables, the sample login, the city's sprite sheets and
// animations, the HUD with its queue panel, the title bar, the bottom menu
// and the popup layer. Measured: one frame in city mode (the scheduler's
// updates and the two-pass visit) against a 1 ms budget, with the sample's
// store filled to 30 and to 10,000 buildings, a tap on a building
// through the touch chain until its screen shows, the resident size after a
// session, and the live-node count around opening and closing every screen
// of the city and the HUD, and every world and alliance screen, a hundred
// times.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Hero/General.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Main/BuildingSprite.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "CityScreens.h"
#include "WorldAllianceScreens.h"
#include "SampleSession.h"
#include "Smoke.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"

namespace {

using city_screens::everyScreen;
using city_screens::openAndClose;
using city_screens::ScreenOpen;
using city_screens::worldAndAllianceScreens;
using sample_session::closeSession;
using sample_session::director;
using sample_session::kFrame;
using sample_session::kHeight;
using sample_session::kWidth;
using sample_session::openSession;
using sample_session::step;
using sample_session::threadCpuUs;
using engine::Value;
using engine::ValueMap;

constexpr double kBudgetMs = 1.0;
const int kFrames = bench_smoke::size(1000, 100);
const int kScreenRounds = bench_smoke::size(100, 1);
const int kWorldTrips = bench_smoke::size(10, 1);
constexpr int kNewBuildingLayerTag = 51;

// False, with the reason, when the scene would measure less than the city.
bool whole(benchmark::State& state, MainScene* scene) {
    const char* missing = nullptr;
    if (scene == nullptr) missing = "the main scene over the sample city was not built";
    else if (scene->getVillageLayer() == nullptr || scene->getVillageLayer()->getBuildingSprites().empty())
        missing = "no city view";
    else if (scene->getMenuLayer() == nullptr) missing = "no HUD";
    else if (scene->getPopupLayer() == nullptr) missing = "no popup layer";
    if (missing != nullptr) {
        state.SkipWithError(missing);
        closeSession();
    }
    return missing == nullptr;
}

// The world map and back to the city, with the frames of both switches; the
// scene's node count on the world map.
std::size_t worldAndBack(MainScene& scene) {
    scene.switchToWorldMode();
    step(30);
    const std::size_t nodes = scene.countNodes();
    scene.switchToCityMode();
    step(30);
    return nodes;
}

// Resident memory of the process in MB, from /proc/self/statm.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_MainSceneCityFrame(benchmark::State& state) {
    MainScene* scene = openSession(static_cast<std::size_t>(state.range(0)));
    if (!whole(state, scene)) return;
    std::vector<double> us(kFrames);
    std::vector<double> cpu(kFrames);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadCpuUs();
            director().step(kFrame);
            cpu[i] = threadCpuUs() - cpuStart;
            us[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::sort(us.begin(), us.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_cpu_us"] = cpu[kFrames / 2];
    state.counters["worst_cpu_us"] = cpu.back();
    const double median = us[kFrames / 2];
    const double worst = us.back();
    const double p99 = us[kFrames * 99 / 100];
    state.counters["frames"] = kFrames;
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["worst_us"] = worst;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["median_of_budget"] = median / (kBudgetMs * 1000);
    state.counters["worst_of_budget"] = worst / (kBudgetMs * 1000);
    state.counters["nodes"] = static_cast<double>(scene->countNodes());
    state.counters["draws"] = static_cast<double>(director().getRenderer().getDrawRecords().size());
    state.counters["buildings"] = static_cast<double>(BuildingDataManager::getInstance()->getBuildings().size());
    closeSession();
}
// The sample city (28 buildings) filled to 30, and to 10,000: the frame must
// not grow with the store.
BENCHMARK(BM_MainSceneCityFrame)->Arg(30)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A point on the body of a building's picture (the lower third, centred), in
// screen points, with the building centred first.
engine::Vec2 bodyOnScreen(VillageLayer* city, BuildingSprite* sprite) {
    const engine::Vec2 body(sprite->getPositionX(),
                            sprite->getPositionY() + sprite->getContentSize().height * 0.3f);
    city->centerMoveTo(body, false);
    step();
    return city->getCityNode()->convertToWorldSpace(body);
}

// The tap, the flash and its call 0.3 s later, frame by frame until the
// building's screen shows; the frames it took, or 0 when it never showed.
int tapUntilShown(MainScene* scene, const engine::Vec2& at, int buildingId, double* tapSeconds = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    director().getGlView()->tap(engine::ViewPoint{at.x, kHeight - at.y});
    if (tapSeconds != nullptr) {
        *tapSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    for (int frame = 1; frame <= 60; ++frame) {
        director().step(0.05f);
        auto* screen = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(kNewBuildingLayerTag));
        if (screen != nullptr && screen->isVisible() && screen->getBuildingId() == buildingId) return frame;
    }
    return 0;
}

void BM_TapOnBuildingToItsScreen(benchmark::State& state) {
    MainScene* scene = openSession();
    if (!whole(state, scene)) return;
    VillageLayer* city = scene->getVillageLayer();
    // The first building (by id) whose body takes the tap for itself.
    BuildingSprite* target = nullptr;
    engine::Vec2 at;
    int frames = 0;
    std::vector<int> ids;
    for (const auto& entry : city->getBuildingSprites()) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        BuildingSprite* sprite = city->getBuildingSprites().at(id);
        at = bodyOnScreen(city, sprite);
        frames = tapUntilShown(scene, at, id);
        scene->closeUILayers();
        step(10, 0.1f);
        if (frames > 0) {
            target = sprite;
            break;
        }
    }
    if (target == nullptr) {
        state.SkipWithError("no building's screen opened on a tap");
        closeSession();
        return;
    }
    const int id = target->getBuildingID();
    double seconds = 0;
    double chainSeconds = 0;
    double cpuUs = 0;
    int missed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuUs();
        if (tapUntilShown(scene, at, id, &chainSeconds) == 0) ++missed;
        cpuUs += threadCpuUs() - cpuStart;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        scene->closeUILayers();
        // The building's flash ends before the next tap, which it would swallow.
        step(10, 0.1f);
        // The opener moved the map to the building: the next tap aims anew.
        at = bodyOnScreen(city, target);
        state.ResumeTiming();
    }
    const double us = state.iterations() > 0 ? seconds * 1e6 / static_cast<double>(state.iterations()) : 0;
    state.counters["tap_us"] = us;
    state.counters["tap_cpu_us"] = state.iterations() > 0 ? cpuUs / static_cast<double>(state.iterations()) : 0;
    // The touch's two phases through the chain alone, without the frames.
    state.counters["chain_us"] =
        state.iterations() > 0 ? chainSeconds * 1e6 / static_cast<double>(state.iterations()) : 0;
    state.counters["frames_to_screen"] = frames;
    state.counters["building_type"] = target->getBuildingType();
    state.counters["missed"] = missed;
    closeSession();
}
BENCHMARK(BM_TapOnBuildingToItsScreen)->Unit(benchmark::kMicrosecond);

// A session: the scene built, every screen opened and closed once, the world
// map and back, and 600 city frames; the resident size before the scene (the
// program with the tables and the city loaded) and after.
void BM_SessionResidentSize(benchmark::State& state) {
    for (auto _ : state) {
        const double start = residentMb();
        MainScene* scene = openSession();
        if (!whole(state, scene)) return;
        const double built = residentMb();
        for (const ScreenOpen& screen : everyScreen()) openAndClose(*scene, screen);
        for (const ScreenOpen& screen : worldAndAllianceScreens()) openAndClose(*scene, screen);
        state.counters["world_scene_nodes"] = static_cast<double>(worldAndBack(*scene));
        step(bench_smoke::size(600, 60));
        state.counters["start_MB"] = start;
        state.counters["built_MB"] = built;
        state.counters["session_MB"] = residentMb();
        state.counters["nodes"] = static_cast<double>(engine::Node::liveNodeCount());
        closeSession();
        state.counters["after_reset_MB"] = residentMb();
    }
}
BENCHMARK(BM_SessionResidentSize)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every screen opened and closed a hundred times, after one round that
// settles what is made once: the live-node count must come back. The list is
// taken once the session is open: the building screens are those of the
// city's store, empty before. A screen that does not show is an error, so a
// run never measures fewer screens than it names.
void screensOpenedAndClosed100Times(benchmark::State& state, std::vector<ScreenOpen> (*listScreens)()) {
    MainScene* scene = openSession();
    if (!whole(state, scene)) return;
    const std::vector<ScreenOpen> screens = listScreens();
    std::size_t shown = 0;
    for (const ScreenOpen& screen : screens) {
        if (openAndClose(*scene, screen) > 0) {
            ++shown;
        } else {
            std::fprintf(stderr, "no screen showed for %s\n", screen.name.c_str());
        }
    }
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["shown"] = static_cast<double>(shown);
    if (shown != screens.size()) {
        state.SkipWithError("a screen of the list did not show");
        closeSession();
        return;
    }
    const std::size_t before = engine::Node::liveNodeCount();
    const std::size_t objectsBefore = engine::RefCounted::liveObjectCount();
    std::vector<long> grown(screens.size(), 0);
    for (auto _ : state) {
        for (int round = 0; round < kScreenRounds; ++round) {
            for (std::size_t i = 0; i < screens.size(); ++i) {
                const std::size_t start = engine::Node::liveNodeCount();
                openAndClose(*scene, screens[i]);
                grown[i] += static_cast<long>(engine::Node::liveNodeCount()) - static_cast<long>(start);
            }
        }
    }
    const std::size_t after = engine::Node::liveNodeCount();
    const std::size_t objectsAfter = engine::RefCounted::liveObjectCount();
    // Ten trips to the world map and back, after one that makes the map.
    worldAndBack(*scene);
    step(2, 0);
    const std::size_t beforeTrips = engine::Node::liveNodeCount();
    for (int trip = 0; trip < kWorldTrips; ++trip) worldAndBack(*scene);
    step(2, 0);
    state.counters["world_trips_nodes_left"] =
        static_cast<double>(engine::Node::liveNodeCount()) - static_cast<double>(beforeTrips);
    state.counters["nodes_before"] = static_cast<double>(before);
    state.counters["nodes_after"] = static_cast<double>(after);
    state.counters["nodes_left"] = static_cast<double>(after) - static_cast<double>(before);
    state.counters["objects_left"] = static_cast<double>(objectsAfter) - static_cast<double>(objectsBefore);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (grown[i] != 0) std::fprintf(stderr, "left behind by %s: %ld nodes\n", screens[i].name.c_str(), grown[i]);
    }
    closeSession();
}
void BM_EveryScreenOpenedAndClosed100Times(benchmark::State& state) {
    screensOpenedAndClosed100Times(state, everyScreen);
}
BENCHMARK(BM_EveryScreenOpenedAndClosed100Times)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same over the world and alliance screens (those waiting for an answer
// closed on their wait: the bench has no server).
void BM_WorldAndAllianceScreensOpenedAndClosed100Times(benchmark::State& state) {
    screensOpenedAndClosed100Times(state, worldAndAllianceScreens);
}
BENCHMARK(BM_WorldAndAllianceScreensOpenedAndClosed100Times)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
