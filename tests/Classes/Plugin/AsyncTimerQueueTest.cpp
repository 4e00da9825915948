#include <gtest/gtest.h>

#include "Waiting.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Plugin/AsyncTimerQueue.h"
#include "core/Clock.h"

namespace {

using namespace std::chrono_literals;

// A running queue, stopped and waited for at the end of the test.
class RunningQueue {
public:
    RunningQueue() : queue(AsyncTimerQueue::make()) {
        queue->startLoopThread().detach();
    }
    ~RunningQueue() {
        queue->shutdown();
        EXPECT_TRUE(queue->waitUntilFinished(10s));
    }
    std::shared_ptr<AsyncTimerQueue> queue;
};

class Counter {
public:
    void tick() { ++count; }
    std::atomic<int> count{0};
};

// The runs of one event: the engine clock's time of each.
class Runs {
public:
    void run() {
        std::lock_guard<std::mutex> lock(mutex_);
        runs_.push_back(engine::Clock::nowMillis());
    }
    std::vector<int64_t> runs() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return runs_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<int64_t> runs_;
};

// The engine's manual clock, which only the test moves, from 0 for the life
// of this (a queue made meanwhile counts on it), and the runs of one event on it.
class TestTime : public Runs {
public:
    TestTime() { engine::Clock::useManualClock(0); }
    ~TestTime() { engine::Clock::useSystemClock(); }
    TestTime(const TestTime&) = delete;
    TestTime& operator=(const TestTime&) = delete;

    // Time passes until the clock reads ms (ms not behind it).
    static void set(int64_t ms) { engine::Clock::advance(ms - engine::Clock::steadyMillis()); }
    // Real time for the loop to start its wait and look at the clock many
    // times: a run that comes too early is then recorded at the time it came.
    static void settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(25 * AsyncTimerQueue::kManualClockLookMs));
    }
};

TEST(AsyncTimerQueueTest, IdsCountFromOneAndOnlyEventsWithSomethingToCallAreAdded) {
    TestTime time;
    Counter c;
    Runs fast;
    RunningQueue running;  // last: stopped before the time and the counters go
    AsyncTimerQueue& queue = *running.queue;
    EXPECT_EQ(queue.create(1000, true, &Counter::tick, &c), 1);
    EXPECT_EQ(queue.create(1000, false, &Counter::tick, &c), 2);
    EXPECT_EQ(queue.create(50, true, [&fast] { fast.run(); }), 3);
    EXPECT_EQ(queue.create(50, true, std::function<void()>()), 0);
    EXPECT_EQ(queue.create(50, true, &Counter::tick, static_cast<Counter*>(nullptr)), 0);
    TestTime::settle();

    // The refused ones never run (one on no object would crash); the three added do.
    time.set(50);
    ASSERT_TRUE(waitFor([&] { return fast.runs().size() == 1u; }));
    TestTime::settle();  // the loop back in its wait before the clock moves on
    time.set(1000);
    ASSERT_TRUE(waitFor([&] { return c.count == 2; }));
    TestTime::settle();
    EXPECT_EQ(c.count.load(), 2);
}

