/*
 * Checks the two stages of MTNotificationQueue. An entry from postNotification waits on the worker
 * queue until a postNotifications pass delivers it to the observers of ThreadNotificationCenter
 * and moves it to the UI queue. A UI drain on the GL thread then delivers it through
 * engine::NotificationCenter; postUINotification goes straight to that second stage. The tests
 * follow entries through both stages with a recorder on each side, and cover order, copies, wake
 * callbacks, removal by name, and passes that post, overlap or run beside producers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Plugin/MTNotificationQueue.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Seen = std::vector<std::pair<std::string, ValueMap>>;

// Worker-side target: records name and a copy of the map it received.
class WorkerRecorder : public engine::RefCounted {
public:
    void observe(const std::string& name) {
        ThreadNotificationCenter::getInstance()->addObserver(this, THREAD_NOTIFICATION_SELECTOR(WorkerRecorder::onNote),
                                                             name);
    }
    // Recorders live on a test's stack, so they have to unregister before a later pass could call
    // an object that is gone.
    ~WorkerRecorder() override { ThreadNotificationCenter::getInstance()->removeAllObservers(this); }

    void onNote(const engine::Notice& object) {
        // A notice without a map is not recorded and does not trigger the action either.
        if (object.map() == nullptr) return;
        const ValueMap& values = *object.map();
        std::function<void()> then;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back(values);
            // The action is copied under the lock and run after it is released. An action may set
            // the member to nullptr, which would destroy a function that was running in place, and
            // it may block, which must not hold up seen() on another thread.
            then = action;
        }
        if (then) then();
    }
    // Returns a copy made under the lock, so a test can read it while a pass is still recording on
    // another thread.
    std::vector<ValueMap> seen() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

    // Runs after each recorded notice when set. Tests clear it from inside the action to act on
    // the first notice only.
    std::function<void()> action;

private:
    mutable std::mutex mutex_;
    std::vector<ValueMap> seen_;
};

// GL-side recorder of names and maps, in delivery order.
class GlRecorder {
public:
    explicit GlRecorder(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, name](const engine::Notice& object) { seen.emplace_back(name, *object.map()); }, name);
        }
    }
    // The observers capture this, so they must not outlive the recorder.
    ~GlRecorder() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& s : seen) out.push_back(s.first);
        return out;
    }
    Seen seen;
};

// The name also goes into the map, because WorkerRecorder stores maps only and could not otherwise
// tell its notices apart.
ValueMap mapOf(const std::string& n, int i) { return ValueMap{{"n", Value(n)}, {"i", Value(i)}}; }

class MTNotificationQueueTest : public ::testing::Test {
protected:
    MTNotificationQueue& queue = *MTNotificationQueue::getInstance();
};

TEST_F(MTNotificationQueueTest, EmptyQueuesPostNothing) {
    WorkerRecorder worker;
    worker.observe("a");
    GlRecorder gl({"a"});
    queue.postNotifications();
    queue.doPostUINotifications();
    EXPECT_TRUE(worker.seen().empty());
    EXPECT_TRUE(gl.seen.empty());
}

TEST_F(MTNotificationQueueTest, WorkerThenGlInPostedOrderWithEqualMaps) {
    WorkerRecorder worker;
    for (const char* n : {"A", "B", "C"}) worker.observe(n);
    GlRecorder gl({"A", "B", "C"});

    // Posting and pumping run on threads of their own, but each is joined before the next step, so
    // the order seen comes from the queue and not from timing.
    std::thread poster([this] {
        for (const char* n : {"A", "B", "C"}) queue.postNotification(n, mapOf(n, 1));
    });
    poster.join();
    std::thread pump([this] { queue.postNotifications(); });
    pump.join();

    EXPECT_EQ(worker.seen(), (std::vector<ValueMap>{mapOf("A", 1), mapOf("B", 1), mapOf("C", 1)}));
    EXPECT_TRUE(gl.seen.empty());  // only after the GL drain
    EXPECT_EQ(queue.uiQueueSize(), 3u);

    // This variant takes a frame time, as a scheduled callback does, and drains the UI queue like
    // doPostUINotifications.
    queue.postUINotifications(0.016f);
    EXPECT_EQ(gl.seen, (Seen{{"A", mapOf("A", 1)}, {"B", mapOf("B", 1)}, {"C", mapOf("C", 1)}}));
    EXPECT_EQ(queue.uiQueueSize(), 0u);
}

TEST_F(MTNotificationQueueTest, PostedValuesAreCopies) {
    GlRecorder gl({"A"});
    ValueMap values = mapOf("A", 1);
    queue.postNotification("A", values);
    // Changed after the post and before either stage; the recorded value stays 1 because the queue
    // copied the map when it was posted.
    values["i"] = Value(2);
    queue.postNotifications();
    queue.doPostUINotifications();
    ASSERT_EQ(gl.seen.size(), 1u);
    EXPECT_EQ(gl.seen[0].second, mapOf("A", 1));
}

TEST_F(MTNotificationQueueTest, NotificationPostedByWorkerObserverWaitsAPass) {
    WorkerRecorder worker;
    worker.observe("A");
    worker.observe("B");
    // Posts B from inside the pass that delivers A. A pass handles only what was queued when it
    // began, so B stays behind, queue size 1, until the next pass. Otherwise an observer that
    // posts each time it is called could keep a pass from ending.
    worker.action = [this, &worker] {
        worker.action = nullptr;  // only from the first callback (A)
        queue.postNotification("B", mapOf("B", 2));
    };
    GlRecorder gl({"A", "B"});

    queue.postNotification("A", mapOf("A", 1));
    queue.postNotifications();
    EXPECT_EQ(worker.seen(), (std::vector<ValueMap>{mapOf("A", 1)}));
    EXPECT_EQ(queue.workerQueueSize(), 1u);

    queue.postNotifications();
    EXPECT_EQ(worker.seen(), (std::vector<ValueMap>{mapOf("A", 1), mapOf("B", 2)}));
    queue.doPostUINotifications();
    EXPECT_EQ(gl.names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(MTNotificationQueueTest, EveryPostWakesThePumpAlsoOneMadeInsideAPass) {
    std::atomic<int> wakes{0};
    // The post of A brings the count to 1, and B, posted by A's observer during the pass, brings
    // it to 2. Without that second wake, B would wait until something else started the pump.
    queue.setWorkerWake([&wakes] { ++wakes; });
    WorkerRecorder worker;
    worker.observe("A");
    worker.action = [this, &worker] {
        worker.action = nullptr;
        queue.postNotification("B", mapOf("B", 2));
    };
    queue.postNotification("A", mapOf("A", 1));
    EXPECT_EQ(wakes.load(), 1);
    queue.postNotifications();
    EXPECT_EQ(wakes.load(), 2);
    // The callback refers to the local counter, so it is removed before the test ends. A post
    // without a callback still queues and leaves the count at 2.
    queue.setWorkerWake(nullptr);
    queue.postNotification("C", mapOf("C", 3));
    EXPECT_EQ(wakes.load(), 2);
    queue.postNotifications();
    queue.postNotifications();
    queue.doPostUINotifications();
}

TEST_F(MTNotificationQueueTest, EveryEntryQueuedForTheGlThreadWakesItsLoop) {
    std::atomic<int> wakes{0};
    queue.setUIWake([&wakes] { ++wakes; });
    struct Step {
        const char* what;
        std::function<void()> post;
        // The running total since the start of the test, not the number for this step.
        int wakes;
    };
    // An empty name queues nothing, so the total stays at 3. The worker entry wakes the UI loop
    // once, when the pass moves it to the UI queue, which makes 4.
    const Step steps[] = {
        {"a UI notification", [this] { queue.postUINotification("u", new ValueMap(mapOf("u", 1))); }, 1},
        {"a shared map", [] { MTNotificationQueue::postUIShared("s", std::make_shared<const ValueMap>()); }, 2},
        {"a copy", [] { MTNotificationQueue::postUICopy("c"); }, 3},
        {"an empty name", [this] { queue.postUINotification(""); }, 3},
        {"a worker entry handed over by the pump", [this] {
             queue.postNotification("w");
             queue.postNotifications();
         }, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.post();
        EXPECT_EQ(wakes.load(), step.wakes);
    }
    queue.setUIWake(nullptr);
    queue.doPostUINotifications();
}

TEST_F(MTNotificationQueueTest, PassesRunOneAtATimeSoTheGlThreadGetsThePostedOrder) {
    WorkerRecorder worker;
    worker.observe("A");
    worker.observe("B");
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    // inPass reports that A's observer is running, and open lets it finish. Both are guarded by
    // gateMutex and waited for with a predicate, so a notification sent before the wait begins is
    // not lost.
    bool inPass = false;
    bool open = false;
    worker.action = [&] {
        worker.action = nullptr;  // only A's observer holds its pass
        std::unique_lock<std::mutex> lock(gateMutex);
        inPass = true;
        gateChanged.notify_all();
        gateChanged.wait(lock, [&] { return open; });
    };
    GlRecorder gl({"A", "B"});

    queue.postNotification("A", mapOf("A", 1));
    std::thread first([this] { queue.postNotifications(); });
    {
        std::unique_lock<std::mutex> lock(gateMutex);
        gateChanged.wait(lock, [&] { return inPass; });
    }
    // B is posted while A's pass waits in its observer; a second pass starts beside it.
    queue.postNotification("B", mapOf("B", 2));
    // If passes could overlap, this one would move B to the UI queue while A's pass is still held,
    // and the GL thread would get B first.
    std::thread second([this] { queue.postNotifications(); });
    // Gives the second pass time to overtake if it could. Too short a pause could hide a wrong
    // order but not cause a failure, since with passes one at a time the result is A, B in either
    // case.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard<std::mutex> lock(gateMutex);
        open = true;
    }
    gateChanged.notify_all();
    first.join();
    second.join();
    queue.doPostUINotifications();
    EXPECT_EQ(gl.names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(MTNotificationQueueTest, UINotificationWithoutMapDeliversAnEmptyMap) {
    GlRecorder gl({"A", "B"});
    // Without a map the observer receives an empty one and not null, which GlRecorder relies on
    // when it dereferences the map unchecked.
    queue.postUINotification("A");
    // The queue takes ownership of the raw map, so the caller must not delete it.
    queue.postUINotification("B", new ValueMap(mapOf("B", 3)));
    queue.doPostUINotifications();
    EXPECT_EQ(gl.seen, (Seen{{"A", ValueMap()}, {"B", mapOf("B", 3)}}));
}

TEST_F(MTNotificationQueueTest, EmptyNames) {
    // The handed map is freed even though nothing is queued (the leak check sees it).
    queue.postUINotification("", new ValueMap(mapOf("x", 1)));
    queue.postUINotification("");
    EXPECT_EQ(queue.uiQueueSize(), 0u);

    // The worker queue does accept an empty name, unlike the UI queue, but the pass discards the
    // entry and hands nothing on.
    queue.postNotification("", mapOf("x", 1));
    EXPECT_EQ(queue.workerQueueSize(), 1u);
    queue.postNotifications();
    EXPECT_EQ(queue.workerQueueSize(), 0u);
    EXPECT_EQ(queue.uiQueueSize(), 0u);
}

TEST_F(MTNotificationQueueTest, RemoveNotificationsByName) {
    WorkerRecorder worker;
    for (const char* n : {"A", "B", "C"}) worker.observe(n);
    GlRecorder gl({"A", "B", "C", "D"});
    for (const char* n : {"A", "B", "A", "C"}) queue.postNotification(n, mapOf(n, 1));
    queue.postUINotification("A", new ValueMap(mapOf("A", 2)));
    queue.postUINotification("D", new ValueMap(mapOf("D", 2)));

    // Removal covers both queues and every entry of that name: the worker queue goes from four
    // entries to B and C, the UI queue from two to D.
    queue.removeNotifications({"A"});
    EXPECT_EQ(queue.workerQueueSize(), 2u);
    EXPECT_EQ(queue.uiQueueSize(), 1u);

    // An empty list and a name that is not queued both leave the queues as they are.
    queue.removeNotifications({});
    queue.removeNotifications({"Z"});
    queue.postNotifications();
    EXPECT_EQ(worker.seen(), (std::vector<ValueMap>{mapOf("B", 1), mapOf("C", 1)}));
    queue.doPostUINotifications();
    // D was already on the UI queue when the pass added B and C behind it, so it comes out first.
    EXPECT_EQ(gl.names(), (std::vector<std::string>{"D", "B", "C"}));
}

TEST_F(MTNotificationQueueTest, ConcurrentProducersAndPumpLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Atomic because the worker observer counts on the pump thread; glCalls can be a plain int, as
    // the GL drains run on the test's own thread.
    std::atomic<int> workerCalls{0};
    class Counter : public engine::RefCounted {
    public:
        explicit Counter(std::atomic<int>& c) : count(c) {}
        void onNote(const engine::Notice&) { ++count; }
        std::atomic<int>& count;
    } counter(workerCalls);
    ThreadNotificationCenter::getInstance()->addObserver(&counter, THREAD_NOTIFICATION_SELECTOR(Counter::onNote),
                                                         "n");
    int glCalls = 0;
    engine::NotificationCenter::getInstance().addObserver(
        &glCalls, [&glCalls](const engine::Notice&) { ++glCalls; }, "n");

    std::atomic<int> producersDone{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each post gets its own number, from 0 to 799 over the four threads.
                queue.postNotification("n", mapOf("n", t * kPerThread + i));
                // Every second round also adds a UI entry, so the producers write to the UI queue
                // while the pump is moving worker entries into it.
                if (i % 2 == 0) queue.postUINotification("u", new ValueMap(mapOf("u", i)));
            }
            ++producersDone;
        });
    }
    std::thread pump([&] {
        while (producersDone.load() < kThreads) queue.postNotifications();
        // One more pass after the loop, for entries posted after its last pass had begun but
        // before the final producer was counted as done.
        queue.postNotifications();
    });
    // The GL thread drains meanwhile.
    while (producersDone.load() < kThreads) queue.doPostUINotifications();
    for (auto& p : producers) p.join();
    pump.join();
    // Takes what the pump moved after the last drain; only then can the GL count reach 800, four
    // threads times 200.
    queue.doPostUINotifications();

    EXPECT_EQ(workerCalls.load(), kThreads * kPerThread);
    EXPECT_EQ(glCalls, kThreads * kPerThread);
    // The counter lives on this stack frame, so its registration has to go before the test
    // returns.
    ThreadNotificationCenter::getInstance()->removeAllObservers(&counter);
}

}  // namespace
