// The world map of the sample session, as the launcher shows it after the
// switch to the world: the map's sheets, the ring of nine areas around the
// home city, and a map answer for those areas taken by the real handler
// ("enlm"): 576 tiles (cities with name plates, level badges, shields and
// capture badges, gathered fields, 20 monsters) and 50 marches crossing the
// view with their trails. Measured:
//   BM_WorldMapFrame       one frame once everything is drawn (the map's
//                          per-frame schedule, the scheduler's updates and
//                          the two-pass visit), 1,000 frames: median, p99 and
//                          worst against a 1 ms budget
//   BM_WorldMapStreamArea  the view moved by one area (east, then back west):
//                          the answer for the areas that came in merged, the
//                          ring re-centred, terrain, content and marches
//                          drawn under the per-frame budget; wall time and
//                          frames until the map has no work left
//   BM_WorldMapScrollAreas  the view moved area by area across 100 areas
//                          and back to the start: areas streamed in per
//                          second of wall and of game time, and the live
//                          and shown nodes back at the start
//   BM_WorldMapManyMarches the map answer again with its 50 marches, then
//                          with 4,950 more far from the view (a busy
//                          kingdom): the answer's frame and the 1,000
//                          frames after it, each store against the other,
//                          and the frames from a move of the view by ten
//                          tiles to its first tile drawn and to all drawn;
//                          and with 500 marches all crossing the view
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "SampleSession.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "View/World/MapViewArea.h"
#include "View/World/WorldMapLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "Smoke.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using sample_session::director;
using sample_session::kFrame;
using sample_session::step;

const int kFrames = bench_smoke::size(1000, 60);
constexpr double kBudgetMs = 1.0;
constexpr int kMonsters = 20;
constexpr int kMarches = 50;
// Frames a streamed area may take before the run counts as stuck.
constexpr int kStreamBound = 2000;

int64_t serverNow() { return engine::Clock::nowMillis() + GameUser::getInstance()->getTimeDiff(); }

