#include "Plugin/MTNotificationQueue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <list>
#include <memory>
#include <new>
#include <utility>

#include "Constants/GuardedStep.h"
#include "Plugin/AsyncTimerQueue.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {

constexpr std::size_t kInitialBuckets = 10;

constexpr const char* kOwner = "MTNotificationQueue";

using ArgsList = std::list<MTNotificationQueue::NotificationArgs>;

// Set once at exit, for the process's one queue: every post is refused from
// then on. Constant-initialised and never destroyed, so read safely to the end.
std::atomic<bool> g_queueClosed{false};

// A pump pass ends early when the queue is closed or the timer running it
// has been stopped (a reset or the exit waits for the pass).
bool pumpPassStopped() { return g_queueClosed.load() || AsyncTimerQueue::stopRequested(); }

// Moves the queue's entries, oldest first, to the end of `out`. An entry
// that fails to move stays queued with everything after it; those moved
// before it stay in `out`.
template <typename Mutex>
void takeAll(std::deque<MTNotificationQueue::NotificationArgs>& queue, Mutex& mutex, ArgsList& out) {
    run_guarded(kOwner, [&] {
        std::lock_guard<Mutex> lock(mutex);
        while (!queue.empty()) {
            out.push_back(std::move(queue.front()));
            queue.pop_front();
        }
    });
}

// Puts the entries a stopped pass did not deliver back at the head of the
// queue, ahead of those posted since: the order stays the order of posting.
template <typename Mutex>
void putBackUndelivered(std::deque<MTNotificationQueue::NotificationArgs>& queue, Mutex& mutex, ArgsList& undelivered) {
    run_guarded(kOwner, [&] {
        std::lock_guard<Mutex> lock(mutex);
        while (!undelivered.empty()) {
            queue.push_front(std::move(undelivered.back()));
            undelivered.pop_back();
        }
    });
}

// Runs at the destruction of statics.
struct RunAtExit {
    std::function<void()> run;
    ~RunAtExit() {
        if (run) run();
    }
};

template <typename Mutex>
void dropNamed(std::deque<MTNotificationQueue::NotificationArgs>& queue, Mutex& mutex,
               const std::vector<std::string>& names) {
    run_guarded(kOwner, [&] {
        std::lock_guard<Mutex> lock(mutex);
        // Moves within the queue only: nothing allocates, so nothing is lost midway.
        auto named = [&names](const MTNotificationQueue::NotificationArgs& entry) {
            for (const std::string& n : names) {
                if (entry.name == n) return true;
            }
            return false;
        };
        queue.erase(std::remove_if(queue.begin(), queue.end(), named), queue.end());
    });
}

}  // namespace

MTNotificationQueue* MTNotificationQueue::getInstance() {
    // Never freed: the host's threads may post until the process ends.
    // Between tests nothing queued survives; the instance itself stays.
    static MTNotificationQueue* const instance = engine::process_instance::once<MTNotificationQueue>(
        [] { return new (std::nothrow) MTNotificationQueue(); }, &MTNotificationQueue::clear);
    // Closed at exit instead. Made before the task manager (which asks for the
    // queue first), so this runs after the manager has stopped the pump.
    static const RunAtExit closer{[] {
        g_queueClosed.store(true);
        if (instance == nullptr) return;
        {
            std::lock_guard<std::mutex> lock(instance->wakeMutex_);
            instance->workerWake_ = nullptr;
            instance->uiWake_ = nullptr;
        }
        instance->clear();
    }};
    return instance;
}

bool MTNotificationQueue::init() { return true; }

MTNotificationQueue::~MTNotificationQueue() {
    // The host's threads post under these locks; taking each once orders
    // their last post before the queue ends.
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        workerWake_ = nullptr;
        uiWake_ = nullptr;
    }
    { std::lock_guard<std::recursive_mutex> lock(workerMutex_); }
    { std::lock_guard<std::recursive_mutex> lock(uiMutex_); }
}

void MTNotificationQueue::postNotification(const std::string& name, const engine::ValueMap& values) {
    if (g_queueClosed.load()) return;
    const bool queued = run_guarded(kOwner, [&] {
        NotificationArgs entry{name, values, nullptr, {}};
        std::lock_guard<std::recursive_mutex> lock(workerMutex_);
        workerQueue_.push_back(std::move(entry));
    });
    if (queued) callWake(workerWake_);
}

void MTNotificationQueue::setWorkerWake(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(wakeMutex_);
    workerWake_ = std::move(wake);
}

