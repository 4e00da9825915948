/*
 * Checks a building queue from reading the server's record to the questions asked of it: whether
 * it is idle, may finish free, be sped up or get help. These answers depend on the clock, the
 * server's time difference, the free allowance, the alliance and the effects, which live in shared
 * objects. The fixture therefore sets a fixed time before each test and puts the clock, user and
 * alliance back afterwards. One test goes through the building store to see how a queue and its
 * building stay linked.
 */
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Queue/BuildingQueue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/QueueTime.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr int64_t kClient = 1700000000000;
constexpr int64_t kDiff = 5000;  // the server runs 5 s ahead
// The cases below place their end times around this moment. Code that used the client's clock
// without the difference would be 5000 ms off, and the cases at the limits would fail.
constexpr int64_t kServerNow = kClient + kDiff;

class BuildingQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kClient);
        user()->setTimeDiff(kDiff);
        // The allowance is given in seconds: 300 here is the 300000 ms used in the cases below.
        user()->setFreeTime(300);
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        user()->setTimeDiff(0);
        user()->setFreeTime(0);
        engine::Clock::useSystemClock();
    }
    static GameUser* user() { return GameUser::getInstance(); }
    static BuildingQueue queueEnding(int status, int64_t endMs) {
        BuildingQueue queue;
        queue.setStatus(status);
        queue.setEndTime(endMs);
        // A new queue has -1 here, which rules out asking for help, so the helper sets 0 to leave
        // the other conditions to decide.
        queue.setHelped(0);
        return queue;
    }
};

}  // namespace

TEST_F(BuildingQueueTest, ReadsTheServerFormAndWritesTheClientForm) {
    BuildingQueue queue;
    EXPECT_EQ(queue.getHelped(), -1);
    // The queue's own times come as text in seconds and are kept in milliseconds, while the times
    // inside "boost_map" are taken over as they are.
    queue.fromValueMap({{"id", 11}, {"uid", "q"}, {"type", 1}, {"building_id", 4}, {"process", 3}, {"status", 1},
                        {"starttime", "1000"}, {"endtime", "1060"}, {"expire_time", "2000"}, {"help_id", 0},
                        {"boost_map", ValueMap{{"starttime", 1}, {"endtime", 2}, {"content", engine::ValueVector{}}}}});
    EXPECT_EQ(queue.getId(), 11);
    EXPECT_EQ(queue.getType(), 1);
    EXPECT_EQ(queue.getBuildingId(), 4);
    EXPECT_EQ(queue.getProcess(), 3);
    EXPECT_EQ(queue.getStartTime(), 1000000);
    EXPECT_EQ(queue.getEndTime(), 1060000);
    EXPECT_EQ(queue.getExpireTime(), 2000000);
    EXPECT_EQ(queue.getHelped(), 0);
    EXPECT_EQ(queue.getBoostInfo().getEndTime(), 2);

    // The written form holds 64-bit milliseconds, but reading expects seconds. It must not be fed
    // back into fromValueMap, which would take 1000000 for seconds and scale it again.
    const ValueMap written = queue.toValueMap();
    EXPECT_EQ(written.at("starttime"), Value(1000000LL));
    EXPECT_EQ(written.at("starttime").getType(), Value::Type::INT64);
    EXPECT_EQ(written.at("expire_time"), Value(2000000LL));
    EXPECT_EQ(written.at("help_id"), Value(0));
    EXPECT_EQ(written.count("boost_map"), 0u);

    // "boost_info" that is no JSON object keeps the record; neither key empties it.
    queue.fromValueMap({{"boost_info", "not json"}});
    EXPECT_EQ(queue.getBoostInfo().getEndTime(), 2);
    queue.fromValueMap({{"boost_info", R"({"starttime":5,"endtime":6,"content":[]})"}});
    EXPECT_EQ(queue.getBoostInfo().getEndTime(), 6);
    // A record with just a status shows the difference between the two groups of fields: the times
    // stay as they were, but the speed-ups are emptied because neither of their keys came.
    queue.fromValueMap({{"status", 0}});
    EXPECT_EQ(queue.getBoostInfo().getEndTime(), 0);
    EXPECT_EQ(queue.getEndTime(), 1060000);  // absent keys keep their fields
}

TEST_F(BuildingQueueTest, ServerTimesAreReadIntoTheRangeWhereTheirArithmeticHolds) {
    const struct {
        const char* text;
        int64_t ms;
    } cases[] = {
        {"1717300000", 1717300000000},
        {"0", 0},
        {"-5", 0},
        {"-9223372036854775808", 0},
        {"9223372036854775807", kLatestQueueTimeMs},
        {"100000000000000000000", kLatestQueueTimeMs},
    };
    // Negative times become 0 and times too large become the upper limit. Without the limit,
    // 9223372036854775807 seconds times 1000 would not fit into 64 bits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BuildingQueue queue;
        queue.fromValueMap({{"starttime", c.text}, {"endtime", c.text}, {"expire_time", c.text}});
        EXPECT_EQ(queue.getStartTime(), c.ms);
        EXPECT_EQ(queue.getEndTime(), c.ms);
        EXPECT_EQ(queue.getExpireTime(), c.ms);
    }
    // The speed-up record's times and removed times too (milliseconds already).
    BuildingQueue queue;
    const int64_t huge = std::numeric_limits<int64_t>::max();
    const int64_t least = std::numeric_limits<int64_t>::min();
    queue.fromValueMap(
        {{"boost_map", ValueMap{{"starttime", least},
                                {"endtime", huge},
                                {"content", engine::ValueVector{Value(ValueMap{{"t", least}, {"s", huge}}),
                                                                Value(ValueMap{{"t", 7}, {"s", -3}})}}}}});
    EXPECT_EQ(queue.getBoostInfo().getStartTime(), 0);
    EXPECT_EQ(queue.getBoostInfo().getEndTime(), kLatestQueueTimeMs);
    const std::vector<BoostInfo::Entry> expected{{0, kLatestQueueTimeMs}, {7, 0}};
    EXPECT_EQ(queue.getBoostInfo().getContent(), expected);
    // The two removed times are limited to the maximum and to 0, so their sum is exactly the
    // maximum. A negative entry such as -3 cannot lower it.
    EXPECT_EQ(queue.getReducedTime(), kLatestQueueTimeMs);
}

