// The smithy's item grid over 500 material and gem stacks (125 rows of four
// cells of the game's layout), scrolled top to bottom and round again by 100
// points a frame, each iteration one director frame. Rows and cells are
// reused, so the frame must stay far below the 1 ms budget and the cells made
// bounded by the rows in view.
//
// Counters:
//   records        stacks in the grid
//   rows_made      rows the grid had to make (the rest reused)
//   cells_made     ingredient cells made over the run
//   shown_rows_max the most rows in the table at once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Config/LanguageConfig.h"
#include "View/Building/NewIronSmith/IngredientWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "Smoke.h"

namespace {

constexpr int kRecords = 500;
constexpr float kStepPerFrame = 100;

std::string assetsFolder() {
    for (const std::filesystem::path& candidate :
         {std::filesystem::path(__FILE__).parent_path() / ".." / "assets", std::filesystem::path("assets"),
          std::filesystem::path("../assets"), std::filesystem::path("../../assets")}) {
        if (std::filesystem::exists(candidate / "ui")) return candidate.string() + "/";
    }
    return "assets/";
}

using Grid = ItemContainerTableViewLayer<IngredientWidget>;

// Counts the rows the grid makes.
class CountingGrid : public Grid {
public:
    static CountingGrid* create() { return engine::initAutoreleased(new CountingGrid()); }
    engine::Widget* createItem(int32_t index) override {
        ++rowsMade;
        return Grid::createItem(index);
    }
    long rowsMade = 0;
};

void BM_SmithyGridScroll(benchmark::State& state) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Engine::reset();
    engine::Clock::useManualClock(0);
    const std::string assets = assetsFolder();
    engine::FileUtils::getInstance().setSearchPaths({assets});
    LanguageConfig::getInstance()->loadPath(assets + "language/en.properties");
    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);

    CountingGrid* grid = CountingGrid::create();
    scene->addChild(grid);
    std::vector<IngredientWidget::Info> records;
    for (int i = 0; i < kRecords; ++i) {
        records.push_back({i % 2, "171001", "icon_material_0100", i % 6, 1000 + i, 50000 + i, false});
    }
    grid->setItemHeight(200);
    grid->updateItems(records, false);
    director.step(1.0f / 60);
    engine::TableView* table = grid->getTableView();
    const float top = table->getContentOffset().y;

    std::size_t shownMax = 0;
    float y = top;
    for (auto _ : state) {
        y += kStepPerFrame;
        if (y > 0) y = top;
        table->setContentOffset(engine::Vec2(0, y));
        director.step(1.0f / 60);
        shownMax = std::max(shownMax, grid->getVisibleItems().size());
    }
    long cells = 0;
    for (engine::Node* cell : table->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<Grid::Row*>(cell->getChildByTag(TableViewLayer::kItemTag))) {
            cells += static_cast<long>(row->getItems().size());
        }
    }
    state.counters["records"] = kRecords;
    state.counters["rows_made"] = static_cast<double>(grid->rowsMade);
    state.counters["cells_made_in_live_rows"] = static_cast<double>(cells);
    state.counters["shown_rows_max"] = static_cast<double>(shownMax);
    engine::Engine::reset();
}

BENCHMARK(BM_SmithyGridScroll)->Iterations(bench_smoke::size(20000, 100))->Unit(benchmark::kMicrosecond);

}  // namespace
