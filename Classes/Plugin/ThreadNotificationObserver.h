#pragma once
// One registration of the worker-thread notification centre: a target object,
// a callback method of it, a notification name and an optional sender.

#include <string>

#include "base/RefCounted.h"
#include "core/Notice.h"

// Callback form: a method of the target taking the notification's notice (its
// value map, valid during the call only).
using ThreadNotificationSelector = void (engine::RefCounted::*)(const engine::Notice&);

// Turns `&Derived::method` into a ThreadNotificationSelector. Derived must have
// engine::RefCounted as a plain (non-virtual) base, and the target registered
// with the selector must be a Derived.
template <typename Derived>
ThreadNotificationSelector thread_notification_selector(void (Derived::*method)(const engine::Notice&)) {
    return static_cast<ThreadNotificationSelector>(method);
}

// Shorthand: THREAD_NOTIFICATION_SELECTOR(SFSClient::onConnectSuccess).
#define THREAD_NOTIFICATION_SELECTOR(method) ::thread_notification_selector(&method)

class ThreadNotificationObserver : public engine::RefCounted {
public:
    ThreadNotificationObserver(engine::RefCounted* target, ThreadNotificationSelector selector, const std::string& name,
                               const void* sender);
    ~ThreadNotificationObserver() override;

    // Calls the target's selector with the notice. Nothing happens without a
    // target or a selector.
    void performSelector(const engine::Notice& object);

    engine::RefCounted* getTarget() const { return target_; }
    ThreadNotificationSelector getSelector() const { return selector_; }
    const std::string& getName() const { return name_; }
    const void* getSender() const { return sender_; }
    int getHandler() const { return handler_; }
    void setHandler(int handler) { handler_ = handler; }

private:
    engine::RefCounted* target_;
    ThreadNotificationSelector selector_;
    std::string name_;
    const void* sender_;
    int handler_ = 0;
};
