#pragma once
// Hears each touch phase with all its touches together (those no one-by-one
// listener swallowed).
// GL thread only, as the event dispatcher.

#include <functional>
#include <vector>

#include "core/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchAllAtOnce : public EventListener {
public:
    static constexpr const char* kListenerId = "__touch_all_at_once";
    using TouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static EventListenerTouchAllAtOnce* create();

    TouchesCallback onTouchesBegan;
    TouchesCallback onTouchesMoved;
    TouchesCallback onTouchesEnded;
    TouchesCallback onTouchesCancelled;

    // Needs at least one callback.
    bool checkAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce, kListenerId) {}
};

}  // namespace engine
