#pragma once
// Named notifications, delivered synchronously on the posting thread to the
// observers of that name in registration order. Meant for the GL thread: a
// post from another thread logs a soft assertion and is still delivered.
//
// An observer's callback receives the post's object as a Notice, which holds
// its kind (a value map, a Value, a sender or nothing) and lives for the post.
// An observer registered with a non-null sender receives only posts whose
// object is that sender.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"

namespace engine {

using NotificationCallback = std::function<void(const Notice& notice)>;

class NotificationCenter {
public:
    static NotificationCenter& getInstance();
    // True once process exit has destroyed the instance: holders that outlive
    // it must not reach it from their destructors.
    static bool isInstanceGone();
    // Every observer of the target goes, from the process instance; nothing
    // once it is gone. For destructors, which may run at process exit.
    static void removeAllObserversIfAlive(const void* target);

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // One registration per target and name: a second add is ignored (false).
    bool addObserver(const void* target, NotificationCallback callback, const std::string& name,
                     const void* sender = nullptr);
    // Removed during a delivery, an observer is not called later in it.
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    bool hasObserver(const void* target, const std::string& name) const;

    // Observers added during a delivery wait for the next post.
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, const Notice& notice);
    // A map, a value or a sender by its pointer's type (nothing when null).
    template <typename T>
    void postNotification(const std::string& name, T* object) {
        postNotification(name, Notice::of(object));
    }

    // Drops every observer.
    void reset();

private:
    struct Observer {
        const void* target;
        std::string name;
        const void* sender;
        NotificationCallback callback;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
