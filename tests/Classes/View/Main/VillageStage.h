#pragma once
// A running main scene over the sample account's city: the sample tables, the
// sample login's buildings and queues, the city's sprite sheets, pictures and
// animations from the game's assets, a 640 x 1136 view with a manual clock,
// requests recorded by a logged-in transport, and alerts read from their
// windows.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "AlertWindows.h"
#include "../../Config/TableDatabaseFile.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "2d/SpriteFrameCache.h"
#include "Config/ConfigManager.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/GlobalData.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Logic/User/Handler/PushPowerHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace village_test {

inline constexpr float kWidth = 640;
inline constexpr float kHeight = 1136;
inline constexpr int kTopHeight = 120;

inline std::string assetsFolder() { return std::string(KC_TEST_FIXTURES) + "/../../../assets"; }

// The sample tables and the sample account, without a scene.
inline void loadSampleCity(TableDatabaseFile& tables) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({files.getWritablePath(), assetsFolder()});
    ASSERT_TRUE(tables.writeSample());
    ConfigManager::getInstance()->loadConfig();
    const engine::Value scenario = RapidJSONUtil::getValueFromJsonFile(assetsFolder() + "/server/scenario.json");
    const engine::ValueMap& login = scenario.asValueMap().at("login").asValueMap();
    const engine::ValueMap& join = login.at("reply").asValueVector().at(0).asValueMap().at("params").asValueMap();
    GameUser::getInstance()->resetAllData();
    JoinZoneHandler::getInstance()->onSuccess(join);
    // The lord's power comes in the login's own push, as the HUD and the ranking show it.
    for (const engine::Value& item : login.at("reply").asValueVector()) {
        const engine::ValueMap& message = item.asValueMap();
        const auto cmd = message.find("cmd");
        if (cmd != message.end() && cmd->second.asString() == "ppower") {
            PushPowerHandler::getInstance()->onSuccess(message.at("params").asValueMap());
        }
    }
}

inline void loadCitySheets() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("plist/city-bg-0.plist", "plist/city-bg-0.pvr.ccz");
    frames.addSpriteFramesWithFile("plist/city-image-0.plist", "plist/city-image-0.pvr.ccz");
}

// Global settings of a test in place of the game's: written under
// "config/global_data.plist" of the writable folder, which is searched first.
inline void writeSettings(const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.createDirectory(files.getWritablePath() + "config");
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& entry : entries) {
        text += "    <key>" + entry.first + "</key>\n    <string>" + entry.second + "</string>\n";
    }
    text += "</dict>\n</plist>\n";
    files.writeStringToFile(text, files.getWritablePath() + "config/global_data.plist");
    GlobalData::purge();
}

class VillageStage : public ::testing::Test {
protected:
    // The game's own settings unless a test gives its own.
    virtual void settings() {}

    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        loadSampleCity(tables);
        if (HasFatalFailure()) return;
        loadCitySheets();
        // Past the new-user tutorial, which would hold the map still.
        if (GameUser::getInstance()->getGeneral() != nullptr) GameUser::getInstance()->getGeneral()->setLevel(30);
        GlobalData::purge();
        settings();
        BuildingController::getInstance()->setMainMenuTopHeight(kTopHeight);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        view = engine::GlView::create("city", kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        director().runWithScene(scene);
        step();
        city = scene->getVillageLayer();
        ASSERT_NE(city, nullptr);
    }
    void TearDown() override {
        transportStandIn_.end();
        alerts.detach();
        if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
        BuildingController::getInstance()->setMainMenuTopHeight(0);
        engine::Random::useSystemSource();
        GlobalData::purge();
        engine::Clock::useSystemClock();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }
    // A tap through the view at a design point (y up).
    void tap(const engine::Vec2& at) { view->tap(engine::ViewPoint{at.x, kHeight - at.y}); }
    // The screen point of a map point of the city.
    engine::Vec2 onScreen(const engine::Vec2& mapPoint) const {
        return city->getCityNode()->convertToWorldSpace(mapPoint);
    }
    // A tap on the map point, after the flash and its call (0.3 s) and a frame.
    void tapMap(const engine::Vec2& mapPoint) {
        tap(onScreen(mapPoint));
        step(0.1f, 5);
    }
    // Centres the map point at the current zoom, at once.
    void look(const engine::Vec2& mapPoint) {
        city->centerMoveTo(mapPoint, false);
        step();
    }
    std::vector<SFSExtensionRequest> sent() const { return transport.sent(); }
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        step(1.0f / 60, 2);
    }
    // Counts the posts of a name from now on.
    void count(const std::string& name, int* counter) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [counter](const engine::Notice&) { ++*counter; }, name);
    }

    TableDatabaseFile tables;
    RecordingPlatformClient transport;
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    VillageLayer* city = nullptr;
    TransportStandIn transportStandIn_;
};

}  // namespace village_test