// The tiles of the block around the all-server (x, y): every tile of equal
// parity; cities, fields and (while `monsters` lasts) monsters.
void addBlock(ValueVector& tiles, int32_t x, int32_t y, int& monsters) {
    const MapViewArea block(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    for (int32_t ax = block.getMinX(); ax < block.getMaxX(); ++ax) {
        for (int32_t ay = block.getMinY(); ay < block.getMaxY(); ++ay) {
            const WorldPoint t =
                MapViewArea::getTileFromAllServerTile(engine::Vec2(static_cast<float>(ax), static_cast<float>(ay)));
            const int tx = static_cast<int>(t.x), ty = static_cast<int>(t.y);
            if ((tx - ty) % 2 != 0 || t.z == 0) continue;
            ValueMap tile{{"x", tx}, {"y", ty}, {"server_id", static_cast<int>(t.z)}, {"level", 1 + (tx + ty) % 9}};
            const std::string owner = "lord-" + std::to_string((tx * 7 + ty) % 40);
            const int kind = (tx + ty / 2) % 4;
            if (monsters > 0 && (tx + ty) % 29 == 0) {
                --monsters;
                tile["type"] = TileData::Monster;
                tile["monster_id"] = 300101;
                tile["health"] = 80;
                tile["health_max"] = 100;
                tile["updatetime"] = static_cast<int64_t>(serverNow() / 1000 + 3600);
                tile["monster_cfg"] = ValueMap{{"id", 300101}, {"level_monster", 1}, {"name", "monster_name_1"},
                                               {"icon", "icon_monster_1"}, {"image", "monster_1"}};
            } else if (kind < 2) {
                tile["type"] = TileData::City;
                tile["occupied"] = owner;
                tile["occupied_name"] = "Lord of " + std::to_string(tx) + "/" + std::to_string(ty);
                tile["occupied_alliance"] = kind == 0 ? "a77" : "";
                tile["alliance_short_name"] = kind == 0 ? "IRN" : "";
                tile["is_guard"] = (tx % 3 == 0) ? 1 : 0;
                tile["has_capture"] = (ty % 5 == 0);
            } else {
                tile["type"] = 4 + (tx + ty) % 6;
                tile["resource_tile_id"] = 1 + (tx + ty) % 8;
                tile["wild_value"] = 40000;
                if (kind == 2) {
                    tile["occupied"] = owner;
                    tile["occupied_name"] = "Gatherer";
                    tile["wild_gather_time"] = static_cast<int64_t>(serverNow() / 1000 - 600);
                    tile["wild_gather_value"] = 12000.0;
                    tile["wild_gather_speed"] = 2.5;
                }
            }
            tiles.push_back(Value(std::move(tile)));
        }
    }
}

// March kinds the sample's march table draws.
constexpr int kMarchTypes[] = {1, 2, 4, 7, 24};

// A march of another player between two tiles near the home city.
ValueMap march(int id, const WorldPoint& home, int serverId) {
    const int dx = id % 7 - 3, dy = (id * 3) % 17 - 8;
    return {{"id", id},
            {"uid", "lord-" + std::to_string(id % 40)},
            {"status", 1},
            {"march_type", kMarchTypes[id % 5]},
            {"march_content", ValueMap{{"1001", 200}}},
            {"starttime", std::to_string(serverNow() - 60000)},
            {"endtime", std::to_string(serverNow() + 1800000)},
            {"nickname", "Marcher " + std::to_string(id)},
            {"alliance_shortname", id % 3 == 0 ? "IRN" : ""},
            {"aid", id % 3 == 0 ? "a77" : ""},
            {"from_server", serverId},
            {"to_server", serverId},
            {"startX", static_cast<int>(home.x) + dx * 2},
            {"startY", static_cast<int>(home.y) + dy * 2},
            {"endX", static_cast<int>(home.x) - dy},
            {"endY", static_cast<int>(home.y) + dx * 4 + (dx + dy) % 2}};
}

// A march of another player in a corner of the kingdom far from the home
// city: its short line never crosses the view around home.
ValueMap farMarch(int id, const WorldPoint& home, int serverId) {
    const int fx = home.x < 256 ? static_cast<int>(home.x) + 200 : static_cast<int>(home.x) - 240;
    const int fy = home.y < 512 ? static_cast<int>(home.y) + 300 : static_cast<int>(home.y) - 380;
    ValueMap m = march(id, home, serverId);
    m["startX"] = fx + id % 40;
    m["startY"] = fy + (id / 40) % 70;
    m["endX"] = fx + id % 40 + 3;
    m["endY"] = fy + (id / 40) % 70 + 4;
    return m;
}

// The answer for the 3 x 3 blocks around the all-server centre, with
// `far` marches besides those near home.
ValueMap ringAnswer(const engine::Vec2& centre, const WorldPoint& home, int marches, int far = 0) {
    ValueVector tiles;
    int monsters = kMonsters;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            addBlock(tiles, static_cast<int32_t>(centre.x) + MapViewArea::kWidth * dx,
                     static_cast<int32_t>(centre.y) + MapViewArea::kHeight * dy, monsters);
        }
    }
    ValueVector list;
    for (int i = 1; i <= marches; ++i) list.push_back(Value(march(i, home, static_cast<int>(home.z))));
    for (int i = 1; i <= far; ++i) {
        list.push_back(Value(farMarch(marches + i, home, static_cast<int>(home.z))));
    }
    return {{"response_status", 200}, {"map_data", Value(std::move(tiles))}, {"march_data", Value(std::move(list))}};
}

// The answer through the real handler, its notices posted on this thread as
// the GL thread's queue would.
void deliver(ValueMap answer) {
    auto message = std::make_shared<const Value>(ValueMap{{"cmd", "enlm"}, {"params", Value(std::move(answer))}});
    ExtensionHandler::getInstance()->handleShared(message);
    MTNotificationQueue::getInstance()->doPostUINotifications();
}

struct WorldStage {
    MainScene* scene = nullptr;
    WorldMapBackgroundLayer* background = nullptr;
    WorldPoint home;
    std::size_t tiles = 0;

