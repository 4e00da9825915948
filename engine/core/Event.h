#pragma once
// An event handed to listeners by the event dispatcher. A listener may stop
// its propagation: no later listener gets it.
// GL thread only, as the event dispatcher.

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Custom };

    virtual ~Event() = default;

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called; null for fixed
    // priority listeners.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
