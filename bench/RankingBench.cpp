// A ranking of 2,000 entries on the leaderboard screen, with the shipped
// layouts and sample tables: the ranking shown (its rows rebuilt from the
// store the answer filled, then a frame) and a frame while the list scrolls
// from the top to the bottom and back, each against 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "2d/Scene.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Logic/Rank/Handler/GetRankingListHandler.h"
#include "Plugin/Security/AESUtil.h"
#include "SampleSession.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankTableViewLayer.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/TableView.h"
#include "Smoke.h"

namespace {

// The limit in microseconds, reported as budget_us beside cpu_us. A run that goes over it does not
// fail; the two counters are there to be compared.
constexpr double kBudgetUs = 1000;
constexpr int kEntries = 2000;
// The answer's "type" and both updateRank calls carry this same value, so the rows asked for are
// those the answer filled.
constexpr int kPowerRanking = 1;
// Points the list moves in a frame: a quick flick.
constexpr float kStepPerFrame = 120;

// Sets up a fresh engine with the sample tables, texts, a view and an empty running scene. Returns
// false when the table file is missing or empty; by then the engine is reset but has no view or
// scene, so the caller must stop there.
bool startStage() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Engine::reset();
    engine::Clock::useManualClock(1000000);
    const std::string assets = sample_session::assetsFolder();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The writable folder comes before the assets, so the config/Database.yy written below is
    // looked for there first.
    files.setSearchPaths({files.getWritablePath(), assets});
    files.createDirectory(files.getWritablePath() + "config");
    const std::string xml = sample_session::readFile(assets + "/config/Database.xml");
    if (xml.empty()) return false;
    files.writeStringToFile(aes_encrypt(xml), files.getWritablePath() + "config/Database.yy");
    ConfigManager::getInstance()->loadConfig();
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    engine::GlView* view = engine::GlView::create("bench", sample_session::kWidth, sample_session::kHeight);
    view->setDesignResolutionSize(sample_session::kWidth, sample_session::kHeight, engine::ResolutionPolicy::FixedWidth);
    sample_session::director().setGlView(view);
    sample_session::director().runWithScene(engine::Scene::create());
    return true;
}

// The answer of "grl" for the power ranking: 2,000 players, a third of them
// with an alliance tag.
engine::ValueMap rankingAnswer() {
    engine::ValueVector list;
    list.reserve(kEntries);
    // Counting from 1 makes the index the rank. The value falls by 1,000 a rank, from
    // 4,999,999,000 for the first to 4,998,000,000 for the last, so it needs 64 bits throughout.
    // Ranks that divide by 3 get an alliance name and tag, 666 in all; the others have empty ones,
    // though every entry has an alliance_id.
    for (int i = 1; i <= kEntries; ++i) {
        const std::string uid = "u" + std::to_string(i);
        list.push_back(engine::Value(engine::ValueMap{{"uid", engine::Value(uid)},
                                                      {"rank", engine::Value(i)},
                                                      {"nickname", engine::Value("Lord " + std::to_string(i))},
                                                      {"alliance_id", engine::Value("a-" + uid)},
                                                      {"alliance_name", engine::Value(i % 3 == 0 ? "Pact" : "")},
                                                      {"alliance_short_name", engine::Value(i % 3 == 0 ? "PCT" : "")},
                                                      {"int_value", engine::Value(int64_t{5000000000} - i * 1000)}}));
    }
    return {{"type", engine::Value(kPowerRanking)}, {"list", engine::Value(list)}, {"my_rank", engine::Value(1500)}};
}

// Needs the running scene of startStage. The screen is added to that scene and one frame is
// stepped, so the cost of opening it stays out of the measured loops. Returns null when the screen
// can't be created.
RankLayer* openRanking() {
    engine::Scene* scene = sample_session::director().getRunningScene();
    RankLayer* screen = RankLayer::create();
    if (screen == nullptr) return nullptr;
    scene->addChild(screen);
    screen->updateRank(0, kPowerRanking, "770001");
    sample_session::director().step(1.0f / 60);
    return screen;
}

