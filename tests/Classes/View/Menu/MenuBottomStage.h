#pragma once
// A running main scene on a 640 x 1136 view whose bottom bar reads the shipped
// layout, a manual clock, the player's city, no alliance, no tutorial step,
// every text showing its key, the confirmation windows' layouts, and a
// recording transport in place of the game server. Answers reach the client
// as the game server sends them. Points are design points (y up).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/GlobalData.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/UIManager.h"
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
#include "ui/Text.h"
#include "ui/Widget.h"
#include "TransportStandIn.h"

namespace bottom_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;

class BottomStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(5000000);
        const std::string fixtures = KC_TEST_FIXTURES;
        engine::FileUtils::getInstance().setSearchPaths(
            {fixtures + "/hudbottom/", fixtures + "/alerts/", fixtures + "/../../../assets/"});
        GlobalData::purge();
        LanguageConfig::getInstance()->clearStringMap();
        view = engine::GlView::create("bottom", kViewWidth, kViewHeight);
        view->setDesignResolutionSize(kViewWidth, kViewHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        GameUser::getInstance()->resetAllData();
        // The membership test the alliance data gives the player state.
        GameUser::getInstance()->getVillage()->fromValueMap({{"x", engine::Value(120)}, {"y", engine::Value(340)}});
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        ASSERT_NE(UserManager::getInstance(), nullptr);
        // The request spinner's picture.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        step();
        ASSERT_NE(layer(), nullptr);
        ASSERT_NE(bar(), nullptr);
        ASSERT_NE(bar()->getRootWidget(), nullptr);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->setId("");
        GameUser::getInstance()->getTips().clear();
        GameUser::getInstance()->updateBlacklistDatas({{"blacklist", engine::ValueVector{}}});
        GlobalData::purge();
        engine::Clock::useSystemClock();
    }

    static void step(float dt = 1.0f / 60, int frames = 1) { stagefixture::step(dt, frames); }
    MenuBottomLayer* layer() const { return scene->getMenuBottomLayer(); }
    MenuBottomWidget* bar() const { return layer()->getBottomWidget(); }
    engine::Widget* child(const std::string& name) const { return engine::seekWidgetByName(bar()->getRootWidget(), name); }
    engine::Widget* child(const std::string& panel, const std::string& name) const {
        return engine::seekWidgetByName(child(panel), name);
    }
    // Visible with every ancestor.
    static bool seen(const engine::Node* node) {
        for (; node != nullptr; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }
    // A tap through the view, as the player's finger.
    void tapOn(engine::Node* node) { stagefixture::tapThroughView(view, kViewHeight, node); }
    void tapAt(float x, float y) { stagefixture::tapThroughView(view, kViewHeight, x, y); }
    // The highlights shown, by name.
    std::vector<std::string> highlights() const {
        std::vector<std::string> shown;
        for (const char* name : {"Image_80", "Image_81", "Image_82", "Image_83", "Image_84"})
            if (child(name) != nullptr && child(name)->isVisible()) shown.push_back(name);
        return shown;
    }
    // An answer as the game server sends it: the handler runs on the next frame.
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        step(1.0f / 60, 2);
    }
    std::vector<std::string> sentCodes() const {
        std::vector<std::string> codes;
        for (const auto& request : transport.sent()) codes.push_back(request.getCommand());
        return codes;
    }
    // The channels of the "gcml" requests sent, in order.
    std::vector<int> chatRequests() const {
        std::vector<int> channels;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() != "gcml") continue;
            auto channel = request.getParams().find("chat_channel");
            channels.push_back(channel == request.getParams().end() ? -1 : channel->second.asInt());
        }
        return channels;
    }
    // Counts the posts of the name from now on.
    void observe(const std::string& name, int* counter) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [counter](const engine::Notice&) { ++*counter; }, name);
    }

    RecordingPlatformClient transport;
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    TransportStandIn transportStandIn_;
};

}  // namespace bottom_test
