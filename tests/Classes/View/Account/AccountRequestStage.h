#pragma once
// A running 640 x 960 scene for the account windows: their shipped-form test
// layouts, a logged-in game-server transport that records requests, answers
// delivered as the server sends them, alerts and confirmations recorded, and
// every log line kept to prove that no secret is written.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"
#include "ui/EditBox.h"
#include "ui/Widget.h"
#include "TransportStandIn.h"

class AccountStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/acc3"});
        GlobalData::purge();
        stagefixture::open(stagefixture::Setup{"account", 640, 960, 0, 1000000}, view_, scene_);
        // The request spinner's picture, as the game's sprite sheets give it.
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        previousSink_ = engine::Log::setSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            logLines_.push_back(line);
        });
        AccountManager::getInstance();
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        GameUser::getInstance()->resetAllData();
        LocalDataManager::getInstance()->setUserTempPincode(-1);
        alerts_.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        transportStandIn_.end();
        alerts_.detach();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        engine::Log::setSink(previousSink_);
        touches_.release();
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("33567.png");
        GlobalData::purge();
    }

    template <typename T>
    T* add() { return stagefixture::addCreated<T>(scene_); }

    engine::Touch* touchAt(const engine::Vec2& point) { return touches_.at(point); }
    engine::Touch* tapOn(engine::Widget* root, const std::string& name) { return touches_.on(root, name); }
    engine::Touch* tapNowhere() { return touches_.nowhere(); }

    // Typing as the player does: a tap gives the box the keyboard, then the keys.
    void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        for (char c : text) ASSERT_TRUE(view_->typeText(std::string(1, c)));
    }

    static void frames(int count = 1, float dt = 1.0f / 60) { stagefixture::step(dt, count); }

    // An answer as the game server sends it.
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle(
            {{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        frames(2);  // the handler runs on the next frame, its UI post on the one after
    }

    std::vector<SFSExtensionRequest> sent() const { return transport_.sent(); }

    // Counts the posts of a notification name from now on.
    void count(const std::string& name, int* counter, engine::ValueMap* last = nullptr) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [counter, last](const engine::Notice& object) {
                ++*counter;
                if (last != nullptr && object.map() != nullptr) *last = *object.map();
            },
            name);
    }

    // No log line holds the text.
    void expectNotLogged(const std::string& secret) {
        ASSERT_FALSE(secret.empty());
        std::lock_guard<std::mutex> lock(logMutex_);
        for (const std::string& line : logLines_) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    engine::GlView* view_ = nullptr;
    engine::Scene* scene_ = nullptr;
    stagefixture::Touches touches_{960};
    RecordingPlatformClient transport_;
    AlertList alerts_;
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
    engine::LogSink previousSink_;
    TransportStandIn transportStandIn_;
};
