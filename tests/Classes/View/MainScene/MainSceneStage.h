#pragma once
// A running main scene on a 640 x 1136 view (one frame pixel per design
// point) with a manual clock, the player's city at tile (120, 340) of world
// server 7, no tutorial step, and a recorder of the scene's notifications.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/LifeToken.h"
#include "View/MainScene.h"
#include "View/TouchChainNodeLayer.h"
#include "View/UIManager.h"
#include "View/ViewConstants.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace scene_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;
inline constexpr int64_t kClockStart = 5000000;

// The names the scene posts, in order; the idle-guide touch with its mode.
inline const std::vector<std::string>& sceneNotifications() {
    static const std::vector<std::string> names = {
        UI_OPEN_LAYER,
        UI_BACK_TO_MAIN_LAYER,
        UI_SWITCH_TO_VILLAGE_END_EVENT,
        UI_SWITCH_TO_WORLD_END_EVENT,
        UI_SWITCH_TO_KINGDOM_MAP_END_EVENT,
        UI_SWITCH_TO_SERVER_MAP_END_EVENT,
        UI_MAIN_SCENE_SWITCH_END_EVENT,
        UI_IDLE_GUIDE_USER_TOUCH_EVENT,
        "app_did_enter_main_scene",
        "app_did_exit_main_scene",
    };
    return names;
}

class Recorder {
public:
    Recorder() {
        for (const std::string& name : sceneNotifications()) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    std::string line = name;
                    if (name == UI_IDLE_GUIDE_USER_TOUCH_EVENT && !object.empty()) {
                        const auto* map = object.map();
                        auto mode = map->find("mode");
                        line += " " + (mode == map->end() ? std::string("?") : mode->second.asString());
                    }
                    posted.push_back(line);
                },
                name);
        }
    }
    ~Recorder() {
        if (!engine::NotificationCenter::isInstanceGone()) {
            engine::NotificationCenter::getInstance().removeAllObservers(this);
        }
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(std::count(posted.begin(), posted.end(), name));
    }

    std::vector<std::string> posted;
};

// A screen that records its hooks and taps into a shared log.
class Screen : public TouchChainNodeLayer {
public:
    static Screen* create(const std::string& name, std::vector<std::string>* log = nullptr) {
        auto* screen = new (std::nothrow) Screen();
        if (screen == nullptr || !screen->init()) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        screen->setName(name);
        screen->log_ = log;
        screen->setContentSize(engine::Size(kViewWidth, kViewHeight));
        return screen;
    }
    bool onClick(engine::Touch*) override {
        note("click");
        return takesClicks;
    }
    void onShow() override {
        TouchChainNodeLayer::onShow();
        ++shows;
        note("show");
    }
    void onHide() override {
        TouchChainNodeLayer::onHide();
        note("hide");
    }

    bool takesClicks = false;
    int shows = 0;
    // Its life: expired once the screen is freed.
    LifeToken life;

private:
    void note(const char* what) {
        if (log_ != nullptr) log_->push_back(getName() + ":" + what);
    }
    std::vector<std::string>* log_ = nullptr;
};

class SceneStage : public ::testing::Test {
protected:
    void SetUp() override {
        prepareStage();
        runScene();
    }
    // The view, clock, tutorial and city of the stage, with no scene yet.
    void prepareStage() {
        engine::Clock::useManualClock(kClockStart);
        // The server's clock starts with the stage's, whatever read it before.
        GameUser::getInstance()->setTimeDiff(0);
        view = engine::GlView::create("scene", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        GameUser::getInstance()->getVillage()->fromValueMap({{"x", engine::Value(120)}, {"y", engine::Value(340)}});
        GameUser::getInstance()->setWorldServerId(7);
    }
    // Makes the main scene and runs it.
    void runScene() {
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
    }
    void TearDown() override {
        GameUser::getInstance()->setWorldServerId(0);
        engine::Clock::useSystemClock();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }
    void tap(float x, float y) { view->tap(engine::ViewPoint{x, kViewHeight - y}); }

    // The priorities of the chain's nodes in the order they were added.
    std::vector<int> addedPriorities() {
        std::vector<int> out;
        for (TouchChainNode* node : scene->getAddedNodes()) out.push_back(node->getTouchChainPriority());
        return out;
    }
    // Visible and enabled: shown as a chain node.
    static bool shown(TouchChainNode* node) {
        return node != nullptr && node->isVisible() && node->isTouchChainEnabled();
    }
    static bool hidden(TouchChainNode* node) {
        return node != nullptr && !node->isVisible() && !node->isTouchChainEnabled();
    }
    // Puts a node into the scene and the chain at a fixed tag, as the
    // screen registry does.
    Screen* placeScreen(const std::string& name, int tag, std::vector<std::string>* log = nullptr) {
        Screen* screen = Screen::create(name, log);
        screen->setLocalZOrder(tag);
        screen->setTouchChainPriority(tag);
        screen->setTag(tag);
        scene->addChild(screen);
        scene->addTouchChainNode(screen);
        return screen;
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
};

}  // namespace scene_test
