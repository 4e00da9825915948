/*
 * Checks the engine's clock in its two modes: the system's time, and a manual clock that a test
 * sets and moves by hand. The mode and the time are reached through static functions, so they are
 * shared by the whole process and outlast a test that does not put them back. Two readings are
 * compared along the way: the time of day, which may be set to any date, and the steady reading,
 * which must grow with time passing and ignore new dates. The last test reads the manual clock
 * from one thread while another moves it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <thread>

#include "core/Clock.h"

using engine::Clock;

TEST(ClockTest, SystemClockIsTheTimeOfDay) {
    EXPECT_FALSE(Clock::isManual());
    using namespace std::chrono;
    // The clock's reading is taken between two readings of system_clock, so the check needs no
    // tolerance for the time the calls take.
    const int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const int64_t now = Clock::nowMillis();
    const int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    Clock::advance(100000);  // ignored on the system clock
    EXPECT_LE(Clock::nowMillis(), duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
    Clock::useManualClock(1700000000123);
    EXPECT_EQ(Clock::nowMillis(), 1700000000123);
    EXPECT_EQ(Clock::nowMicros(), 1700000000123000);
    // The micros go from ...123000 to ...124999. nowMillis shows 124, but the 999 left over are
    // kept, as the nowMicros check after the next advance shows.
    Clock::advanceMicros(1999);  // whole milliseconds only
    EXPECT_EQ(Clock::nowMillis(), 1700000000124);
    Clock::advance(1000);
    EXPECT_EQ(Clock::nowMicros(), 1700000001124999);
    // -1 ms is -1000 micros and one more makes -999. Division towards zero would read that as 0
    // ms; rounding down reads -1.
    Clock::setMillis(-1);
    Clock::advanceMicros(1);
    EXPECT_EQ(Clock::nowMillis(), -1);  // floor, as seconds * 1000 + micros / 1000 gives
    Clock::useSystemClock();
    EXPECT_GT(Clock::nowMillis(), 1600000000000);
}

TEST(ClockTest, TheSteadyReadingMovesWithTimePassingNotWithTheTimeOfDay) {
    Clock::useManualClock(1700000000000);
    EXPECT_EQ(Clock::steadyMillis(), 1700000000000);
    Clock::advance(1500);
    EXPECT_EQ(Clock::steadyMillis(), 1700000001500);
    // The device's clock set back an hour, then a step back of the time of day.
    Clock::setMillis(1700000000000 - 3600 * 1000);
    // setMillis and a negative advance move the date alone: 3600 s and then 1 s back make 3601 s,
    // while the steady reading stays at ...1500. The 2500 micros added later count on from there,
    // to ...1502500.
    Clock::advance(-1000);
    EXPECT_EQ(Clock::nowMillis(), 1700000000000 - 3601 * 1000);
    EXPECT_EQ(Clock::steadyMillis(), 1700000001500);
    Clock::advanceMicros(2500);
    EXPECT_EQ(Clock::steadyMicros(), 1700000001502500);
    Clock::useSystemClock();
    const int64_t first = Clock::steadyMicros();
    EXPECT_LE(first, Clock::steadyMicros());
}

#if defined(__linux__)
// The platform's elapsed real time, which goes on while the device sleeps.
TEST(ClockTest, TheSystemsSteadyReadingIsTheElapsedRealTimeSleepCounted) {
    // CLOCK_BOOTTIME counts the time the machine is suspended, which CLOCK_MONOTONIC leaves out.
    // Seconds and nanoseconds are joined into whole micros: 2 s and 3500 ns give 2000003.
    const auto bootMicros = [] {
        timespec reading{};
        clock_gettime(CLOCK_BOOTTIME, &reading);
        return static_cast<int64_t>(reading.tv_sec) * 1000000 + reading.tv_nsec / 1000;
    };
    const int64_t before = bootMicros();
    const int64_t steady = Clock::steadyMicros();
    const int64_t after = bootMicros();
    EXPECT_GE(steady, before);
    EXPECT_LE(steady, after);
}
#endif

TEST(ClockTest, ANewDateOnTheManualClockLeavesTheSteadyReadingGrowing) {
    Clock::useManualClock(1700000000000);
    Clock::advance(2000);
    // Back a day, then forward a year: dates only.
    Clock::useManualClock(1700000000000 - 86400 * 1000);
    EXPECT_EQ(Clock::nowMillis(), 1700000000000 - 86400 * 1000);
    EXPECT_EQ(Clock::steadyMillis(), 1700000002000);
    // int64_t{365} makes the product 64 bits wide: a year is 31536000000 ms, too much for a 32-bit
    // int. The day above, 86400000 ms, fits one.
    Clock::useManualClock(1700000000000 + int64_t{365} * 86400 * 1000);
    EXPECT_EQ(Clock::steadyMillis(), 1700000002000);
    Clock::advance(500);
    EXPECT_EQ(Clock::steadyMillis(), 1700000002500);
    // From the system clock a manual clock starts afresh, its steady reading at its date.
    Clock::useSystemClock();
    Clock::useManualClock(5000);
    EXPECT_EQ(Clock::steadyMillis(), 5000);
    Clock::useSystemClock();
}

TEST(ClockTest, ExtremeValuesSaturate) {
    // This many milliseconds times 1000 does not fit in 64 bits, and signed overflow is undefined
    // behaviour, so nowMicros must stop at the limit. The same holds at the lower end.
    Clock::useManualClock(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Clock::nowMicros(), std::numeric_limits<int64_t>::max());
    Clock::advance(5);
    EXPECT_EQ(Clock::nowMicros(), std::numeric_limits<int64_t>::max());
    Clock::setMillis(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Clock::nowMicros(), std::numeric_limits<int64_t>::min());
}

TEST(ClockTest, OtherThreadsReadTheManualClock) {
    Clock::useManualClock(0);
    std::atomic<bool> sawLate{false};
    std::atomic<bool> wentBack{false};
    std::thread reader([&] {
        int64_t last = 0;
        // The deadline comes from the standard steady clock because the manual one may never reach
        // 5000. A failing run then ends after ten seconds and does not hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!sawLate && std::chrono::steady_clock::now() < deadline) {
            const int64_t t = Clock::nowMillis();
            if (t < last) wentBack = true;
            last = t;
            if (t >= 5000) sawLate = true;
        }
    });
    // 5000 steps of 1 ms from 0 end exactly on the reader's threshold, so one lost step would
    // leave 4999 and sawLate false.
    for (int i = 0; i < 5000; ++i) Clock::advance(1);
    // The reader holds references to the two flags, so it must be joined before they are read for
    // the verdict and go out of scope.
    reader.join();
    EXPECT_TRUE(sawLate);
    EXPECT_FALSE(wentBack);
}