    bool busy() const {
        return background->getCarmackLayer()->isRequesting() || background->getDataAreaLayer()->hasUpdateTask() ||
               background->getAnimationLayer()->hasUpdateTask();
    }
    // Frames until the map has no work left (past the first two re-plans of
    // the content and march layers, which wait for every fifth frame); -1
    // past the bound.
    int settle() {
        for (int frames = 1; frames <= kStreamBound; ++frames) {
            step();
            if (frames >= 10 && !busy()) return frames;
        }
        return -1;
    }
};

// The session switched to the world map, drawn around the home city; an
// empty stage (no scene) when the map was not built.
WorldStage openWorld() {
    WorldStage stage;
    stage.scene = sample_session::openSession();
    if (stage.scene == nullptr) return stage;
    stage.scene->switchToWorldMode();
    // The sheets load on the next frames, the switch animates.
    step(60);
    WorldMapLayer* map = stage.scene->getWorldMapLayer();
    stage.background = map != nullptr ? map->getBackgroundLayer() : nullptr;
    if (stage.background == nullptr || stage.background->getCarmackLayer() == nullptr) {
        stage.background = nullptr;
        return stage;
    }
    GameUser* user = GameUser::getInstance();
    const auto village = user->getVillage();
    stage.home = WorldPoint{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                            static_cast<float>(user->getWorldServerId())};
    ValueMap answer = ringAnswer(MapViewArea::getAllServerTileFromTile(stage.home), stage.home, kMarches);
    stage.tiles = answer.at("map_data").asValueVector().size();
    deliver(std::move(answer));
    stage.settle();
    return stage;
}

// Nodes drawn: those whose ancestors up to the root are all shown.
std::size_t shownNodes(engine::Node* root) {
    if (!root->isVisible()) return 0;
    std::size_t count = 1;
    for (engine::Node* child : root->getChildren()) count += shownNodes(child);
    return count;
}

bool whole(benchmark::State& state, const WorldStage& stage) {
    if (stage.background != nullptr) return true;
    state.SkipWithError("the world map over the sample session was not built");
    sample_session::closeSession();
    return false;
}

