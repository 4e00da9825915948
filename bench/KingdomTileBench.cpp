// Cost of a tile's conversions between its kingdom's form and the all-server
// grid: the map asks for them for every tile on screen in every frame.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "Controller/WorldCrossServerController.h"
#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"

namespace {

// Tiles of the centre kingdom, a near ring and the far corner.
const WorldPoint kTiles[] = {{256, 512, 1}, {10, 12, 3}, {511, 1023, 17}, {0, 0, 19601}, {300.5f, 700.5f, 9}};
constexpr std::size_t kTileCount = sizeof(kTiles) / sizeof(kTiles[0]);

void BM_TileToAllServerAndBack(benchmark::State& state) {
    const WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    std::size_t i = 0;
    for (auto _ : state) {
        const engine::Vec2 all = layout->getAllServerTile(kTiles[i++ % kTileCount]);
        benchmark::DoNotOptimize(all);
        WorldPoint back = layout->getTile(all);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_TileToAllServerAndBack);

// A screen of tiles: 16 x 32 tiles around the centre kingdom's city.
void BM_ScreenOfTilesBothWays(benchmark::State& state) {
    const WorldCrossServerController* layout = WorldCrossServerController::getInstance();
    for (auto _ : state) {
        for (int y = 496; y < 528; ++y) {
            for (int x = 248; x < 264; ++x) {
                const engine::Vec2 all =
                    layout->getAllServerTile(WorldPoint{static_cast<float>(x), static_cast<float>(y), 1});
                WorldPoint back = layout->getTile(all);
                benchmark::DoNotOptimize(back);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 16 * 32);
}
BENCHMARK(BM_ScreenOfTilesBothWays);

}  // namespace