void MTNotificationQueue::setUIWake(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(wakeMutex_);
    uiWake_ = std::move(wake);
}

void MTNotificationQueue::callWake(const std::function<void()>& which) {
    // Called without the lock: a wake may post or take locks of its own.
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        wake = which;
    }
    if (wake) wake();
}

void MTNotificationQueue::postUICopy(const std::string& name, const engine::ValueMap* values) {
    MTNotificationQueue* queue = getInstance();
    if (queue == nullptr) return;
    queue->postUINotification(name, values != nullptr ? new engine::ValueMap(*values) : nullptr);
}

void MTNotificationQueue::postUIShared(const std::string& name, std::shared_ptr<const engine::ValueMap> values,
                                       engine::ValueMap added) {
    MTNotificationQueue* queue = getInstance();
    if (queue == nullptr || name.empty() || g_queueClosed.load()) return;
    run_guarded(kOwner, [&] {
        NotificationArgs entry;
        entry.name = name;
        entry.shared = std::move(values);
        entry.added = std::move(added);
        std::lock_guard<std::recursive_mutex> lock(queue->uiMutex_);
        queue->uiQueue_.push_back(std::move(entry));
    });
    queue->callWake(queue->uiWake_);
}

void MTNotificationQueue::postUINotification(const std::string& name, engine::ValueMap* values) {
    std::unique_ptr<engine::ValueMap> handed(values);  // freed on every path
    if (name.empty() || g_queueClosed.load()) return;
    run_guarded(kOwner, [&] {
        NotificationArgs entry;
        entry.name = name;
        if (handed) {
            entry.values = std::move(*handed);
        } else {
            entry.values.reserve(kInitialBuckets);
        }
        std::lock_guard<std::recursive_mutex> lock(uiMutex_);
        uiQueue_.push_back(std::move(entry));
    });
    callWake(uiWake_);
}

void MTNotificationQueue::postNotifications() {
    std::lock_guard<std::recursive_mutex> onePass(passMutex_);
    // A pass that waited behind a long one may have been stopped meanwhile.
    if (pumpPassStopped()) return;
    ArgsList pass;
    takeAll(workerQueue_, workerMutex_, pass);
    ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance();
    while (!pass.empty()) {
        if (pumpPassStopped()) {
            putBackUndelivered(workerQueue_, workerMutex_, pass);
            return;
        }
        NotificationArgs& entry = pass.front();
        if (centre != nullptr) centre->postNotification(entry.name, &entry.values);
        // An empty name would be dropped by the UI queue anyway.
        if (!entry.name.empty()) {
            engine::ValueMap* copy = nullptr;
            try {
                copy = new engine::ValueMap(entry.values);
            } catch (const std::exception& e) {
                // A failed copy is logged as a plain error, whatever its kind.
                log_guarded_failure(kOwner, false, e.what());
            }
            if (copy != nullptr) postUINotification(entry.name, copy);
        }
        pass.pop_front();
    }
}

void MTNotificationQueue::postUINotifications(float) { doPostUINotifications(); }

void MTNotificationQueue::doPostUINotifications() {
    if (g_queueClosed.load()) return;
    ArgsList pass;
    takeAll(uiQueue_, uiMutex_, pass);
    if (pass.empty()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (NotificationArgs& entry : pass) {
        // Observers get a map of their own: the shared one stays unchanged.
        if (entry.shared) {
            if (!run_guarded(kOwner, [&] {
                    entry.values = *entry.shared;
                    for (auto& added : entry.added) entry.values[added.first] = std::move(added.second);
                })) {
                continue;
            }
            entry.shared.reset();
        }
        centre.postNotification(entry.name, &entry.values);
    }
}

void MTNotificationQueue::removeNotifications(const std::vector<std::string>& names) {
    if (names.empty()) return;
    dropNamed(workerQueue_, workerMutex_, names);
    dropNamed(uiQueue_, uiMutex_, names);
}

std::size_t MTNotificationQueue::workerQueueSize() const {
    std::lock_guard<std::recursive_mutex> lock(workerMutex_);
    return workerQueue_.size();
}

std::size_t MTNotificationQueue::uiQueueSize() const {
    std::lock_guard<std::recursive_mutex> lock(uiMutex_);
    return uiQueue_.size();
}

void MTNotificationQueue::clear() {
    {
        std::lock_guard<std::recursive_mutex> lock(workerMutex_);
        workerQueue_.clear();
    }
    std::lock_guard<std::recursive_mutex> lock(uiMutex_);
    uiQueue_.clear();
}
