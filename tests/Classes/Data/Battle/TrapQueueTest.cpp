/*
 * Feeds one TrapQueue a server record and then one of soldier keys, and checks that its trap
 * fields come from the first alone.
 */
#include <gtest/gtest.h>

#include "Data/Battle/TrapQueue.h"
#include "LogCapture.h"
#include "base/Value.h"

TEST(TrapQueueTest, ReadsTheTrapKeys) {
    TrapQueue queue;
    LogCapture log;
    queue.fromValueMap({{"id", 7}, {"uid", "t7"}, {"trap_id", 2001}, {"trap_nums", 40}, {"process", 0},
                        {"status", 1}, {"starttime", 100}, {"endtime", 160},
                        {"boost_info", R"({"starttime":100000,"endtime":200000,"content":[]})"}});
    EXPECT_EQ(log.errorCount(), 0u);
    EXPECT_EQ(queue.getId(), 7);
    EXPECT_EQ(queue.getTrapId(), 2001);
    EXPECT_EQ(queue.getTrapNums(), 40);
    EXPECT_TRUE(queue.isBusy());
    // The plain times are seconds, (160 - 100) * 1000 = 60000, while boost_info already holds
    // milliseconds, 200000 - 100000 = 100000.
    EXPECT_EQ(queue.getActualTotalTime(), 60000);
    EXPECT_EQ(queue.getOriginalTotalTime(), 100000);
    // Soldier keys are not trap keys.
    queue.fromValueMap({{"soldier_id", 5}, {"soldier_nums", 6}});
    EXPECT_EQ(queue.getTrapId(), 2001);
    EXPECT_EQ(queue.getTrapNums(), 40);
}