TEST(AsyncTimerQueueTest, ARepeatingEventIsNextDueOneIntervalAfterItsActualRunWithoutCatchingUp) {
    TestTime time;
    RunningQueue running;  // last: stopped before the time goes
    AsyncTimerQueue& queue = *running.queue;
    queue.create(1025, true, [&time] { time.run(); });
    TestTime::settle();

    // Each step moves the clock, then waits for the runs it should bring; a
    // run before its due time would be recorded at the earlier time.
    struct Step {
        int64_t at;
        std::size_t runs;
    };
    const Step steps[] = {
        {1024, 0},
        {1025, 1},  // counted from the queue's start
        {3000, 2},  // late by 950 ms: one run, and the next a whole interval after it
        {4024, 2},
        {4025, 3},
        {5049, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        time.set(step.at);
        ASSERT_TRUE(waitFor([&] { return time.runs().size() == step.runs; })) << time.runs().size() << " runs";
        TestTime::settle();
        ASSERT_EQ(time.runs().size(), step.runs);
    }
    EXPECT_EQ(time.runs(), (std::vector<int64_t>{1025, 3000, 4025}));
}

// The device's clock set back or forward a day while an event waits: it runs
// when its interval has passed, neither never nor at once.
TEST(AsyncTimerQueueTest, AChangeOfTheTimeOfDayMovesNoDueTime) {
    for (const int64_t shift : {int64_t{-86400000}, int64_t{86400000}}) {
        SCOPED_TRACE(shift);
        TestTime time;
        RunningQueue running;  // last: stopped before the time goes
        running.queue->create(1000, false, [&time] { time.run(); });
        TestTime::settle();
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        time.set(999);
        TestTime::settle();
        EXPECT_TRUE(time.runs().empty());
        time.set(1000);
        EXPECT_TRUE(waitFor([&] { return time.runs().size() == 1u; }));
    }
}

TEST(AsyncTimerQueueTest, AShorterEventAddedDuringALongerWaitRunsWhenItIsDueAndNotBefore) {
    TestTime time;
    Runs fast;
    RunningQueue running;  // last: stopped before the time and the runs go
    running.queue->create(1000, true, [&time] { time.run(); });
    TestTime::settle();  // the loop in its wait for the longer event
    running.queue->create(50, true, [&fast] { fast.run(); });
    TestTime::settle();
    EXPECT_TRUE(fast.runs().empty());
    time.set(49);
    TestTime::settle();
    EXPECT_TRUE(fast.runs().empty());
    time.set(50);
    ASSERT_TRUE(waitFor([&] { return fast.runs().size() == 1u; }));
    EXPECT_EQ(fast.runs(), (std::vector<int64_t>{50}));
    EXPECT_TRUE(time.runs().empty());
}

// The catch-up to a shorter event's time on the manual clock leaves the table
// free: another thread adds an event before the test moves the clock.
TEST(AsyncTimerQueueTest, AnotherThreadAddsAnEventWhileTheLoopCatchesUpToTheManualClock) {
    TestTime time;
    Runs fast, added;
    RunningQueue running;  // last: stopped before the time and the runs go
    AsyncTimerQueue& queue = *running.queue;
    queue.create(1000, true, [&time] { time.run(); });
    TestTime::settle();
    queue.create(50, true, [&fast] { fast.run(); });
    TestTime::settle();  // the loop in its catch-up to the shorter event's time
    std::atomic<int> addedId{0};
    std::thread adder([&] { addedId = queue.create(70, false, [&added] { added.run(); }); });
    const bool addedAtOnce = waitFor([&] { return addedId.load() != 0; }, 1s);
    time.set(50);  // ends the catch-up, and with it any wait of the adder
    adder.join();
    EXPECT_TRUE(addedAtOnce);
    ASSERT_TRUE(waitFor([&] { return fast.runs().size() == 1u; }));
    EXPECT_EQ(fast.runs(), (std::vector<int64_t>{50}));
    TestTime::settle();
    EXPECT_TRUE(added.runs().empty());
    time.set(70);
    ASSERT_TRUE(waitFor([&] { return added.runs().size() == 1u; }));
    EXPECT_EQ(added.runs(), (std::vector<int64_t>{70}));
    EXPECT_TRUE(time.runs().empty());
}

TEST(AsyncTimerQueueTest, EqualIntervalEventsRunTogether) {
    Counter first, second, other;
    RunningQueue running;  // last: stopped before the counters go
    running.queue->create(11, true, &Counter::tick, &first);
    running.queue->create(11, true, &Counter::tick, &second);
    running.queue->create(7, true, &Counter::tick, &other);
    ASSERT_TRUE(waitFor([&] { return first.count >= 5 && other.count >= 5; }));

    // Stopping between passes: each pass started both or neither.
    running.queue->shutdown();
    ASSERT_TRUE(running.queue->waitUntilFinished(10s));
    EXPECT_EQ(first.count.load(), second.count.load());
}

TEST(AsyncTimerQueueTest, OneShotOnIdleQueueRunsOnce) {
    // Fresh queues with the event created as the loop starts: an event made
    // around the loop's empty-table test must still wake it.
    for (int round = 0; round < 20; ++round) {
        Counter once, marker;
        RunningQueue running;
        running.queue->create(1, false, &Counter::tick, &once);
        ASSERT_TRUE(waitFor([&] { return once.count == 1; })) << "round " << round;

        // Later passes of another event do not run it again.
        running.queue->create(2, true, &Counter::tick, &marker);
        ASSERT_TRUE(waitFor([&] { return marker.count >= 3; }));
        EXPECT_EQ(once.count.load(), 1);
    }
}

TEST(AsyncTimerQueueTest, OneMillisecondOneShotOnRunningQueue) {
    Counter pump, once;
    RunningQueue running;
    running.queue->create(11, true, &Counter::tick, &pump);
    ASSERT_TRUE(waitFor([&] { return pump.count >= 5; }));

    running.queue->create(1, false, &Counter::tick, &once);
    ASSERT_TRUE(waitFor([&] { return once.count == 1; }));

    const int seen = pump.count;
    ASSERT_TRUE(waitFor([&] { return pump.count >= seen + 5; }));
    EXPECT_EQ(once.count.load(), 1);
}

TEST(AsyncTimerQueueTest, ZeroIntervalCountsAsOneMillisecond) {
    Counter once;
    RunningQueue running;
    running.queue->create(0, false, &Counter::tick, &once);
    ASSERT_TRUE(waitFor([&] { return once.count == 1; }));
}

TEST(AsyncTimerQueueTest, SlowFunctionRunsInSeveralThreadsAtOnce) {
    std::atomic<int> inside{0}, most{0};
    Gate gate;
    RunningQueue running;
    running.queue->create(11, true, [&] {
        const int now = ++inside;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        if (now >= 3) gate.open();  // hold the first ones until runs overlap
        gate.wait();
        --inside;
    });
    EXPECT_TRUE(waitFor([&] { return most >= 3; }));
    gate.open();
}

TEST(AsyncTimerQueueTest, ShutdownEndsALongWaitPromptly) {
    auto queue = AsyncTimerQueue::make();
    Counter c;
    queue->startLoopThread().detach();
    queue->create(600000, true, &Counter::tick, &c);  // ten minutes
    queue->shutdown();
    EXPECT_TRUE(queue->waitUntilFinished(10s));
    EXPECT_TRUE(queue->isStopped());
    EXPECT_EQ(c.count.load(), 0);  // the stopped wait ran no group
}

TEST(AsyncTimerQueueTest, ShutdownOfAnIdleOrUnstartedQueue) {
    auto idle = AsyncTimerQueue::make();
    idle->startLoopThread().detach();
    idle->shutdown();
    EXPECT_TRUE(idle->waitUntilFinished(10s));

    auto unstarted = AsyncTimerQueue::make();
    unstarted->shutdown();
    unstarted->shutdown();
    EXPECT_TRUE(unstarted->waitUntilFinished(0ms));
}

TEST(AsyncTimerQueueTest, WaitIsBoundedWhileAnEventRuns) {
    auto queue = AsyncTimerQueue::make();
    queue->startLoopThread().detach();
    Gate gate;
    std::atomic<bool> started{false}, ended{false};
    queue->create(1, false, [&] {
        started = true;
        gate.wait();
        ended = true;
    });
    ASSERT_TRUE(waitFor([&] { return started.load(); }));
    queue->shutdown();
    EXPECT_FALSE(queue->waitUntilFinished(20ms));  // returns although the event still runs
    gate.open();
    EXPECT_TRUE(queue->waitUntilFinished(10s));
    EXPECT_TRUE(ended.load());
}

TEST(AsyncTimerQueueTest, EventThreadMayStopItsOwnQueue) {
    auto queue = AsyncTimerQueue::make();
    queue->startLoopThread().detach();
    std::atomic<int> result{-1};
    queue->create(1, false, [&result, q = queue.get()] {
        q->shutdown();
        result = q->waitUntilFinished(10s) ? 1 : 0;
    });
    ASSERT_TRUE(waitFor([&] { return result.load() != -1; }));
    EXPECT_EQ(result.load(), 1);
    EXPECT_TRUE(queue->waitUntilFinished(10s));
}

TEST(AsyncTimerQueueTest, QueueOutlivesItsLastOutsideReference) {
    Counter c;
    std::weak_ptr<AsyncTimerQueue> weak;
    {
        auto queue = AsyncTimerQueue::make();
        weak = queue;
        queue->startLoopThread().detach();
        queue->create(3, true, &Counter::tick, &c);
    }
    ASSERT_TRUE(waitFor([&] { return c.count >= 3; }));  // the loop keeps it alive
    auto queue = weak.lock();
    ASSERT_TRUE(queue);
    queue->shutdown();
    EXPECT_TRUE(queue->waitUntilFinished(10s));
}

}  // namespace

