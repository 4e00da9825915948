#pragma once
// A running main scene on a 640 x 1136 view (one frame pixel per design
// point) with a popup layer placed as the main scene places it, the popup
// fixtures' layouts and texts, a manual clock and no tutorial step. Points
// are design points (y up), turned into frame pixels for the view's taps.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace popup_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;

// A stacked window of a fixed size whose two tap hooks answer as set.
class TestWindow : public AbstractWindowWidget {
public:
    static TestWindow* create(const std::string& name, float width = 400, float height = 300) {
        auto* window = new (std::nothrow) TestWindow();
        if (window == nullptr || !window->init()) {
            delete window;
            return nullptr;
        }
        window->autorelease();
        window->setName(name);
        window->setContentSize(engine::Size(width, height));
        return window;
    }
    bool onClickAndClose(engine::Touch*) override {
        ++closeAsks;
        if (onClose) onClose();
        return closes;
    }
    bool onClickAndStay(engine::Touch*) override {
        ++stayAsks;
        return stays;
    }

    bool closes = false;
    bool stays = false;
    int closeAsks = 0;
    int stayAsks = 0;
    std::function<void()> onClose;
};

// The main scene with the screens the popup layer opens recorded.
class StageScene : public MainScene {
public:
    static StageScene* create() {
        auto* scene = new (std::nothrow) StageScene();
        if (scene == nullptr || !scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    void showRechargeLayer() override { ++recharges; }

    int recharges = 0;
};

class PopupStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        view = engine::GlView::create("popup", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = StageScene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        engine::FileUtils::getInstance().setSearchPaths({fixtures()});
        LanguageConfig::getInstance()->loadPath(fixtures() + "/texts.properties");
        setGems(0);
        popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        popup->setGlobalZOrder(PopupLayer::kLayerTag);
        popup->setTouchChainPriority(PopupLayer::kLayerTag);
        scene->addChild(popup, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
        scene->addTouchChainNode(popup);
        scene->setPopupLayer(popup);
        step();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        GameUser::getInstance()->getTips().clear();
        setGems(0);
        engine::Clock::useSystemClock();
    }

    static std::string fixtures() { return std::string(KC_TEST_FIXTURES) + "/popup"; }
    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }
    static void post(const std::string& name, const engine::Notice& object = engine::Notice()) {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }
    static void setGems(double gems) {
        GameUser::getInstance()->getVillage()->fromValueMap({{"diamond", engine::Value(gems)}});
    }

    // A tap at a design point, through the scene's touch chain.
    void tap(float x, float y) { view->tap(engine::ViewPoint{x, kViewHeight - y}); }
    // The design point at the centre of a node.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    void tapOn(engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        tap(at.x, at.y);
    }

    engine::GlView* view = nullptr;
    StageScene* scene = nullptr;
    PopupLayer* popup = nullptr;
};

}  // namespace popup_test
