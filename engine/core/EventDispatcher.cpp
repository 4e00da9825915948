/*
 * Registration puts a listener into a flat list and, when it has a node, into an index by node;
 * unregister undoes both and gives back the reference taken. Dispatch works on a sorted, retained
 * snapshot of the listeners that can hear, so callbacks may change the live lists while it is
 * walked. Since a snapshot goes stale, canHear is asked again just before each callback. Touch
 * events run through two snapshots, one per kind of touch listener, linked by the list of touches
 * that are still unswallowed.
 */
#include "core/EventDispatcher.h"

#include <algorithm>
#include <functional>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/EventCustom.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/EventTouch.h"
#include "core/Touch.h"

namespace engine {
namespace {

// Front-to-back places of the nodes that have listeners: the drawing order of
// the running scene, numbered as visited.
void numberInDrawingOrder(const Node* node, const std::unordered_map<const Node*, std::vector<EventListener*>>& wanted,
                          std::unordered_map<const Node*, std::size_t>& places, std::size_t& next) {
    forEachInDrawingOrder(
        node->getChildren(), [&](const Node* child) { numberInDrawingOrder(child, wanted, places, next); },
        [&] {
            // The counter moves on for every node, but only nodes with listeners are stored. A
            // node drawn later gets a larger number, which orderedListeners reads as further to
            // the front.
            if (wanted.count(node)) places[node] = next;
            ++next;
        });
}

// Holds a listener's node through its callback: a handler may remove the
// node (its parent's reference the last one) and still finish its work.
class NodeHold {
public:
    // Null is allowed, since fixed-priority listeners have no node. The pointer is kept here
    // because the listener's own node_ becomes null if the callback unregisters it.
    explicit NodeHold(Node* node) : node_(node) {
        if (node_) node_->retain();
    }
    ~NodeHold() {
        if (node_) node_->release();
    }
    // A copy would release the same reference a second time.
    NodeHold(const NodeHold&) = delete;
    NodeHold& operator=(const NodeHold&) = delete;

private:
    Node* node_;
};

// Calls fn for the node before its children. The child lists are walked live, so fn must not add
// or remove nodes.
template <typename Fn>
void forNodeAndDescendants(const Node* node, bool recursive, const Fn& fn) {
    fn(node);
    if (!recursive) return;
    for (const Node* child : node->getChildren()) forNodeAndDescendants(child, true, fn);
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// A fixed priority other than 0 is enough by itself; priority 0 marks a scene-graph listener,
// which also needs a node that is running.
bool EventDispatcher::canHear(const EventListener* listener) {
    if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused()) return false;
    if (!listener->checkAvailable()) return false;
    const Node* node = listener->getAssociatedNode();
    return listener->getFixedPriority() != 0 || (node && node->isRunning());
}

// Takes the reference that unregister later releases. order_ comes from a counter that only grows,
// so it settles ties in favour of the earlier registration. node_ must be set before the call, or
// the listener is missing from byNode_.
void EventDispatcher::addListener(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
    if (listener->node_) byNode_[listener->node_].push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!ENGINE_CHECK(listener && node, "listener and node must not be null")) return;
    if (!ENGINE_CHECK(listener->checkAvailable(), "the listener has no callback")) return;
    if (!ENGINE_CHECK(!listener->isRegistered(), "the listener is already registered")) return;
    // No reference to the node is taken here, so its listeners have to be removed before the node
    // is gone.
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // On a node that is off the stage the listener starts paused, and stays so until
    // resumeEventListenersForTarget clears the flag.
    listener->paused_ = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!ENGINE_CHECK(listener, "listener must not be null")) return;
    if (!ENGINE_CHECK(fixedPriority != 0, "fixed priority 0 belongs to the scene graph")) return;
    if (!ENGINE_CHECK(listener->checkAvailable(), "the listener has no callback")) return;
    if (!ENGINE_CHECK(!listener->isRegistered(), "the listener is already registered")) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             EventListenerCustom::Callback callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    // A refused registration leaves the listener unregistered, and the caller gets null instead of
    // a listener that would never be called.
    return listener->isRegistered() ? listener : nullptr;
}

