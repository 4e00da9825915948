#include "Plugin/ThreadNotificationCenter.h"

#include <new>
#include <vector>

#include "Constants/GuardedStep.h"
#include "core/ProcessInstance.h"

namespace {

constexpr const char* kOwner = "ThreadNotificationCenter";

}  // namespace

ThreadNotificationCenter* ThreadNotificationCenter::getInstance() {
    // Never destroyed: its observers are made for the process too.
    return engine::process_instance::once<ThreadNotificationCenter>(
        [] { return new (std::nothrow) ThreadNotificationCenter(); }, engine::process_instance::nothingToReset);
}

ThreadNotificationCenter::~ThreadNotificationCenter() = default;

void ThreadNotificationCenter::addObserver(engine::RefCounted* target, ThreadNotificationSelector selector,
                                           const std::string& name, const void* sender) {
    if (target == nullptr || selector == nullptr || name.empty()) return;
    run_guarded(kOwner, [&] {
        auto observer = std::make_shared<ThreadNotificationObserver>(target, selector, name, sender);
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        observers_.push_back(std::move(observer));
    });
}

void ThreadNotificationCenter::removeObserver(engine::RefCounted* target, const std::string& name) {
    if (target == nullptr || name.empty()) return;
    std::shared_ptr<ThreadNotificationObserver> removed;  // destroyed after the lock is released
    run_locked(kOwner, mutex_, [&] {
        for (auto it = observers_.begin(); it != observers_.end(); ++it) {
            if ((*it)->getTarget() == target && (*it)->getName() == name) {
                removed = std::move(*it);
                observers_.erase(it);
                break;
            }
        }
    });
}

int ThreadNotificationCenter::removeAllObservers(engine::RefCounted* target) {
    std::list<std::shared_ptr<ThreadNotificationObserver>> removed;
    const bool ran = run_locked(kOwner, mutex_, [&] {
        for (auto it = observers_.begin(); it != observers_.end();) {
            auto next = std::next(it);
            if ((*it)->getTarget() == target) removed.splice(removed.end(), observers_, it);
            it = next;
        }
    });
    if (!ran) return 0;
    return static_cast<int>(removed.size());
}

int ThreadNotificationCenter::removeAllObservers(const std::string& name) {
    std::list<std::shared_ptr<ThreadNotificationObserver>> removed;
    const bool ran = run_locked(kOwner, mutex_, [&] {
        for (auto it = observers_.begin(); it != observers_.end();) {
            auto next = std::next(it);
            if ((*it)->getName() == name) removed.splice(removed.end(), observers_, it);
            it = next;
        }
    });
    if (!ran) return 0;
    return static_cast<int>(removed.size());
}

void ThreadNotificationCenter::postNotification(const std::string& name) { postNotification(name, engine::Notice()); }

void ThreadNotificationCenter::postNotification(const std::string& name, const engine::Notice& posted) {
    if (name.empty()) return;
    // Shared references keep an observer alive for this delivery even when it
    // is removed meanwhile.
    std::vector<std::shared_ptr<ThreadNotificationObserver>> matched;
    // Observers matched before a failure are still delivered to.
    run_locked(kOwner, mutex_, [&] {
        for (const auto& observer : observers_) {
            if (observer->getName() != name) continue;
            const void* sender = observer->getSender();
            if (sender == nullptr || posted.empty() || sender == posted.address()) matched.push_back(observer);
        }
    });
    engine::Notice notice = posted;
    notice.setName(&name);
    for (const auto& observer : matched) observer->performSelector(notice);
}

std::size_t ThreadNotificationCenter::observerCount() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return observers_.size();
}