TEST_F(BuildingQueueTest, TheClockDecidesIdleFreeAndSpeedUp) {
    struct Case {
        int status;
        int64_t end;
        bool idle, canFree, canSpeedup;
    };
    const Case cases[] = {
        {1, kServerNow + 300000, false, true, false},   // exactly the free allowance
        {1, kServerNow + 300001, false, false, true},   // one millisecond more
        {1, kServerNow - 10, false, true, false},       // overdue: still busy, finished free
        {0, kServerNow + 1, false, true, false},        // no job, but the time is not up
        {0, kServerNow, true, false, false},
    };
    // Idle needs both status 0 and an end time that has been reached, and reaching it exactly is
    // enough. A queue that is not idle offers either the free finish or the speed-up, depending on
    // whether the time left is within 300000 ms.
    for (const Case& c : cases) {
        const BuildingQueue queue = queueEnding(c.status, c.end);
        EXPECT_EQ(queue.isIdle(), c.idle) << c.status << " " << c.end - kServerNow;
        EXPECT_EQ(queue.isBusy(), !c.idle);
        EXPECT_EQ(queue.canFree(), c.canFree) << c.end - kServerNow;
        EXPECT_EQ(queue.canSpeedup(), c.canSpeedup) << c.end - kServerNow;
    }
}

TEST_F(BuildingQueueTest, AnExtraBuilderNeedsEffectFourAndHelpNeedsAnAlliance) {
    BuildingQueue extra = queueEnding(0, 0);
    extra.setType(2);
    EXPECT_FALSE(extra.isAvailable());
    EXPECT_FALSE(extra.isAvailableAndIdle());
    // The extra builder, type 2, opens as soon as an effect with the id 4 is in the store.
    EffectDataManager::getInstance()->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 4}, {"effect_percent", 0.5}});
    EXPECT_TRUE(extra.isAvailableAndIdle());
    EXPECT_TRUE(queueEnding(0, 0).isAvailable());

    // An hour is left, well above the free allowance, so the missing alliance is the one thing
    // that stops the help at first.
    BuildingQueue running = queueEnding(1, kServerNow + 3600000);
    EXPECT_FALSE(running.canHelp());  // no alliance
    AllianceDataManager::getInstance()->setAllianceId("al1");
    EXPECT_TRUE(running.canHelp());
    running.setHelped(-1);
    EXPECT_FALSE(running.canHelp());
    EXPECT_FALSE(queueEnding(1, kServerNow + 1000).canHelp());  // finished free instead
}

TEST_F(BuildingQueueTest, TheBuildingKnowsItsQueueOnlyWhileAJobIsInHand) {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    store->addBuilding({{"id", 4}, {"itemid", 101800}});
    store->addBuilding({{"id", 5}, {"itemid", 101800}});
    store->addBuildingQueue({{"id", 11}, {"building_id", 4}, {"status", 1}, {"endtime", "9999999999"}});
    EXPECT_EQ(store->getBuilding(4)->getQueueId(), 11);
    // The queue's job ends: the building is free of it.
    store->addBuildingQueue({{"id", 11}, {"status", 0}, {"endtime", "1"}});
    EXPECT_EQ(store->getBuilding(4)->getQueueId(), 0);
    // A queue that moves to another building leaves the first.
    store->addBuildingQueue({{"id", 11}, {"status", 2}});
    EXPECT_EQ(store->getBuilding(4)->getQueueId(), 11);
    // Just the building changes while the job goes on. The store has to clear the link on building
    // 4 as well as set it on 5, or two buildings would claim queue 11.
    store->addBuildingQueue({{"id", 11}, {"building_id", 5}});
    EXPECT_EQ(store->getBuilding(4)->getQueueId(), 0);
    EXPECT_EQ(store->getBuilding(5)->getQueueId(), 11);
}

TEST_F(BuildingQueueTest, APendingFinishIsNeitherIdleNorOfferedAgain) {
    BuildingQueue queue = queueEnding(1, kServerNow - 1);
    ASSERT_TRUE(queue.canFree());
    // The flag stands for a finish that waits for the server. It blocks the free finish that was
    // open a moment ago, so the same job is not offered twice.
    queue.setPending(true);
    EXPECT_FALSE(queue.isIdle());
    EXPECT_FALSE(queue.canFree());
    EXPECT_FALSE(queue.canSpeedup());
    // Status 0 with a past end time would normally be idle, so the flag alone keeps the queue from
    // being taken for a new job.
    queue.setStatus(0);
    EXPECT_FALSE(queue.isIdle());
    // The server's next record of the queue ends the wait.
    queue.fromValueMap({{"status", 0}});
    EXPECT_FALSE(queue.isPending());
    EXPECT_TRUE(queue.isIdle());
}