// All removals end here. A listener that is not in the list is left alone, so removing it twice
// does not release it twice.
void EventDispatcher::unregister(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    if (listener->node_) {
        auto found = byNode_.find(listener->node_);
        if (found != byNode_.end()) {
            auto& list = found->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // Empty entries are dropped so that a key in byNode_ means the node has a listener;
            // numberInDrawingOrder relies on this.
            if (list.empty()) byNode_.erase(found);
        }
    }
    listener->registered_ = false;
    listener->node_ = nullptr;
    // Claims do not survive removal: if the listener is registered again, it does not go on
    // following touches it took before.
    if (listener->getType() == EventListener::Type::TouchOneByOne) {
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    }
    // Comes last because this may be the final reference; the listener must not be used after it.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    forNodeAndDescendants(node, recursive, [this](const Node* n) {
        auto found = byNode_.find(n);
        if (found == byNode_.end()) return;
        // A copy, because unregister shrinks this very vector and erases the map entry along with
        // the last listener.
        std::vector<EventListener*> list = found->second;
        for (EventListener* listener : list) unregister(listener);
    });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // unregister erases from listeners_, which would invalidate a loop running over it directly.
    std::vector<EventListener*> all = listeners_;
    for (EventListener* listener : all) {
        if (listener->getType() == EventListener::Type::Custom && listener->getListenerId() == eventName) {
            unregister(listener);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> all = listeners_;
    for (EventListener* listener : all) {
        if (listener->getType() == type) unregister(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = listeners_;
    for (EventListener* listener : all) unregister(listener);
}

// order_ stays as it is, so among equal priorities the listener still ranks by its registration. A
// dispatch already under way keeps the order it started with.
void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!listener || !listener->isRegistered()) return;
    if (!ENGINE_CHECK(listener->getAssociatedNode() == nullptr, "a scene-graph listener has no fixed priority")) return;
    if (!ENGINE_CHECK(fixedPriority != 0, "fixed priority 0 belongs to the scene graph")) return;
    listener->fixedPriority_ = fixedPriority;
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    forNodeAndDescendants(node, recursive, [this](const Node* n) {
        auto found = byNode_.find(n);
        // Leaves only this node's step; with recursive set, the walk still goes on to its
        // children.
        if (found == byNode_.end()) return;
        for (EventListener* listener : found->second) listener->paused_ = true;
    });
}

// Clears the flag even if the node is not running; canHear still keeps such a listener silent.
void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) return;
    forNodeAndDescendants(node, recursive, [this](const Node* n) {
        auto found = byNode_.find(n);
        if (found == byNode_.end()) return;
        for (EventListener* listener : found->second) listener->paused_ = false;
    });
}

// Paused and disabled listeners count too, unlike in orderedListeners.
bool EventDispatcher::hasEventListener(const std::string& listenerId) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const EventListener* l) { return l->getListenerId() == listenerId; });
}

// Claims are matched by pointer, so one left behind would also match a later touch at the same
// address.
void EventDispatcher::forgetTouch(const Touch* touch) {
    for (EventListener* listener : listeners_) {
        if (listener->getType() != EventListener::Type::TouchOneByOne) continue;
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener)->claimed_;
        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
    }
}

// Sorts three groups and joins them. With fixed priorities 3, -1, 1 and -5 and two nodes at places
// 4 and 9, the result is -5, -1, the node at 9, the node at 4, 1, 3.
std::vector<EventListener*> EventDispatcher::orderedListeners(const std::string& listenerId) const {
    std::vector<EventListener*> below, graph, above;
    for (EventListener* listener : listeners_) {
        if (listener->getListenerId() != listenerId || !canHear(listener)) continue;
        const int priority = listener->getFixedPriority();
        (priority < 0 ? below : priority > 0 ? above : graph).push_back(listener);
    }
    // std::sort does not keep equal elements in order, hence the explicit comparison of order_.
    auto byPriority = [](const EventListener* l, const EventListener* r) {
        return l->getFixedPriority() != r->getFixedPriority() ? l->getFixedPriority() < r->getFixedPriority()
                                                              : l->order_ < r->order_;
    };
    std::sort(below.begin(), below.end(), byPriority);
    std::sort(above.begin(), above.end(), byPriority);
    // Numbering walks the whole running scene, so it is done only when a scene-graph listener is
    // waiting.
    if (!graph.empty()) {
        std::unordered_map<const Node*, std::size_t> places;
        std::size_t next = 0;
        if (const Scene* scene = Director::getInstance().getRunningScene()) {
            numberInDrawingOrder(scene, byNode_, places, next);
        }
        auto place = [&places](const EventListener* l) {
            auto found = places.find(l->getAssociatedNode());
            // A node outside the running scene, or any node when no scene runs, gets place 0 and
            // so comes behind those with a higher place.
            return found == places.end() ? std::size_t{0} : found->second;
        };
        std::sort(graph.begin(), graph.end(), [&](const EventListener* l, const EventListener* r) {
            const std::size_t lp = place(l), rp = place(r);
            return lp != rp ? lp > rp : l->order_ < r->order_;
        });
    }
    std::vector<EventListener*> ordered;
    ordered.reserve(below.size() + graph.size() + above.size());
    ordered.insert(ordered.end(), below.begin(), below.end());
    ordered.insert(ordered.end(), graph.begin(), graph.end());
    ordered.insert(ordered.end(), above.begin(), above.end());
    // Keeps each listener alive even if a callback unregisters it, so that canHear can still read
    // its state.
    for (EventListener* listener : ordered) listener->retain();
    return ordered;
}

