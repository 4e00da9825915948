#pragma once
// Per-frame updates, interval timers and the GL-thread function queue.
//
// Everything but runOnGlThread belongs to the GL thread. A tick (update(dt))
// first runs the queued GL-thread functions, then the per-frame updates in
// priority order (lower first, ties by registration), then the timers in
// registration order. Callbacks may schedule and unschedule freely: an entry
// removed during the tick is not called again, one added during the tick
// starts at the next tick.
//
// Headless timing: a timer fires once per whole interval elapsed, so a 3 s tick
// fires a 1 s timer three times before the next timer is looked at.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Receives the time the call covers: the frame's dt for an update, the
// interval (or the delay, on the first call) for a timer, the frame's dt for a
// timer of interval 0.
using SchedulerCallback = std::function<void(float dt)>;

class Scheduler {
public:
    // Repeat count of a timer that fires until unscheduled.
    static constexpr unsigned int kRepeatForever = 0xfffffffeu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() = default;

    // Runs one tick of dt seconds (negative or non-finite counts as 0).
    void update(float dt);

    // Timer keyed by (target, key). It fires first after delay (or after one
    // interval when delay is 0), then every interval; `repeat` is the number of
    // calls after the first one (0: once), or kRepeatForever. An interval of 0
    // fires once per tick. Scheduling a key that is already scheduled only
    // renews its interval. `paused` sets the target's paused state when the
    // target has no other entry yet.
    void schedule(SchedulerCallback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    // Fires every interval until unscheduled, no delay.
    void schedule(SchedulerCallback callback, void* target, float interval, bool paused, const std::string& key);
    // Fires once, after delay (at the next tick when delay is 0).
    void scheduleOnce(SchedulerCallback callback, void* target, float delay, const std::string& key);

    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // One per-frame update per target; a second request for a scheduled target
    // is ignored (unschedule it first to change the priority).
    void scheduleUpdate(SchedulerCallback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // The target's timers and update.
    void unscheduleAllForTarget(const void* target);
    // Every timer and update (queued GL-thread functions stay).
    void unscheduleAll();

    // A paused target's timers and update do not run and do not age. The state
    // lives with the target's entries: it is forgotten when the last one goes.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Any thread. Runs fn on the GL thread at the start of the next tick, in
    // the order queued; a function queued while the queue runs waits a tick.
    void runOnGlThread(std::function<void()> fn);
    std::size_t queuedFunctionCount() const;

    // Between ticks, on the GL thread: waits until `deadline`, or less once a
    // function is queued or wake() is called (also before the wait began,
    // since the last wait). True when it ended for work rather than at the
    // deadline.
    bool waitForWork(std::chrono::steady_clock::time_point deadline);
    // Any thread: ends the wait for work under way, or the next one, at once.
    void wake();

    // Unschedules everything and drops the queued GL-thread functions.
    void reset();

private:
    struct Update {
        const void* target;
        int priority;
        uint64_t order;
        SchedulerCallback callback;
        bool removed = false;
    };
    struct Timer {
        const void* target;
        std::string key;
        SchedulerCallback callback;
        double interval;
        double delay;
        unsigned int repeat;
        unsigned int timesFired = 0;
        double elapsed = 0;
        bool waitingForDelay;
        bool removed = false;
    };
    using TimerKey = std::pair<const void*, std::string>;
    struct TimerKeyHash {
        std::size_t operator()(const TimerKey& k) const {
            return std::hash<const void*>()(k.first) ^ (std::hash<std::string>()(k.second) * 31u);
        }
    };

    void runQueuedFunctions();
    void runTimer(const std::shared_ptr<Timer>& timer, double dt);
    void removeTimer(std::shared_ptr<Timer> timer);
    void removeUpdate(std::shared_ptr<Update> update);
    void addEntryFor(const void* target, bool paused);
    void dropEntryFor(const void* target);
    void insertUpdate(const std::shared_ptr<Update>& update);
    void purge();

    std::vector<std::shared_ptr<Update>> updates_;         // sorted by (priority, order)
    std::vector<std::shared_ptr<Update>> pendingUpdates_;  // added during a tick
    std::unordered_map<const void*, std::shared_ptr<Update>> updateByTarget_;
    std::vector<std::shared_ptr<Timer>> timers_;  // registration order
    std::unordered_map<TimerKey, std::shared_ptr<Timer>, TimerKeyHash> timerByKey_;
    std::unordered_map<const void*, std::size_t> entriesPerTarget_;
    std::unordered_set<const void*> pausedTargets_;
    uint64_t nextOrder_ = 0;
    bool ticking_ = false;

    mutable std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::vector<std::function<void()>> glQueue_;
    bool woken_ = false;  // under queueMutex_
};

}  // namespace engine
