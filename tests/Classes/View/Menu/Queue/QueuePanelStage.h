/*
 * Builds a whole running scene around one queue panel, so that tests can fill the real data stores
 * and see what the panel makes of them. SetUp prepares the clock, view, tables, scene, user and
 * transport in that order. A test then fills stores through the static helpers, calls addPanel,
 * steps frames, and reads back rows, widgets, sent requests or counted notices. Much of this state
 * lives in singletons shared by the whole process, so TearDown has to take back what points into
 * the fixture and restore the system clock.
 */
#pragma once
// The queue panel under a plain layer of a running main scene (640 x 960,
// manual clock), its test layouts, the small city tables, a logged-in
// game-server transport that records requests, answers delivered as the
// server sends them, and the stores filled queue by queue.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <cstdint>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../../Data/Building/CityTables.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "2d/Layer.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Function/FunctionDesc.h"
#include "Controller/WindowController.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "Touches.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "View/Menu/Queue/QueueInfo.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

// The test framework makes a new object for each test, so the members below start fresh, but the
// stores, the clock and the notification centre carry over from one test to the next. A derived
// fixture that overrides SetUp must call this one first.
class QueuePanelStage : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 2000000000000;  // ms on the test clock
    // Measured from the bottom of the 960 high view, which leaves 60 above the panel.
    static constexpr float kTop = 900;              // the panel's top edge

    // The two ASSERT checks end set-up early when they fail. The test body is then skipped but
    // TearDown still runs, so TearDown has to cope with a stage that is only partly built.
    void SetUp() override {
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/queue");
        // Comes before the scene and the stores are touched, so that nothing in them starts from
        // the real time.
        engine::Clock::useManualClock(kNow);
        view_ = engine::GlView::create("queue", 640, 960);
        // The design size equals the view size, so one design unit is one pixel and positions can
        // be checked as plain numbers.
        view_->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
        emptyTablesAtTheEngineReset();
        // The tables have to be written before loadConfig reads them, and the scene is made only
        // after that.
        ASSERT_TRUE(tables_.write(database()));
        ConfigManager::getInstance()->loadConfig();
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        engine::Director::getInstance().runWithScene(scene_);
        // The panel under test is the only one that acts: the scene's HUD
        // keeps its own still and out of sight.
        if (NewMenuLayer* hud = scene_->getMenuLayer()) {
            if (engine::Node* own = hud->getQueuePanel()) {
                // Both steps are needed: pausing stops its scheduled updates, hiding keeps it from
                // being seen. Otherwise two panels would follow the same stores.
                own->pause();
                own->setVisible(false);
            }
        }
        // A blank 32 x 32 frame made in memory, so that looking up this name in the cache succeeds
        // without an image file.
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
        // The resets come before the id, free time and time difference are set; the other way
        // round they could wipe them.
        GameUser::getInstance()->resetAllData();
        QuestDataManager::getInstance()->resetAllData();
        // The same id is the "uid" in the records the helpers below enter, so those belong to the
        // logged-in user.
        GameUser::getInstance()->setId("lord-1");
        GameUser::getInstance()->setFreeTime(300);
        // No offset between server and client, so now() follows the manual clock.
        GameUser::getInstance()->setTimeDiff(0);
        // Called only so that the manager exists from here on; the result is not used.
        BuildingManager::getInstance();
        // Both flags are set before the transport is put in place, so it is already connected and
        // logged in when first used.
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        alerts_.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        layer_ = engine::Layer::create();
        scene_->addChild(layer_, 10);
        count("ui_error_message", &errors_);
    }
    void TearDown() override {
        transportStandIn_.end();
        alerts_.detach();
        // The observers added by count hold pointers to members of the fixture or locals of the
        // test. Left in place, they would write to dead memory at the next notice.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        QuestDataManager::getInstance()->resetAllData();
        touches_.release();
        engine::Clock::useSystemClock();
    }

    // The tables of the test: the small city tables.
    virtual std::string database() const { return city_tables::kDatabase; }

    // The panel as the HUD makes it: under the layer, its top edge at kTop.
    QueuePanelWidget* addPanel() {
        panel_ = QueuePanelWidget::create();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and can't be used in a
        // method that returns one. The null check after it does the early return.
        EXPECT_NE(panel_, nullptr);
        if (panel_ == nullptr) return nullptr;
        panel_->setAnchorPoint(engine::Vec2(0, 0));
        layer_->addChild(panel_, 10);
        panel_->setBaseHeight(kTop);
        // With the anchor at the bottom left, y is the bottom edge: a panel 700 high sits at 900 -
        // 700 = 200. The height is read from the panel, so create must already have sized it.
        panel_->setPosition(engine::Vec2(0, kTop - panel_->getContentSize().height));
        return panel_;
    }

    // One frame of a sixtieth of a second by default. Tests of timed moves pass a longer step,
    // such as six frames of 0.03 s for 0.18 s in all.
    static void frames(int count = 1, float dt = 1.0f / 60) { stagefixture::step(dt, count); }
    static int64_t now() { return GameUser::correctedNow(); }

    // ---- The stores.
    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }
    static GameUser* user() { return GameUser::getInstance(); }

    // Enters the building as a record, the way game data arrives, and returns the object the store
    // then holds.
    static std::shared_ptr<Building> addBuilding(int id, int itemId, int level, int status, int pos = 3) {
        city()->addBuilding({{"id", id}, {"uid", "lord-1"}, {"pos", pos}, {"itemid", itemId}, {"level", level},
                             {"status", status}, {"updatetime", "1700000000"}});
        return city()->getBuilding(id);
    }
    // An idle builder is entered with building 0, status 0 and both times 0.
    static std::shared_ptr<BuildingQueue> addBuildingQueue(int id, int buildingId, int status, int64_t start,
                                                           int64_t end, int type = 0) {
        city()->addBuildingQueue({{"id", id}, {"uid", "lord-1"}, {"type", type}, {"building_id", buildingId},
                                  {"status", status}, {"help_id", -1}});
        std::shared_ptr<BuildingQueue> queue = city()->getBuildingQueue(id);
        // The record carries no times, so they are set on the queue itself, in milliseconds. The
        // other queue helpers work the same way.
        queue->setStartTime(start);
        queue->setEndTime(end);
        return queue;
    }
    static std::shared_ptr<ResearchQueue> addResearchQueue(int id, int techId, int status, int64_t start, int64_t end) {
        city()->addResearchQueue({{"id", id}, {"uid", "lord-1"}, {"type", 0}, {"techid", techId}, {"status", status}});
        std::shared_ptr<ResearchQueue> queue = city()->getResearchQueue(id);
        queue->setStartTime(start);
        queue->setEndTime(end);
        return queue;
    }
    // The soldier and the number have defaults because most callers care only about the status and
    // the times.
    static std::shared_ptr<TrainingQueue> addTrainingQueue(int id, int status, int64_t start, int64_t end,
                                                           int soldier = 1001, int nums = 1200) {
        user()->addTrainingQueue({{"id", id}, {"uid", "lord-1"}, {"soldier_id", soldier}, {"soldier_nums", nums},
                                  {"process", 0}, {"status", status}});
        std::shared_ptr<TrainingQueue> queue = user()->getTrainingQueue(id);
        queue->setStartTime(start);
        queue->setEndTime(end);
        return queue;
    }
    static std::shared_ptr<TrapQueue> addTrapQueue(int id, int status, int64_t start, int64_t end) {
        user()->addTrapQueue({{"id", id}, {"uid", "lord-1"}, {"trap_id", 5001}, {"trap_nums", 30}, {"process", 0},
                              {"status", status}});
        std::shared_ptr<TrapQueue> queue = user()->getTrapQueue(id);
        queue->setStartTime(start);
        queue->setEndTime(end);
        return queue;
    }
    // The user has one hospital queue, fetched without an id, so this sets that queue instead of
    // adding another. Its record names the id "queue_id", unlike the other queues.
    static std::shared_ptr<HospitalQueue> setHospitalQueue(int id, int status, int64_t start, int64_t end) {
        user()->addHospitalQueue({{"queue_id", id}, {"uid", "lord-1"}, {"process", 0}, {"status", status},
                                  {"content", engine::ValueMap{{"1001", 40}, {"1002", 1000}}}, {"help_id", -1}});
        std::shared_ptr<HospitalQueue> queue = user()->getHospitalQueue();
        queue->setStartTime(start);
        queue->setEndTime(end);
        return queue;
    }
    // There is no record to add here: the equipment manager already holds its one forge queue,
    // which is changed in place.
    static std::shared_ptr<EquipmentForgeQueue> setForgeQueue(int id, int status, int64_t start, int64_t end) {
        std::shared_ptr<EquipmentForgeQueue> queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
        queue->setId(id);
        queue->setStatus(status);
        queue->setStartTime(start);
        queue->setEndTime(end);
        return queue;
    }
    // The timed tasks of a row type (daily, alliance or VIP) as the quest data
    // reads them; the times in ms, whole seconds on the wire.
    struct TimedTask {
        int id;
        int status;
        int64_t start;
        int64_t end;
    };
    static void setTimedTasks(int rowType, const std::vector<TimedTask>& tasks,
                              const engine::ValueMap& extra = {}) {
        engine::ValueVector list;
        for (const TimedTask& task : tasks) {
            engine::ValueMap record{{"id", task.id}, {"status", task.status}};
            // A task with both times 0 goes in without time fields, as one that has not been
            // started. A single zero still sends both.
            if (task.start != 0 || task.end != 0) {
                // Whole-number division drops the milliseconds: 2000000000000 becomes 2000000000,
                // but one millisecond less becomes 1999999999, a full second earlier. Tests should
                // keep a second or more away from the current time.
                record["starttime"] = engine::Value(task.start / 1000);
                record["endtime"] = engine::Value(task.end / 1000);
            }
            // Comes last, so an extra field replaces one of the same name set above.
            for (const auto& entry : extra) record[entry.first] = entry.second;
            list.push_back(engine::Value(record));
        }
        QuestDataManager* quests = QuestDataManager::getInstance();
        // A row type other than these three enters nothing.
        if (rowType == QueueInfo::DailyTaskRow) quests->addDailyQuests(list);
        if (rowType == QueueInfo::AllianceTaskRow) quests->addAllianceQuests(list);
        if (rowType == QueueInfo::VipTaskRow) quests->addVIPQuests(list);
    }
    static std::shared_ptr<MarchQueue> addMarch(int id, int type, int64_t start, int64_t end, int status = 1) {
        user()->addMarchQueue({{"id", id}, {"uid", "lord-1"}, {"march_type", type}, {"status", status}});
        std::shared_ptr<MarchQueue> march = user()->getMarchQueue(id);
        march->setStartTime(start);
        march->setEndTime(end);
        // A fixed target for every march, so tests can check where a tap on a march leads.
        march->setEndX(31);
        march->setEndY(42);
        march->setEndServerId(7);
        return march;
    }

    // ---- The wire.
    std::vector<engine::ValueMap> sent(const std::string& code) const {
        std::vector<engine::ValueMap> found;
        // Keeps the order of sending and copies the parameters, so the result stays valid when
        // more requests go out.
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() == code) found.push_back(request.getParams());
        }
        return found;
    }
    // An answer as the server sends it; the handler's posts arrive two frames on.
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        // Hands the answer straight to the handler, so no request has to be sent first.
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        frames(2);
    }
    // Both pointers are kept until TearDown removes the observers, so what they point to must live
    // as long as notices can still come.
    void count(const std::string& name, int* counter, engine::ValueMap* last = nullptr) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [counter, last](const engine::Notice& object) {
                ++*counter;
                // A notice without a map raises the count but leaves the earlier payload in place.
                if (last != nullptr && object.map() != nullptr) *last = *object.map();
            },
            name);
    }

    // ---- The panel's rows.
    std::vector<int> rowTypes() const {
        // Types in the order shown, so one comparison checks both which rows exist and how they
        // are sorted. The panel must have been added first.
        std::vector<int> types;
        for (const QueueInfo& info : panel_->getQueueInfos()) types.push_back(info.type);
        return types;
    }
    engine::Widget* rowWidget(int type, int id) const {
        const auto& pool = panel_->getQueueWidgets();
        // The key joins type and id, because queues from different stores can have the same id. A
        // row without a widget gives null.
        const auto found = pool.find(QueueInfo::rowKey(type, id));
        return found == pool.end() ? nullptr : found->second;
    }
    engine::Widget* idleWidget(int type, int id = 0) const {
        const auto& pool = panel_->getIdleQueueWidgets();
        const auto found = pool.find(QueueInfo::rowKey(type, id));
        return found == pool.end() ? nullptr : found->second;
    }
    // The building whose screen is open; 0 when none is.
    int openedBuilding() const {
        // The cast gives null both when no child has the tag and when the child is of another
        // type. A screen that is still attached but hidden counts as closed.
        auto* screen = dynamic_cast<NewBuildingLayer*>(scene_->getChildByTag(screen_tag::kNewBuildingLayer));
        return screen != nullptr && screen->isVisible() ? screen->getBuildingId() : 0;
    }
    engine::Touch* tapOn(engine::Widget* root, const std::string& name) { return touches_.on(root, name); }
    engine::Touch* tapOnNode(engine::Node* node) { return touches_.onNode(node); }
    engine::Touch* touchAt(float x, float y) { return touches_.at(engine::Vec2(x, y)); }

    engine::GlView* view_ = nullptr;
    MainScene* scene_ = nullptr;
    engine::Layer* layer_ = nullptr;
    // Null until addPanel is called; the row and widget helpers use it without a check.
    QueuePanelWidget* panel_ = nullptr;
    TableDatabaseFile tables_;
    RecordingPlatformClient transport_;
    AlertList alerts_;
    stagefixture::Touches touches_{960};
    int errors_ = 0;
    // Declared after transport_, so it is destroyed before the transport it was given.
    TransportStandIn transportStandIn_;
};
