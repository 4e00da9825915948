#pragma once
// A 640 x 1136 stage for the loading screen: the acc1 fixtures (sheets,
// layouts, loading texts) before the shipped assets, the global settings a
// test writes into a folder of its own, and a scripted network that holds
// every answer back: each loading screen starts the session and the load,
// which then waits for its file list while its bar fills its first tenth.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Config/LanguageConfig.h"
#include "Controller/LoadingController.h"
#include "Data/GlobalData.h"
#include "HeldLoad.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "2d/SpriteFrameCache.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "net/HttpClient.h"
#include "platform/FileUtils.h"

class LoadingStage : public StageTest {
protected:
    static std::string fixtures() { return std::string(KC_TEST_FIXTURES) + "/acc1"; }
    static std::string shippedAssets() { return std::string(KC_TEST_FIXTURES) + "/../../../assets"; }

    void SetUp() override {
        settingsDir_ = ::testing::TempDir() + "loading_stage." + std::to_string(getpid()) + "/";
        std::filesystem::create_directories(settingsDir_ + "config");
        writeSettings("");
        StageTest::SetUp();
        http = held_load::holdTheNetwork();
    }
    void TearDown() override {
        engine::HttpClient::getInstance()->setTransport(nullptr);
        touches_.release();
        GlobalData::purge();
        std::filesystem::remove_all(settingsDir_);
    }

    // The global settings: plist entries "<key>k</key><string>v</string>".
    void writeSettings(const std::string& entries) {
        std::ofstream(settingsDir_ + "config/global_data.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << "<key>production_mode</key><string>prod</string>" << entries << "</dict></plist>";
        engine::FileUtils::getInstance().setSearchPaths({settingsDir_, fixtures(), shippedAssets()});
        GlobalData::purge();
    }
    static std::string setting(const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><string>" + value + "</string>";
    }

    // A loading scene running on the director, its layer returned.
    LoadingLayer* runLoadingScene() {
        auto made = LoadingLayer::sceneAndLayer();
        EXPECT_NE(made.second, nullptr);
        director().replaceScene(made.first);
        step(0.016f);
        return made.second;
    }

    static void post(const std::string& name, engine::ValueMap* map = nullptr) {
        engine::NotificationCenter::getInstance().postNotification(name, map);
    }

    engine::Touch* touchAt(const engine::Vec2& at) { return touches_.at(at); }
    engine::Touch* touchOn(engine::Node* node) { return touches_.onNode(node); }
    // One released touch, as the engine hands the layer a tap.
    void tap(LoadingLayer* layer, engine::Touch* touch) { layer->onTouchesEnded({touch}, nullptr); }

    static int loads() { return held_load::loadsStarted(); }
    // The running scene is a main scene.
    static bool mainSceneRuns() {
        return dynamic_cast<MainScene*>(engine::Director::getInstance().getRunningScene()) != nullptr;
    }
    // The game's UI sheets are in the frame cache; forgetUISheets takes them out.
    static bool uiSheetsLoaded() {
        const std::vector<std::string> names = LoadingController::getInstance()->getUIResourceNames();
        if (names.empty()) return false;
        for (const std::string& name : names) {
            if (!engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(name + ".plist")) return false;
        }
        return true;
    }
    static void forgetUISheets() {
        for (const std::string& name : LoadingController::getInstance()->getUIResourceNames()) {
            engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(name + ".plist");
        }
    }

    std::shared_ptr<held_load::HeldNetwork> http;
    stagefixture::Touches touches_{1136};
    std::string settingsDir_;
};
