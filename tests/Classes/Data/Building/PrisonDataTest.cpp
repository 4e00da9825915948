/*
 * Checks how a prison record reads its fields and derives its countdowns. Times arrive in seconds,
 * are kept in milliseconds, and come back from the timer calls as whole seconds. The status
 * decides which pair of times counts, so the cases build records around one fixed moment and
 * compare the results.
 */
#include "Data/Building/PrisonData.h"

#include <gtest/gtest.h>

#include "Data/GameUser.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;

class PrisonDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a manual clock, the moment stored in now is still the current one when a record
        // works out its remaining time.
        engine::Clock::useManualClock(50000000);
        GameUser::getInstance()->setTimeDiff(0);
        now = GameUser::correctedNow();
    }
    // Puts the system clock back so that later tests do not run on the manual one.
    void TearDown() override { engine::Clock::useSystemClock(); }

    // Builds a record of status 0 from millisecond offsets to now. The capture lies 10 seconds
    // back, which enters every total.
    PrisonData held(bool execute, int64_t executeFromNow, int64_t releaseFromNow) const {
        PrisonData p;
        p.setStatus(0);
        p.setExecute(execute);
        p.setCaptureTime(now - 10000);
        p.setExecuteTime(now + executeFromNow);
        p.setReleaseTime(now + releaseFromNow);
        return p;
    }
    int64_t now = 0;
};

TEST_F(PrisonDataTest, ReadsEveryFieldWithItsDefault) {
    PrisonData p;
    // No "world_server_id" is given, so the capture server's 4 stands in for it; the next read
    // names 9 and that wins.
    p.fromValueMap({{"id", 12}, {"capture_uid", "u1"}, {"capture_server_id", 4}, {"capture_time", 1000},
                    {"bounty", 2.5}, {"execute", true}, {"queue_endtime", Value(1700000000LL)}});
    EXPECT_EQ(p.getCaptureTime(), 1000000);
    EXPECT_EQ(p.getQueueEndTime(), 1700000000000LL);
    EXPECT_EQ(p.getWorldServerId(), 4);
    EXPECT_TRUE(p.getExecute());
    // Reading again into the same record resets what the new map lacks: execute, capture time and
    // bounty fall back to their defaults.
    p.fromValueMap({{"id", 12}, {"capture_uid", "u1"}, {"world_server_id", 9}});
    EXPECT_EQ(p.getWorldServerId(), 9);
    EXPECT_FALSE(p.getExecute());
    EXPECT_EQ(p.getCaptureTime(), 0);
    EXPECT_DOUBLE_EQ(p.getBounty(), 0);
    const engine::ValueMap written = p.toValueMap();
    EXPECT_EQ(written.at("capture_uid").asString(), "u1");
    EXPECT_TRUE(written.count("nick_name"));
}

TEST_F(PrisonDataTest, TheTimersOfAHeldHero) {
    // 90500 ms are cut to 90 seconds. The execution time is counted first, although a release time
    // is set too.
    const PrisonData counting = held(true, 90500, 200000);
    EXPECT_TRUE(counting.isShowExecuteTime());
    EXPECT_FALSE(counting.canExecute());
    EXPECT_EQ(counting.getDiffTime(0), 90);

    // The execution time passed 1 ms ago, so the count moves on to the release: 3 seconds left of
    // 10 + 3 = 13.
    const PrisonData executable = held(true, -1, 3000);
    EXPECT_TRUE(executable.canExecute());
    EXPECT_TRUE(executable.isShowReleaseTime());
    EXPECT_EQ(executable.getDiffTime(0), 3);
    EXPECT_EQ(executable.getTotalTime(0), 13);

    // Without the execute flag the 50 seconds until execution are ignored, and the hero can be
    // released at once.
    const PrisonData notExecutable = held(false, 50000, 3000);
    EXPECT_FALSE(notExecutable.isShowExecuteTime());
    EXPECT_FALSE(notExecutable.canExecute());
    EXPECT_TRUE(notExecutable.isShowReleaseTime());
    EXPECT_TRUE(notExecutable.canRelease());

    // Once the release time has passed, both timers give 0, not a negative number.
    const PrisonData released = held(false, -5000, -1);
    EXPECT_FALSE(released.canRelease());
    EXPECT_FALSE(released.isShowReleaseTime());
    EXPECT_EQ(released.getDiffTime(0), 0);
    EXPECT_EQ(released.getTotalTime(0), 0);
}

TEST_F(PrisonDataTest, OtherStatesHaveNoHeldTimers) {
    for (int status : {1, 3}) {
        PrisonData p = held(true, 90500, 200000);
        p.setStatus(status);
        EXPECT_FALSE(p.canExecute() || p.canRelease() || p.isShowExecuteTime() || p.isShowReleaseTime()) << status;
        EXPECT_EQ(p.getDiffTime(status), 0);
        EXPECT_EQ(p.getTotalTime(status), 0);
    }
    // Status 2 counts by the queue times instead: 45 seconds left of 15 + 45 = 60.
    PrisonData queued;
    queued.setStatus(2);
    queued.setQueueStartTime(now - 15000);
    queued.setQueueEndTime(now + 45000);
    EXPECT_EQ(queued.getDiffTime(2), 45);
    EXPECT_EQ(queued.getTotalTime(2), 60);
}

}  // namespace