TEST(AsyncTimerQueueTest, RunNowRunsTheEventsGroupAtOnceAndItIsNextDueAnIntervalLater) {
    TestTime time;
    Runs other;
    RunningQueue running;  // last: stopped before the time goes
    AsyncTimerQueue& queue = *running.queue;
    queue.create(500, true, [&other] { other.run(); });
    const int asked = queue.create(1025, true, [&time] { time.run(); });
    TestTime::settle();

    time.set(100);
    ASSERT_TRUE(queue.runNow(asked));
    ASSERT_TRUE(waitFor([&] { return time.runs().size() == 1u; }));
    EXPECT_EQ(time.runs(), (std::vector<int64_t>{100}));
    TestTime::settle();
    EXPECT_TRUE(other.runs().empty());

    // The other group keeps its time; the one asked for is next due an interval after its run.
    struct Step {
        int64_t at;
        std::size_t otherRuns, askedRuns;
    };
    const Step steps[] = {{499, 0, 1}, {500, 1, 1}, {999, 1, 1}, {1000, 2, 1}, {1124, 2, 1}, {1125, 2, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        time.set(step.at);
        ASSERT_TRUE(waitFor([&] {
            return other.runs().size() == step.otherRuns && time.runs().size() == step.askedRuns;
        })) << other.runs().size() << " and " << time.runs().size() << " runs";
        TestTime::settle();
        ASSERT_EQ(other.runs().size(), step.otherRuns);
        ASSERT_EQ(time.runs().size(), step.askedRuns);
    }
    EXPECT_EQ(other.runs(), (std::vector<int64_t>{500, 1000}));
    EXPECT_EQ(time.runs(), (std::vector<int64_t>{100, 1125}));
}

TEST(AsyncTimerQueueTest, RunNowOfNoEventOrOnAStoppedQueueDoesNothing) {
    Counter c;
    RunningQueue running;  // last: stopped before the counter goes
    const int id = running.queue->create(3600000, true, &Counter::tick, &c);
    EXPECT_FALSE(running.queue->runNow(id + 1));
    EXPECT_FALSE(running.queue->runNow(0));
    running.queue->shutdown();
    EXPECT_FALSE(running.queue->runNow(id));
    ASSERT_TRUE(running.queue->waitUntilFinished(10s));
    EXPECT_EQ(c.count.load(), 0);
}
