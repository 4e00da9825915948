/*
 * Checks the training queue and what it shares with the trap and healing queues: times turned from
 * seconds into milliseconds, a busy state that depends on the status alone, and speeding up only
 * while busy. Records are read in place, so a later one updates a queue that is already filled.
 * The last test also sets the alliance id in the AllianceDataManager singleton, because asking for
 * help needs an alliance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "base/Value.h"

namespace {

// The start time is a text and the end time a number, so both forms are read. They are in seconds,
// while the times in "boost_map" are in milliseconds.
engine::ValueMap trainingRecord() {
    return {{"id", 4},           {"uid", "q4"},         {"soldier_id", 1001},       {"soldier_nums", 250},
            {"process", 3},      {"status", 1},         {"starttime", "1700000000"}, {"endtime", 1700000600},
            {"boost_map", engine::ValueMap{{"starttime", 1700000000000LL},
                                           {"endtime", 1700000900000LL},
                                           {"content", engine::ValueVector{engine::ValueMap{{"t", 5}, {"s", 300000}}}}}}};
}

}  // namespace

TEST(TrainingQueueTest, ReadsSecondsAsMillisecondsAndTheSpeedUps) {
    TrainingQueue queue;
    queue.fromValueMap(trainingRecord());
    EXPECT_EQ(queue.getId(), 4);
    EXPECT_EQ(queue.getUID(), "q4");
    EXPECT_EQ(queue.getSoldierId(), 1001);
    EXPECT_EQ(queue.getSoldierNums(), 250);
    EXPECT_EQ(queue.getProcess(), 3);
    EXPECT_EQ(queue.getStartTime(), 1700000000000LL);
    EXPECT_EQ(queue.getEndTime(), 1700000600000LL);
    // Taken from the boost map: 1700000900000 - 1700000000000 = 900000. The single speed-up entry
    // accounts for the reduced 300000.
    EXPECT_EQ(queue.getOriginalTotalTime(), 900000);
    EXPECT_EQ(queue.getReducedTime(), 300000);
}

TEST(TrainingQueueTest, BusyExactlyAtStatusOne) {
    TrainingQueue queue;
    for (int status : {0, 1, 2, -1}) {
        queue.setStatus(status);
        EXPECT_EQ(queue.isBusy(), status == 1) << status;
    }
}

// Unlike the troop record, the queue keeps a field whose key is missing. The speed-ups are the
// exception: a record without them empties the boost info.
TEST(TrainingQueueTest, LaterRecordUpdatesInPlaceAndMissingKeysKeepFields) {
    TrainingQueue queue;
    queue.fromValueMap(trainingRecord());
    // Created after the complete first read, so it counts only the errors of the partial record.
    LogCapture log;
    queue.fromValueMap({{"id", 4}, {"status", 2}, {"starttime", engine::ValueVector{}}});
    EXPECT_EQ(queue.getStatus(), 2);
    EXPECT_EQ(queue.getSoldierNums(), 250);
    EXPECT_EQ(queue.getUID(), "q4");
    EXPECT_EQ(queue.getStartTime(), 1700000000000LL);  // a list is no time
    EXPECT_EQ(queue.getBoostInfo(), BoostInfo());  // no speed-up keys: emptied
    EXPECT_EQ(log.errorCount(), 4u);  // uid, soldier_id, soldier_nums, process
}

TEST(TrainingQueueTest, TroopQueuesSpeedUpWhileBusyAndWriteTheirClientForm) {
    TrainingQueue training;
    training.fromValueMap(trainingRecord());
    training.setStatus(1);
    // The end time is one millisecond after the epoch. The queue still counts as busy, because
    // only the status decides and the clock is not asked.
    training.setEndTime(1);  // long past: still busy
    EXPECT_TRUE(training.canSpeedup());
    const engine::ValueMap written = training.toValueMap();
    EXPECT_EQ(written.at("soldier_nums"), engine::Value(250));
    // Times are written as text while the soldier count stays a number, so a reader has to convert
    // them.
    EXPECT_EQ(written.at("end_time"), engine::Value("1"));
    EXPECT_EQ(written.at("start_time").getType(), engine::Value::Type::STRING);
    training.setStatus(0);
    EXPECT_FALSE(training.canSpeedup());

    TrapQueue traps;
    traps.fromValueMap({{"id", 6}, {"uid", "t"}, {"trap_id", 5001}, {"trap_nums", 9}, {"process", 0}, {"status", 1}});
    EXPECT_TRUE(traps.canSpeedup());
    EXPECT_EQ(traps.toValueMap().at("trap_nums"), engine::Value(9));

    HospitalQueue healing;
    // An empty "content" is enough for the record to be read in full, even though no soldiers are
    // listed.
    healing.fromValueMap({{"queue_id", 51}, {"uid", "h"}, {"process", 0}, {"status", 1}, {"content", engine::ValueMap{}},
                          {"help_id", 0}});
    EXPECT_TRUE(healing.canSpeedup());
    EXPECT_FALSE(healing.canHelp());  // no alliance
    // The same busy queue can ask for help as soon as an alliance id is set, so canHelp() looks
    // the membership up at each call.
    AllianceDataManager::getInstance()->setAllianceId("al1");
    EXPECT_TRUE(healing.canHelp());
    // Takes the id back out of the shared manager, so later tests start without an alliance.
    AllianceDataManager::getInstance()->setAllianceId("");
    EXPECT_EQ(healing.toValueMap().at("id"), engine::Value(51));
    EXPECT_EQ(healing.toValueMap().at("help_id"), engine::Value(0));
}