void BM_WorldMapFrame(benchmark::State& state) {
    WorldStage stage = openWorld();
    if (!whole(state, stage)) return;
    std::vector<double> us, cpu;
    us.reserve(kFrames);
    cpu.reserve(kFrames);
    for (auto _ : state) {
        us.clear();
        cpu.clear();
        for (int i = 0; i < kFrames; ++i) {
            const double cpu0 = sample_session::threadCpuUs();
            const auto t0 = std::chrono::steady_clock::now();
            director().step(kFrame);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            cpu.push_back(sample_session::threadCpuUs() - cpu0);
        }
    }
    std::sort(us.begin(), us.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["frames"] = kFrames;
    state.counters["median_us"] = us[kFrames / 2];
    state.counters["p99_us"] = us[kFrames * 99 / 100];
    state.counters["worst_us"] = us.back();
    state.counters["median_cpu_us"] = cpu[kFrames / 2];
    state.counters["worst_cpu_us"] = cpu.back();
    state.counters["median_of_budget"] = us[kFrames / 2] / (kBudgetMs * 1000);
    state.counters["worst_of_budget"] = us.back() / (kBudgetMs * 1000);
    state.counters["worst_cpu_of_budget"] = cpu.back() / (kBudgetMs * 1000);
    state.counters["hud"] = stage.scene->getMenuLayer() != nullptr && stage.scene->getMenuLayer()->isVisible() ? 1 : 0;
    state.counters["tiles"] = static_cast<double>(stage.tiles);
    state.counters["marches"] = static_cast<double>(stage.background->getAnimationLayer()->getMarchSprites().size());
    state.counters["nodes"] = static_cast<double>(stage.scene->countNodes());
    state.counters["draws"] = static_cast<double>(director().getRenderer().getDrawRecords().size());
    sample_session::closeSession();
}
BENCHMARK(BM_WorldMapFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WorldMapStreamArea(benchmark::State& state) {
    WorldStage stage = openWorld();
    if (!whole(state, stage)) return;
    const engine::Vec2 centre = MapViewArea::getAllServerTileFromTile(stage.home);
    int turn = 0;
    std::vector<double> ms;
    std::vector<int> frames;
    for (auto _ : state) {
        // East by one area, then back: each move brings three areas in.
        const float dx = (turn++ % 2 == 0) ? static_cast<float>(MapViewArea::kWidth) : 0.0f;
        const engine::Vec2 target(centre.x + dx, centre.y);
        const WorldPoint tile = MapViewArea::getTileFromAllServerTile(target);
        const auto t0 = std::chrono::steady_clock::now();
        stage.background->goTo(tile, false, false);
        deliver(ringAnswer(target, stage.home, kMarches));
        frames.push_back(stage.settle());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["median_frames"] = frames[frames.size() / 2];
    state.counters["worst_frames"] = frames.back();
    state.counters["stuck"] = frames.front() < 0 ? 1 : 0;
    sample_session::closeSession();
}
BENCHMARK(BM_WorldMapStreamArea)->Unit(benchmark::kMillisecond)->Iterations(bench_smoke::size(20, 1));

void BM_WorldMapScrollAreas(benchmark::State& state) {
    WorldStage stage = openWorld();
    if (!whole(state, stage)) return;
    const engine::Vec2 centre = MapViewArea::getAllServerTileFromTile(stage.home);
    const int kAreas = static_cast<int>(state.range(0));
    const auto moveTo = [&stage](const engine::Vec2& target) {
        stage.background->goTo(MapViewArea::getTileFromAllServerTile(target), false, false);
        deliver(ringAnswer(target, stage.home, kMarches));
        return stage.settle();
    };
    for (auto _ : state) {
        // One trip first, so what is made once is made before the count (a smoke run counts nothing).
        if (!bench_smoke::on()) {
            moveTo(engine::Vec2(centre.x + MapViewArea::kWidth, centre.y));
            moveTo(centre);
        }
        const std::size_t nodesAtStart = engine::Node::liveNodeCount();
        const std::size_t shownAtStart = shownNodes(stage.scene);
        long frames = 0;
        int stuck = 0;
        const auto t0 = std::chrono::steady_clock::now();
        // Ten rows of ten areas, east then west on alternate rows, one area north between rows.
        for (int i = 1; i <= kAreas; ++i) {
            const int row = (i - 1) / 10, column = (i - 1) % 10;
            const int dx = row % 2 == 0 ? column + 1 : 10 - column;
            const int moved = moveTo(engine::Vec2(centre.x + static_cast<float>(MapViewArea::kWidth * dx),
                                                  centre.y + static_cast<float>(MapViewArea::kHeight * row)));
            if (moved < 0) ++stuck;
            frames += moved > 0 ? moved : 0;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        moveTo(centre);
        step(2, 0);
        // Each one-area move brings the three areas of the ring's new edge in.
        state.counters["areas_in"] = 3 * kAreas;
        state.counters["areas_per_s"] = 3 * kAreas / seconds;
        state.counters["areas_per_game_s"] = 3 * kAreas / (static_cast<double>(frames) * kFrame);
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["stuck"] = stuck;
        state.counters["nodes_at_start"] = static_cast<double>(nodesAtStart);
        state.counters["nodes_back_at_start"] = static_cast<double>(engine::Node::liveNodeCount());
        // Elements that left the window wait hidden in their pools: the
        // shown nodes come back, the pools keep their high-water mark.
        state.counters["shown_at_start"] = static_cast<double>(shownAtStart);
        state.counters["shown_back_at_start"] = static_cast<double>(shownNodes(stage.scene));
        state.counters["nodes_left"] =
            static_cast<double>(engine::Node::liveNodeCount()) - static_cast<double>(nodesAtStart);
    }
    sample_session::closeSession();
}
BENCHMARK(BM_WorldMapScrollAreas)->Arg(bench_smoke::size(100, 1))->Unit(benchmark::kMillisecond)->Iterations(1);

// The ring's answer delivered again with `far` more marches, the frame
// after it, then kFrames frames: the answer frame (ms, the handler's merge
// and notices included), the median and worst frame (us), and the march
// sprites drawn.
struct MarchStoreRun {
    double answerMs = 0;
    double medianUs = 0;
    double worstUs = 0;
    std::size_t drawn = 0;
    std::size_t stored = 0;
    int framesToFirstTile = -1;
    int framesToTiles = -1;
};

// A move of the view by ten tiles: the frames until the content layer drew
// its first tile of the new window and until it drew them all (-1 past the
// bound).
void moveAndCount(WorldStage& stage, MarchStoreRun& run) {
    const WorldPoint to{stage.home.x + 10, stage.home.y + 10, stage.home.z};
    // Past the layers' 50 ms between two re-plans, so that the move re-plans both.
    engine::Clock::advanceMicros(100000);
    stage.background->goTo(to, false, false);
    WorldMapDataAreaLayer* content = stage.background->getDataAreaLayer();
    const std::size_t queued = content->getUpdateTasks().size();
    if (queued == 0) return;
    for (int frames = 1; frames <= kStreamBound * 5; ++frames) {
        director().step(kFrame);
        if (run.framesToFirstTile < 0 && content->getUpdateTasks().size() < queued) run.framesToFirstTile = frames;
        if (content->getUpdateTasks().empty()) {
            run.framesToTiles = frames;
            return;
        }
    }
}

MarchStoreRun runMarchStore(int near, int far) {
    MarchStoreRun run;
    WorldStage stage = openWorld();
    if (stage.background == nullptr) return run;
    const engine::Vec2 centre = MapViewArea::getAllServerTileFromTile(stage.home);
    ValueMap answer = ringAnswer(centre, stage.home, near, far);
    const auto t0 = std::chrono::steady_clock::now();
    deliver(std::move(answer));
    director().step(kFrame);
    run.answerMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::vector<double> us;
    us.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const auto f0 = std::chrono::steady_clock::now();
        director().step(kFrame);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - f0).count());
    }
    std::sort(us.begin(), us.end());
    run.medianUs = us[kFrames / 2];
    run.worstUs = us.back();
    run.drawn = stage.background->getAnimationLayer()->getMarchSprites().size();
    run.stored = WorldDataManager::getInstance()->getMapMarchDatas().size();
    moveAndCount(stage, run);
    sample_session::closeSession();
    return run;
}

void BM_WorldMapManyMarches(benchmark::State& state) {
    static const int kFar = bench_smoke::size(4950, 450);
    // 500 marches all crossing the view: a drawing of each once.
    static const int kCrowd = bench_smoke::size(500, 100);
    MarchStoreRun few;
    MarchStoreRun many;
    MarchStoreRun crowd;
    for (auto _ : state) {
        few = runMarchStore(kMarches, 0);
        many = runMarchStore(kMarches, kFar);
        crowd = runMarchStore(kCrowd, 0);
    }
    if (few.stored == 0 || many.stored == 0) {
        state.SkipWithError("the world map over the sample session was not built");
        return;
    }
    state.counters["stored_few"] = static_cast<double>(few.stored);
    state.counters["stored_many"] = static_cast<double>(many.stored);
    state.counters["drawn_few"] = static_cast<double>(few.drawn);
    state.counters["drawn_many"] = static_cast<double>(many.drawn);
    state.counters["answer_ms_few"] = few.answerMs;
    state.counters["answer_ms_many"] = many.answerMs;
    state.counters["median_us_few"] = few.medianUs;
    state.counters["median_us_many"] = many.medianUs;
    state.counters["worst_us_few"] = few.worstUs;
    state.counters["worst_us_many"] = many.worstUs;
    state.counters["drawn_crowd"] = static_cast<double>(crowd.drawn);
    state.counters["answer_ms_crowd"] = crowd.answerMs;
    state.counters["median_us_crowd"] = crowd.medianUs;
    // Goal: the first tile within 51 frames of a move with 5,000 marches stored, 50 in view.
    state.counters["frames_to_first_tile_few"] = few.framesToFirstTile;
    state.counters["frames_to_first_tile_many"] = many.framesToFirstTile;
    state.counters["frames_to_tiles_few"] = few.framesToTiles;
    state.counters["frames_to_tiles_many"] = many.framesToTiles;
    // Goal: at most 2.
    state.counters["median_many_per_few"] = many.medianUs / few.medianUs;
}
BENCHMARK(BM_WorldMapManyMarches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
