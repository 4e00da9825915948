#pragma once
// A player with troops for the troop logic tests, on small rule tables and a
// manual clock. Units: soldier 1001 (wood 10, iron 10, food 1 a unit, 60 s;
// healing wood 5, 30 s) unlocked with 50 idle, soldier 1002 locked with none;
// trap 5001 (wood 20, stone 10, 60 s) unlocked with 40 owned, trap 5002
// locked. One wall (level 1) holds 50 traps. Effect 3010 (20, +400 %) gives a
// building cap of 100 and a soldier cap of 120. Prices: one diamond per
// started minute, 10 diamonds per started 1,000 of a resource. The village has
// 10,000 of each resource and 100 diamonds. Queues: training 21 idle, 22
// running; traps 31 idle, 32 running; healing 41 running, ending in 60 s;
// march 51 idle. The hospital holds 100 and has 5 of 1001 and 3 of 1002
// wounded. The fixture records the troop notifications with their objects.

#include <gtest/gtest.h>

#include "PostRecorder.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TroopTables.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"


class TroopFixture : public ::testing::Test {
public:
    static constexpr int64_t kNow = 1700000000000;
    static constexpr const char* kPlayer = "lord-9";

    static engine::ValueMap soldiers(int id, int nums, int unlock) {
        return {{"soldier_id", id}, {"soldier_nums", nums}, {"military_nums", 0}, {"unlock", unlock}};
    }
    static engine::ValueMap traps(int id, int nums, int unlock) {
        return {{"trap_id", id}, {"trap_nums", nums}, {"unlock", unlock}};
    }
    // A training or trap queue record; its end in seconds from now.
    static engine::ValueMap queue(int id, int status, int64_t endFromNow, const char* unitKey = "soldier_id",
                                  int unitId = 1001) {
        return {{"id", id},
                {"uid", kPlayer},
                {unitKey, unitId},
                {std::string(unitKey) == "soldier_id" ? "soldier_nums" : "trap_nums", status == 1 ? 10 : 0},
                {"process", 0},
                {"status", status},
                {"starttime", std::to_string(kNow / 1000 - 10)},
                {"endtime", std::to_string(kNow / 1000 + endFromNow)}};
    }
    static engine::ValueMap healing(int status, int64_t endFromNow) {
        return {{"queue_id", 41},
                {"uid", kPlayer},
                {"process", 0},
                {"status", status},
                {"starttime", std::to_string(kNow / 1000 - 10)},
                {"endtime", std::to_string(kNow / 1000 + endFromNow)},
                {"content", engine::ValueMap{{"1001", status == 1 ? 2 : 0}}},
                {"help_id", 0}};
    }
    static engine::ValueMap hospital(int max, std::initializer_list<std::pair<const char*, int>> wounded) {
        engine::ValueMap content;
        for (const auto& w : wounded) content[w.first] = w.second;
        return {{"store_max", max}, {"content", content}};
    }
    static engine::ValueMap march(int id, int status) {
        return {{"id", id}, {"uid", kPlayer}, {"status", status}, {"identity", 0}};
    }
    static void setResources(double wood, double iron, double food, double gold, double stone, double diamond) {
        GameUser::getInstance()->getVillage()->fromValueMap(
            {{"wood", wood}, {"iron", iron}, {"food", food}, {"gold", gold}, {"stone", stone}, {"diamond", diamond}});
    }
    // Effect 3010: building cap value * (100 + percent) / 100, soldier cap that plus value.
    static void setTrainingEffect(int value, double percent) {
        EffectDataManager::getInstance()->addEffectData(
            {{"id", 1}, {"uid", kPlayer}, {"effect_id", 3010}, {"effect_value", value}, {"effect_percent", percent}});
    }
    static GameUser* user() { return GameUser::getInstance(); }
    static BattleManager* manager() { return BattleManager::getInstance(); }

protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        ASSERT_TRUE(troop_tables::load(tables_));
        resetPlayer();
        recordPosts(this,
                    std::vector<std::string>{"ui_error_message", "ui_training_queues_updated", "ui_soldier_data_updated",
                                             "ui_trap_queues_updated", "ui_trap_data_updated",
                                             "ui_recover_queues_updated", "ui_hospital_data_updated",
                                             "ui_march_queues_updated", "ui_training_immediate_ok",
                                             "ui_trap_immediate_ok", "ui_training_soldier_inconsistent",
                                             "ui_training_traps_inconsistent", "ui_healing_inconsistent",
                                             "user_data_error", "logic_error_message", "ui_info_event",
                                             "ui_sound_event"},
                    posts);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        // Marks of a test never reach the next one.
        for (auto kind : {BattleManager::QueueKind::Training, BattleManager::QueueKind::Trap,
                          BattleManager::QueueKind::Hospital}) {
            manager()->restoreCollecting(kind, {});
        }
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // The player of the header comment, afresh.
    void resetPlayer() {
        GameUser* u = user();
        u->resetAllData();
        u->setId(kPlayer);
        u->setTimeDiff(0);
        setTrainingEffect(20, 400.0);
        BuildingDataManager::getInstance()->addBuildings(engine::ValueVector{engine::ValueMap{
            {"id", 4}, {"uid", kPlayer}, {"itemid", 101700}, {"level", 1}, {"status", 0}, {"pos", 6}}});
        u->addBarrackDatas(engine::ValueVector{soldiers(1001, 50, 1), soldiers(1002, 0, 0)});
        u->addTrapDatas(engine::ValueVector{traps(5001, 40, 1), traps(5002, 0, 0)});
        u->addTrainingQueue(queue(21, 0, -60));
        u->addTrainingQueue(queue(22, 1, 3600));
        u->addTrapQueue(queue(31, 0, -60, "trap_id", 5001));
        u->addTrapQueue(queue(32, 1, 3600, "trap_id", 5001));
        u->addHospitalData(hospital(100, {{"1001", 5}, {"1002", 3}}));
        u->addHospitalQueue(healing(1, 60));
        u->addMarchQueue(march(51, 0));
        setResources(10000, 10000, 10000, 10000, 10000, 100);
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        posts.clear();
    }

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
