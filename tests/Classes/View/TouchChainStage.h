#pragma once
// A running main scene on a 640 x 1136 view (one frame pixel per design
// point), a manual clock, the guide overlay with no tutorial step, and nodes
// that record what the chain hands them. Points are given in design points (y up) and turned into
// the view's frame pixels (y down) for its touch helpers.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../Config/Tutorial/TutorialSteps.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/MainScene.h"
#include "View/TouchChainNode.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"

namespace chain_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;

using Log = std::vector<std::string>;

// A chain node with settable answers; it writes "<name>:<phase>" for each
// phase it receives.
class RecordingNode : public TouchChainNode {
public:
    static RecordingNode* create(const std::string& name, int priority, Log* log) {
        auto* node = new (std::nothrow) RecordingNode();
        if (node == nullptr || !node->init()) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        node->setName(name);
        node->setTouchChainPriority(priority);
        node->log_ = log;
        return node;
    }

    bool touchesBegan(const Touches& t, engine::Event*) override { return record("began", takesBegan, onBegan, t); }
    bool touchesMoved(const Touches& t, engine::Event*) override { return record("moved", takesMoved, onMoved, t); }
    bool touchesEnded(const Touches& t, engine::Event*) override { return record("ended", takesEnded, onEnded, t); }
    bool touchesCancelled(const Touches& t, engine::Event*) override {
        return record("cancelled", takesCancelled, nullptr, t);
    }
    bool isWindowShowing() override { return window; }
    bool isAnimationShowing() override { return animation; }
    bool isGuide() override { return guide; }
    bool isInGuide() override { return inGuide; }
    bool isMoving() override { return moving; }
    void onShow() override { log_->push_back(getName() + ":show"); }
    void onHide() override { log_->push_back(getName() + ":hide"); }

    bool takesBegan = false, takesMoved = false, takesEnded = false, takesCancelled = false;
    bool window = false, animation = false, guide = false, inGuide = false, moving = false;
    std::function<void()> onBegan, onMoved, onEnded;
    std::size_t lastTouchCount = 0;

private:
    bool record(const char* phase, bool answer, const std::function<void()>& hook, const Touches& touches) {
        log_->push_back(getName() + ":" + phase);
        lastTouchCount = touches.size();
        if (hook) hook();
        return answer;
    }

    Log* log_ = nullptr;
};

// A main scene without its fixed layers but the guide overlay, which stays
// out of the chain: the chain holds the test's nodes only, and the UI
// facade's registration stays as the test sets it.
class ChainScene : public MainScene {
public:
    static ChainScene* create() { return engine::initAutoreleased(new (std::nothrow) ChainScene()); }
    void update(float) override {}

protected:
    void initLayers() override {
        NewTutorialLayer* overlay = NewTutorialLayer::create();
        if (overlay == nullptr) return;
        overlay->setTag(NewTutorialLayer::kTag);
        addChild(overlay, NewTutorialLayer::kTag);
    }
};

// The step that follows every step playStep makes, so that a finished step
// shows as this one and an ended go-to as no step at all.
inline constexpr int kNextStepOffset = 1000;

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(0);
        view = engine::GlView::create("chain", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = ChainScene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // A design point as the view's frame pixel.
    static engine::ViewPoint at(float x, float y) { return engine::ViewPoint{x, kViewHeight - y}; }

    void tap(float x, float y) { view->tap(at(x, y)); }
    void drag(float x0, float y0, float x1, float y1, int moves = 3) {
        view->drag(at(x0, y0), at(x1, y1), moves, 1.0f / 60);
    }
    // Two fingers down and up together.
    void twoFingerTap(float x, float y) {
        const intptr_t ids[2] = {0, 1};
        const float xs[2] = {x, x + 40};
        const float ys[2] = {kViewHeight - y, kViewHeight - y};
        view->handleTouchesBegin(2, ids, xs, ys);
        view->handleTouchesEnd(2, ids, xs, ys);
    }
    void pressAndCancel(float x, float y) {
        const intptr_t id = 0;
        const engine::ViewPoint p = at(x, y);
        view->handleTouchesBegin(1, &id, &p.x, &p.y);
        view->handleTouchesCancel(1, &id, &p.x, &p.y);
    }

    // Puts a node into the scene and the chain with its priority.
    RecordingNode* addNode(const std::string& name, int priority) {
        RecordingNode* node = RecordingNode::create(name, priority, &log);
        scene->addChild(node, priority, priority);
        scene->addTouchChainNode(node);
        return node;
    }

    // One step of a test's tutorial, with its next step (kNextStepOffset
    // further, of the same kind).
    struct StepRow {
        int id;
        std::string area;
        bool forced = false;
        int type = 1;
        int typeArea = 0;
    };
    // Loads the test's steps: once a test, as the table reader keeps the
    // first table of a name; steps given again must be the same.
    static void loadSteps(const std::vector<StepRow>& steps) {
        std::vector<tutorial_steps::Row> rows;
        for (const StepRow& s : steps) {
            rows.push_back({{"id", std::to_string(s.id)}, {"next", std::to_string(s.id + kNextStepOffset)},
                            {"type", std::to_string(s.type)}, {"area", s.area},
                            {"type_area", std::to_string(s.typeArea)}, {"force", s.forced ? "1" : "0"}});
            rows.push_back({{"id", std::to_string(s.id + kNextStepOffset)}, {"type", std::to_string(s.type)}});
        }
        // A step played again finds its table loaded.
        if (ConfigController::getInstance()->getConfigDataMap(NewTutorialConfig::TABLE_NAME) == nullptr) {
            ASSERT_TRUE(tutorial_steps::load(rows));
        }
        for (const StepRow& s : steps) {
            const std::shared_ptr<NewTutorialConfig> loaded = NewTutorialConfig::getNewTutorialConfig(s.id);
            ASSERT_NE(loaded, nullptr) << s.id;
            EXPECT_TRUE(loaded->getArea() == s.area && loaded->isForce() == s.forced && loaded->getType() == s.type &&
                        loaded->getTypeArea() == s.typeArea)
                << "step " << s.id << " was loaded before with other cells";
        }
    }
    // Makes a loaded step current as the guide's jump does (after no step or
    // one of the same kind).
    static std::shared_ptr<NewTutorialConfig> play(int id) {
        tutorial_steps::play(id);
        EXPECT_EQ(playingStep(), id);
        return NewTutorialConfig::getNewTutorialConfig(id);
    }
    // Loads the one step and makes it current.
    static std::shared_ptr<NewTutorialConfig> playStep(int id, const std::string& area, bool forced, int type = 1) {
        loadSteps({{id, area, forced, type}});
        return play(id);
    }
    // What became of the step playStep made: finished (its next one plays),
    // its go-to ended (no step), or still playing.
    static bool stepFinished(int id) { return playingStep() == id + kNextStepOffset; }
    static bool goToEnded() { return playingStep() == 0; }
    static int playingStep() {
        const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
        return step != nullptr ? step->getId() : 0;
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    Log log;
};

}  // namespace chain_test
