/*
 * Registers one listener per name with the notification centre and appends what arrives to a
 * shared, mutex-guarded list in order of arrival. Callers of waitFor and countAfter drive delivery
 * themselves by posting the queue every two milliseconds, then read the list. Entries are never
 * removed, so both also see notifications recorded before the call.
 */
#include "WorkerEvents.h"

#include <thread>

#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/ThreadNotificationCenter.h"

WorkerEvents::WorkerEvents(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto listener = std::make_unique<Listener>();
        listener->owner = this;
        listener->name = name;
        ThreadNotificationCenter::getInstance()->addObserver(
            listener.get(), THREAD_NOTIFICATION_SELECTOR(WorkerEvents::Listener::onNotification), name);
        // The centre was given the raw pointer; growing the vector moves only the unique_ptr, so
        // the listener's address holds.
        listeners_.push_back(std::move(listener));
    }
}

WorkerEvents::~WorkerEvents() {
    // Unregisters before the members are destroyed, since a listener writes through its owner.
    for (auto& listener : listeners_) ThreadNotificationCenter::getInstance()->removeAllObservers(listener.get());
}

void WorkerEvents::Listener::onNotification(const engine::Notice& object) {
    const auto* payload = object.map();
    std::string json = payload != nullptr ? RapidJSONUtil::getJsonString(*payload) : "null";
    std::lock_guard<std::mutex> lock(owner->mutex_);
    owner->received_.emplace_back(name, json);
}

// Yields the oldest match, so a repeated wait for one name returns the first payload again. Takes
// the non-recursive mutex itself: never call it with the lock held.
bool WorkerEvents::find(const std::string& name, std::string* payload) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : received_) {
        if (entry.first != name) continue;
        if (payload != nullptr) *payload = entry.second;
        return true;
    }
    return false;
}

std::size_t WorkerEvents::count(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t n = 0;
    for (const auto& entry : received_) n += entry.first == name ? 1 : 0;
    return n;
}

bool WorkerEvents::waitFor(const std::string& name, std::chrono::milliseconds timeout, std::string* payload) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        MTNotificationQueue::getInstance()->postNotifications();
        // Checked before the deadline, so even a zero timeout gets one pump and one look.
        if (find(name, payload)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::size_t WorkerEvents::countAfter(const std::string& name, std::chrono::milliseconds window) {
    auto deadline = std::chrono::steady_clock::now() + window;
    while (std::chrono::steady_clock::now() < deadline) {
        MTNotificationQueue::getInstance()->postNotifications();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Delivers what was queued during the last sleep.
    MTNotificationQueue::getInstance()->postNotifications();
    return count(name);
}

std::vector<std::pair<std::string, std::string>> WorkerEvents::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}
