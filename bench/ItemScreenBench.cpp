// The item list over 2,000 items of one bag tab of which the player owns
// 500: the owned items' fill (the walk over every item, the sort and the
// rows in view) and a scroll of the list by one screen, against a budget of
// 1 ms each. The items are made by the benchmark; the rows use the shipped
// layouts.
#include <benchmark/benchmark.h>

#include <string>

#include "2d/Scene.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "SampleSession.h"
#include "TableReset.h"
#include "View/Item/ItemTableViewLayer.h"
#include "base/Log.h"
#include "base/ReleasePool.h"
#include "core/Clock.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/TableView.h"

namespace {

constexpr int kItems = 2000;
constexpr int kOwned = 500;
constexpr double kBudgetUs = 1000;

void setUp() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    // Tables read or added before are dropped, so the list holds the benchmark's items alone.
    resetTablesWithTheEngine();
    engine::Clock::useManualClock(1000000);
    const std::string assets = sample_session::assetsFolder();
    engine::FileUtils::getInstance().setSearchPaths({assets});
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    engine::GlView* view = engine::GlView::create("bench", sample_session::kWidth, sample_session::kHeight);
    view->setDesignResolutionSize(sample_session::kWidth, sample_session::kHeight, engine::ResolutionPolicy::FixedWidth);
    sample_session::director().setGlView(view);
    sample_session::director().runWithScene(engine::Scene::create());
    GameUser::getInstance()->resetAllData();
    std::string texts = "desc=Speeds up a queue.\n";
    for (int i = 0; i < kItems; ++i) texts += "item_" + std::to_string(100000 + i) + "=Item " + std::to_string(i) + "\n";
    sample_session::addTexts(texts);
    for (int i = 0; i < kItems; ++i) {
        const int id = 100000 + i;
        ItemConfig::addItemConfig({{"id", id}, {"type", 1}, {"price", 10.0}});
        ItemDesc::addItemDesc({{"id", id},
                               {"name", "item_" + std::to_string(id)},
                               {"icon", "icon"},
                               {"description", "desc"},
                               {"tab", 0},
                               {"use", 1},
                               {"order_bag", (i * 7919) % kItems}});
        if (i % (kItems / kOwned) == 0)
            GameUser::getInstance()->addItem({{"id", id}, {"uid", "me"}, {"item_id", id}, {"item_nums", 3}});
    }
}

void BM_ItemListFillAndScroll2000Items(benchmark::State& state) {
    setUp();
    engine::Scene* scene = sample_session::director().getRunningScene();
    ItemTableViewLayer* list = ItemTableViewLayer::create();
    scene->addChild(list);
    double fillUs = 0;
    double scrollUs = 0;
    for (auto _ : state) {
        double before = sample_session::threadCpuUs();
        list->updateShopItems(0, true);
        fillUs += sample_session::threadCpuUs() - before;
        engine::TableView* table = list->getTableView();
        const engine::Vec2 offset = table->getContentOffset();
        before = sample_session::threadCpuUs();
        table->setContentOffset(engine::Vec2(offset.x, offset.y + sample_session::kHeight), false);
        scrollUs += sample_session::threadCpuUs() - before;
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(list->getItemInfos().size());
    state.counters["fill_cpu_us"] = fillUs / static_cast<double>(state.iterations());
    state.counters["scroll_cpu_us"] = scrollUs / static_cast<double>(state.iterations());
    state.counters["budget_us"] = kBudgetUs;
    list->removeFromParent();
    GameUser::getInstance()->resetAllData();
    resetTablesWithTheEngine();
}
BENCHMARK(BM_ItemListFillAndScroll2000Items)->Unit(benchmark::kMicrosecond);

}  // namespace
