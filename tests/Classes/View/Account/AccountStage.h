#pragma once
// A running main scene on a 640 x 1136 view (one frame pixel per design
// point) with the popup layer and the common popup host as the game places
// them, the account windows' layouts on the search path, a manual clock, a
// recording transport in place of the game server and the alerts recorded.
// Taps travel the whole road: view, scene listener, touch chain, the host's
// rule, the window. Typing goes through the view's keyboard.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/AccountController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "View/CommonPopupLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/TouchChainNode.h"
#include "2d/Scene.h"
#include "View/MainScene.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "TransportStandIn.h"

namespace account_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;

class Stage : public ::testing::Test, public stagefixture::WidgetQueries {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/acc2/", std::string(KC_TEST_FIXTURES) + "/popup/",
             std::string(KC_TEST_FIXTURES) + "/alerts/", std::string(KC_TEST_FIXTURES) + "/hosted/"});
        view = engine::GlView::create("account", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        popup->setTouchChainPriority(PopupLayer::kLayerTag);
        scene->addChild(popup, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
        scene->addTouchChainNode(popup);
        scene->setPopupLayer(popup);
        // Every text shows its key.
        LanguageConfig::getInstance()->clearStringMap();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        AccountManager::getInstance();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        LocalDataManager::getInstance()->clearUserAllBindInfo();
        GameUser::getInstance()->resetAllData();
        // The request spinner's picture.
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        step();
    }
    void TearDown() override {
        transportStandIn_.end();
        alerts.detach();
        LocalDataManager::getInstance()->clearUserAllBindInfo();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }

    // The tag of the one screen in view (the openers hide the others), or 0.
    int topTag() const {
        int tag = 0;
        for (TouchChainNode* node : scene->getAddedNodes()) {
            if (node != nullptr && isUILayerPriority(node->getTouchChainPriority()) && node->isVisible()) {
                tag = node->getTag();
            }
        }
        return tag;
    }
    // The running scene's top bar title, or empty.
    std::string topTitleKey() const {
        const std::vector<MenuInfo>& stack = scene->getUIMenuTopLayer()->getMenuStack();
        return stack.empty() ? std::string() : stack.back().titleKey;
    }
    // The running scene holds a loading screen.
    static bool loadingRuns() {
        engine::Scene* running = director().getRunningScene();
        if (running == nullptr) return false;
        for (engine::Node* child : running->getChildren()) {
            if (dynamic_cast<LoadingLayer*>(child) != nullptr) return true;
        }
        return false;
    }
    CommonPopupLayer* host() const {
        return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    }
    int hostKind() const { return host() != nullptr ? host()->getWindowKind() : CommonPopupLayer::kNoWindow; }
    // The host's first window of that class, or null.
    template <typename W>
    W* find() const {
        if (host() == nullptr) return nullptr;
        for (engine::Node* child : host()->getChildren()) {
            if (auto* w = dynamic_cast<W*>(child)) return w;
        }
        return nullptr;
    }

    void tap(float x, float y) { stagefixture::tapThroughView(view, kViewHeight, x, y); }
    // A tap on the middle of the node, through the view.
    void tapOn(engine::Node* node) { stagefixture::tapThroughView(view, kViewHeight, node); }
    void tapOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tapOn(widget);
    }
    // The keyboard on the box, the text typed, the keyboard closed.
    void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        ASSERT_TRUE(box->isEditing());
        if (!text.empty()) { ASSERT_TRUE(view->typeText(text)); }
        box->closeKeyboard();
    }
    // Empties the box by backspaces, as a player would.
    void erase(engine::EditBox* box) {
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        while (!box->getText().empty()) ASSERT_TRUE(view->pressBackspace());
        box->closeKeyboard();
    }

    // The confirm window on top of the popup layer, or null.
    CommonConfirmWindowWidget* confirmWindow() const {
        CommonConfirmWindowWidget* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* window = dynamic_cast<CommonConfirmWindowWidget*>(child)) {
                if (window->isVisible()) found = window;
            }
        }
        return found;
    }


    // The requests the game server would have received, by command.
    std::vector<SFSExtensionRequest> sentOf(const std::string& command) const {
        std::vector<SFSExtensionRequest> found;
        for (const auto& r : transport.sent()) {
            if (r.getCommand() == command) found.push_back(r);
        }
        return found;
    }
    // An answer as the game server sends it, handled on the next frame.
    static void answer(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        step();
    }
    static void post(const std::string& name, const engine::Notice& object = engine::Notice()) {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    PopupLayer* popup = nullptr;
    RecordingPlatformClient transport;
    AlertList alerts;
    TransportStandIn transportStandIn_;
};

}  // namespace account_test
