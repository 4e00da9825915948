#include "Plugin/ThreadNotificationObserver.h"

ThreadNotificationObserver::ThreadNotificationObserver(engine::RefCounted* target, ThreadNotificationSelector selector,
                                                       const std::string& name, const void* sender)
    : target_(target), selector_(selector), name_(name), sender_(sender) {}

ThreadNotificationObserver::~ThreadNotificationObserver() = default;

void ThreadNotificationObserver::performSelector(const engine::Notice& object) {
    if (target_ == nullptr || selector_ == nullptr) return;
    (target_->*selector_)(object);
}
