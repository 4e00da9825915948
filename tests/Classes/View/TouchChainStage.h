#pragma once
// A running main scene on a 640 x 1136 view (one frame pixel per design
// point), a manual clock, the guide overlay with no tutorial step, and nodes
// that record what the chain hands them. Points are given in design points (y up) and turned into
// the view's frame pixels (y down) for its touch helpers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../Config/TableRows.h"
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
        TutorialUIManager::getInstance()->reset();
    }
    void TearDown() override {
        TutorialUIManager::getInstance()->reset();
        NewTutorialConfig::clearNewTutorialConfigs();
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

    // Makes a step of the tutorial current: the step table holds it and its
    // next step (kNextStepOffset further, of the same kind) only.
    static std::shared_ptr<NewTutorialConfig> playStep(int id, const std::string& area, bool forced, int type = 1) {
        NewTutorialConfig::clearNewTutorialConfigs();
        NewTutorialConfig::loadNewTutorialConfigFromTable(tableOfRows({
            {{"id", id}, {"next", id + kNextStepOffset}, {"type", type}, {"area", area}, {"type_area", 0},
             {"force", forced ? 1 : 0}},
            {{"id", id + kNextStepOffset}, {"type", type}},
        }));
        std::shared_ptr<NewTutorialConfig> step = NewTutorialConfig::getNewTutorialConfig(id);
        TutorialUIManager::getInstance()->setNewTutorialConfig(step);
        return step;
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
