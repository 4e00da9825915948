/*
 * Fills a research queue entry from server maps and checks when it counts as busy, idle,
 * available, or open to speed-up and help. These answers combine the entry's own fields with
 * shared state: the corrected clock, the player's alliance and the effect data. The fixture pins
 * the clock, and the tests then change one condition at a time, so the order of the steps matters.
 */
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Queue/ResearchQueue.h"

#include <gtest/gtest.h>

#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "core/Clock.h"

namespace {
constexpr int64_t kNow = 1700000000000;

class ResearchQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->setTimeDiff(0);
    }
    void TearDown() override {
        // The alliance id lives in a singleton that outlasts the test; the check that help is
        // refused without an alliance depends on it being empty.
        AllianceDataManager::getInstance()->setAllianceId("");
        engine::Clock::useSystemClock();
    }
};
}  // namespace

TEST_F(ResearchQueueTest, ReadsTheServerFormInPlace) {
    ResearchQueue queue;
    EXPECT_EQ(queue.getHelped(), -1);
    // The times arrive as text in seconds and are kept in milliseconds: "1000" becomes 1,000,000.
    queue.fromValueMap({{"id", 31}, {"uid", "r"}, {"type", 1}, {"techid", 20000}, {"process", 2}, {"status", 1},
                        {"starttime", "1000"}, {"endtime", "1600"}});
    EXPECT_EQ(queue.getId(), 31);
    EXPECT_EQ(queue.getTechId(), 20000);
    EXPECT_EQ(queue.getStartTime(), 1000000);
    EXPECT_EQ(queue.getEndTime(), 1600000);
    EXPECT_EQ(queue.getHelped(), -1);  // never sent: help is never offered
    // Only the keys present are read again, so the type stays 1. A techid that is a map cannot be
    // read as a number and becomes 0.
    queue.fromValueMap({{"status", 0}, {"techid", engine::ValueMap{}}});
    EXPECT_EQ(queue.getStatus(), 0);
    EXPECT_EQ(queue.getTechId(), 0);
    EXPECT_EQ(queue.getType(), 1);
}

TEST_F(ResearchQueueTest, BusyUntilTheServerSaysOtherwise) {
    ResearchQueue queue;
    queue.setStatus(1);
    queue.setEndTime(kNow - 1000);
    queue.setHelped(0);
    // A nonzero status keeps the queue busy even though its end passed a second ago.
    EXPECT_TRUE(queue.isBusy());
    EXPECT_TRUE(queue.canSpeedup());
    EXPECT_FALSE(queue.canHelp());
    AllianceDataManager::getInstance()->setAllianceId("al1");
    EXPECT_TRUE(queue.canHelp());
    queue.setStatus(0);
    queue.setEndTime(kNow + 1);
    // With status 0 the end time decides: one millisecond ahead is still busy, and an end equal to
    // now is idle.
    EXPECT_TRUE(queue.isBusy());
    queue.setEndTime(kNow);
    EXPECT_TRUE(queue.isIdle());
    EXPECT_FALSE(queue.canSpeedup());
    queue.setType(1);
    // Being idle is not enough for type 1; it becomes available once the effect with id 17 is
    // added below.
    EXPECT_FALSE(queue.isAvailableAndIdle());
    EffectDataManager::getInstance()->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 17}, {"effect_value", 1}});
    EXPECT_TRUE(queue.isAvailableAndIdle());
}
