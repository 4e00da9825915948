#pragma once
// The base of event listeners. A listener is registered once with the event
// dispatcher, either at a node's scene-graph priority (it hears events only
// while the node is on the stage, front nodes first) or at a fixed priority.
// The dispatcher retains it while registered.
//
// GL thread only.

#include <string>

#include "base/RefCounted.h"

namespace engine {

class Node;

class EventListener : public RefCounted {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Custom };

    Type getType() const { return type_; }
    // The custom event name, or the touch kind's own key.
    const std::string& getListenerId() const { return listenerId_; }

    // A disabled listener hears nothing until enabled again.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // Null for a fixed-priority listener.
    Node* getAssociatedNode() const { return node_; }
    // 0 for a scene-graph listener.
    int getFixedPriority() const { return fixedPriority_; }

    // Whether the listener has what it needs to hear its events.
    virtual bool checkAvailable() const = 0;

protected:
    EventListener(Type type, std::string listenerId) : type_(type), listenerId_(std::move(listenerId)) {}

private:
    friend class EventDispatcher;

    Type type_;
    std::string listenerId_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;  // registration order
};

}  // namespace engine
