#include <gtest/gtest.h>

#include "Waiting.h"

#include <atomic>
#include <memory>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "../Config/DatabaseReads.h"
#include "../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "RecordingPlatformClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using namespace std::chrono_literals;

// Worker-side observer counting a notification, the threads it ran on and the
// engine clock's time of each delivery.
class PumpWatcher : public engine::RefCounted {
public:
    explicit PumpWatcher(const std::string& name) {
        ThreadNotificationCenter::getInstance()->addObserver(this, THREAD_NOTIFICATION_SELECTOR(PumpWatcher::onNote),
                                                             name);
    }
    ~PumpWatcher() override { ThreadNotificationCenter::getInstance()->removeAllObservers(this); }
    void onNote(const engine::Notice&) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            lastThread = std::this_thread::get_id();
            times_.push_back(engine::Clock::nowMillis());
        }
        ++count;
    }
    std::vector<int64_t> times() {
        std::lock_guard<std::mutex> lock(mutex);
        return times_;
    }
    std::atomic<int> count{0};
    std::mutex mutex;
    std::thread::id lastThread;

private:
    std::vector<int64_t> times_;
};

// The engine's manual clock from 0, which only the test moves, with the
// manager's queues made again on it; they are stopped before the clock goes
// back. Declared after what the queues' events use.
class ManagerOnTestTime {
public:
    explicit ManagerOnTestTime(AsyncTaskManager* manager) : manager_(manager) {
        EXPECT_TRUE(manager_->shutdown());
        engine::Clock::useManualClock(0);
        manager_->init();
        settle();
    }
    ~ManagerOnTestTime() {
        EXPECT_TRUE(manager_->shutdown());
        engine::Clock::useSystemClock();
    }
    ManagerOnTestTime(const ManagerOnTestTime&) = delete;
    ManagerOnTestTime& operator=(const ManagerOnTestTime&) = delete;

    // Time passes until the clock reads ms (ms not behind it).
    static void set(int64_t ms) { engine::Clock::advance(ms - engine::Clock::steadyMillis()); }
    // Real time for the loops to start their waits and look at the clock many
    // times: a run that comes too early is then seen at the time it came.
    static void settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(25 * AsyncTimerQueue::kManualClockLookMs));
    }

private:
    AsyncTaskManager* manager_;
};

// Holds the table store's first step, the database's read, until the gate
// opens, counting the loads that reach it; the hold lasts as long as what
// comes back. No database is there: the step then fails, so every load runs
// its steps again.
std::unique_ptr<DatabaseReads> holdTableLoads(Gate& gate, std::atomic<bool>& loading, std::atomic<int>& loads) {
    return std::make_unique<DatabaseReads>([&](int) {
        loading = true;
        gate.wait();
        ++loads;
    });
}

class AsyncTaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = AsyncTaskManager::getInstance();
        ASSERT_NE(manager, nullptr);
        manager->init();  // running again after an earlier test's stop
        ASSERT_TRUE(manager->isRunning());
    }
    void TearDown() override {
        EXPECT_TRUE(manager->shutdown());
        reads.reset();
    }
    AsyncTaskManager* manager = nullptr;
    std::unique_ptr<DatabaseReads> reads;
};

TEST_F(AsyncTaskManagerTest, WorkerPumpDeliversOnItsOwnThread) {
    PumpWatcher watcher("worker_note");
    MTNotificationQueue::getInstance()->postNotification("worker_note");
    ASSERT_TRUE(waitFor([&] { return watcher.count == 1; }));
    std::lock_guard<std::mutex> lock(watcher.mutex);
    EXPECT_NE(watcher.lastThread, std::this_thread::get_id());
}

