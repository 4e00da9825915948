/*
 * Checks the healing queue: reading a full job, refusing a record that lacks one of its head keys,
 * and accepting a record without content, which updates only part of the queue.
 */
#include <gtest/gtest.h>

#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalQueue.h"
#include "base/Value.h"

namespace {

// A complete healing job. The queue's own times are in seconds, those inside "boost_map" already
// in milliseconds.
engine::ValueMap healingRecord() {
    return {{"queue_id", 1},
            {"uid", "h1"},
            {"process", 2},
            {"status", 1},
            {"starttime", 10},
            {"endtime", 70},
            {"content", engine::ValueMap{{"1001", 5}, {"1002", 0}}},
            {"help_id", 0},
            {"boost_map", engine::ValueMap{{"starttime", 10000}, {"endtime", 90000}, {"content", engine::ValueVector{}}}}};
}

}  // namespace

TEST(HospitalQueueTest, ReadsTheHealingJob) {
    HospitalQueue queue;
    // Before the first read the value is -1, which differs from the 0 a record can bring.
    EXPECT_EQ(queue.getHelped(), -1);
    queue.fromValueMap(healingRecord());
    EXPECT_EQ(queue.getId(), 1);
    EXPECT_EQ(queue.getUID(), "h1");
    EXPECT_EQ(queue.getProcess(), 2);
    EXPECT_TRUE(queue.isBusy());
    // Seconds become milliseconds, 10 to 10000 and 70 to 70000. The original total time comes from
    // the boost map instead: 90000 - 10000 = 80000.
    EXPECT_EQ(queue.getStartTime(), 10000);
    EXPECT_EQ(queue.getEndTime(), 70000);
    EXPECT_EQ(queue.getHelped(), 0);
    EXPECT_EQ(queue.getOriginalTotalTime(), 80000);
    // Kinds with no soldiers left stay listed.
    ASSERT_EQ(queue.getHealingSoldiers().size(), 2u);
    EXPECT_EQ(queue.getHealingSoldiers().at(1001)->getSoldierNums(), 5);
    EXPECT_EQ(queue.getHealingSoldiers().at(1002)->getSoldierNums(), 0);
    EXPECT_EQ(queue.getHealingTotal(), 5);
}

// All four head keys are required, and the check has to come before anything is stored. The second
// record changes status and content and lacks one key each time, so a half-applied read would show
// in either value.
TEST(HospitalQueueTest, RecordWithoutItsHeadChangesNothing) {
    for (const char* key : {"queue_id", "uid", "process", "status"}) {
        SCOPED_TRACE(key);
        HospitalQueue queue;
        queue.fromValueMap(healingRecord());
        engine::ValueMap record = healingRecord();
        record["status"] = 2;
        record["content"] = engine::ValueMap{};
        record.erase(key);
        queue.fromValueMap(record);
        EXPECT_EQ(queue.getStatus(), 1);
        EXPECT_EQ(queue.getHealingSoldiers().size(), 2u);
    }
}

// The status still changes to 0, but without "content" the reading leaves the rest alone. Even the
// "help_id" of 9 that is present is not taken, and the helped value stays 0.
TEST(HospitalQueueTest, WithoutContentTheSoldiersHelpAndSpeedUpsStay) {
    HospitalQueue queue;
    queue.fromValueMap(healingRecord());
    queue.fromValueMap({{"queue_id", 1}, {"uid", "h1"}, {"process", 0}, {"status", 0}, {"help_id", 9}});
    EXPECT_FALSE(queue.isBusy());
    EXPECT_EQ(queue.getHealingTotal(), 5);
    EXPECT_EQ(queue.getHelped(), 0);
    EXPECT_EQ(queue.getBoostInfo().getEndTime(), 90000);
}
