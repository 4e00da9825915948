// Cost of the per-name widget pool handing out 1,000 list rows into a parent
// and taking them back, against loading the same rows afresh. A frame lasts
// 16.7 ms at 60 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "2d/Scene.h"
#include "View/UIPoolManager.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

namespace {

constexpr int kRows = 1000;
const std::string kRowName = "bench/pool_row";

// A list row of a panel, an icon, three texts and a button, in a folder of
// its own that the benchmark removes again.
class RowFolder {
public:
    RowFolder() : root_(std::filesystem::temp_directory_path() / "kc_widget_pool_bench") {
        std::filesystem::create_directories(root_ / "ui/bench");
        std::ofstream(root_ / "ui/bench/pool_row.csb") << R"({
  "kind": "Layout", "name": "row", "size": [600, 100], "children": [
    {"kind": "ImageView", "name": "icon", "position": [50, 50]},
    {"kind": "Text", "name": "name", "position": [150, 70], "text": "Name of the item"},
    {"kind": "Text", "name": "count", "position": [150, 30], "text": "x 12"},
    {"kind": "Text", "name": "desc", "position": [300, 50], "text": "What it does", "textArea": [200, 0]},
    {"kind": "Button", "name": "use", "position": [540, 50], "size": [100, 60], "title": {"text": "Use"}}
  ]
})";
    }
    // After the engine's reset, which forgets the search paths.
    void use() const { engine::FileUtils::getInstance().setSearchPaths({root_.string() + "/"}); }
    ~RowFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};

engine::Scene* startScene() {
    engine::Engine::reset();
    engine::Clock::useManualClock(0);
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    return scene;
}

// 1,000 rows placed from the pool into a list panel, then detached and handed
// back; the pool was filled once before.
void BM_PoolHandOutAndTakeBack1000Rows(benchmark::State& state) {
    RowFolder folder;
    engine::Scene* scene = startScene();
    folder.use();
    engine::Node* list = engine::Node::create();
    scene->addChild(list);
    UIPoolManager* pool = UIPoolManager::getInstance();
    std::vector<engine::Widget*> rows(kRows, nullptr);
    auto handOutAndTakeBack = [&] {
        for (int i = 0; i < kRows; ++i) addWidgetFromPool(list, &rows[i], kRowName, engine::Vec2(0, i * 100.0f));
        for (engine::Widget*& row : rows) {
            if (row == nullptr) continue;
            row->removeFromParent();
            pool->recyclePoolWidget(row);
            row = nullptr;
        }
    };
    handOutAndTakeBack();
    engine::Director::getInstance().step(0);
    for (auto _ : state) handOutAndTakeBack();
    state.counters["waiting"] = static_cast<double>(pool->waitingCount(kRowName));
    pool->clearPoolWidget(kRowName);
    engine::Engine::reset();
}
BENCHMARK(BM_PoolHandOutAndTakeBack1000Rows)->Unit(benchmark::kMillisecond);

// The same 1,000 rows loaded afresh from the layout and dropped.
void BM_FreshLoadOf1000Rows(benchmark::State& state) {
    RowFolder folder;
    engine::Scene* scene = startScene();
    folder.use();
    engine::Node* list = engine::Node::create();
    scene->addChild(list);
    UIPoolManager* pool = UIPoolManager::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            if (engine::Widget* row = pool->getWidget(kRowName)) list->addChild(row);
        }
        list->removeAllChildrenWithCleanup(true);
        engine::Director::getInstance().step(0);
    }
    engine::Engine::reset();
}
BENCHMARK(BM_FreshLoadOf1000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
