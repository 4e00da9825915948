#include "Plugin/MTNotificationQueue.h"

#include <algorithm>
#include <exception>
#include <list>
#include <memory>
#include <new>
#include <utility>

#include "Constants/GuardedStep.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {

constexpr std::size_t kInitialBuckets = 10;

constexpr const char* kOwner = "MTNotificationQueue";

using ArgsList = std::list<MTNotificationQueue::NotificationArgs>;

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
    static const std::unique_ptr<MTNotificationQueue> instance = initInstance();
    return instance.get();
}

std::unique_ptr<MTNotificationQueue> MTNotificationQueue::initInstance() {
    std::unique_ptr<MTNotificationQueue> queue(new (std::nothrow) MTNotificationQueue());
    // Between tests nothing queued survives; the instance itself stays.
    return engine::process_instance::keep(std::move(queue), &MTNotificationQueue::init, &MTNotificationQueue::clear);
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
    if (queue == nullptr || name.empty()) return;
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
    if (name.empty()) return;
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
    ArgsList pass;
    takeAll(workerQueue_, workerMutex_, pass);
    if (pass.empty()) return;
    ThreadNotificationCenter* centre = ThreadNotificationCenter::getInstance();
    for (NotificationArgs& entry : pass) {
        if (centre != nullptr) centre->postNotification(entry.name, &entry.values);
        if (entry.name.empty()) continue;  // the UI queue would drop it anyway
        engine::ValueMap* copy = nullptr;
        try {
            copy = new engine::ValueMap(entry.values);
        } catch (const std::exception& e) {
            // A failed copy is logged as a plain error, whatever its kind.
            log_guarded_failure(kOwner, false, e.what());
            continue;
        }
        postUINotification(entry.name, copy);
    }
}

void MTNotificationQueue::postUINotifications(float) { doPostUINotifications(); }

void MTNotificationQueue::doPostUINotifications() {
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
