#pragma once
// The troop player of TroopFixture on a running main scene with the game's
// layouts, a recording transport and the spinner frame. What the troop
// screens open over it (questions, the speed-up chooser, the resource-item
// screen) is read from the scene as shown, and a question is answered by a
// tap on its button. Answers go through the extension handler as the server
// sends them. Every text shows its key (unit names from
// troops/dismiss.properties).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../Logic/Battle/TroopFixture.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "ConfirmWindows.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Data/Queue/IQueue.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "Data/LocalDataManager.h"
#include "View/Common/BoostLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/RequestWait.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

class TroopScreenStage : public TroopFixture {
protected:
    void SetUp() override {
        TroopFixture::SetUp();
        const std::string fixtures = std::string(KC_TEST_FIXTURES) + "/troops/";
        engine::FileUtils::getInstance().setSearchPaths(
            {fixtures, std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        engine::Clock::useManualClock(kNow);
        view = engine::GlView::create("stage", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        main = MainScene::create();
        ASSERT_NE(main, nullptr);
        scene = main;
        engine::Director::getInstance().runWithScene(main);
        // The HUD's queue panel collects finished orders on its own: it is
        // held still, so that only the screens' own collections go out.
        ASSERT_NE(main->getMenuLayer(), nullptr);
        ASSERT_NE(main->getMenuLayer()->getQueuePanel(), nullptr);
        main->getMenuLayer()->getQueuePanel()->pause();
        LanguageConfig::getInstance()->loadPath(fixtures + "dismiss.properties");
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), RequestWait::kFrame);
        // Every gem price is asked for, small ones too.
        LocalDataManager::getInstance()->setDiamondCostAlert(2);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        manager();
        stagefixture::step(0.0f);
        transport.clear();
    }
    void TearDown() override {
        LocalDataManager::getInstance()->setDiamondCostAlert(1);
        touches.release();
        transportStandIn_.end();
        TroopFixture::TearDown();
    }

    void answer(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        stagefixture::step(0.0f);
    }
    // The unit sprite sheet's load completes.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        stagefixture::step(0.0f);
    }
    // What is open over the main scene, screens first, then the windows over them:
    //   "boost QUEUE KIND TITLE"   the speed-up chooser
    //   "resource TYPE"            the resource-item screen on its tab
    //   "confirm TITLE | MESSAGE"  each question on the window host, bottom first
    //   "instant GEMS"             the popup host's gem confirmation
    //   "out of gems GEMS"         the popup host's out-of-gems window
    //   "speedup TITLE | TEXT"     the common popup layer's speed-up question
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        if (auto* boost = dynamic_cast<BoostLayer*>(main->getChildByTag(screen_tag::kBoostLayer))) {
            if (boost->isVisible() && boost->getQueue() != nullptr) {
                out.push_back("boost " + std::to_string(boost->getQueue()->getId()) + " " +
                              std::to_string(boost->getQueueType()) + " " + boost->getTitleKey());
            }
        }
        if (auto* items = dynamic_cast<ItemResourceLayer*>(main->getChildByTag(screen_tag::kItemResourceLayer))) {
            if (items->isVisible()) out.push_back("resource " + std::to_string(items->getSelectedResourceTab()));
        }
        for (const std::string& question : confirm_windows::texts()) out.push_back("confirm " + question);
        if (engine::Widget* gems = gemWindow()) {
            const std::string price = textOf(ui_get_child_widget(gems, PopupLayer::kCostPanel), PopupLayer::kCostText);
            out.push_back((textOf(gems, PopupLayer::kBodyText) == "W203005" ? "out of gems " : "instant ") + price);
        }
        if (engine::Widget* speedup = speedupWindow()) {
            out.push_back("speedup " + textOf(speedup, "Label_3") + " | " + textOf(speedup, "Label_7"));
        }
        return out;
    }
    // The windows only.
    std::vector<std::string> questions() const {
        std::vector<std::string> out;
        for (const std::string& shown : opened()) {
            if (shown.rfind("boost ", 0) != 0 && shown.rfind("resource ", 0) != 0) out.push_back(shown);
        }
        return out;
    }
    // Taps the accepting button of the top question, then runs two frames:
    // the popup host runs its action on the next one.
    void accept() {
        if (confirm_windows::top() != nullptr) {
            ASSERT_TRUE(confirm_windows::accept());
        } else if (engine::Widget* gems = gemWindow()) {
            engine::Widget* button = ui_get_child_widget(ui_get_child_widget(gems, PopupLayer::kCostPanel),
                                                         PopupLayer::kConfirmButton);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(main->getPopupLayer()->onClick(touches.onNode(button)));
        } else if (engine::Widget* speedup = speedupWindow()) {
            engine::Widget* button = ui_get_child_widget(speedup, "Button_4_0");
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(commonPopup()->onClick(touches.onNode(button)));
        } else {
            FAIL() << "no question is open";
        }
        stagefixture::step(0.0f, 2);
    }
    // Closes whatever is open over the main scene.
    void closeOpened() {
        main->getPopupLayer()->closeAllWindows();
        if (engine::Widget* gems = gemWindow()) gems->setVisible(false);
        if (CommonPopupLayer* layer = commonPopup()) layer->closeWindows();
        main->closeBoostLayer();
        main->closeItemResourceLayer();
        stagefixture::step(0.0f, 2);
    }
    // The requests sent, but for the HUD chat's polling.
    std::vector<std::string> commands() const {
        std::vector<std::string> names;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() != "gcml") names.push_back(request.getCommand());
        }
        return names;
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        return label != nullptr ? label->getString() : "<none>";
    }
    static bool visible(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    // The count chooser's widgets of a unit panel.
    template <typename Kind>
    static Kind* childOf(engine::Widget* root, const char* name) {
        return dynamic_cast<Kind*>(ui_get_child_widget(root, name));
    }
    static bool bright(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isBright();
    }

    engine::GlView* view = nullptr;
    MainScene* main = nullptr;
    engine::Scene* scene = nullptr;
    RecordingPlatformClient transport;
    stagefixture::Touches touches{1136};

private:
    // The popup host's gem window, shown, or null.
    engine::Widget* gemWindow() const {
        engine::Widget* window = main->getPopupLayer() != nullptr ? main->getPopupLayer()->getConfirmWindow() : nullptr;
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    CommonPopupLayer* commonPopup() const {
        return dynamic_cast<CommonPopupLayer*>(main->getChildByTag(CommonPopupLayer::kTag));
    }
    // The common popup layer's speed-up question, shown, or null.
    engine::Widget* speedupWindow() const {
        CommonPopupLayer* layer = commonPopup();
        if (layer == nullptr || !layer->isVisible() || layer->isClosePending() ||
            layer->getWindowKind() != CommonPopupLayer::kSpeedupConfirm) {
            return nullptr;
        }
        for (engine::Node* child : layer->getChildren()) {
            auto* window = dynamic_cast<engine::Widget*>(child);
            if (window != nullptr && window->isVisible() && ui_get_child_widget(window, "Button_4_0") != nullptr) {
                return window;
            }
        }
        return nullptr;
    }
    TransportStandIn transportStandIn_;
};
