#pragma once
// A running main scene on a 640 x 1136 view with its popup layer, the
// layouts the game ships, a manual clock, a small rule table set and a city:
//   1 stronghold level 2 (of 3), 2 barracks level 1 (of 2), 3 farm level 1,
//   4 prison level 1, 5 wall level 2 (its top, destroy time 0), 6 farm
//   level 1 being upgraded by builder 12 (600 s left), 7 a type with a
//   description but no level row.
// Builders: 11 idle, 12 on building 6. The player is in an alliance, has a
// free time of 300 s and 100 gems. Requests go to a recording transport;
// answers are delivered as the server sends them. Every text shows its key.

#include <gtest/gtest.h>


#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "BuildingTables.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingDataHandlers.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Touches.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "WidgetQueries.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace building_test {

inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 1136;
inline constexpr int64_t kNow = 1700000000000;

class Stage : public ::testing::Test, public stagefixture::WidgetQueries {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
        // The table database of the test, in the writable folder.
        files.addSearchPath(files.getWritablePath(), true);
        ASSERT_TRUE(tables_.write(database()));
        ConfigManager::getInstance()->loadConfig();
        LanguageConfig::getInstance()->clearStringMap();

        view = engine::GlView::create("building", kViewWidth, kViewHeight);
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

        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");

        BuildingManager::getInstance();
        // The handler tests take the building answers' registrations away when
        // they end; the manager, made once, does not make them again.
        registerBuildingDataHandlers();
        AllianceManager::getInstance();
        BuildingController::getInstance();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        resetCity();
        step();
    }
    void TearDown() override {
        transportStandIn_.end();
        AllianceDataManager::getInstance()->setAllianceId("");
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        touches.release();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // The rule tables the stage loads; a stage of other screens gives its own.
    virtual const char* database() const { return kDatabase; }

    static engine::ValueVector listOf(std::initializer_list<engine::ValueMap> maps) {
        engine::ValueVector list;
        for (const engine::ValueMap& m : maps) list.push_back(engine::Value(m));
        return list;
    }
    static engine::ValueMap building(int id, int type, int level, int status, int pos) {
        return {{"id", id}, {"uid", "u"}, {"itemid", type}, {"level", level}, {"status", status}, {"pos", pos}};
    }
    // A builder; its end in seconds from now; help_id 0: help may be asked.
    static engine::ValueMap builder(int id, int status, int64_t endFromNow, int buildingId, int helped = 0) {
        return {{"id", id},
                {"uid", "u"},
                {"type", 0},
                {"building_id", buildingId},
                {"status", status},
                {"starttime", std::to_string(kNow / 1000 - 600)},
                {"endtime", std::to_string(kNow / 1000 + endFromNow)},
                {"help_id", helped}};
    }

    void resetCity() {
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setTimeDiff(0);
        user->setFreeTime(300);
        store()->addBuildings(listOf({building(1, 100000, 2, 0, 1), building(2, 100400, 1, 0, 2),
                                      building(3, 101800, 1, 0, 3), building(4, 101500, 1, 0, 4),
                                      building(5, 101700, 2, 0, 5), building(6, 101800, 1, 1, 6),
                                      building(7, 102000, 1, 0, 7)}));
        store()->addBuildingQueues(listOf({builder(11, 0, -60, 0), builder(12, 1, 600, 6)}));
        setGems(100);
        AllianceDataManager::getInstance()->setAllianceId("a1");
        // The queues ask the player state whether the player is in an alliance.
        transport.clear();
    }
    static void setGems(double gems) {
        GameUser::getInstance()->getVillage()->fromValueMap({{"wood", 10000},
                                                             {"iron", 10000},
                                                             {"food", 10000},
                                                             {"gold", 10000},
                                                             {"stone", 10000},
                                                             {"diamond", gems}});
    }
    static BuildingDataManager* store() { return BuildingDataManager::getInstance(); }
    static engine::Director& director() { return engine::Director::getInstance(); }
    static void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }
    // The clock moved on by the seconds, with one frame after.
    static void advance(double seconds) {
        engine::Clock::advance(static_cast<int64_t>(seconds * 1000));
        step();
    }

    // Opens the building's screen through the main scene's opener.
    NewBuildingLayer* open(int buildingId) {
        scene->showNewBuildingLayer(store()->getBuilding(buildingId));
        step();
        return frame();
    }
    NewBuildingLayer* frame() const { return dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(51)); }
    engine::Widget* frameWidget() const { return frame() != nullptr ? frame()->getFrameWidget() : nullptr; }
    engine::Widget* queuePanel() const { return ui_get_child_widget(frameWidget(), "Panel_ProgressBar2"); }

    // A tap through the view on the middle of the named widget below root.
    void tapOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        stagefixture::tapThroughView(view, kViewHeight, widget);
        step();
    }
    void tap(float x, float y) {
        stagefixture::tapThroughView(view, kViewHeight, x, y);
        step();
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
    // The newest shown window of that class on the popup layer, or null.
    template <typename W>
    W* window() const {
        W* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<W*>(child)) {
                if (w->isVisible()) found = w;
            }
        }
        return found;
    }
    void confirmYes() {
        CommonConfirmWindowWidget* confirm = confirmWindow();
        ASSERT_NE(confirm, nullptr);
        stagefixture::tapThroughView(view, kViewHeight, confirm->getRightButton());
        step(2);
    }

    void confirmNo() {
        CommonConfirmWindowWidget* confirm = confirmWindow();
        ASSERT_NE(confirm, nullptr);
        stagefixture::tapThroughView(view, kViewHeight, confirm->getLeftButton());
        step(2);
    }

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
        step(2);
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    PopupLayer* popup = nullptr;
    RecordingPlatformClient transport;
    stagefixture::Touches touches{kViewHeight};
    TableDatabaseFile tables_;
    TransportStandIn transportStandIn_;
};

}  // namespace building_test