TEST_F(AsyncTaskManagerTest, InitOnARunningManagerChangesNothing) {
    PumpWatcher watcher("tick_note");
    ManagerOnTestTime time(manager);  // last: stopped before the watcher goes
    auto update = manager->getUpdateQueue();
    auto notification = manager->getNotificationQueue();
    manager->init();
    EXPECT_EQ(manager->getUpdateQueue(), update);
    EXPECT_EQ(manager->getNotificationQueue(), notification);

    // The pump keeps its pace and delivers a notification once.
    MTNotificationQueue::getInstance()->postNotification("tick_note");
    time.set(10);
    time.settle();
    time.set(11);
    ASSERT_TRUE(waitFor([&] { return watcher.count == 1; }));
    time.settle();
    EXPECT_EQ(watcher.times(), (std::vector<int64_t>{11}));
}

TEST_F(AsyncTaskManagerTest, LoadingInitStartedRunsOneTableLoadBesideThePump) {
    std::atomic<int> loads{0};
    std::atomic<bool> loading{false};
    Gate gate;
    reads = holdTableLoads(gate, loading, loads);
    PumpWatcher watcher("during_load");
    ManagerOnTestTime time(manager);  // last: stopped before the gate and the watcher go

    // The pump's tick at 11 ms delivers the notification; the load follows at once.
    // After each run the loop measures its next wait from the clock it reads
    // then: the clock moves on only once the loop is back in its wait.
    MTNotificationQueue::getInstance()->postNotification("ui_loading_init_started");
    time.set(11);
    ASSERT_TRUE(waitFor([&] { return loading.load(); }));
    time.settle();

    // The pump goes on while the load is held.
    MTNotificationQueue::getInstance()->postNotification("during_load");
    time.set(22);
    EXPECT_TRUE(waitFor([&] { return watcher.count == 1; }));
    gate.open();
    ASSERT_TRUE(waitFor([&] { return loads == 1; }));
    time.settle();

    // One load per notification.
    MTNotificationQueue::getInstance()->postNotification("ui_loading_init_started");
    time.set(33);
    ASSERT_TRUE(waitFor([&] { return loads == 2; }));
    time.settle();

    // The one-shot is gone: its time passes again, the pump runs after it, no load comes.
    MTNotificationQueue::getInstance()->postNotification("during_load");
    time.set(1000);
    ASSERT_TRUE(waitFor([&] { return watcher.count == 2; }));
    time.settle();
    EXPECT_EQ(loads.load(), 2);
}

TEST_F(AsyncTaskManagerTest, TheQueuesRepeatTheFlushEvery1025MsAndThePumpEvery11Ms) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    PumpWatcher watcher("tick_note");
    ManagerOnTestTime time(manager);  // last: stopped before the transport and the watcher go

    // Each step moves the clock, waits for what it should bring and then sees
    // nothing more come; a notification is posted before each.
    struct PumpStep {
        int64_t at;
        int delivered;
    };
    for (const PumpStep& step : {PumpStep{10, 0}, PumpStep{11, 2}, PumpStep{21, 2}, PumpStep{22, 4}}) {
        SCOPED_TRACE(step.at);
        MTNotificationQueue::getInstance()->postNotification("tick_note");
        time.set(step.at);
        ASSERT_TRUE(waitFor([&] { return watcher.count == step.delivered; })) << watcher.count;
        time.settle();
        ASSERT_EQ(watcher.count.load(), step.delivered);
    }
    EXPECT_EQ(watcher.times(), (std::vector<int64_t>{11, 11, 22, 22}));

    // Three queued requests leave at the flush's next tick.
    struct FlushStep {
        int64_t at;
        std::vector<std::string> queued;  // before the step
        std::size_t sent;
    };
    const FlushStep flushes[] = {
        {1024, {"a", "b", "c"}, 0},
        {1025, {}, 3},
        {2049, {"d", "e", "f"}, 3},
        {2050, {}, 6},
    };
    SFSClient* client = SFSClient::getInstance();
    for (const FlushStep& step : flushes) {
        SCOPED_TRACE(step.at);
        for (const std::string& command : step.queued) client->send(SFSExtensionRequest(command, engine::ValueMap(), true));
        time.set(step.at);
        ASSERT_TRUE(waitFor([&] { return transport.sent().size() == step.sent; })) << transport.sent().size();
        time.settle();
        ASSERT_EQ(transport.sent().size(), step.sent);
    }
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(AsyncTaskManagerTest, TheUpdateTimerFlushesTheGameServerClientsBatch) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    SFSClient* client = SFSClient::getInstance();
    TransportStandIn useTransport(&transport);
    for (const char* command : {"a", "b", "c"}) client->send(SFSExtensionRequest(command, engine::ValueMap(), true));
    EXPECT_TRUE(transport.sent().empty());
    // Three queued requests leave at the timer's next tick.
    EXPECT_TRUE(waitFor([&] { return transport.sent().size() == 3u; }));
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"a", "b", "c"}));
    manager->shutdown();
}

