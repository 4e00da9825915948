#pragma once
// Owner of the system's two timer queues. The update queue runs update (the
// game-server client's batch flush) every 1025 ms; the notification queue runs
// the worker pump (updateThreadNotification) every 11 ms and, once per
// "ui_loading_init_started" seen by the worker centre, the table load
// (loadConfig: ConfigManager::loadConfig) on a thread of its own beside the
// pump.
//
// Stopping: shutdown stops both loops and waits, with a bound, for the loop
// threads and the event threads in flight. The destructor calls it. The
// instance is made after the worker centre, the notification queue and the
// table store (the game-server client is never destroyed), so at process exit
// it is destroyed, and its threads stopped, before them. An engine reset (between
// tests) stops the queues too, before it drops or clears anything; init starts
// them again. A pump pass that finds its queue stopped ends early and leaves
// what it has not delivered queued.

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "Plugin/AsyncTimerQueue.h"
#include "base/RefCounted.h"
#include "core/Notice.h"

class AsyncTaskManager : public engine::RefCounted {
public:
    static constexpr int kUpdateIntervalMs = 1025;
    static constexpr int kNotificationIntervalMs = 11;
    static constexpr int kLoadConfigIntervalMs = 1;
    // Longest wait of a shutdown for the threads to finish.
    static constexpr std::chrono::milliseconds kShutdownBound{3000};

    // The process-wide manager, made and started once on first use; null only
    // when it could not be allocated.
    static AsyncTaskManager* getInstance();

    ~AsyncTaskManager() override;

    // Starts whichever queue is not running and registers the loading
    // observer (once). Does nothing more on a running manager.
    bool init();

    // Event bodies.
    void update();
    void updateThreadNotification();
    void loadConfig();
    // Worker observer of "ui_loading_init_started": adds a one-shot 1 ms table
    // load to the notification queue. Nothing on a stopped manager.
    void onLoadingInitStarted(const engine::Notice& object);
    // While on, a notification posted for the worker pump is pumped at once
    // rather than at the pump's next tick (the launcher's loading road, whose
    // frames wait for work); off, the pump keeps its own pace.
    void pumpPostsAtOnce(bool on);

    // Stops both queues and waits at most `bound` for their loop threads and
    // running events to end (an event thread of the manager that calls this is
    // not waited for). True when everything ended in time. Idempotent.
    bool shutdown(std::chrono::milliseconds bound = kShutdownBound);
    bool isRunning() const;

    std::shared_ptr<AsyncTimerQueue> getUpdateQueue() const;
    std::shared_ptr<AsyncTimerQueue> getNotificationQueue() const;

private:
    AsyncTaskManager() = default;

    std::shared_ptr<AsyncTimerQueue> updateQueue_;
    std::shared_ptr<AsyncTimerQueue> notificationQueue_;
    std::shared_ptr<std::thread> updateThread_;
    std::shared_ptr<std::thread> notificationThread_;
    int pumpEventId_ = 0;  // under notificationMutex_
    mutable std::recursive_mutex updateMutex_;
    mutable std::recursive_mutex notificationMutex_;
};
