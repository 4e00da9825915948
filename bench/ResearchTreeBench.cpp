// The research tree of a category of 40 technologies (8 rows of 5, each
// leading straight down to the one below it and bent to the next column's
// one two rows down): the build of its items and lines in the frame after
// its sheet loaded, and a refresh of every item and line as a research
// answer brings, each against a budget of 1 ms of that frame.
#include <benchmark/benchmark.h>

#include <string>

#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Plugin/Security/AESUtil.h"
#include "SampleSession.h"
#include "View/Building/Research/BuildingResearchTreeLayer.h"
#include "base/Log.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kRows = 8;
constexpr int kColumns = 5;
constexpr double kBudgetUs = 1000;

// Row and column can be read off the id: row 1, column 1 is 8110 and row 8, column 5 is 8850. Ids
// stay distinct while columns stay below 10, as ten columns would reach into the next row's
// hundred.
int techId(int row, int col) { return 8000 + row * 100 + col * 10; }

// Writes the database XML by hand, with each technology in two tables under the same id:
// science_des for its place, texts and relations, science for its levels and conditions.
std::string fortyTechnologies() {
    std::string descs;
    std::string levels;
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            const int id = techId(row, col);
            std::string relation;
            // For 8110 the relation becomes "8210;1|8320;3": straight down first, then the bent
            // one. The last row has an empty relation, and row 7 and the last column have only the
            // straight part.
            if (row < kRows) relation = std::to_string(techId(row + 1, col)) + ";1";
            // A row that passes this test also passed the one above, so the "|" always follows a
            // first entry.
            if (row + 2 <= kRows && col < kColumns) {
                relation += "|" + std::to_string(techId(row + 2, col + 1)) + ";3";
            }
            descs += "<row id=\"" + std::to_string(id) + "\" tab=\"0\" name=\"T" + std::to_string(id) +
                     "\" description=\"D\" icon=\"tech\" position=\"" + std::to_string(row) + ";" +
                     std::to_string(col) + "\" value_type=\"1\" relation=\"" + relation + "\"/>\n";
            // The condition mirrors the straight link from above: 8210 asks for "8110;1". The bent
            // links have no condition of their own, and the first row asks for nothing.
            const std::string pre = row > 1 ? std::to_string(techId(row - 1, col)) + ";1" : "";
            levels += "<row id=\"" + std::to_string(id) + "\" lv_science=\"1\" lv_max=\"3\" condition_science=\"" +
                      pre + "\" condition_building=\"\" para2=\"5\" time=\"60\" type=\"1\"/>\n";
        }
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<database>\n<table name=\"science_des\">\n" + descs +
           "</table>\n<table name=\"science\">\n" + levels + "</table>\n</database>\n";
}

// Resets the engine, then loads the generated tables, the texts, a view with an empty scene, the
// sprite frames and the researched levels. All of it must be in place before a tree is created.
bool loadTables() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Engine::reset();
    engine::Clock::useManualClock(1000000);
    const std::string assets = sample_session::assetsFolder();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({files.getWritablePath(), assets});
    files.createDirectory(files.getWritablePath() + "config");
    files.writeStringToFile(aes_encrypt(fortyTechnologies()), files.getWritablePath() + "config/Database.yy");
    ConfigManager::getInstance()->loadConfig();
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    // The names and the description in science_des are keys into these texts: T8110 reads
    // "Technology 8110", and all 40 share the description D.
    std::string texts = "D=Raises the army's strength.\n";
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            const std::string id = std::to_string(techId(row, col));
            texts += "T" + id + "=Technology " + id + "\n";
        }
    }
    sample_session::addTexts(texts);
    engine::GlView* view = engine::GlView::create("bench", sample_session::kWidth, sample_session::kHeight);
    view->setDesignResolutionSize(sample_session::kWidth, sample_session::kHeight, engine::ResolutionPolicy::FixedWidth);
    sample_session::director().setGlView(view);
    sample_session::director().runWithScene(engine::Scene::create());
    // Blank 40 by 40 textures are registered under these names, so the frames can be had without
    // loading an image sheet.
    for (const char* frame : {"ui_9p_21.png", "ui_9p_22.png", "science_levelup_10.png", "science_levelup_11.png"}) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize(frame, 40, 40), engine::Rect(0, 0, 40, 40)),
            frame);
    }
    // The first two rows researched: open and locked items and lines.
    engine::ValueMap researched;
    // Row 1 stands at 3, its lv_max, and row 2 at 1, the level that row 3's conditions ask for.
    // From row 4 down the condition is not met.
    for (int col = 1; col <= kColumns; ++col) {
        researched[std::to_string(techId(1, col))] = engine::Value(3);
        researched[std::to_string(techId(2, col))] = engine::Value(1);
    }
    GameUser::getInstance()->addTechDatas(researched);
    return true;
}

// Builds and refreshes a new tree in each iteration. The library's own time covers both together,
// so each is also summed apart in thread CPU time for build_cpu_us and refresh_cpu_us.
void BM_ResearchTreeBuild40Technologies(benchmark::State& state) {
    if (!loadTables()) {
        state.SkipWithError("the tables could not be written");
        return;
    }
    engine::Scene* scene = sample_session::director().getRunningScene();
    double buildUs = 0;
    double refreshUs = 0;
    int items = 0;
    for (auto _ : state) {
        // Creating the empty layer and adding it to the scene is left out of the time.
        state.PauseTiming();
        BuildingResearchTreeLayer* tree = BuildingResearchTreeLayer::create();
        scene->addChild(tree);
        state.ResumeTiming();
        double before = sample_session::threadCpuUs();
        // Tab 0 is the one every generated row carries, so all 40 technologies belong to this
        // tree.
        tree->updateResearchTree(0, nullptr);
        buildUs += sample_session::threadCpuUs() - before;
        before = sample_session::threadCpuUs();
        // Called directly on the tree just built, so the refresh finds all its items and lines in
        // place.
        tree->onTechDataUpdated(nullptr);
        refreshUs += sample_session::threadCpuUs() - before;
        state.PauseTiming();
        items = static_cast<int>(tree->getTreeItems().size());
        // The loop steps no frame, so the pool is drained by hand once the tree has left the
        // scene; otherwise old trees could pile up from one iteration to the next. The items are
        // counted before this, while the tree is still there.
        tree->removeFromParent();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    state.counters["items"] = items;
    state.counters["build_cpu_us"] = buildUs / static_cast<double>(state.iterations());
    state.counters["refresh_cpu_us"] = refreshUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    // Clears the researched levels, so they don't carry over into a benchmark run later in the
    // same process.
    GameUser::getInstance()->resetAllData();
    engine::Engine::reset();
}
BENCHMARK(BM_ResearchTreeBuild40Technologies)->Unit(benchmark::kMicrosecond);

}  // namespace
