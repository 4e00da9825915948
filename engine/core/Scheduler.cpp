/*
 * Drives callbacks from one tick call and lets them change the schedule while it runs. Updates and
 * timers are shared between an ordered list, which the tick walks, and a map for lookup. Removal
 * unmaps and flags an entry at once, while purge erases it from its list when no tick is under
 * way. A count of entries per target decides how long its paused state lives. The function queue
 * and the wake flag are guarded by queueMutex_; the rest has no lock and relies on staying on one
 * thread.
 */
#include "core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace engine {
namespace {

// Float intervals summed over many frames fall a hair short of a whole interval.
constexpr double kTimeEpsilon = 1e-6;
// The catch-up of one timer in one tick: a long tick runs it this often at
// most and drops the rest, so it neither stalls the frame nor floods the timer.
constexpr unsigned int kMaxFiresPerTick = 10;

// NaN, infinity and negatives become 0: a single NaN added to a timer's elapsed time would stay
// there and spoil every later comparison.
double sanitizeSeconds(float value) {
    return (std::isfinite(value) && value > 0.0f) ? static_cast<double>(value) : 0.0;
}

}  // namespace

void Scheduler::update(float dt) {
    if (!ENGINE_CHECK(!ticking_, "scheduler tick inside a tick")) return;
    // Runs before ticking_ is set, so updates and timers these functions schedule go straight into
    // the lists and take part in this tick.
    runQueuedFunctions();

    const double step = sanitizeSeconds(dt);
    ticking_ = true;

    // No entry leaves the list (or the list moves) before the tick ends, and
    // an entry's callback is never replaced: each runs in place, uncopied.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        const Update& entry = *updates_[i];
        if (entry.removed || (!pausedTargets_.empty() && pausedTargets_.count(entry.target))) continue;
        entry.callback(static_cast<float>(step));
    }

    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // The pointer is copied because a callback may append to timers_, and a reallocation would
        // leave a reference into the vector dangling.
        std::shared_ptr<Timer> timer = timers_[i];
        if (timer->removed || pausedTargets_.count(timer->target)) continue;
        runTimer(timer, step);
    }

    // Must be cleared before purge, which returns at once while a tick is under way.
    ticking_ = false;
    purge();
}

// Adds dt to the elapsed time, then pays it off one due period per call. With a delay of 0.5, an
// interval of 1 and a dt of 2.75, the callback gets 0.5, 1 and 1, and 0.25 stays for the next
// tick.
void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, double dt) {
    timer->elapsed += dt;
    unsigned int firedNow = 0;
    // Checked again after each call, since the callback may unschedule the timer or pause its
    // target. Time not yet paid off stays in elapsed and counts after a resume.
    while (!timer->removed && !pausedTargets_.count(timer->target)) {
        const double need = timer->waitingForDelay ? timer->delay : timer->interval;
        double covered = need;
        if (need <= 0.0) {
            if (firedNow > 0) break;  // interval 0: once per tick
            covered = dt;
            // Cleared so that time does not pile up and fall due in a burst if schedule later
            // gives this timer a real interval.
            timer->elapsed = 0.0;
        } else {
            // With a need of 1, an elapsed 0.9999995 already fires; the subtraction then falls
            // below zero, which the clamp turns into 0.
            if (timer->elapsed + kTimeEpsilon < need) break;
            timer->elapsed = std::max(0.0, timer->elapsed - need);
        }
        // The eleventh due period is subtracted but not called. An interval of 0.25 and a dt of
        // 5.125 give ten calls, leave 2.375, and the fmod keeps 0.125. Here need is above zero, as
        // a zero interval leaves the loop before a second call.
        if (++firedNow > kMaxFiresPerTick) {
            ENGINE_CHECK(false, ("timer '" + timer->key + "' dropped the rest of a tick too long to catch up").c_str());
            // Only the interval under way is kept, so the timer keeps its phase.
            timer->elapsed = std::fmod(timer->elapsed, need);
            break;
        }
        timer->waitingForDelay = false;
        ++timer->timesFired;
        // A repeat of 2 makes the third call the last one: 3 > 2.
        const bool last = timer->repeat != kRepeatForever && timer->timesFired > timer->repeat;
        SchedulerCallback callback = timer->callback;
        // Removed before the call, so the key is free and the callback can schedule it again as a
        // new timer rather than renew this one.
        if (last) removeTimer(timer);
        callback(static_cast<float>(covered));
    }
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!ENGINE_CHECK(callback, "schedule without a callback")) return;
    if (!ENGINE_CHECK(!key.empty(), "schedule without a key")) return;
    auto found = timerByKey_.find(TimerKey(target, key));
    if (found != timerByKey_.end()) {
        // The new callback, repeat and delay are discarded and elapsed is kept: a timer past its
        // delay, 0.75 s into its interval, is due at its next run if the interval becomes 0.5.
        found->second->interval = sanitizeSeconds(interval);
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = sanitizeSeconds(interval);
    timer->delay = sanitizeSeconds(delay);
    timer->repeat = repeat;
    timer->waitingForDelay = timer->delay > 0.0;
    addEntryFor(target, paused);
    timers_.push_back(timer);
    timerByKey_.emplace(TimerKey(target, key), timer);
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

// With no delay the need is 0, so the first run fires, and 1 > 0 calls removes the timer. While it
// is pending, a second call with its key keeps the first callback and delay.
void Scheduler::scheduleOnce(SchedulerCallback callback, void* target, float delay, const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto found = timerByKey_.find(TimerKey(target, key));
    if (found == timerByKey_.end()) return;
    removeTimer(found->second);
    purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return timerByKey_.count(TimerKey(target, key)) > 0;
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, void* target, int priority, bool paused) {
    if (!ENGINE_CHECK(callback, "scheduleUpdate without a callback")) return;
    if (updateByTarget_.count(target)) return;
    auto entry = std::make_shared<Update>();
    entry->target = target;
    entry->priority = priority;
    entry->order = nextOrder_++;
    entry->callback = std::move(callback);
    addEntryFor(target, paused);
    updateByTarget_.emplace(target, entry);
    // Inserting into updates_ now would shift the entries under the loop in update. The entry is
    // already in the map, so it can be found or unscheduled before purge merges it.
    if (ticking_) {
        pendingUpdates_.push_back(entry);
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = updateByTarget_.find(target);
    if (found == updateByTarget_.end()) return;
    removeUpdate(found->second);
    purge();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return updateByTarget_.count(target) > 0; }

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto update = updateByTarget_.find(target);
    if (update != updateByTarget_.end()) removeUpdate(update->second);
    // removeTimer leaves timers_ itself alone, so this loop stays valid; the purge below does the
    // erasing.
    for (const std::shared_ptr<Timer>& timer : timers_) {
        if (!timer->removed && timer->target == target) removeTimer(timer);
    }
    purge();
}

void Scheduler::unscheduleAll() {
    // The flags matter when a callback calls this: the loops of the running tick still hold the
    // entries and skip them by flag.
    for (const std::shared_ptr<Update>& entry : updates_) entry->removed = true;
    for (const std::shared_ptr<Update>& entry : pendingUpdates_) entry->removed = true;
    for (const std::shared_ptr<Timer>& timer : timers_) timer->removed = true;
    updateByTarget_.clear();
    timerByKey_.clear();
    entriesPerTarget_.clear();
    pausedTargets_.clear();
    purge();
}

void Scheduler::pauseTarget(const void* target) {
    // A target without entries is not recorded, as its first entry sets the state anyway in
    // addEntryFor.
    if (entriesPerTarget_.count(target)) pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const void* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::runOnGlThread(std::function<void()> fn) {
    if (!fn) return;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        glQueue_.push_back(std::move(fn));
    }
    queueChanged_.notify_all();
}

bool Scheduler::waitForWork(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(queueMutex_);
    // The condition is tested before sleeping, so earlier work ends the wait at once. Only woken_
    // is cleared below: a queued function keeps ending waits until a tick takes it.
    const bool early = queueChanged_.wait_until(lock, deadline, [this] { return woken_ || !glQueue_.empty(); });
    woken_ = false;
    return early;
}

void Scheduler::wake() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Set under the mutex, or a waiter could test the flag, miss the notification and then
        // sleep to its deadline.
        woken_ = true;
    }
    queueChanged_.notify_all();
}

