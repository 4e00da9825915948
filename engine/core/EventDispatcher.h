#pragma once
// Hands touch and custom events to their listeners, in priority order:
// fixed priorities below 0 (lowest first), then scene-graph listeners from
// the front node to the back one (drawing order reversed, global z first),
// then fixed priorities above 0. Fixed priority 0 belongs to the scene graph.
// A scene-graph listener hears events only while its node is on the stage
// and not paused; a node's listeners go when the node is destroyed.
//
// Touches: every one-by-one listener first, touch by touch; then the
// all-at-once listeners with the touches no one-by-one listener swallowed.
//
// GL thread only. Listeners may add and remove listeners (and nodes) while an
// event is handed out: a removed listener is not called later in it, an added
// one hears the next event.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/EventListener.h"
#include "core/EventListenerCustom.h"

namespace engine {

class Event;
class EventCustom;
class EventTouch;
class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Both refuse (soft assertion) a null, unavailable or already registered
    // listener; the fixed form also a priority of 0, the scene-graph form a
    // null node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener at fixed priority 1; returns it (owned by the dispatcher).
    EventListenerCustom* addCustomEventListener(const std::string& eventName, EventListenerCustom::Callback callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    // A new fixed priority (not 0) for a fixed-priority listener.
    void setPriority(EventListener* listener, int fixedPriority);

    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // A disabled dispatcher hands out nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    std::size_t getListenerCount() const { return listeners_.size(); }
    bool hasEventListener(const std::string& listenerId) const;

    // A touch that ended: no listener follows it any more.
    void forgetTouch(const Touch* touch);

    // Removes every listener.
    void reset() { removeAllEventListeners(); }

private:
    // Registered listeners of one id that can hear now, in dispatch order,
    // each retained (release with releaseAll).
    std::vector<EventListener*> orderedListeners(const std::string& listenerId) const;
    static void releaseAll(const std::vector<EventListener*>& listeners);
    static bool canHear(const EventListener* listener);
    void dispatchTouchEvent(EventTouch* event);
    void unregister(EventListener* listener);
    void addListener(EventListener* listener);

    std::vector<EventListener*> listeners_;  // registration order, retained
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    unsigned long long nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
