#pragma once
// The loading road over the sample assets, as the launcher runs it: a fresh
// device with its view, the scripted game server on a scenario, the scripted
// HTTP service on the sample's update check and status, the settings that
// point at them, a table database enciphered as the game ships it, and the
// loading scene started as at launch; and the GL frames the test thread
// plays while the task manager's own threads pump the worker side.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Controller/AccountController.h"
#include "Controller/LoadingController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "HostControl.h"
#include "LoadingRoadDevice.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/AESUtil.h"
#include "ScriptedGameServer.h"
#include "ScriptedHttpService.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

#include "RoadFixtures.h"

namespace road {

inline std::string sampleAssets() { return KC_SOURCE_ASSETS; }

// The sample scenario without its timed drop.
inline engine::ValueMap sampleScenarioWithoutDrop() {
    engine::ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(sampleAssets() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

// The sample table database as the game ships it, before enciphering.
inline std::string sampleDatabase() { return readFile(sampleAssets() + "/config/Database.xml"); }

class SampleLoadingRoadTest : public ::testing::Test {
protected:
    static constexpr std::chrono::seconds kLoadingWait{60};
    static constexpr float kFrameSeconds = 1.0f / 60;

    // A fresh device of the uid, its writable folder under the test's root,
    // and the view of the name on the director.
    void openDevice(const std::string& prefix, const std::string& deviceUid, const char* viewName) {
        root_ = freshLoadingDevice(prefix, deviceUid);
        std::filesystem::create_directories(root_ / "writable" / "config");
        // The engine's reset between tests drops every observer; the
        // process-wide controllers of the road register theirs again.
        AccountController::getInstance()->init();
        view_ = engine::GlView::create(viewName, 720, 1280);
        view_->setDesignResolutionSize(640, 640 * 1280 / 720.0f, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
    }

    void closeDevice() {
        SFSClient::getInstance()->disconnect();
        game_.stop();
        http_.stop();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(std::chrono::seconds(10)));
        HostControl::reset();
        GameUser::getInstance()->resetAllData();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // The table database the loading finds, enciphered as the game ships it.
    void writeDatabase(const std::string& xml) const {
        std::ofstream(root_ / "writable" / "config" / "Database.yy", std::ios::binary | std::ios::trunc)
            << aes_encrypt(xml);
    }

    // The servers, the settings that point at them, the table database, and
    // the loading scene started as at launch.
    void startSampleRoad(const engine::ValueMap& gameScenario, const std::string& databaseXml) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(RapidJSONUtil::getJsonString(gameScenario), error)) << error;
        game_.setScenario(scenario);
        ASSERT_TRUE(game_.start(0)) << game_.lastError();
        host::HttpScenario http;
        ASSERT_TRUE(http.loadFile(sampleAssets() + "/server/http.json", error)) << error;
        http_.setScenario(http);
        http_.setRoot(sampleAssets() + "/server/http-root");
        http_.setGameServerPort(game_.port());
        ASSERT_TRUE(http_.start(0)) << http_.lastError();
        std::string service = http_.url();
        while (!service.empty() && service.back() == '/') service.pop_back();
        std::ofstream(root_ / "writable" / "config" / "global_data.plist")
            << replaced(readFile(sampleAssets() + "/config/global_data.plist"), "http://127.0.0.1:8080", service);
        writeDatabase(databaseXml);
        engine::FileUtils::getInstance().setSearchPaths({(root_ / "writable").string(), sampleAssets()});
        GlobalData::purge();
        // Again, now that the sheets it loads can be found.
        LoadingController::getInstance()->init();
        engine::Director::getInstance().runWithScene(LoadingLayer::scene());
        ASSERT_NE(loadingLayer(), nullptr);
    }

    static LoadingLayer* loadingLayer() { return runningLoadingLayer(); }
    static MainScene* mainScene() {
        return dynamic_cast<MainScene*>(engine::Director::getInstance().getRunningScene());
    }

    // One drain of the UI queue and one GL frame.
    static void frame() {
        MTNotificationQueue::getInstance()->doPostUINotifications();
        engine::Director::getInstance().step(kFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    // Frames until the condition holds or the bound passes.
    static bool pumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kLoadingWait;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }

    std::filesystem::path root_;
    engine::GlView* view_ = nullptr;
    host::ScriptedGameServer game_;
    host::ScriptedHttpService http_;
};

}  // namespace road
