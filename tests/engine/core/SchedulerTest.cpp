/*
 * Drives a Scheduler by hand with chosen tick lengths and compares the calls its callbacks
 * recorded with the expected ones. Scheduled time passes only through update(), so the results do
 * not depend on the clock, except for the waitForWork tests at the end, which use real deadlines.
 * A timer is known by its target address together with its key, a per-tick update by its target
 * alone. Taken together the tests fix the order inside one tick: queued functions, then updates by
 * priority, then timers in registration order. Callbacks capture locals by reference, so those
 * locals must still exist at each tick that runs them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "core/Scheduler.h"

using engine::Scheduler;

namespace {

int g_a, g_b, g_c;  // distinct target addresses

// One timer and the ticks fed to it: steps are the tick lengths in order, fires is the total
// number of calls after the last one.
struct IntervalCase {
    float interval;
    std::vector<float> steps;
    int fires;
};

}  // namespace

TEST(SchedulerTest, IntervalTimerFiresOncePerWholeIntervalElapsed) {
    // The remainder of a tick carries over: five steps of 0.5 make 2.5 s, so a 1 s timer fires
    // twice and keeps 0.5 s. With interval 0 the length of a tick does not matter, so even the
    // step of 0.0 counts as a call.
    const IntervalCase cases[] = {
        {1.0f, {3.0f}, 3},
        {1.0f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 2},
        {1.0f, std::vector<float>(10, 0.1f), 1},  // float steps summing to a hair under 1 s
        {1.0f / 60, std::vector<float>(60, 1.0f / 60), 60},
        {0.0f, {5.0f, 0.0f, 1.0f}, 3},  // interval 0: once per tick
    };
    for (const IntervalCase& c : cases) {
        Scheduler s;
        int fires = 0;
        s.schedule([&](float) { ++fires; }, &g_a, c.interval, false, "t");
        for (float step : c.steps) s.update(step);
        EXPECT_EQ(fires, c.fires) << "interval " << c.interval;
    }
}

// In a tick of 3 s the timers are due 3, 2 and 1 times (3/1, 3/1.5, 3/2). Each timer finishes its
// whole catch-up before the next one starts, so calls are not merged by due time. The order is
// that of the timers, not of the targets: 'b' shares its target with 'B' but still comes after
// 'A'.
TEST(SchedulerTest, CatchUpFiresEachTimerInRegistrationOrderWithItsInterval) {
    Scheduler s;
    std::string order;
    std::vector<float> dts;
    s.schedule([&](float dt) { order += 'B'; dts.push_back(dt); }, &g_b, 1.0f, false, "t");
    s.schedule([&](float) { order += 'A'; }, &g_a, 1.5f, false, "t");
    s.schedule([&](float) { order += 'b'; }, &g_b, 2.0f, false, "u");
    s.update(3.0f);
    EXPECT_EQ(order, "BBBAAb");
    // A catch-up call receives the timer's interval, 1.0, not the tick length of 3.0.
    EXPECT_EQ(dts, std::vector<float>({1.0f, 1.0f, 1.0f}));
}

TEST(SchedulerTest, RepeatCountAndDelay) {
    // firesAfterEachStep holds running totals and is indexed along with steps, so both lists need
    // the same length.
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<float> steps;
        std::vector<int> firesAfterEachStep;
    };
    // The delay replaces the first interval, and later calls follow at the interval. In the last
    // row 0.4 s is short of the 0.5 s delay, the next 0.1 s reaches it for call one, and 1 s more
    // brings call two, the single repeat.
    const Case cases[] = {
        {1.0f, 2, 0.0f, {1, 1, 1, 1}, {1, 2, 3, 3}},      // repeat 2: three calls in all
        {1.0f, 0, 2.5f, {2, 1, 5}, {0, 1, 1}},            // once, after the delay
        {1.0f, Scheduler::kRepeatForever, 0.5f, {3}, {3}},  // at 0.5, 1.5, 2.5
        {1.0f, 1, 0.5f, {0.4f, 0.1f, 1}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        Scheduler s;
        int fires = 0;
        s.schedule([&](float) { ++fires; }, &g_a, c.interval, c.repeat, c.delay, false, "t");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            s.update(c.steps[i]);
            EXPECT_EQ(fires, c.firesAfterEachStep[i]) << "repeat " << c.repeat << " delay " << c.delay << " step " << i;
        }
        // A timer with a finite count removes itself after its last call; the finite rows all run
        // long enough to use up their repeats.
        if (c.repeat != Scheduler::kRepeatForever) {
            EXPECT_FALSE(s.isScheduled("t", &g_a));
        }
    }
}

// With no delay the call comes at the next tick and gets that tick's length, 0.25. With a delay it
// gets the delay: the second call is due at 2 s, is reached only at 5.25 s, and still receives
// 2.0.
TEST(SchedulerTest, ScheduleOnceRunsOnceAfterItsDelay) {
    Scheduler s;
    std::vector<float> calls;
    s.scheduleOnce([&](float dt) { calls.push_back(dt); }, &g_a, 0.0f, "now");
    s.scheduleOnce([&](float dt) { calls.push_back(dt); }, &g_a, 2.0f, "later");
    s.update(0.25f);
    EXPECT_EQ(calls, std::vector<float>({0.25f}));
    s.update(5.0f);
    EXPECT_EQ(calls, std::vector<float>({0.25f, 2.0f}));
    EXPECT_FALSE(s.isScheduled("now", &g_a));
    EXPECT_FALSE(s.isScheduled("later", &g_a));
}

TEST(SchedulerTest, ReschedulingAKeyOnlyRenewsItsInterval) {
    Scheduler s;
    int first = 0, second = 0;
    s.schedule([&](float) { ++first; }, &g_a, 1.0f, 1, 0.0f, false, "t");  // two calls in all
    s.update(0.5f);
    // The second schedule() for a key already in use changes just the interval. The first
    // callback, its repeat count and the 0.5 s already elapsed all stay, and the new callback is
    // dropped.
    s.schedule([&](float) { ++second; }, &g_a, 2.0f, Scheduler::kRepeatForever, 0.0f, false, "t");
    s.update(1.0f);  // 1.5 s elapsed: under the new interval
    EXPECT_EQ(first, 0);
    // Now 2.0 s have passed since the first schedule(). Had rescheduling restarted the clock, only
    // 1.5 s would count and nothing would fire here.
    s.update(0.5f);
    EXPECT_EQ(first, 1);
    s.update(2.0f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(s.isScheduled("t", &g_a));  // the repeat count stayed
    // The same key on another target is another timer.
    s.schedule([&](float) { ++second; }, &g_b, 1.0f, false, "t");
    EXPECT_TRUE(s.isScheduled("t", &g_b));
    EXPECT_FALSE(s.isScheduled("t", &g_a));
}

TEST(SchedulerTest, PausedTargetNeitherRunsNorAges) {
    Scheduler s;
    int timerA = 0, updateA = 0, timerB = 0;
    s.schedule([&](float) { ++timerA; }, &g_a, 1.0f, false, "t");
    s.scheduleUpdate([&](float) { ++updateA; }, &g_a, 0, false);
    s.schedule([&](float) { ++timerB; }, &g_b, 1.0f, false, "t");
    s.update(0.5f);
    s.pauseTarget(&g_a);
    EXPECT_TRUE(s.isTargetPaused(&g_a));
    // While paused, the target's timer gains no time and its update is not called. The other
    // target goes on: 0.5 + 5.0 = 5.5 s gives five calls.
    s.update(5.0f);
    EXPECT_EQ(timerA, 0);
    EXPECT_EQ(updateA, 1);
    EXPECT_EQ(timerB, 5);
    s.resumeTarget(&g_a);
    // The 0.5 s from before the pause is still there, so another 0.5 s completes the interval.
    // Were the paused 5 s counted, the timer would catch up with several calls.
    s.update(0.5f);
    EXPECT_EQ(timerA, 1);
    EXPECT_EQ(updateA, 2);
}

// The paused state is held per target and lives as long as the target has an entry. Passing false
// for a further entry does not resume a paused target, and removing the last entry clears the
// state, so later timers on that address start unpaused.
TEST(SchedulerTest, PausedFlagBelongsToTheTargetsEntries) {
    Scheduler s;
    int fires = 0;
    s.schedule([&](float) { ++fires; }, &g_a, 1.0f, true, "t");
    s.schedule([&](float) { ++fires; }, &g_a, 1.0f, false, "u");  // the target is already paused
    s.update(2.0f);
    EXPECT_EQ(fires, 0);
    s.unscheduleAllForTarget(&g_a);
    EXPECT_FALSE(s.isTargetPaused(&g_a));  // forgotten with the last entry
    s.pauseTarget(&g_a);                   // nothing scheduled: no state
    s.schedule([&](float) { ++fires; }, &g_a, 1.0f, false, "t");
    s.update(1.0f);
    EXPECT_EQ(fires, 1);
}

// A callback may remove its own entry, a later entry or all of them while the scheduler is walking
// through them, and the removal counts at once. All three timers are due three times in the 3 s
// tick, so each call missing from "ACCC" is one that the unscheduling stopped.
TEST(SchedulerTest, UnschedulingInsideACallback) {
    Scheduler s;
    std::string calls;
    s.schedule(
        [&](float) {
            calls += 'A';
            s.unschedule("t", &g_a);  // itself: no more catch-up calls
            s.unschedule("t", &g_b);  // a later timer: not called in this tick
        },
        &g_a, 1.0f, false, "t");
    s.schedule([&](float) { calls += 'B'; }, &g_b, 1.0f, false, "t");
    s.schedule([&](float) { calls += 'C'; }, &g_c, 1.0f, false, "t");
    s.update(3.0f);
    EXPECT_EQ(calls, "ACCC");
    EXPECT_FALSE(s.isScheduled("t", &g_a));
    EXPECT_FALSE(s.isScheduled("t", &g_b));

    // unscheduleAll from a callback stops everything at once, the caller included.
    Scheduler t;
    calls.clear();
    t.scheduleUpdate([&](float) { calls += 'U'; }, &g_c, 0, false);
    t.schedule([&](float) { calls += 'X'; t.unscheduleAll(); }, &g_a, 1.0f, false, "x");
    t.schedule([&](float) { calls += 'Y'; }, &g_b, 1.0f, false, "y");
    // The update runs before the timers, so 'U' is recorded once before 'X' clears everything. The
    // second tick shows that nothing survived, neither the update nor the remaining catch-up
    // calls.
    t.update(3.0f);
    t.update(3.0f);
    EXPECT_EQ(calls, "UX");
    EXPECT_FALSE(t.isUpdateScheduled(&g_c));
}

TEST(SchedulerTest, EntriesAddedDuringATickStartAtTheNextTick) {
    Scheduler s;
    std::string calls;
    // Repeat count 0 makes this a single call, so the new entries are added once. The 3 s tick is
    // longer than the new timer's 1 s interval, so 'N' would show up in the first tick if new
    // entries took part in it or inherited its time.
    s.schedule(
        [&](float) {
            calls += 'A';
            s.schedule([&](float) { calls += 'N'; }, &g_b, 1.0f, false, "n");
            s.scheduleUpdate([&](float) { calls += 'U'; }, &g_b, -5, false);
        },
        &g_a, 1.0f, 0, 0.0f, false, "a");
    s.update(3.0f);
    EXPECT_EQ(calls, "A");
    // The new timer counts from zero at this tick and fires once after 1 s. The update comes
    // first, since updates precede timers.
    s.update(1.0f);
    EXPECT_EQ(calls, "AUN");
}

TEST(SchedulerTest, UpdatesRunByPriorityThenRegistrationBeforeTimers) {
    Scheduler s;
    std::string calls;
    // Registered first and due at each tick because its interval is 0, yet it runs last: timers
    // follow all updates whatever their registration order.
    s.schedule([&](float) { calls += 'T'; }, &g_a, 0.0f, false, "t");
    s.scheduleUpdate([&](float) { calls += '2'; }, &g_a, 5, false);
    s.scheduleUpdate([&](float) { calls += '0'; }, &g_b, 0, false);
    s.scheduleUpdate([&](float) { calls += '1'; }, &g_c, 0, false);
    s.scheduleUpdate([&](float) { calls += 'x'; }, &g_c, -9, false);  // already scheduled: ignored
    // A fourth target is needed because a target holds only one update. Its address serves as the
    // key and its value is not read.
    int other;
    s.scheduleUpdate([&](float) { calls += 'n'; }, &other, -1, false);
    s.update(0.1f);
    // Lower priorities run first: -1 gives 'n', 0 gives '0' and '1' in registration order, and 5
    // gives '2' although it was registered before them.
    EXPECT_EQ(calls, "n012T");
    s.unscheduleUpdate(&g_b);
    calls.clear();
    s.update(0.1f);
    EXPECT_EQ(calls, "n12T");
}

TEST(SchedulerTest, BadTickLengthsNeitherFireNorHang) {
    Scheduler s;
    int fires = 0;
    s.schedule([&](float) { ++fires; }, &g_a, 1.0f, false, "t");
    // A negative, NaN or infinite tick must not reach the timer's elapsed time. Infinity would
    // leave an endless catch-up, and NaN would make each later comparison false.
    for (float dt : {-3.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) s.update(dt);
    EXPECT_EQ(fires, 0);

    LogCapture log;
    s.update(1e9f);  // the catch-up is bounded and the rest dropped, with a soft assertion
    EXPECT_GT(fires, 0);
    EXPECT_LT(fires, 1000000000);
    EXPECT_GE(log.errorCount(), 1u);
    const int before = fires;
    // One more interval gives exactly one more call. If the dropped part of the huge tick were
    // still owed, this tick would continue the catch-up.
    s.update(1.0f);
    EXPECT_EQ(fires, before + 1);
}

// A tick far longer than a timer's interval runs the timer a few times, not
// once per interval it missed: the rest is dropped, and the timer keeps its
// pace from the next tick on. The catch-up of a tick within the bound stays whole.
TEST(SchedulerTest, ALongTickRunsATimerAFewTimesAtMostThenItKeepsItsPace) {
    struct Case {
        const char* what;
        float interval;
        float delay;
        float tick;
        int fires;  // -1: a few, at most kAFew
    };
    constexpr int kAFew = 10;
    // Ten calls is the largest catch-up that must stay whole. With a delay of 2 s and a tick of 11
    // s the calls fall at 2, 3, up to 11 s, which is also ten. From eleven on, only the range 1 to
    // kAFew is checked.
    const Case cases[] = {
        {"three intervals", 1.0f, 0.0f, 3.0f, 3},
        {"ten intervals", 1.0f, 0.0f, 10.0f, 10},
        {"the delay and nine intervals", 1.0f, 2.0f, 11.0f, 10},
        {"eleven intervals", 1.0f, 0.0f, 11.0f, -1},
        {"a day of seconds", 1.0f, 0.0f, 86400.0f, -1},
        {"ten years of seconds", 1.0f, 0.0f, 3.1536e8f, -1},
        {"ten years of sixtieths", 1.0f / 60, 0.0f, 3.1536e8f, -1},
        {"ten years after a delay", 2.0f, 30.0f, 3.1536e8f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scheduler s;
        int fires = 0;
        s.schedule([&](float) { ++fires; }, &g_a, c.interval, Scheduler::kRepeatForever, c.delay, false, "t");
        s.update(c.tick);
        if (c.fires >= 0) {
            EXPECT_EQ(fires, c.fires);
        } else {
            EXPECT_GE(fires, 1);
            EXPECT_LE(fires, kAFew);
        }
        const int before = fires;
        // What is left of an interval after the long tick is not fixed, so the pace is checked by
        // bounds. Half an interval can complete at most one call, and with the full interval after
        // it 1.5 intervals have passed, which gives one or two.
        s.update(c.interval * 0.5f);
        EXPECT_LE(fires, before + 1);
        s.update(c.interval);
        EXPECT_GE(fires, before + 1);
        EXPECT_LE(fires, before + 2);
    }
}

TEST(SchedulerTest, RunOnGlThreadFromSeveralThreadsRunsAtTheNextTickInOrderPerThread) {
    Scheduler s;
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::pair<int, int>> ran;  // only touched on this (the ticking) thread
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&s, &ran, t] {
            // The inner function copies t and i, since both are gone when it runs, while ran is
            // reached by reference and changed only during update().
            for (int i = 0; i < kEach; ++i) s.runOnGlThread([&ran, t, i] { ran.emplace_back(t, i); });
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(s.queuedFunctionCount(), static_cast<std::size_t>(kThreads * kEach));

    // A tick of length zero still empties the function queue.
    s.update(0.0f);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kEach));
    // The threads may interleave freely, but within one thread the numbers must come as 0, 1, 2
    // and so on; next holds the number expected from each thread.
    std::vector<int> next(kThreads, 0);
    for (const auto& entry : ran) EXPECT_EQ(entry.second, next[entry.first]++) << "thread " << entry.first;
}

TEST(SchedulerTest, FunctionQueuedWhileTheQueueRunsWaitsATick) {
    Scheduler s;
    std::string calls;
    s.scheduleUpdate([&](float) { calls += 'U'; }, &g_a, 0, false);
    s.runOnGlThread([&] {
        calls += '1';
        // Queued while the queue is being run, so it belongs to the next tick. Running it at once
        // would let a function that queues itself again keep a tick from ending.
        s.runOnGlThread([&] { calls += '3'; });
    });
    s.runOnGlThread([&] { calls += '2'; });
    s.update(0.0f);
    EXPECT_EQ(calls, "12U");
    s.update(0.0f);
    EXPECT_EQ(calls, "12U3U");
}

TEST(SchedulerTest, WaitForWorkEndsOnAQueuedFunctionOrAWakeAndOtherwiseAtItsDeadline) {
    // early is the expected result of waitForWork(): true when work or a wake-up ended the wait,
    // false when the deadline did. An empty before or beside means that step is skipped.
    struct Case {
        const char* what;
        std::function<void(Scheduler&)> before;  // on this thread, before the wait
        std::function<void(Scheduler&)> beside;  // on another thread, while it waits
        bool early;
        int runAtTheTick;
    };
    int ran = 0;
    const std::function<void(Scheduler&)> none;
    const auto queue = [&ran](Scheduler& s) { s.runOnGlThread([&ran] { ++ran; }); };
    const auto wake = [](Scheduler& s) { s.wake(); };
    const Case cases[] = {
        {"nothing waits", none, none, false, 0},
        {"a function queued before", queue, none, true, 1},
        {"a function queued by another thread", none, queue, true, 1},
        {"a wake-up before", wake, none, true, 0},
        {"a wake-up from another thread", none, wake, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scheduler s;
        ran = 0;
        if (c.before) c.before(s);
        std::thread other;
        if (c.beside) {
            other = std::thread([&s, &c] {
                // The pause gives the main thread time to enter waitForWork(), so the signal
                // normally arrives during the wait. If it arrives sooner the expected result is
                // the same.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                c.beside(s);
            });
        }
        // Work ends the wait long before this; with none it is reached.
        const auto deadline = std::chrono::steady_clock::now() + (c.early ? std::chrono::seconds(60)
                                                                          : std::chrono::milliseconds(30));
        EXPECT_EQ(s.waitForWork(deadline), c.early);
        // The join comes before the tick so that a function queued by the other thread is surely
        // in the queue. A std::thread destroyed while still joinable would also end the process.
        if (other.joinable()) other.join();
        // The wait takes nothing: a queued function still runs at the next tick.
        s.update(0.0f);
        EXPECT_EQ(ran, c.runAtTheTick);
    }
}

TEST(SchedulerTest, AWakeUpEndsOneWaitOnly) {
    Scheduler s;
    // A wake-up given while nobody waits is remembered. The first wait uses it up and returns at
    // once, and the second finds nothing and runs to its deadline.
    s.wake();
    EXPECT_TRUE(s.waitForWork(std::chrono::steady_clock::now() + std::chrono::seconds(60)));
    EXPECT_FALSE(s.waitForWork(std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
}
