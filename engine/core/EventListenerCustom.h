#pragma once
// Hears the custom events of one name.
// GL thread only, as the event dispatcher.

#include <functional>
#include <string>

#include "core/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Autoreleased; register it with the dispatcher.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    void onEvent(EventCustom* event) const {
        if (callback_) callback_(event);
    }
    bool checkAvailable() const override { return static_cast<bool>(callback_); }

private:
    EventListenerCustom(const std::string& eventName, Callback callback)
        : EventListener(Type::Custom, eventName), callback_(std::move(callback)) {}

    Callback callback_;
};

}  // namespace engine
