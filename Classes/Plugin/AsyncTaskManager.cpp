/*
 * Runs two repeating timers, each on its own queue and detached thread: one updates the
 * game-server client, the other posts queued notifications and also loads the configuration once
 * loading starts. init starts both and shutdown stops both, after which init can start them
 * afresh. Each queue, with its thread, has its own mutex, held only while the fields are read or
 * changed. The queues call back into this object, so it has to outlive their threads; the
 * destructor therefore goes through shutdown.
 */
#include "Plugin/AsyncTaskManager.h"

#include <new>
#include <string>
#include <utility>

#include "Config/ConfigManager.h"
#include "Constants/ConfigConstants.h"
#include "Constants/GuardedStep.h"
#include "Data/LocalDataManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"
#include "core/ThreadStopHooks.h"
#include "net/HttpClient.h"

namespace {

constexpr const char* kOwner = "AsyncTaskManager";

// Never negative: once the deadline has passed, the wait that uses this gets 0 ms.
std::chrono::milliseconds remaining(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

// Makes a queue with one repeating event and its detached loop thread; the
// event's id (0 when the queue was running already).
template <typename Method>
int startQueue(std::shared_ptr<AsyncTimerQueue>& queue, std::shared_ptr<std::thread>& thread, int intervalMs,
               Method method, AsyncTaskManager* manager) {
    // A queue that is already running is left alone, so init can be called twice without doubling
    // the timer.
    if (queue) return 0;
    std::shared_ptr<AsyncTimerQueue> made = AsyncTimerQueue::make();
    auto loop = std::make_shared<std::thread>(made->startLoopThread());
    const int id = made->create(intervalMs, true, method, manager);
    // Detached because shutdown later drops this object without joining; destroying a std::thread
    // that is still joinable ends the process. The end of the loop is awaited through the queue
    // instead.
    loop->detach();
    queue = std::move(made);
    thread = std::move(loop);
    return id;
}

}  // namespace

AsyncTaskManager* AsyncTaskManager::getInstance() {
    // The initializer of a local static runs once, and other threads calling at that moment wait
    // for it, so the stop hook is added once too.
    static AsyncTaskManager* const instance = [] {
        AsyncTaskManager* made = engine::process_instance::once<AsyncTaskManager>(
            [] {
                // Made before the manager, so they outlive its threads at exit (the
                // game-server client is never destroyed): what the events call, and what
                // the worker observers use (the facade's analytics: the device, the
                // settings, the HTTP client), which a pump pass would otherwise make after
                // the manager, to be destroyed under the pump.
                ThreadNotificationCenter::getInstance();
                MTNotificationQueue::getInstance();
                ConfigManager::getInstance();
                DeviceUtil::getInstance();
                LocalDataManager::getInstance();
                engine::HttpClient::getInstance();
                return new (std::nothrow) AsyncTaskManager();
            },
            // Its reset is the thread stop below.
            engine::process_instance::nothingToReset);
        // Before the reset drops anything the events call, whenever those were made.
        if (made != nullptr) engine::addThreadStopHook([made] { made->shutdown(); });
        return made;
    }();
    // Destroyed at exit, its threads stopped, before what it made first.
    static const std::unique_ptr<AsyncTaskManager> atExit(instance);
    // Null only when the allocation failed; no stop hook was added then, and atExit has nothing to
    // delete.
    return instance;
}

AsyncTaskManager::~AsyncTaskManager() {
    if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
        // Unregistered before the stop, so a loading notice posted later no longer finds this
        // object.
        centre->removeObserver(this, UI_LOADING_INIT_STARTED);
    }
    shutdown();
}

bool AsyncTaskManager::init() {
    run_locked(kOwner, updateMutex_, [&] {
        startQueue(updateQueue_, updateThread_, kUpdateIntervalMs, &AsyncTaskManager::update, this);
    });
    run_locked(kOwner, notificationMutex_, [&] {
        const int pump = startQueue(notificationQueue_, notificationThread_, kNotificationIntervalMs,
                                    &AsyncTaskManager::updateThreadNotification, this);
        // startQueue returns 0 when the queue was already running; keeping the old id then leaves
        // pumpPostsAtOnce with the event that really exists.
        if (pump != 0) pumpEventId_ = pump;
    });
    if (ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance()) {
        // Exactly one registration, also when init runs again after a stop.
        centre->removeObserver(this, UI_LOADING_INIT_STARTED);
        centre->addObserver(this, thread_notification_selector(&AsyncTaskManager::onLoadingInitStarted),
                            UI_LOADING_INIT_STARTED);
    }
    return true;
}

