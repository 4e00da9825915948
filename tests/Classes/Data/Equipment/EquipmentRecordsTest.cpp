/*
 * Tests the single equipment records apart from their store. Pieces, gems and materials take a
 * server map, and a nested "config" map also updates the shared config table. The forge queue
 * reads differently: it changes only the fields whose keys are present, converts its times from
 * seconds to milliseconds and carries a speed-up record. The fixture clears the tables before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Data/Equipment/EquipmentData.h"
#include "Data/Equipment/EquipmentForgeQueue.h"
#include "Data/Equipment/GameMaterialData.h"
#include "Data/Equipment/GemData.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The system clock is restored in TearDown, not at the end of the test that freezes it, so a
// failed assertion cannot leave the clock stopped for later tests.
class EquipmentRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { clearTables(); }
    void TearDown() override {
        clearTables();
        engine::Clock::useSystemClock();
    }
    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }
};

// A piece record is always taken as complete, so nothing from the first read may survive in the
// second.
TEST_F(EquipmentRecordsTest, APieceRewritesEveryFieldOnEachRead) {
    EquipmentData piece;
    piece.fromValueMap({{"id", 7}, {"uid", "u7"}, {"equipment_id", 1201}, {"equipment_quality", 3},
                        {"equipment_status", 2}, {"gem1", 11}, {"gem2", 12}, {"gem3", 13}});
    EXPECT_EQ(piece.getUID(), "u7");
    EXPECT_EQ(piece.getGem2(), 12);
    // An update without "gem2" empties that socket; a wrongly typed key reads as 0.
    piece.fromValueMap({{"id", 7}, {"equipment_id", 1201}, {"gem1", ValueVector{Value(1)}}});
    EXPECT_EQ(piece.getId(), 7);
    EXPECT_EQ(piece.getUID(), "");
    EXPECT_EQ(piece.getEquipmentQuality(), 0);
    EXPECT_EQ(piece.getGem1(), 0);
    EXPECT_EQ(piece.getGem2(), 0);
}

// Reading a record has a side effect: its "config" map is entered in the static table, replacing
// the row of that id, so type 3 becomes 4 for every user of the table.
TEST_F(EquipmentRecordsTest, AConfigMapReplacesTheTableRowOfItsKind) {
    EquipmentData piece;
    piece.fromValueMap({{"id", 1}, {"equipment_id", 50}, {"config", ValueMap{{"id", 50}, {"type", 3}}}});
    ASSERT_NE(EquipmentConfig::getEquipmentConfig(50), nullptr);
    EXPECT_EQ(EquipmentConfig::getEquipmentConfig(50)->getType(), 3);
    piece.fromValueMap({{"id", 1}, {"equipment_id", 50}, {"config", ValueMap{{"id", 50}, {"type", 4}}}});
    EXPECT_EQ(EquipmentConfig::getEquipmentConfig(50)->getType(), 4);

    GemData gem;
    gem.fromValueMap({{"id", 2}, {"gem_id", 60}, {"gem_nums", 5}, {"config", ValueMap{{"id", 60}}}});
    EXPECT_EQ(gem.getGemNums(), 5);
    EXPECT_NE(GemConfig::getGemConfig(60), nullptr);

    GameMaterialData material;
    // A "config" that is not a map is ignored without spoiling the rest of the record; no table
    // row appears for 70.
    material.fromValueMap({{"id", 3}, {"material_id", 70}, {"material_nums", 9}, {"config", "not a map"}});
    EXPECT_EQ(material.getMaterialId(), 70);
    EXPECT_EQ(material.getMaterialNums(), 9);
    EXPECT_EQ(MaterialDesc::getMaterialDesc(70), nullptr);
}

TEST_F(EquipmentRecordsTest, TheForgeQueueUpdatesOnlyTheKeysPresent) {
    EquipmentForgeQueue queue;
    // The start value -1 differs from the 0 a server record can set, so a queue that was never
    // told a help id can be recognised.
    EXPECT_EQ(queue.getHelped(), -1);
    // The times come as text in seconds: "62" is held as 62000.
    queue.fromValueMap({{"id", 4}, {"uid", "q"}, {"process", 1}, {"status", 1}, {"equipment_id", 1201},
                        {"equipment_quality", 2}, {"starttime", "2"}, {"endtime", "62"}});
    EXPECT_EQ(queue.getStartTime(), 2000);
    EXPECT_EQ(queue.getEndTime(), 62000);
    EXPECT_TRUE(queue.isBusy());

    LogCapture log;
    queue.fromValueMap({{"id", 4}, {"uid", "q"}, {"process", 1}, {"help_id", 0}});
    // A missing required key is logged, but the queue keeps its former status of 1, just as it
    // keeps the equipment id and the end time.
    EXPECT_EQ(log.errorCount(), 1u);  // the missing "status" is reported
    EXPECT_EQ(queue.getStatus(), 1);
    EXPECT_EQ(queue.getHelped(), 0);
    EXPECT_EQ(queue.getEquipmentId(), 1201);
    EXPECT_EQ(queue.getEndTime(), 62000);
    EXPECT_FALSE(queue.canHelp());
}

// The queue takes its speed-up record from "boost_map" if there is one, otherwise from the JSON
// text in "boost_info". These times are not scaled: 5000 and 9 read back unchanged, unlike the
// queue's own times.
TEST_F(EquipmentRecordsTest, TheForgeQueueSpeedUpRecordComesFromTheMapFirst) {
    const ValueMap boost{{"starttime", Value(1000LL)}, {"endtime", Value(5000LL)},
                         {"content", ValueVector{Value(ValueMap{{"t", Value(2000LL)}, {"s", Value(500LL)}})}}};
    const ValueMap keys{{"id", 1}, {"uid", "q"}, {"process", 0}, {"status", 1}};
    struct Case {
        const char* label;
        ValueMap extra;
        int64_t expectedEnd;  // of the speed-up record after the read
    } cases[] = {
        {"the map wins over the text", {{"boost_map", boost}, {"boost_info", "{\"starttime\":1,\"endtime\":9,\"content\":[]}"}}, 5000},
        {"the text when no map", {{"boost_info", "{\"starttime\":1,\"endtime\":9,\"content\":[]}"}}, 9},
        {"a text holding a list keeps it", {{"boost_info", "[1,2]"}}, 5000},
        {"neither empties it", {}, 0},
    };
    EquipmentForgeQueue queue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each round first loads a record ending at 5000, so the outcome shows what the second
        // read did. Text that holds a list leaves the 5000 in place, while a read with neither key
        // empties the record to 0.
        queue.fromValueMap([&] {
            ValueMap m = keys;
            m.insert({"boost_map", boost});
            return m;
        }());
        ValueMap record = keys;
        for (const auto& e : c.extra) record[e.first] = e.second;
        queue.fromValueMap(record);
        EXPECT_EQ(queue.getBoostInfo().getEndTime(), c.expectedEnd);
    }
}

// Only status 1 with time left allows a speed-up: one millisecond is enough, an end equal to now
// is not, and statuses 0 and 2 refuse even with a minute left. The frozen clock keeps the one
// millisecond case stable.
TEST_F(EquipmentRecordsTest, ASpeedUpIsOfferedWhileForgingAndBeforeTheEnd) {
    engine::Clock::useManualClock(1000000);
    GameUser::getInstance()->setTimeDiff(0);
    const int64_t now = GameUser::correctedNow();
    struct Case {
        int status;
        int64_t endFromNow;
        bool canSpeedup;
    } cases[] = {{0, 60000, false}, {1, 1, true}, {1, 0, false}, {2, 60000, false}};
    for (const Case& c : cases) {
        EquipmentForgeQueue queue;
        queue.setStatus(c.status);
        queue.setEndTime(now + c.endFromNow);
        EXPECT_EQ(queue.canSpeedup(), c.canSpeedup) << c.status << " " << c.endFromNow;
    }
}

}  // namespace
