// Cost of a frame of a busy screen and of one touch gesture through many
// listeners, on the headless engine.
#include <benchmark/benchmark.h>

#include <vector>

#include "2d/MoveBy.h"
#include "2d/Node.h"
#include "2d/RepeatForever.h"
#include "2d/RotateBy.h"
#include "2d/Scene.h"
#include "2d/TextNodeKinds.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/GlView.h"

namespace {

using namespace engine;

// Measures, on a headless engine with a manual clock, what one director step costs over a tree of
// 3,000 nodes and what one tap costs through 150 touch listeners. Each benchmark builds its scene
// on the stage that startStage resets and sets up, takes one step of zero time before the timed
// loop so that the first frame is not measured, and resets the engine at the end. BenchText adds
// nothing to Node: only its registered type marks it as text for the two passes of BenchPanel.
class BenchText : public Node {};

// The root of a widget tree: drawn in two passes, non-text then text.
class BenchPanel : public Node {
public:
    void visit(Renderer* renderer, const AffineTransform& t, uint32_t flags, const NodeFilter& filter) override {
        // Only a visit without a filter starts the two passes; one that already carries a filter
        // goes to the plain Node visit and is not split again.
        if (filter) {
            Node::visit(renderer, t, flags, filter);
        } else {
            visitInTwoPasses(renderer, t, flags);
        }
    }
};

// The caller gets no reference of its own: the node lasts because it is added to a parent soon
// after.
template <typename T>
T* make() {
    auto* node = new T();
    node->autorelease();
    return node;
}

void startStage() {
    // The comma expression in a static initialiser registers the class once per process, however
    // often the benchmarks build the stage, so the registration has to outlast Engine::reset.
    static const bool registered = (TextNodeKinds::registerClass<BenchText>(), true);
    (void)registered;
    Engine::reset();
    Clock::useManualClock(0);
    GlView* view = GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::FixedWidth);
    Director::getInstance().setGlView(view);
    Director::getInstance().runWithScene(Scene::create());
}

// 30 panels of 99 nodes (a third of them texts): 3,000 nodes with the scene
// and the panels; 500 of them turn or move for ever.
void BM_FrameOf3000NodesWith500Actions(benchmark::State& state) {
    startStage();
    Scene* scene = Director::getInstance().getRunningScene();
    int nodes = 1;
    int running = 0;
    for (int p = 0; p < 30; ++p) {
        BenchPanel* panel = make<BenchPanel>();
        scene->addChild(panel, p);
        ++nodes;
        // The second condition trims the last panel: it starts at 2,902 nodes and takes 98
        // children, not 99, to end at 3,000.
        for (int i = 0; i < 99 && nodes < 3000; ++i, ++nodes) {
            Node* node = i % 3 == 0 ? static_cast<Node*>(make<BenchText>()) : make<Node>();
            node->setPosition(static_cast<float>(i * 6), static_cast<float>(p * 37));
            node->setContentSize(Size(20, 20));
            panel->addChild(node, i % 5);
            // The remainder 1 gives 17 moving nodes a panel, so 29 panels hold 493 and the last
            // one adds 7 to reach 500. These nodes are never texts, as i % 3 is 1 for each of
            // them.
            if (running < 500 && i % 6 == 1) {
                ++running;
                Action* forever = i % 12 == 1 ? static_cast<Action*>(RepeatForever::create(RotateBy::create(1, 30)))
                                              : RepeatForever::create(MoveBy::create(0.5f, Vec2(1, 0)));
                node->runAction(forever);
            }
        }
    }
    Director::getInstance().step(0);
    state.counters["nodes"] = static_cast<double>(scene->countNodes());
    state.counters["actions"] = running;
    for (auto _ : state) {
        Director::getInstance().step(1.0f / 60);
    }
    state.counters["draws"] = static_cast<double>(Director::getInstance().getRenderer().getDrawRecords().size());
    Engine::reset();
}
BENCHMARK(BM_FrameOf3000NodesWith500Actions);

// One tap (began and ended) through 150 listeners: 100 one-by-one listeners
// on nodes (the front one claims the touch without swallowing it, so every
// listener hears it), 50 all-at-once listeners, fixed and on nodes.
void BM_TouchBatchThrough150Listeners(benchmark::State& state) {
    startStage();
    Director& director = Director::getInstance();
    Scene* scene = director.getRunningScene();
    EventDispatcher& dispatcher = director.getEventDispatcher();
    int claimed = 0;
    for (int i = 0; i < 100; ++i) {
        Node* node = make<Node>();
        scene->addChild(node, i);
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        // Node 99 has the highest z-order in the scene, as the nodes added further down go to
        // negative ones.
        const bool front = i == 99;
        listener->onTouchBegan = [front, &claimed](Touch*, Event*) {
            if (front) ++claimed;
            return front;
        };
        listener->onTouchEnded = [](Touch*, Event*) {};
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
    }
    for (int i = 0; i < 50; ++i) {
        EventListenerTouchAllAtOnce* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [](const std::vector<Touch*>&, Event*) {};
        listener->onTouchesEnded = [](const std::vector<Touch*>&, Event*) {};
        // Splits the 50 evenly: even i takes the fixed priorities 1, 3 up to 49, odd i takes nodes
        // at z-orders -1 down to -49.
        if (i % 2 == 0) {
            dispatcher.addEventListenerWithFixedPriority(listener, i + 1);
        } else {
            Node* node = make<Node>();
            scene->addChild(node, -i);
            dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
        }
    }
    director.step(0);
    GlView* view = director.getGlView();
    for (auto _ : state) {
        view->tap(ViewPoint{320, 568});
    }
    state.counters["listeners"] = static_cast<double>(dispatcher.getListenerCount());
    benchmark::DoNotOptimize(claimed);
    Engine::reset();
}
BENCHMARK(BM_TouchBatchThrough150Listeners);

}  // namespace