void AsyncTaskManager::pumpPostsAtOnce(bool on) {
    MTNotificationQueue* notifications = MTNotificationQueue::getInstance();
    if (notifications == nullptr) return;
    if (!on) {
        // Clearing the wake leaves the repeating timer in place, so posts are still delivered at
        // its next tick.
        notifications->setWorkerWake(nullptr);
        return;
    }
    std::weak_ptr<AsyncTimerQueue> queue;
    int pump = 0;
    run_locked(kOwner, notificationMutex_, [&] {
        // Queue and event id are copied under one lock, so they belong together. The wake holds
        // the queue weakly: it does not keep a stopped queue alive, and does nothing once that
        // queue is gone. A queue made by a later init is unknown to it until pumpPostsAtOnce is
        // called again.
        queue = notificationQueue_;
        pump = pumpEventId_;
    });
    notifications->setWorkerWake([queue, pump] {
        if (std::shared_ptr<AsyncTimerQueue> running = queue.lock()) running->runNow(pump);
    });
}

void AsyncTaskManager::update() {
    // The client is looked up on each tick, so a tick without one simply passes.
    if (SFSClient* client = SFSClient::getInstance()) client->update();
}

void AsyncTaskManager::updateThreadNotification() {
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) queue->postNotifications();
}

void AsyncTaskManager::loadConfig() {
    if (ConfigManager* tables = ConfigManager::getInstance()) tables->loadConfig();
}

void AsyncTaskManager::onLoadingInitStarted(const engine::Notice&) {
    run_locked(kOwner, notificationMutex_, [&] {
        // After a shutdown there is no queue and the notice has no effect. The event is created
        // with false, so it fires once, and the loading runs from the timer queue and not inside
        // the notice.
        if (notificationQueue_) {
            notificationQueue_->create(kLoadConfigIntervalMs, false, &AsyncTaskManager::loadConfig, this);
        }
    });
}

bool AsyncTaskManager::shutdown(std::chrono::milliseconds bound) {
    std::shared_ptr<AsyncTimerQueue> update;
    std::shared_ptr<AsyncTimerQueue> notification;
    {
        std::lock_guard<std::recursive_mutex> lock(updateMutex_);
        // Moving the queues out under the lock makes a repeated call find nothing to stop and
        // return true, and lets init start new ones.
        update = std::move(updateQueue_);
        updateQueue_.reset();
        updateThread_.reset();
    }
    {
        std::lock_guard<std::recursive_mutex> lock(notificationMutex_);
        notification = std::move(notificationQueue_);
        notificationQueue_.reset();
        notificationThread_.reset();
    }
    // Both are told to stop before either is waited for, so they wind down side by side. No mutex
    // is held by now: a timer callback that needs one could not finish while this method waited
    // for it.
    if (update) update->shutdown();
    if (notification) notification->shutdown();

    // One deadline serves both waits: with a bound of 1000 ms, a first wait of 700 ms leaves 300
    // ms for the second.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    bool finished = true;
    if (update && !update->waitUntilFinished(remaining(deadline))) finished = false;
    if (notification && !notification->waitUntilFinished(remaining(deadline))) finished = false;
    // A thread that overruns is only logged and reported as false; it is not killed and may still
    // be inside a callback.
    if (!finished) {
        engine::Log::error("AsyncTaskManager error timer threads still running after %lld ms",
                           static_cast<long long>(bound.count()));
    }
    return finished;
}

bool AsyncTaskManager::isRunning() const {
    // The only place here that holds both mutexes. Code that needs both must take them in this
    // order, or two threads could block each other.
    std::lock_guard<std::recursive_mutex> a(updateMutex_);
    std::lock_guard<std::recursive_mutex> b(notificationMutex_);
    return updateQueue_ != nullptr && notificationQueue_ != nullptr;
}

std::shared_ptr<AsyncTimerQueue> AsyncTaskManager::getUpdateQueue() const {
    std::lock_guard<std::recursive_mutex> lock(updateMutex_);
    // The returned pointer shares ownership, so the queue object stays valid for the caller even
    // after a shutdown. Null before init and after a stop.
    return updateQueue_;
}

std::shared_ptr<AsyncTimerQueue> AsyncTaskManager::getNotificationQueue() const {
    std::lock_guard<std::recursive_mutex> lock(notificationMutex_);
    return notificationQueue_;
}
