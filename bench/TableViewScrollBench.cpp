// A table view of 80-point rows in a 640 x 900 view, scrolled from the top to
// the bottom (and round again) by 100 points a frame, each iteration one
// director frame with its visit. Run at 1,000 and 100,000 rows side by side:
// the time per frame must not grow with the row count.
//
// Counters:
//   rows             the row count
//   live_cells_max   the most cells in the container at once (bounded by the
//                    rows in view, whatever the row count)
//   cells_created    cells the data source had to create (the rest reused)
//   asked_per_frame  rows asked for per frame
//   sweeps           top-to-bottom passes the run made
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sys/types.h>

#include "2d/Scene.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "ui/TableView.h"
#include "Smoke.h"

namespace {

constexpr float kRowHeight = 80;
constexpr float kStepPerFrame = 100;

struct Rows : engine::TableViewDataSource {
    explicit Rows(ssize_t n) : count(n) {}
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override {
        return engine::Size(640, kRowHeight);
    }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        ++asked;
        engine::TableCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableCell::create();
            cell->addChild(engine::Node::create(), 0, 100);
            ++created;
        }
        cell->getChildByTag(100)->setDataIndex(idx);
        return cell;
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return count; }

    ssize_t count;
    long asked = 0;
    long created = 0;
};

void BM_TableViewScroll(benchmark::State& state) {
    engine::Engine::reset();
    engine::Clock::useManualClock(0);
    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);

    Rows rows(state.range(0));
    engine::TableView* table = engine::TableView::create(&rows, engine::Size(640, 900));
    table->setPosition(engine::Vec2(0, 150));
    scene->addChild(table);
    table->reloadData();
    director.step(1.0f / 60);
    const float top = table->getContentOffset().y;
    rows.asked = 0;

    std::size_t liveMax = 0;
    double sweeps = 0;
    float y = top;
    for (auto _ : state) {
        y += kStepPerFrame;
        if (y > 0) {
            y = top;
            sweeps += 1;
        }
        table->setContentOffset(engine::Vec2(0, y));
        director.step(1.0f / 60);
        liveMax = std::max(liveMax, table->getContainer()->getChildrenCount());
    }
    sweeps += (y - top) / -top;

    state.counters["rows"] = static_cast<double>(rows.count);
    state.counters["live_cells_max"] = static_cast<double>(liveMax);
    state.counters["cells_created"] = static_cast<double>(rows.created);
    state.counters["asked_per_frame"] =
        static_cast<double>(rows.asked) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["sweeps"] = sweeps;
    table->setDataSource(nullptr);
    engine::Engine::reset();
}

// 200,000 frames: two and a half sweeps of the long table, many of the short.
BENCHMARK(BM_TableViewScroll)->Arg(1000)->Arg(100000)->Iterations(bench_smoke::size(200000, 200))->Unit(benchmark::kMicrosecond);

}  // namespace
