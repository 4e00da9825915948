#pragma once
// A mid-game city for the building logic tests, on the small rule tables of
// the city data tests and a manual clock. Buildings: 1 stronghold level 2 on
// lot 1, 2 barracks level 1 on lot 2, 3 farm level 1 on lot 3, 4 wall level 2
// (its top) without a lot, 5 farm level 1 busy with queue 12 without a lot.
// Builders: 11 idle; 12 working on building 5, 100 s left (within the 300 s
// free time). The city has 10000 of each resource and 100 diamonds. The
// fixture records the building notifications, with their objects.

#include <gtest/gtest.h>

#include "PostRecorder.h"

#include <string>
#include <utility>
#include <vector>

#include "../../Data/Building/CityTables.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

class CityFixture : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1700000000000;

    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        ASSERT_TRUE(city_tables::load(tables_));
        resetCity();
        recordPosts(this,
                    std::vector<std::string>{"ui_error_message", "building_not_exists", "building_config_not_exists",
                                             "building_updated", "ui_building_queues_updated",
                                             "building_ui_construction_ok", "building_ui_upgrade_ok",
                                             "building_ui_upgrade_immediate_ok", "building_ui_free_ok",
                                             "building_ui_cancel_upgrade_ok", "building_ui_exchange_position_ok",
                                             "user_data_error", "ui_info_event", "ui_sound_event"},
                    posts);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        GameUser::getInstance()->setFreeTime(0);
        engine::Clock::useSystemClock();
    }

public:
    static engine::ValueVector listOf(std::initializer_list<engine::ValueMap> maps) {
        engine::ValueVector list;
        for (const engine::ValueMap& m : maps) list.push_back(engine::Value(m));
        return list;
    }
    static engine::ValueMap building(int id, int type, int level, int status, int pos) {
        return {{"id", id}, {"uid", "u"}, {"itemid", type}, {"level", level}, {"status", status}, {"pos", pos}};
    }
    // A builder record; end in seconds from now.
    static engine::ValueMap builder(int id, int status, int64_t endFromNow, int buildingId) {
        return {{"id", id}, {"uid", "u"}, {"type", 0}, {"building_id", buildingId}, {"status", status},
                {"starttime", std::to_string(kNow / 1000 - 10)}, {"endtime", std::to_string(kNow / 1000 + endFromNow)},
                {"help_id", 0}};
    }

protected:
    // The city of the header comment, afresh.
    void resetCity() {
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setTimeDiff(0);
        user->setFreeTime(300);
        store()->addBuildings(listOf({building(1, 100000, 2, 0, 1), building(2, 100400, 1, 0, 2),
                                      building(3, 101800, 1, 0, 3), building(4, 101700, 2, 0, 0),
                                      building(5, 101800, 1, 1, 0)}));
        store()->addBuildingQueues(listOf({builder(11, 0, -60, 0), builder(12, 1, 100, 5)}));
        setResources(10000, 10000, 10000, 10000, 10000, 100);
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        posts.clear();
    }
public:
    static void setResources(double wood, double iron, double food, double gold, double stone, double diamond) {
        GameUser::getInstance()->getVillage()->fromValueMap(
            {{"wood", wood}, {"iron", iron}, {"food", food}, {"gold", gold}, {"stone", stone}, {"diamond", diamond}});
    }
    static void allBuildersBusy() { store()->addBuildingQueue(builder(11, 1, 3600, 0)); }
    static BuildingDataManager* store() { return BuildingDataManager::getInstance(); }

protected:
    // Delivers the UI queue (the info and sound events).
    static void drainUiQueue() { MTNotificationQueue::getInstance()->doPostUINotifications(); }

    std::vector<std::string> postNames() const {
        std::vector<std::string> names;
        for (const auto& p : posts) names.push_back(p.first);
        return names;
    }

    RecordedPosts posts;
    TableDatabaseFile tables_;
};
