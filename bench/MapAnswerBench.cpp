// A map answer as the server sends it after the view moved: nine map areas
// (576 tiles) and 100 other players' marches, taken by the real handler
// ("enlm") off the GL thread, as the transport delivers it (shared, on a
// thread that runs no frame), and the look-ups
// the GL thread makes afterwards:
//   BM_MapAnswerMerge        the whole answer merged into the world data store
//                            (tiles re-read in place, marches re-read, the
//                            sprite indexes rebuilt) and its notice queued;
//                            the queue is drained outside the timing
//   BM_MapAnswerFirstMerge   the same answer into an empty store: every tile
//                            and march made anew
//   BM_TileLookup            one tile by its id
//   BM_MapMarchLookup        one march by its global id, and by its sprite id
// Counters: tiles, marches (in the answer).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "MapAnswers.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"

namespace {

constexpr int kMarches = 100;

struct MapStage {
    std::shared_ptr<const engine::Value> message;
    std::vector<int64_t> tileIds;
    std::vector<std::string> marchIds;

    MapStage() {
        engine::Engine::reset();
        engine::Clock::useManualClock(1700000000000);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("bench");
        WorldManager::getInstance();
        WorldDataManager::getInstance()->resetAllData();
        engine::ValueMap answer = map_answers::ringAnswer(49 * 512 + 100, 49 * 1024 + 200, kMarches);
        for (const engine::Value& tile : answer.at("map_data").asValueVector()) {
            tileIds.push_back(map_answers::tileIdOf(tile.asValueMap()));
        }
        for (const engine::Value& march : answer.at("march_data").asValueVector()) {
            const engine::ValueMap& m = march.asValueMap();
            marchIds.push_back(MarchQueue::getMarchQueueGlobalId(m.at("uid").asString(), m.at("id").asInt()));
        }
        message =
            std::make_shared<const engine::Value>(engine::ValueMap{{"cmd", "enlm"}, {"params", std::move(answer)}});
    }
    ~MapStage() {
        WorldDataManager::getInstance()->resetAllData();
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    // As the transport dispatches a decoded answer: shared, so the notice
    // takes it without a copy.
    void merge() const { ExtensionHandler::getInstance()->handleShared(message); }
    void count(benchmark::State& state) const {
        state.counters["tiles"] = static_cast<double>(tileIds.size());
        state.counters["marches"] = static_cast<double>(marchIds.size());
    }
};

void BM_MapAnswerMerge(benchmark::State& state) {
    MapStage stage;
    stage.merge();
    for (auto _ : state) {
        stage.merge();
        state.PauseTiming();
        MTNotificationQueue::getInstance()->doPostUINotifications();
        state.ResumeTiming();
    }
    stage.count(state);
}
BENCHMARK(BM_MapAnswerMerge)->Unit(benchmark::kMicrosecond);

void BM_MapAnswerFirstMerge(benchmark::State& state) {
    MapStage stage;
    for (auto _ : state) {
        state.PauseTiming();
        WorldDataManager::getInstance()->resetAllData();
        MTNotificationQueue::getInstance()->doPostUINotifications();
        state.ResumeTiming();
        stage.merge();
    }
    stage.count(state);
}
BENCHMARK(BM_MapAnswerFirstMerge)->Unit(benchmark::kMicrosecond);

void BM_TileLookup(benchmark::State& state) {
    MapStage stage;
    stage.merge();
    WorldDataManager* store = WorldDataManager::getInstance();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getTileData(stage.tileIds[i++ % stage.tileIds.size()]));
    }
    stage.count(state);
}
BENCHMARK(BM_TileLookup);

void BM_MapMarchLookup(benchmark::State& state) {
    MapStage stage;
    stage.merge();
    WorldDataManager* store = WorldDataManager::getInstance();
    std::vector<std::string> spriteIds;
    for (const std::string& id : stage.marchIds)
        spriteIds.push_back(store->getMapMarchData(id)->getAnimationSpriteId());
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t at = i++ % stage.marchIds.size();
        benchmark::DoNotOptimize(store->getMapMarchData(stage.marchIds[at]));
        benchmark::DoNotOptimize(store->getMapMarchDataBySpriteId(spriteIds[at]));
    }
    stage.count(state);
}
BENCHMARK(BM_MapMarchLookup);

}  // namespace
