/*
 * Builds the shared state that the equipment tests run against, takes it down again, and offers
 * helpers that build maps in the shape the server sends. Set-up resets the player first, then
 * fills the tables, the store and the wallet, then puts the transport in place, and starts
 * recording last, so posts made by the set-up itself are not captured. Tear-down detaches the
 * recorder before it resets anything. Clock, player, tables and notification queue outlive a
 * single test, so a derived fixture that overrides SetUp must call this one first.
 */
#pragma once
// A player at the smithy for the equipment logic tests, on a manual clock and
// a connected game-server client that records what is sent. Recipes: 1 needs
// 500 gold, 2 of material type 1 and 5 of type 2 (hero level 10); 2 needs
// nothing. Materials: 501 type 1, 502 and 503 type 2, 509 without a table row;
// the player owns 9 of 501 (record 71), 502 (72), 503 (73) and 509 (79). The forge queue
// 31 is idle; the city has 1000 gold and 100 diamonds. The fixture records the
// equipment notifications with their objects.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "PostRecorder.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

class EquipmentFixture : public ::testing::Test {
protected:
    // In milliseconds; forgeQueue() divides it by 1000, because the queue times are given in
    // seconds.
    static constexpr int64_t kNow = 1700000000000;

    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setTimeDiff(0);
        clearTables();
        // The two lists pair up by position: "1|2" with "2|5" means 2 of type 1 and 5 of type 2.
        EquipmentConfig::addEquipmentConfig(
            {{"id", 1}, {"level", 10}, {"gold", 500}, {"material", "1|2"}, {"num", "2|5"}});
        EquipmentConfig::addEquipmentConfig({{"id", 2}, {"level", 1}, {"gold", 0}});
        for (const auto& [id, type] : std::vector<std::pair<int, int>>{{501, 1}, {502, 2}, {503, 2}}) {
            MaterialDesc::addMaterialDesc({{"id", id}, {"type", type}, {"color", 0}});
        }
        store()->addMaterialDatas(listOf({owned(71, 501, 9), owned(72, 502, 9), owned(73, 503, 9), owned(79, 509, 9)}));
        store()->addEquipmentForgeQueue(forgeQueue(0));
        setWallet(1000, 100);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // Events still queued by an earlier test would otherwise come out when this one delivers
        // the queue.
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        // Needed even though the member starts empty: some tests run TearDown() and SetUp() again
        // on the same object.
        posts.clear();
        recordPosts(this, kNotices, posts);
    }
    void TearDown() override {
        // The observers go first, so nothing posted by the steps below is recorded and none
        // outlives the posts member it writes to.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        transportStandIn_.end();
        clearTables();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

public:
    static EquipmentDataManager* store() { return EquipmentDataManager::getInstance(); }
    static engine::ValueMap owned(int id, int materialId, int nums) {
        return {{"id", id}, {"uid", "m"}, {"material_id", materialId}, {"material_nums", nums}};
    }
    // The times are texts in seconds. The start is 60 seconds before the clock, 1699999940; an
    // argument of 600 gives the end 1700000600, and the default of -1 an end that has just passed.
    static engine::ValueMap forgeQueue(int status, int64_t endFromNowSeconds = -1) {
        return {{"id", 31}, {"uid", "q"}, {"process", 0}, {"status", status}, {"equipment_id", 1},
                {"starttime", std::to_string(kNow / 1000 - 60)},
                {"endtime", std::to_string(kNow / 1000 + endFromNowSeconds)}};
    }
    static void setWallet(double gold, double diamond) {
        GameUser::getInstance()->getVillage()->fromValueMap({{"gold", gold}, {"diamond", diamond}});
    }
    static engine::ValueVector listOf(std::initializer_list<engine::ValueMap> maps) {
        engine::ValueVector list;
        for (const engine::ValueMap& m : maps) list.push_back(engine::Value(m));
        return list;
    }

protected:
    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }
    std::vector<std::string> postNames() const {
        std::vector<std::string> names;
        for (const auto& p : posts) names.push_back(p.first);
        return names;
    }

    // Only these names are recorded. A notification missing here stays invisible to the tests,
    // even to those that expect no posts, so a new one has to be added.
    static inline const std::vector<std::string> kNotices = {
        "ui_error_message", "ui_equipment_data_updated", "ui_equipment_forge_queue_updated",
        "ui_equipment_forge_error", "ui_equipment_forge_immediate_error", "building_ui_cancel_forge_ok",
        "ui_equipment_gem_composed_ok", "ui_equipment_material_composed_ok", "ui_equipment_decomposed_ok",
        "ui_equipment_inlay_gem_ok", "ui_equipment_remove_gem_ok", "ui_hero_info_updated", "ui_hero_info_error",
        "ui_info_event", "ui_sound_event"};

    RecordingPlatformClient transport;
    RecordedPosts posts;
    // The data table of the forge time, for the tests that need it.
    TableDatabaseFile forgeTime_;
    // Declared after transport, and so destroyed before it, because it was given a pointer to that
    // member.
    TransportStandIn transportStandIn_;
};
