#pragma once
// Named notifications with value maps, carried from any thread to observers.
//
// postNotification queues for the worker pump (postNotifications, run by the
// notification timer of AsyncTaskManager on a thread of its own): each entry
// goes to the ThreadNotificationCenter observers on that thread and is then
// handed to the UI queue. postUINotification queues for the GL thread only:
// postUINotifications / doPostUINotifications post each entry through
// engine::NotificationCenter. Observers on both sides receive the address of
// the entry's engine::ValueMap, valid during the call only. No lock of the
// queues is held while observers run (only the pump's own, one pass at a time).

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

class MTNotificationQueue : public engine::RefCounted {
public:
    struct NotificationArgs {
        std::string name;
        engine::ValueMap values;
        // A map shared with its owner instead of values: observers get a copy
        // of it of their own on the GL thread, with `added` written over it.
        std::shared_ptr<const engine::ValueMap> shared;
        engine::ValueMap added;
    };

    // The process-wide queue, made once on first use; null only when it could
    // not be allocated.
    static MTNotificationQueue* getInstance();

    ~MTNotificationQueue() override;

    // Any thread. Queues copies of the name and values for the worker pump; an
    // empty name is queued too (no worker observer takes it, and the UI queue
    // drops it).
    void postNotification(const std::string& name, const engine::ValueMap& values = engine::ValueMap());
    // Any thread. Takes over `values` (allocated with new by the caller, or
    // null for an empty map) and frees it in every case, an empty name included;
    // the caller must not use it afterwards. An empty name queues nothing.
    void postUINotification(const std::string& name, engine::ValueMap* values = nullptr);
    // Any thread: queues a copy of `values` (an empty map when null) for the
    // GL thread; nothing when the queue is gone.
    static void postUICopy(const std::string& name, const engine::ValueMap* values = nullptr);
    // Any thread: queues the shared map itself for the GL thread, with no copy
    // on the posting thread; nothing for an empty name or when the queue is gone.
    // The copy the observers get holds the `added` entries besides (they win).
    static void postUIShared(const std::string& name, std::shared_ptr<const engine::ValueMap> values,
                             engine::ValueMap added = engine::ValueMap());

    // Worker pump: delivers everything queued so far to the worker observers,
    // then hands it to the UI queue. Entries posted meanwhile wait a pass.
    // Passes run one at a time, so that the UI queue gets the entries in the
    // order they were posted.
    void postNotifications();
    // Called after each postNotification (also from inside a pass): the pump
    // runs its next pass now rather than at its next tick. Empty: nothing.
    void setWorkerWake(std::function<void()> wake);
    // Called after each entry queued for the GL thread: a frame loop waiting
    // for work runs its next frame now. Empty: nothing.
    void setUIWake(std::function<void()> wake);
    // GL thread, scheduler tick (dt not read): doPostUINotifications.
    void postUINotifications(float dt);
    // GL thread: posts everything in the UI queue through the engine centre.
    void doPostUINotifications();
    // Drops queued entries (both queues) whose name is one of the names.
    void removeNotifications(const std::vector<std::string>& names);

    // Entries waiting in each queue.
    std::size_t workerQueueSize() const;
    std::size_t uiQueueSize() const;

private:
    MTNotificationQueue() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    bool init();
    // Empties both queues (engine reset, between tests).
    void clear();

    std::deque<NotificationArgs> workerQueue_;
    std::deque<NotificationArgs> uiQueue_;
    mutable std::recursive_mutex workerMutex_;
    mutable std::recursive_mutex uiMutex_;
    std::recursive_mutex passMutex_;
    void callWake(const std::function<void()>& which);

    std::mutex wakeMutex_;
    std::function<void()> workerWake_;  // under wakeMutex_
    std::function<void()> uiWake_;      // under wakeMutex_
};