std::size_t Scheduler::queuedFunctionCount() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return glQueue_.size();
}

void Scheduler::reset() {
    unscheduleAll();
    // Outlives the lock, so the functions are destroyed after it is released; a captured object's
    // destructor may then queue again without deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        dropped.swap(glQueue_);
        woken_ = false;
    }
    nextOrder_ = 0;
}

void Scheduler::runQueuedFunctions() {
    // Swapped out and run without the lock, so a function may call runOnGlThread; what it adds
    // lands in the emptied glQueue_.
    std::vector<std::function<void()>> running;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        running.swap(glQueue_);
    }
    for (std::function<void()>& fn : running) fn();
}

// The flag makes a second removal do nothing, so an entry lowers its target's count just once.
void Scheduler::removeTimer(std::shared_ptr<Timer> timer) {  // by value: the map may hold the last reference
    if (timer->removed) return;
    timer->removed = true;
    auto found = timerByKey_.find(TimerKey(timer->target, timer->key));
    if (found != timerByKey_.end() && found->second == timer) timerByKey_.erase(found);
    dropEntryFor(timer->target);
}

void Scheduler::removeUpdate(std::shared_ptr<Update> update) {
    if (update->removed) return;
    update->removed = true;
    auto found = updateByTarget_.find(update->target);
    if (found != updateByTarget_.end() && found->second == update) updateByTarget_.erase(found);
    dropEntryFor(update->target);
}

void Scheduler::addEntryFor(const void* target, bool paused) {
    std::size_t& count = entriesPerTarget_[target];
    if (count == 0) {
        if (paused) {
            pausedTargets_.insert(target);
        } else {
            pausedTargets_.erase(target);
        }
    }
    ++count;
}

// The paused state goes with the last entry, so it cannot pass to a later object at the same
// address.
void Scheduler::dropEntryFor(const void* target) {
    auto found = entriesPerTarget_.find(target);
    if (found == entriesPerTarget_.end()) return;
    if (--found->second == 0) {
        entriesPerTarget_.erase(found);
        pausedTargets_.erase(target);
    }
}

// Keeps updates_ sorted: a new entry of priority 0 goes after the older ones of priority 0 and
// before one of priority 5.
void Scheduler::insertUpdate(const std::shared_ptr<Update>& update) {
    auto before = [](const std::shared_ptr<Update>& a, const std::shared_ptr<Update>& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    };
    updates_.insert(std::upper_bound(updates_.begin(), updates_.end(), update, before), update);
}

void Scheduler::purge() {
    if (ticking_) return;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const std::shared_ptr<Update>& u) { return u->removed; }),
                   updates_.end());
    std::vector<std::shared_ptr<Update>> pending;
    pending.swap(pendingUpdates_);
    for (const std::shared_ptr<Update>& entry : pending) {
        // An update unscheduled before its merge is dropped here without ever entering updates_.
        if (!entry->removed) insertUpdate(entry);
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::shared_ptr<Timer>& t) { return t->removed; }),
                  timers_.end());
}

}  // namespace engine
