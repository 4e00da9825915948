#pragma once
// Observer registry whose observers run on the thread that posts (the worker
// pump of MTNotificationQueue), usable from any thread. No lock is held while
// callbacks run, so a callback may register, remove or post again; changes
// take effect from the next delivery. An observer removed during a delivery
// is still called for that delivery.

#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "Plugin/ThreadNotificationObserver.h"

class ThreadNotificationCenter {
public:
    // The process-wide centre, made once on first use; null only when it could
    // not be allocated.
    static ThreadNotificationCenter* getInstance();

    ThreadNotificationCenter(const ThreadNotificationCenter&) = delete;
    ThreadNotificationCenter& operator=(const ThreadNotificationCenter&) = delete;
    ~ThreadNotificationCenter();

    // Ignored without a target, a selector or a name. No duplicate check: the
    // same registration made twice is called twice per notification. A
    // registration with a sender receives only posts whose object is that
    // sender, or posts without an object.
    void addObserver(engine::RefCounted* target, ThreadNotificationSelector selector, const std::string& name,
                     const void* sender = nullptr);
    // Removes the first registration of that target and name.
    void removeObserver(engine::RefCounted* target, const std::string& name);
    // Remove every registration of the target, or of the name; return how many.
    int removeAllObservers(engine::RefCounted* target);
    int removeAllObservers(const std::string& name);

    // Delivers on the calling thread to the matching observers in registration
    // order. An empty name delivers nothing.
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, const engine::Notice& notice);
    // A map, a value or a sender by its pointer's type (nothing when null).
    template <typename T>
    void postNotification(const std::string& name, T* object) {
        postNotification(name, engine::Notice::of(object));
    }

    // Registrations currently held (all names, all targets).
    std::size_t observerCount() const;

private:
    ThreadNotificationCenter() = default;

    std::list<std::shared_ptr<ThreadNotificationObserver>> observers_;
    mutable std::recursive_mutex mutex_;
};
