/*
 * Checks that a watch logs its name and the elapsed milliseconds once, when its scope ends, with
 * time moved by hand.
 */
#include <gtest/gtest.h>

#include "Constants/StopWatch.h"
#include "LogCapture.h"
#include "core/Clock.h"

namespace {

class StopWatchTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::useManualClock(1500000000000LL); }
    // The clock is switched for the whole program, so it must be set back or later tests would run
    // on frozen time.
    void TearDown() override { engine::Clock::useSystemClock(); }
};

}  // namespace

TEST_F(StopWatchTest, LogsNameAndElapsedMillisecondsWhenItEnds) {
    LogCapture log;
    {
        StopWatch watch("load");
        engine::Clock::advance(125);
        EXPECT_TRUE(log.lines().empty());
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "load: 125");
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(StopWatchTest, NoTimePassedLogsZero) {
    LogCapture log;
    { StopWatch watch("flag layer"); }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "flag layer: 0");
}
