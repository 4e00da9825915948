#pragma once
// A main scene and window host that record what the UI facade asks of them,
// registered with the facade for one test.

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Config/LanguageConfig.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "View/MainScene.h"
#include "View/PopupLayer.h"
#include "View/UIManager.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

class RecordingPopup : public PopupLayer {
public:
    void showConfirm(const std::string& text, double cost, engine::Call*, engine::Call*) override {
        // The cost is cut to a whole number before it is written: 2.9 is recorded as "confirm
        // <text> 2".
        calls.push_back("confirm " + text + " " + std::to_string(static_cast<int>(cost)));
    }
    void showOutOfCoins(int gems) override { calls.push_back("coins " + std::to_string(gems)); }
    void showWarning(const std::string& text) override { calls.push_back("warning " + text); }
    void showInfo(const std::string& icon, const std::string& text) override {
        calls.push_back("info " + icon + " " + text);
    }
    void showBackWindow() override { calls.push_back("back"); }

    std::vector<std::string> calls;
};

class RecordingScene : public MainScene {
public:
    static RecordingScene* make() {
        auto* scene = new (std::nothrow) RecordingScene();
        scene->init();
        return scene;
    }
    void showRechargeLayer() override { calls.push_back("recharge"); }
    void showTaskDetailLayer(int questId) override { calls.push_back("task " + std::to_string(questId)); }
    void showUpgradeBuildingShopLayer(int itemId, int count) override {
        calls.push_back("upgrade " + std::to_string(itemId) + " " + std::to_string(count));
    }
    void showResourceShopLayer(const std::vector<ResourceType>& types) override {
        std::string line = "shop";
        // The types are written as their enum numbers in the order given, so types 1 and 3 give
        // "shop 1 3", and an empty list gives just "shop".
        for (ResourceType t : types) line += " " + std::to_string(static_cast<int>(t));
        calls.push_back(line);
    }

    std::vector<std::string> calls;
};

class UIStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        // The transport is marked connected and with a user before it is put in place, so code
        // that runs while the scene is made already finds it in that state.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        scene = RecordingScene::make();
        scene->setPopupLayer(&popup);
        ASSERT_EQ(ui()->getMainScene(), scene);
        // No request of an earlier test stands.
        engine::NotificationCenter::getInstance().postNotification("network_status_error");
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/f18c/texts.properties");
    }
    void TearDown() override {
        scene->release();
        // The release must leave the facade without a main scene; a pointer kept here would dangle
        // in the next test.
        EXPECT_EQ(ui()->getMainScene(), nullptr);
        transportStandIn_.end();
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event"});
        engine::Clock::useSystemClock();
    }

    static UIManager* ui() { return UIManager::getInstance(); }
    static void post(const std::string& name, engine::ValueMap* map = nullptr) {
        engine::NotificationCenter::getInstance().postNotification(name, map);
    }
    std::vector<std::string> sentCommands() const {
        std::vector<std::string> out;
        for (const auto& r : transport.sent()) out.push_back(r.getCommand());
        return out;
    }

    RecordingPlatformClient transport;
    // The scene is given this member's address, so it must outlive the scene. It does: TearDown
    // releases the scene before the fixture's members are destroyed.
    RecordingPopup popup;
    RecordingScene* scene = nullptr;
    TransportStandIn transportStandIn_;
};
