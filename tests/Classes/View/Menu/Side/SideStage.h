#pragma once
// A plain 640 x 1136 scene under the manual clock with the shipped layouts and
// animations on the search path, a fresh account, every text showing its key,
// and a recording transport in place of the game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "2d/Scene.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Menu/Side/SideSources.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"
#include "View/MainScene.h"
#include "View/ViewConstants.h"

namespace side_test {

class SideStage : public ::testing::Test {
protected:
    static constexpr int64_t kStartMs = 1'800'000'000'000;

    void SetUp() override {
        const std::string fixtures = KC_TEST_FIXTURES;
        engine::FileUtils::getInstance().setSearchPaths({fixtures + "/../../../assets/"});
        LanguageConfig::getInstance()->clearStringMap();
        GameUser::getInstance()->resetAllData();
        stagefixture::open(stagefixture::Setup{"side", 640, 1136, 1136, kStartMs}, view, scene);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        engine::Clock::useSystemClock();
    }

    // Registers a shipped animation as the HUD does before it makes a widget.
    static void registerAnimation(const std::string& name) {
        engine::SkeletonStore::getInstance().addFiles(name, "plist/ui-animation-0.pvr.ccz",
                                                      "plist/ui-animation-0.plist", "ui/new/" + name + ".csb");
    }
    template <typename T>
    T* add() { return stagefixture::addCreated<T>(scene); }

    // A fresh main scene runs in place of the current one, and the widgets
    // added next go into it: their taps open its screens and dialogs.
    // Counts each screen it brings to the front in opened.
    MainScene* runMainScene() {
        MainScene* main = MainScene::create();
        if (main == nullptr) return nullptr;
        engine::Director::getInstance().replaceScene(main);
        step();
        scene = main;
        engine::NotificationCenter::getInstance().removeObserver(this, UI_OPEN_LAYER);
        openedScreens = 0;
        observe(UI_OPEN_LAYER, &openedScreens);
        return main;
    }
    int openedScreens = 0;

    static void step(float dt = 1.0f / 60, int frames = 1) { stagefixture::step(dt, frames); }
    static int64_t now() { return side::serverNowMs(); }

    engine::Touch* touchAt(const engine::Vec2& point) { return touches.at(point); }
    engine::Touch* touchOn(engine::Node* node) { return touches.at(node->convertToWorldSpace(
        engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2))); }

    std::vector<std::string> sentCodes() const {
        std::vector<std::string> codes;
        for (const auto& request : transport.sent()) codes.push_back(request.getCommand());
        return codes;
    }
    int sent(const std::string& code) const {
        int n = 0;
        for (const auto& c : sentCodes()) n += c == code ? 1 : 0;
        return n;
    }
    void observe(const std::string& name, int* counter) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [counter](const engine::Notice&) { ++*counter; }, name);
    }
    // A message as the game server sends it; the next frame applies it.
    static void receive(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
    }
    // A message, then the frames that apply it.
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        receive(code, params);
        step(1.0f / 60, 2);
    }

    RecordingPlatformClient transport;
    engine::GlView* view = nullptr;
    engine::Scene* scene = nullptr;
    stagefixture::Touches touches{1136};
    TransportStandIn transportStandIn_;
};

}  // namespace side_test
