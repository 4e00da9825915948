// A march of the world map, as the animation layer asks for it every frame:
//   BM_MarchPathAcrossTwoBorders  the path of a march from kingdom 1 through
//                                 its northern neighbour's war zone into the
//                                 kingdom beyond: two borders, one war zone
//   BM_MarchPositionAcrossTwoBorders  where that march stands now, with the
//                                 war-zone slow-down and one speed-up
//   BM_MapMarchBySpriteId         a map march found by its animation sprite
//                                 id among 200 map marches
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Plugin/Security/AESUtil.h"
#include "platform/FileUtils.h"
#include "Config/ConfigController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Times three questions about marches: the path across servers, the position on it at one instant,
// and the lookup of a map march by sprite id. The first two share a start and a far tile, whose
// server is looked up in the world's cell table at run time. The last two pin the engine clock to
// kNow, from which their march times are offset, and return to the system clock at the end. The
// data sits in process-wide singletons, so the setup stands before each loop and runs again
// whenever the benchmark library calls the function again to settle its iteration count.
constexpr int64_t kNow = 1767323045000;
constexpr int kMapMarches = 200;

// Finds a cell's server through the id built from row and column. A cell without an entry gives 0,
// so the end iterator is never dereferenced.
int32_t serverAt(int row, int col) {
    const auto& cells = WorldCrossServerController::getInstance()->getInfosByCell();
    const auto found = cells.find(WorldCrossServerController::getInfoId(row, col));
    return found == cells.end() ? 0 : found->second->serverId;
}

// The war-zone slow-down factor 2 ("march_distance" k5).
// The table database, enciphered as shipped, under the writable folder.
void loadWarZoneFactor() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string folder = files.getWritablePath();
    // The folder must exist before the file is written into it, and the file before loadConfig
    // runs, or the factor would not be there to load.
    files.createDirectory(folder + "config");
    files.addSearchPath(folder, true);
    files.writeStringToFile(aes_encrypt(R"(<?xml version="1.0" encoding="utf-8"?><database><table name="data_config">)"
                                        R"(<row id="march_distance" k1="0" k2="0" k3="0" k4="0" k5="2"/>)"
                                        R"(</table></database>)"),
                            folder + "config/Database.yy");
    ConfigController::getInstance()->loadConfig();
}

void quietLog() {
    // This sink is not put back afterwards, so log messages stay dropped until something sets
    // another one.
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
}

const WorldPoint kFrom{250, 100, 1};

// A function, not a constant like kFrom, because the lookup would otherwise run during static
// initialisation. The cast is required: int32_t to float inside braces is a narrowing conversion.
WorldPoint farTile() { return {262, 900, static_cast<float>(serverAt(47, 49))}; }

void BM_MarchPathAcrossTwoBorders(benchmark::State& state) {
    quietLog();
    const WorldPoint to = farTile();
    std::size_t points = 0;
    for (auto _ : state) {
        // Built and destroyed in every pass, so freeing the path is part of the measured time.
        const MarchPath path = WorldController::getMarchPointsWithWarZone(kFrom, to);
        points = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_MarchPathAcrossTwoBorders);

void BM_MarchPositionAcrossTwoBorders(benchmark::State& state) {
    quietLog();
    loadWarZoneFactor();
    engine::Clock::useManualClock(kNow);
    const WorldPoint to = farTile();
    MarchQueue march;
    // At kNow the march is 300 s into a 500 s trip: 0.6 of the plain time has passed, before
    // slow-down and speed-up are counted.
    march.fromValueMap(
        {{"id", 1},
         {"uid", "u"},
         {"march_type", 4},
         {"starttime", kNow - 300000},
         {"endtime", kNow + 200000},
         {"boost_map", ValueMap{{"starttime", kNow - 300000},
                                {"endtime", kNow + 300000},
                                {"content", ValueVector{Value(ValueMap{{"t", kNow - 100000}, {"s", 100000}})}}}}});
    float percent = 0;
    for (auto _ : state) {
        percent = march.getPositionPercent(kFrom, to);
        benchmark::DoNotOptimize(percent);
    }
    state.counters["percent"] = percent;
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_MarchPositionAcrossTwoBorders);

void BM_MapMarchBySpriteId(benchmark::State& state) {
    quietLog();
    engine::Clock::useManualClock(kNow);
    // Differs from the uids u0 to u199, so none of the marches below carries the player's own id.
    GameUser::getInstance()->setId("me");
    WorldDataManager* store = WorldDataManager::getInstance();
    store->resetAllData();
    ValueVector marches;
    for (int i = 0; i < kMapMarches; ++i) {
        // The ids repeat as 0 to 4 while the uid is unique. March 150 has 150 % 5 = 0, hence the
        // key u150_0 used below.
        marches.emplace_back(ValueMap{{"id", i % 5},
                                      {"uid", "u" + std::to_string(i)},
                                      {"march_type", 4},
                                      {"startX", i},
                                      {"startY", 2 * i},
                                      {"endX", 300},
                                      {"endY", 600},
                                      {"nickname", "Lord " + std::to_string(i)},
                                      {"starttime", kNow},
                                      {"endtime", kNow + 600000}});
    }
    store->addMarchQueues({{"march_data", marches}});
    // Taken from a stored march, so the loop searches for an id that exists. With kMapMarches at
    // 150 or less, this key would have no march.
    const std::string spriteId = store->getMapMarchData("u150_0")->getAnimationSpriteId();
    for (auto _ : state) {
        std::shared_ptr<MarchQueue> found = store->getMapMarchDataBySpriteId(spriteId);
        benchmark::DoNotOptimize(found.get());
    }
    store->resetAllData();
    engine::Clock::useSystemClock();
}
BENCHMARK(BM_MapMarchBySpriteId);

}  // namespace