// Drains the UI queue as the GL thread does until "ui_config_loading_finished"
// has been delivered.
bool tableLoadFinished() {
    int finished = 0;
    engine::NotificationCenter::getInstance().addObserver(
        &finished, [&finished](const engine::Notice&) { ++finished; }, "ui_config_loading_finished");
    const bool seen = waitFor([&] {
        MTNotificationQueue::getInstance()->doPostUINotifications();
        return finished > 0;
    });
    engine::NotificationCenter::getInstance().removeAllObservers(&finished);
    return seen;
}

// The load is the table store's own: its steps run and its finish is posted.
TEST_F(AsyncTaskManagerTest, TheLoadRunsTheTableStoresSteps) {
    TableDatabaseFile database;
    ASSERT_TRUE(database.write("<database><table name=\"mail\"><row id=\"1\" tab=\"1\" type=\"1\"/></table></database>"));
    DatabaseReads watched;
    manager->loadConfig();
    EXPECT_EQ(watched.count(), 1);
    EXPECT_EQ(ConfigManager::getInstance()->getCount(), ConfigManager::getInstance()->getTotal());
    EXPECT_EQ(ConfigManager::getInstance()->getLoadError(), "");
    EXPECT_TRUE(tableLoadFinished());
}

TEST_F(AsyncTaskManagerTest, ShutdownStopsBothLoopsAndIsBounded) {
    std::atomic<bool> loading{false};
    std::atomic<int> loads{0};
    Gate gate;
    reads = holdTableLoads(gate, loading, loads);
    auto update = manager->getUpdateQueue();
    auto notification = manager->getNotificationQueue();
    manager->onLoadingInitStarted(nullptr);
    ASSERT_TRUE(waitFor([&] { return loading.load(); }));

    {
        LogCapture log;
        EXPECT_FALSE(manager->shutdown(50ms));  // the held load outlasts the bound
        EXPECT_TRUE(log.contains("AsyncTaskManager error"));
    }
    EXPECT_FALSE(manager->isRunning());
    EXPECT_TRUE(update->isStopped());
    EXPECT_TRUE(notification->isStopped());
    EXPECT_TRUE(update->waitUntilFinished(10s));

    gate.open();
    EXPECT_TRUE(notification->waitUntilFinished(10s));
    EXPECT_EQ(loads.load(), 1);

    // A stopped manager takes no further load and starts again on init.
    manager->onLoadingInitStarted(nullptr);
    EXPECT_EQ(manager->getNotificationQueue(), nullptr);
    manager->init();
    EXPECT_TRUE(manager->isRunning());
    EXPECT_EQ(ThreadNotificationCenter::getInstance()->removeAllObservers(std::string("ui_loading_init_started")), 1);
}

TEST_F(AsyncTaskManagerTest, StoppedPumpLeavesNotificationsQueued) {
    EXPECT_TRUE(manager->shutdown());
    MTNotificationQueue::getInstance()->postNotification("after_stop");
    // Nothing drains the worker queue any more; pumping by hand still works.
    EXPECT_EQ(MTNotificationQueue::getInstance()->workerQueueSize(), 1u);
    MTNotificationQueue::getInstance()->postNotifications();
    EXPECT_EQ(MTNotificationQueue::getInstance()->workerQueueSize(), 0u);
}

