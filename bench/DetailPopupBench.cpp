// The detail list of a building of 30 levels in 5 columns: the build it
// makes in its one frame after the spinner's wait (description, title bar,
// header and 30 rows, every cell set and measured), against a budget of
// 1 ms of that frame. The sample tables are loaded with the farm's table
// made 30 levels deep.
#include <benchmark/benchmark.h>

#include <string>

#include "2d/Scene.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Plugin/Security/AESUtil.h"
#include "SampleSession.h"
#include "View/Building/Detail/NewBuildingDetailScrollLayer.h"
#include "base/Log.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace {

// Sets the depth of the generated table only; the "blocks" counter is read from the finished list.
constexpr int kLevels = 30;
constexpr double kBudgetUs = 1000;

// Five columns: the level, two whole numbers, a percent and a text key.
std::string thirtyLevels() {
    // Each column starts with a text key and a format number, 0 for whole numbers, 1 for the
    // percent and 2 for the text key; one value per level follows. Level 3 appends 3, 3750, 9000,
    // 6 and 901030. Semicolons part the fields and bars part the columns, so no value may contain
    // either.
    std::string parts[5] = {"901035;0", "901036;0", "901037;0", "901036;1", "901035;2"};
    for (int level = 1; level <= kLevels; ++level) {
        parts[0] += ";" + std::to_string(level);
        parts[1] += ";" + std::to_string(level * 1250);
        parts[2] += ";" + std::to_string(level * level * 1000);
        parts[3] += ";" + std::to_string(level * 2);
        parts[4] += ";901030";
    }
    return parts[0] + "|" + parts[1] + "|" + parts[2] + "|" + parts[3] + "|" + parts[4];
}

// Swaps the farm's column text in the sample database for the generated one, loads the tables and
// puts up an empty scene to hold the list. It returns false before any table is loaded if the text
// is not found.
bool loadTables() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Engine::reset();
    engine::Clock::useManualClock(1000000);
    const std::string assets = sample_session::assetsFolder();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({files.getWritablePath(), assets});
    files.createDirectory(files.getWritablePath() + "config");
    std::string xml = sample_session::readFile(assets + "/config/Database.xml");
    // This must match the sample database character for character. An edit to the farm's row there
    // makes the search fail and the benchmark report an error.
    const std::string farm = "inf_more=\"901035;0;1;2;3|901036;0;100;200;350|901037;0;1000;2500;5000\"";
    const std::size_t at = xml.find(farm);
    // Without this check, replace would be called with npos and throw.
    if (at == std::string::npos) return false;
    xml.replace(at, farm.size(), "inf_more=\"" + thirtyLevels() + "\"");
    // The changed table is encrypted and written before loadConfig runs, since the tables are read
    // from file and not from this string.
    files.writeStringToFile(aes_encrypt(xml), files.getWritablePath() + "config/Database.yy");
    ConfigManager::getInstance()->loadConfig();
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    engine::GlView* view = engine::GlView::create("bench", sample_session::kWidth, sample_session::kHeight);
    view->setDesignResolutionSize(sample_session::kWidth, sample_session::kHeight, engine::ResolutionPolicy::FixedWidth);
    sample_session::director().setGlView(view);
    sample_session::director().runWithScene(engine::Scene::create());
    return true;
}

void BM_DetailListBuild30Levels5Columns(benchmark::State& state) {
    if (!loadTables()) {
        state.SkipWithError("the sample tables could not be read");
        return;
    }
    engine::Scene* scene = sample_session::director().getRunningScene();
    double cpuUs = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A list does its build once, so each iteration needs a new one.
        NewBuildingDetailScrollLayer* list = NewBuildingDetailScrollLayer::create();
        scene->addChild(list);
        // With the scheduled update removed, the list moves on only through the update calls
        // below, which fixes the frame on which the build happens.
        list->unscheduleUpdate();
        list->refreshView(0, 101800, false);
        // Four untimed updates use up the spinner's wait, so the fifth, timed one does the build.
        // If the wait changes, this count has to change with it, or the timer measures an idle
        // frame.
        for (int frame = 0; frame < 4; ++frame) list->update(1.0f / 60);
        state.ResumeTiming();
        // Reads the CPU time of this thread instead of the wall clock, so time spent waiting for a
        // processor is not counted.
        const double before = sample_session::threadCpuUs();
        list->update(1.0f / 60);
        cpuUs += sample_session::threadCpuUs() - before;
        state.PauseTiming();
        // Read before the list is removed; the counter reports the value of the last iteration.
        rows = static_cast<int>(list->getContainer()->getChildren().size());
        list->removeFromParent();
        // Draining here releases what the iteration left in the pool, so it neither piles up nor
        // falls into the next timed build.
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    state.counters["blocks"] = rows;
    state.counters["cpu_us"] = cpuUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    engine::Engine::reset();
}
BENCHMARK(BM_DetailListBuild30Levels5Columns)->Unit(benchmark::kMicrosecond);

}  // namespace
