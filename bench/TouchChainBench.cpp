// Cost of touches through the main scene's touch chain and of opening a
// screen over it, on the headless engine. A frame lasts 16.7 ms at 60 frames
// a second.
#include <benchmark/benchmark.h>

#include <new>
#include <vector>

#include "View/MainScene.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/TouchChainNodeLayer.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"

namespace {

template <typename T>
T* make() {
    auto* node = new (std::nothrow) T();
    node->init();
    node->autorelease();
    return node;
}

// A plain screen layer that never takes a tap.
class BenchLayer : public TouchChainNodeLayer {
public:
    bool onClick(engine::Touch*) override {
        ++clicks;
        return false;
    }
    int clicks = 0;
};

// A full-screen layer with two sub-layers of its own; it takes no tap either.
class BenchScreen : public TouchChainMiddleLayer {
public:
    bool init() override {
        if (!TouchChainMiddleLayer::init()) return false;
        for (int i = 1; i <= 2; ++i) {
            BenchLayer* sub = make<BenchLayer>();
            sub->setTouchChainPriority(500 + i);
            addChild(sub, 500 + i);
            addTouchChainNode(sub);
        }
        return true;
    }
    bool onClick(engine::Touch*) override { return false; }
};

// The main scene with 150 screen layers, all shown and enabled: 100 plain
// layers and 50 full-screen layers with two sub-layers each.
MainScene* startChain() {
    engine::Engine::reset();
    engine::Clock::useManualClock(0);
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    MainScene* scene = MainScene::create();
    engine::Director::getInstance().runWithScene(scene);
    for (int i = 0; i < 150; ++i) {
        TouchChainNode* layer = i % 3 == 2 ? static_cast<TouchChainNode*>(make<BenchScreen>()) : make<BenchLayer>();
        const int priority = 11 + i;
        layer->setTouchChainPriority(priority);
        scene->addChild(layer, priority, priority);
        scene->addTouchChainNode(layer);
    }
    engine::Director::getInstance().step(0);
    return scene;
}

// One tap (began and ended) that no layer takes: both passes of every phase
// run through all 150 layers and the 100 sub-layers.
void BM_TapThroughChainOf150ScreenLayers(benchmark::State& state) {
    MainScene* scene = startChain();
    engine::GlView* view = engine::Director::getInstance().getGlView();
    for (auto _ : state) {
        view->tap(engine::ViewPoint{320, 568});
    }
    state.counters["chain"] = static_cast<double>(scene->getChainNodes().size());
    engine::Engine::reset();
}
BENCHMARK(BM_TapThroughChainOf150ScreenLayers);

// A screen opened over the 150 layers (hide-all of every other node), a drag
// on it, and its close (hide-all again, the previous node shown).
void BM_OpenDragAndCloseOverChainOf150ScreenLayers(benchmark::State& state) {
    MainScene* scene = startChain();
    engine::GlView* view = engine::Director::getInstance().getGlView();
    BenchScreen* screen = make<BenchScreen>();
    screen->retain();
    for (auto _ : state) {
        scene->openLayer(screen);
        view->drag(engine::ViewPoint{100, 500}, engine::ViewPoint{300, 500}, 4, 0);
        scene->doCloseLayer(screen->getTag());
    }
    screen->release();
    state.counters["chain"] = static_cast<double>(scene->getChainNodes().size());
    engine::Engine::reset();
}
BENCHMARK(BM_OpenDragAndCloseOverChainOf150ScreenLayers);

}  // namespace