void BM_RankingOf2000EntriesShown(benchmark::State& state) {
    if (!startStage()) {
        state.SkipWithError("the sample tables could not be read");
        return;
    }
    RankLayer* screen = openRanking();
    if (screen == nullptr) {
        state.SkipWithError("the ranking screen could not be made");
        return;
    }
    // The answer is handled once, ahead of the loop, so reading 2,000 entries is no part of the
    // figure. The frame after it takes up work left for the next step, which would otherwise fall
    // on the first iteration.
    GetRankingListHandler::getInstance()->handle(rankingAnswer());
    sample_session::director().step(1.0f / 60);
    double cpuUs = 0;
    for (auto _ : state) {
        // CPU time of this thread is summed by hand over the rebuild and its frame, then divided
        // by the iterations for cpu_us.
        const double before = sample_session::threadCpuUs();
        screen->getTableView()->updateRank(0, kPowerRanking);
        sample_session::director().step(1.0f / 60);
        cpuUs += sample_session::threadCpuUs() - before;
    }
    state.counters["rows"] = static_cast<double>(screen->getTableView()->getRows().size());
    state.counters["cpu_us"] = cpuUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    // Comes after the counters, which still read rows from the screen.
    engine::Engine::reset();
}
// With no fixed count, the library may call the function several times while it looks for a
// suitable number of iterations; each call builds its stage anew through startStage.
BENCHMARK(BM_RankingOf2000EntriesShown)->Unit(benchmark::kMicrosecond);

void BM_RankingOf2000EntriesScrollFrame(benchmark::State& state) {
    if (!startStage()) {
        state.SkipWithError("the sample tables could not be read");
        return;
    }
    RankLayer* screen = openRanking();
    if (screen == nullptr) {
        state.SkipWithError("the ranking screen could not be made");
        return;
    }
    // Must come before the offset is read below: the top position depends on how many rows the
    // table holds.
    GetRankingListHandler::getInstance()->handle(rankingAnswer());
    sample_session::director().step(1.0f / 60);
    engine::TableView* table = screen->getTableView()->getTableView();
    if (table == nullptr) {
        state.SkipWithError("the ranking has no table");
        return;
    }
    // The content starts at its top: the offset rises to 0 at the bottom.
    const float top = table->getContentOffset().y;
    float y = top;
    float step = kStepPerFrame;
    double cpuUs = 0;
    double sweeps = 0;
    for (auto _ : state) {
        // A step past either end is turned round: from y = -50 a step of 120 gives 70, so step
        // becomes -120 and y becomes 70 - 240 = -170, one full step back from -50. This keeps y
        // between top and 0 while top is -240 or lower. Each turn counts half a sweep, so down and
        // back up is one.
        y += step;
        if (y > 0 || y < top) {
            step = -step;
            y += 2 * step;
            sweeps += 0.5;
        }
        const double before = sample_session::threadCpuUs();
        table->setContentOffset(engine::Vec2(0, y));
        sample_session::director().step(1.0f / 60);
        cpuUs += sample_session::threadCpuUs() - before;
    }
    state.counters["rows"] = static_cast<double>(screen->getTableView()->getRows().size());
    // Children of the table's container at the end of the run, to set against rows.
    state.counters["live_cells"] = static_cast<double>(table->getContainer()->getChildrenCount());
    state.counters["sweeps"] = sweeps;
    state.counters["cpu_us"] = cpuUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    engine::Engine::reset();
}
// The count is fixed, so the distance scrolled, and with it sweeps, does not depend on the
// machine's speed. A run of 100 frames moves 12,000 points at most.
BENCHMARK(BM_RankingOf2000EntriesScrollFrame)->Iterations(bench_smoke::size(20000, 100))->Unit(benchmark::kMicrosecond);

}  // namespace
