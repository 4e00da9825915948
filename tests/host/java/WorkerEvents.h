#pragma once
// Records the notifications that reach the worker-side observers
// (ThreadNotificationCenter), with their payloads as JSON text. The test
// thread runs the worker pump itself while it waits, as the notification
// timer would.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/RefCounted.h"
#include "core/Notice.h"

class WorkerEvents {
public:
    explicit WorkerEvents(const std::vector<std::string>& names);
    ~WorkerEvents();
    WorkerEvents(const WorkerEvents&) = delete;
    WorkerEvents& operator=(const WorkerEvents&) = delete;

    // Pumps the worker queue until a notification of that name arrived (or
    // the time ran out); true with its payload when it did.
    bool waitFor(const std::string& name, std::chrono::milliseconds timeout, std::string* payload = nullptr);
    // Pumps for the whole window; how many of that name arrived by then.
    std::size_t countAfter(const std::string& name, std::chrono::milliseconds window);
    std::vector<std::pair<std::string, std::string>> received() const;

private:
    // One registration: the centre's callbacks do not carry the name.
    struct Listener : engine::RefCounted {
        WorkerEvents* owner = nullptr;
        std::string name;
        void onNotification(const engine::Notice& object);
    };

    bool find(const std::string& name, std::string* payload) const;
    std::size_t count(const std::string& name) const;

    std::vector<std::unique_ptr<Listener>> listeners_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> received_;
};
