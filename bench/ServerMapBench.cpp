// Cost of the server map with every kingdom of the 99 x 99 grid listed: one
// layout pass that reuses its tiles, pictures and cards, and a frame while
// the map is panned and zoomed (target: well under 1 ms a frame).
#include <benchmark/benchmark.h>

#include <string>

#include "2d/Scene.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Data/World/WorldDataManager.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "Config/LanguageConfig.h"
#include "SampleSession.h"
#include "platform/FileUtils.h"
#include "ui/ZoomScrollView.h"
#include "Smoke.h"

namespace {

// The kingdoms listed: the whole grid's.
const int kKingdoms = bench_smoke::size(99 * 99, 100);

// Builds a fresh engine with the map on its running scene. The sheet's frames, the texts and the
// world data go in before the map is created and laid out, and the closing step draws one frame,
// so the timed loops start from a map that already has its tiles and cards.
ServerMapLayer* startMap() {
    engine::Engine::reset();
    engine::Clock::useManualClock(1700000000000);
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    engine::FileUtils::getInstance().setSearchPaths({sample_session::assetsFolder()});
    LanguageConfig::getInstance()->loadPath(sample_session::assetsFolder() + "/language/en.properties");
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(ServerMapLayer::kSheetImage);
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(ServerMapLayer::kSheetList, texture);
    engine::ValueVector list;
    // The grid's kingdoms have the odd ids from 1.
    for (int id = 1; id <= 2 * kKingdoms - 1; id += 2) {
        // The statuses mix by id: 21 divides by 3 and by 7, so it gets activate_status 0 and
        // kingdom_status 1, while 1 gets 1 and 0.
        list.push_back(engine::Value(engine::ValueMap{
            {"id", id}, {"activate_status", id % 3 == 0 ? 0 : 1}, {"kingdom_status", id % 7 == 0 ? 1 : 0}}));
    }
    // The manager is a shared instance and startMap runs anew for each benchmark call, so the
    // reset comes before the list goes in.
    WorldDataManager::getInstance()->resetAllData();
    WorldDataManager::getInstance()->addWorldServerData(engine::ValueMap{{"list", list}});
    ServerMapLayer* map = ServerMapLayer::create();
    scene->addChild(map, ServerMapLayer::kTag);
    map->initServerMap();
    map->showBackground();
    map->showServers();
    map->showServerWidgets();
    engine::Director::getInstance().step(1.0f / 60);
    return map;
}

// Repeats the three layout calls on an unchanged map with no director step between, so drawing is
// not part of the figure. The items processed turn it into kingdoms per second.
void BM_ServerMapLayoutOfEveryKingdom(benchmark::State& state) {
    ServerMapLayer* map = startMap();
    for (auto _ : state) {
        map->showBackground();
        map->showServers();
        map->showServerWidgets();
    }
    state.SetItemsProcessed(state.iterations() * kKingdoms);
}
BENCHMARK(BM_ServerMapLayoutOfEveryKingdom)->Unit(benchmark::kMillisecond);

// Each iteration moves the map, sets its zoom and steps one frame, so the cost of following the
// view is counted with the drawing.
void BM_ServerMapFramePannedAndZoomed(benchmark::State& state) {
    ServerMapLayer* map = startMap();
    engine::ZoomScrollView* view = map->getScrollView();
    int i = 0;
    for (auto _ : state) {
        // Runs from 0 to 49 and then jumps back. At 25 the offset is (-2250, -4250) and the zoom
        // halfway between the limits; at 49 it is 98% of the way, so the maximum itself is not
        // reached.
        const float step = static_cast<float>(i++ % 50);
        view->setContentOffset(engine::Vec2(-2000 - step * 10, -4000 - step * 10), false);
        view->setZoomScale(map->getMinScale() + (map->getMaxScale() - map->getMinScale()) * (step / 50), false);
        engine::Director::getInstance().step(1.0f / 60);
    }
}
BENCHMARK(BM_ServerMapFramePannedAndZoomed)->Unit(benchmark::kMicrosecond);

}  // namespace
