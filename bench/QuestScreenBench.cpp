// The quest screen with 200 quests in eight groups (the completed quests and
// the seven categories) and the timed task list's countdowns: a frame of
// each against 1 ms, on the headless engine with the shipped layouts and
// sample tables.
#include <benchmark/benchmark.h>

#include <string>

#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Plugin/Security/AESUtil.h"
#include "Data/Quest/QuestDataManager.h"
#include "SampleSession.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskListLayer.h"
#include "2d/Scene.h"
#include "base/Log.h"
#include "base/ReleasePool.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace {

// Measures the thread CPU time of a quest screen refresh plus one director step on a headless
// engine. Both benchmarks take the same path: startStage rebuilds engine, tables, texts and scene,
// the quests go into the QuestDataManager singleton, and only then is the layer created and added
// to the running scene. The time is summed by hand around the work and reported as a mean beside
// this budget, in microseconds; going over it fails nothing. The closing engine reset comes last
// because the layer and scene are in use until then.
constexpr double kBudgetUs = 1000;
const char* const kCategories[] = {"building", "research", "training", "resource", "battle", "others", "equipment"};

bool startStage() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    // The reset comes first because it forgets the search paths; clock, paths and view are all set
    // on the fresh engine.
    engine::Engine::reset();
    engine::Clock::useManualClock(1000000);
    const std::string assets = sample_session::assetsFolder();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({files.getWritablePath(), assets});
    files.createDirectory(files.getWritablePath() + "config");
    const std::string xml = sample_session::readFile(assets + "/config/Database.xml");
    // On false the tables, texts, view and scene have not been set up, so callers must stop here.
    if (xml.empty()) return false;
    // The sample table is plain XML, while the config is stored enciphered, so it is converted
    // before loadConfig runs.
    files.writeStringToFile(aes_encrypt(xml), files.getWritablePath() + "config/Database.yy");
    ConfigManager::getInstance()->loadConfig();
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    engine::GlView* view = engine::GlView::create("bench", sample_session::kWidth, sample_session::kHeight);
    // The design size equals the view's size, so the layouts are shown at a scale of one.
    view->setDesignResolutionSize(sample_session::kWidth, sample_session::kHeight, engine::ResolutionPolicy::FixedWidth);
    sample_session::director().setGlView(view);
    sample_session::director().runWithScene(engine::Scene::create());
    return true;
}

// Builds one quest entry as the server would send it; fillQuests passes status 1 for completed
// quests and 0 for accepted ones.
engine::Value quest(int id, int status) {
    return engine::Value(engine::ValueMap{{"id", engine::Value(id)}, {"st", engine::Value(status)},
                                          {"claim", engine::Value(0)}});
}

// 200 quests: 25 completed and 25 in each category, drawn from the sample's quest ids.
void fillQuests() {
    engine::ValueVector completed;
    engine::ValueMap accepted;
    // Nine sample ids are reused: i = 24 gives 1001 + 24 % 9 = 1007, so 1001 to 1007 appear three
    // times and 1008 and 1009 twice. The category lists repeat the same ids.
    for (int i = 0; i < 25; ++i) completed.push_back(quest(1001 + i % 9, 1));
    for (const char* category : kCategories) {
        engine::ValueVector list;
        for (int i = 0; i < 25; ++i) list.push_back(quest(1001 + i % 9, 0));
        accepted[category] = engine::Value(list);
    }
    // The recommended quest comes on top of the 25 + 7 * 25 = 200 entries.
    QuestDataManager::getInstance()->fromValueMap({{"recommend", engine::Value(engine::ValueVector{quest(1002, 0)})},
                                                   {"completed", engine::Value(completed)},
                                                   {"accepted", engine::Value(accepted)}});
}

void BM_QuestScreenFrameWith200Quests(benchmark::State& state) {
    if (!startStage()) {
        state.SkipWithError("the sample tables could not be read");
        return;
    }
    fillQuests();
    engine::Scene* scene = sample_session::director().getRunningScene();
    TaskLayer* layer = TaskLayer::create();
    scene->addChild(layer);
    // A first update outside the loop keeps the cost of filling the new layer out of the
    // measurement.
    layer->onTaskListUpdated(nullptr);
    double cpuUs = 0;
    for (auto _ : state) {
        const double before = sample_session::threadCpuUs();
        // A claim's answer: the list redrawn, then a frame.
        layer->onTaskListUpdated(nullptr);
        sample_session::director().step(1.0f / 60);
        cpuUs += sample_session::threadCpuUs() - before;
    }
    // Divides by the passes actually run, so it is read after the loop has ended.
    state.counters["cpu_us"] = cpuUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    engine::Engine::reset();
}
BENCHMARK(BM_QuestScreenFrameWith200Quests)->Unit(benchmark::kMicrosecond);

void BM_TimedTaskListCountdownFrame(benchmark::State& state) {
    if (!startStage()) {
        state.SkipWithError("the sample tables could not be read");
        return;
    }
    engine::ValueVector daily;
    for (int i = 0; i < 10; ++i) {
        // Mixes the states: the first task has status 1, tasks 4, 7 and 10 have status 2, and the
        // other six have 0. Each quality from 1 to 5 occurs twice. The reward is JSON text, not a
        // nested map.
        daily.push_back(engine::Value(engine::ValueMap{
            {"id", engine::Value(i + 1)}, {"status", engine::Value(i == 0 ? 1 : i % 3 == 0 ? 2 : 0)},
            {"quest_quality_id", engine::Value(1 + i % 5)}, {"total_time", engine::Value(3600)},
            {"starttime", engine::Value(900)}, {"endtime", engine::Value(900000)},
            {"reward", engine::Value(R"({"gold":1500,"wood":2000,"exp":30})")}}));
    }
    QuestDataManager::getInstance()->addDailyQuests(daily);
    // Far beyond the clock's 1000000, so the refresh lies well in the future during the run.
    QuestDataManager::getInstance()->setRefreshTime(900000000);
    engine::Scene* scene = sample_session::director().getRunningScene();
    TickTaskListLayer* list = TickTaskListLayer::create();
    scene->addChild(list);
    list->refreshView(150, QuestDataManager::kDaily);
    double cpuUs = 0;
    for (auto _ : state) {
        const double before = sample_session::threadCpuUs();
        // Only the progress is updated here; the list was built once by refreshView, unlike the
        // quest screen, which is redrawn in every pass.
        list->updateProgress();
        sample_session::director().step(1.0f / 60);
        cpuUs += sample_session::threadCpuUs() - before;
    }
    state.counters["cpu_us"] = cpuUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    engine::Engine::reset();
}
BENCHMARK(BM_TimedTaskListCountdownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
