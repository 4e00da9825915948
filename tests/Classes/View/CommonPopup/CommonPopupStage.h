#pragma once
// A running main scene on a 640 x 1136 view (one frame pixel per design
// point) with the common host's layouts on the search path, a manual clock
// and the test's language texts. Taps are given in design points (y up) or
// on a widget's centre, and travel the whole road: view, scene listener,
// touch chain, the host's tap rule.

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Config/LanguageConfig.h"
#include "View/Account/BindEmailSuccessWindow.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/LawsInfoConfirmWindow.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/BountyWindowWidget.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/MainScene.h"
#include "View/World/Window/WorldMonsterDetailWindow.h"
#include "View/World/Window/WorldMonsterResourceWindow.h"
#include "View/World/Window/WorldMonsterWindow.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"
#include "Touches.h"

namespace common_popup_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;

// Exposes the host's state and lets a test choose the window kind.
class OpenLayer : public CommonPopupLayer {
public:
    static OpenLayer* create() {
        auto* layer = new (std::nothrow) OpenLayer();
        if (layer == nullptr || !layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void setKind(int32_t kind) { windowKind = kind; }
    engine::Widget* info() const { return infoWindow; }
    engine::Widget* speedup() const { return speedupConfirmWindow; }
    engine::Widget* quest() const { return questInfoWindow; }
    engine::Widget* vip() const { return vipConfirmWindow; }
    engine::Widget* capture() const { return captureListWindow; }
    // Puts a widget window of the host's slot in place as a worker would.
    template <typename Window>
    Window* place(Window*& slot, int32_t kind) {
        Window* window = Window::create();
        if (window == nullptr) return nullptr;
        slot = window;
        addChild(window, kWindowZOrder);
        window->setVisible(true);
        windowKind = kind;
        return window;
    }
    HeroPopupWindowWidget*& heroPopupSlot() { return heroPopupWindow; }
    BindEmailSuccessWindow*& bindEmailSuccessSlot() { return bindEmailSuccessWindow; }
    ForgetPasswordWindow*& forgetPasswordSlot() { return forgetPasswordWindow; }
    LawsInfoConfirmWindow*& lawsInfoConfirmSlot() { return lawsInfoConfirmWindow; }
    BountyWindowWidget*& bountySlot() { return bountyWindow; }
    WorldMonsterWindow* monster() const { return monsterWindow; }
    WorldMonsterDetailWindow* monsterDetail() const { return monsterDetailWindow; }
    WorldMonsterResourceWindow* monsterResource() const { return monsterResourceWindow; }
    engine::Call* held(int which) const { return which == 0 ? confirmAction : which == 1 ? cancelAction : closeAction; }
};

// A touch at a design point.
inline void place(engine::Touch& touch, float x, float y) {
    touch.setTouchInfo(0, engine::Vec2(x, y), engine::Vec2(x, kViewHeight - y));
}

// An action that counts its runs.
inline engine::Call* counting(int* runs) {
    return engine::Call::create([runs]() { ++*runs; });
}

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        // The widget windows' own layouts are the hosted windows' fixtures.
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/common/", std::string(KC_TEST_FIXTURES) + "/hosted/"});
        view = engine::GlView::create("common", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        step();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/common/texts.properties");
    }
    void TearDown() override {
        LanguageConfig::getInstance()->clearStringMap();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(1.0f / 60);
    }

    // The host installed in the scene now, or null.
    CommonPopupLayer* host() const {
        return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    }
    // A host that lets the test look inside, installed before any front
    // operation so that they find it.
    OpenLayer* installOpen() {
        OpenLayer* layer = OpenLayer::create();
        layer->setTouchChainPriority(CommonPopupLayer::kTag);
        scene->addChild(layer, CommonPopupLayer::kTag, CommonPopupLayer::kTag);
        scene->addTouchChainNode(layer);
        return layer;
    }
    bool inChain(engine::Node* node) {
        for (TouchChainNode* n : scene->getChainNodes())
            if (n == node) return true;
        return false;
    }

    void tap(float x, float y) { stagefixture::tapThroughView(view, kViewHeight, x, y); }
    void tapOn(engine::Node* node) { stagefixture::tapThroughView(view, kViewHeight, node); }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
};

}  // namespace common_popup_test