void EventDispatcher::releaseAll(const std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) listener->release();
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !enabled_) return;
    if (event->getType() == Event::Type::Touch) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    // Whatever is not a touch event is taken for an EventCustom, so an event with Type::Custom
    // must be one.
    auto* custom = static_cast<EventCustom*>(event);
    const std::vector<EventListener*> listeners = orderedListeners(custom->getEventName());
    for (EventListener* listener : listeners) {
        if (event->isStopped()) break;
        if (!canHear(listener)) continue;  // removed or paused by an earlier listener
        NodeHold hold(listener->getAssociatedNode());
        event->setCurrentTarget(listener->getAssociatedNode());
        static_cast<EventListenerCustom*>(listener)->onEvent(custom);
    }
    event->setCurrentTarget(nullptr);
    releaseAll(listeners);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack; listeners must not keep its pointer after their callback
    // returns.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    const std::vector<Touch*>& touches = event->getTouches();
    if (touches.empty()) return;
    // Starts with every touch and loses the swallowed ones. Say A and B begin and the front
    // listener claims and swallows only A: listeners behind it are offered just B, and the
    // all-at-once listeners receive B alone.
    std::vector<Touch*> remaining = touches;
    const EventTouch::EventCode code = event->getEventCode();

    const std::vector<EventListener*> oneByOne = orderedListeners(EventListenerTouchOneByOne::kListenerId);
    for (Touch* touch : touches) {
        for (EventListener* base : oneByOne) {
            if (event->isStopped()) break;
            if (!canHear(base)) continue;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            auto& claimed = listener->claimed_;
            bool isClaimed = false;
            NodeHold hold(listener->getAssociatedNode());
            event->setCurrentTarget(listener->getAssociatedNode());
            if (code == EventTouch::EventCode::Began) {
                auto began = listener->onTouchBegan;  // the listener may change inside
                isClaimed = began(touch, event);
                // The callback may have removed its own listener, which emptied claimed_; adding
                // the touch now would leave a stale claim.
                if (isClaimed && listener->isRegistered()) claimed.push_back(touch);
            } else {
                // Moves, ends and cancels reach only listeners that claimed this touch when it
                // began; the others are passed over and cannot swallow it.
                auto found = std::find(claimed.begin(), claimed.end(), touch);
                if (found == claimed.end()) continue;
                isClaimed = true;
                if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
                    // Erased before the callback runs, because the callback may change claimed_
                    // and invalidate the iterator.
                    claimed.erase(found);
                }
                const auto& callback = code == EventTouch::EventCode::Moved   ? listener->onTouchMoved
                                       : code == EventTouch::EventCode::Ended ? listener->onTouchEnded
                                                                              : listener->onTouchCancelled;
                if (callback) {
                    auto fn = callback;  // the listener may be removed inside
                    fn(touch, event);
                }
            }
            // Applies in every phase and even when the listener has no callback for this one: the
            // claim alone is enough to swallow the touch.
            if (isClaimed && listener->isSwallowTouches()) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
        // The break inside the listener loop leaves only that loop; this one skips the remaining
        // touches as well.
        if (event->isStopped()) break;
    }
    releaseAll(oneByOne);

    if (!remaining.empty() && !event->isStopped()) {
        const std::vector<EventListener*> allAtOnce = orderedListeners(EventListenerTouchAllAtOnce::kListenerId);
        for (EventListener* base : allAtOnce) {
            if (event->isStopped()) break;
            if (!canHear(base)) continue;
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
            const auto& callback = code == EventTouch::EventCode::Began   ? listener->onTouchesBegan
                                   : code == EventTouch::EventCode::Moved ? listener->onTouchesMoved
                                   : code == EventTouch::EventCode::Ended ? listener->onTouchesEnded
                                                                          : listener->onTouchesCancelled;
            if (!callback) continue;
            NodeHold hold(listener->getAssociatedNode());
            event->setCurrentTarget(listener->getAssociatedNode());
            // Copied for the same reason as above: the call must not run from a member that the
            // callback could replace.
            auto fn = callback;
            fn(remaining, event);
        }
        releaseAll(allAtOnce);
    }
    // The holds have ended, so the last target may no longer exist.
    event->setCurrentTarget(nullptr);
}

}  // namespace engine