// Worker-side observer that holds the pump on its first delivery until the gate opens.
class HoldingWatcher : public engine::RefCounted {
public:
    HoldingWatcher(const std::string& name, Gate& gate) : gate_(gate) {
        ThreadNotificationCenter::getInstance()->addObserver(
            this, THREAD_NOTIFICATION_SELECTOR(HoldingWatcher::onNote), name);
    }
    ~HoldingWatcher() override { ThreadNotificationCenter::getInstance()->removeAllObservers(this); }
    void onNote(const engine::Notice&) {
        held = true;
        gate_.wait();
    }
    std::atomic<bool> held{false};

private:
    Gate& gate_;
};

// A reset or the exit stops the pump in the middle of a long pass: what the
// pass has not delivered stays queued, in the order posted, for a later pump.
TEST_F(AsyncTaskManagerTest, AStoppedPassLeavesWhatItHasNotDeliveredQueuedInOrder) {
    Gate gate;
    HoldingWatcher holder("held_note", gate);
    PumpWatcher watcher("after_held");
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    queue->postNotification("held_note");
    queue->postNotification("after_held", {{"n", 1}});
    queue->postNotification("after_held", {{"n", 2}});
    ASSERT_TRUE(waitFor([&] { return holder.held.load(); }));

    const auto pump = manager->getNotificationQueue();
    {
        LogCapture log;
        EXPECT_FALSE(manager->shutdown(20ms));  // the held delivery outlasts the bound
    }
    gate.open();
    ASSERT_TRUE(pump->waitUntilFinished(10s));
    EXPECT_EQ(watcher.count.load(), 0);
    ASSERT_EQ(queue->workerQueueSize(), 2u);

    std::vector<int> order;
    engine::NotificationCenter::getInstance().addObserver(
        &order, [&order](const engine::Notice& object) { order.push_back(object.map()->at("n").asInt()); },
        "after_held");
    queue->postNotifications();
    queue->doPostUINotifications();
    engine::NotificationCenter::getInstance().removeAllObservers(&order);
    EXPECT_EQ(watcher.count.load(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// Keeps the worker pump busy: every delivery posts the next notification.
class Reposter : public engine::RefCounted {
public:
    Reposter() {
        ThreadNotificationCenter::getInstance()->addObserver(this, THREAD_NOTIFICATION_SELECTOR(Reposter::onNote),
                                                             "busy");
    }
    void onNote(const engine::Notice&) {
        MTNotificationQueue::getInstance()->postNotification("busy");
        ++count;
    }
    std::atomic<int> count{0};
};

// The process ends while the pump is busy: the manager, destroyed before the
// queues and the centre it calls, stops its loops first.
TEST(AsyncTaskManagerExitTest, ProcessExitStopsTheTimerLoopsFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Log::info("child");
            AsyncTaskManager::getInstance();
            Reposter reposter;  // lives on: exit does not unwind this frame
            MTNotificationQueue::getInstance()->postNotification("busy");
            if (!waitFor([&] { return reposter.count >= 20; })) std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "Timer loop has been stopped");
}

// A table load that never ends does not hold up the exit past the bound.
TEST(AsyncTaskManagerExitTest, ExitWaitsForAStuckLoadOnlyUpToTheBound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Log::info("child");
            Gate never;
            std::atomic<bool> loading{false};
            std::atomic<int> loads{0};
            const auto held = holdTableLoads(never, loading, loads);
            AsyncTaskManager::getInstance()->onLoadingInitStarted(nullptr);
            if (!waitFor([&] { return loading.load(); })) std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "AsyncTaskManager error timer threads still running");
}

// The loading screen makes the task manager, not the table store: the first
// "ui_loading_init_started" still loads the tables.
TEST(AsyncTaskManagerExitTest, TheLoadNeedsNoTableStoreMadeBeforeTheManager) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::Log::info("child");
            // Made on the GL thread at launch, before any table step needs it.
            VUVIVO::getInstance();
            AsyncTaskManager::getInstance();
            MTNotificationQueue::getInstance()->postNotification("ui_loading_init_started");
            std::exit(tableLoadFinished() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
