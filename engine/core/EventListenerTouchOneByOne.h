#pragma once
// Hears touches one at a time. A touch's began phase asks onTouchBegan; a
// true answer claims the touch, and only a claiming listener hears its moved,
// ended and cancelled phases. With swallowing on, a claimed touch goes to no
// later listener.
//
// GL thread only, as the event dispatcher.

#include <algorithm>
#include <functional>
#include <vector>

#include "core/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* kListenerId = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // Touches this listener claimed and still follows.
    const std::vector<Touch*>& getClaimedTouches() const { return claimed_; }

    // Needs onTouchBegan.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, kListenerId) {}

    bool swallow_ = false;
    std::vector<Touch*> claimed_;  // not retained: the GL view holds touches while they are down
};

}  // namespace engine
