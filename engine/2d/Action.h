#pragma once
// An action changes a node over time: the action manager starts it on its
// target, steps it once per scheduler tick with the frame's dt (first at the
// tick after it was run) and stops and drops it when it is done.
//
// GL thread only. Actions are reference counted; the action manager retains
// running ones. clone() gives a fresh, unstarted copy; reverse() an action
// that undoes this one, or null (with an error line) for kinds that cannot
// be reversed. Both results are autoreleased.

#include "base/RefCounted.h"

namespace engine {

class Node;

class Action : public RefCounted {
public:
    static constexpr int kInvalidTag = -1;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The node it runs on while started; null before start and after stop.
    Node* getTarget() const { return target_; }
    // The node it was last started on (kept after stop).
    Node* getOriginalTarget() const { return originalTarget_; }
    // Seconds; 0 for instant actions, infinite for actions that never end.
    float getDuration() const { return duration_; }

    virtual bool isDone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Moves the action on by dt seconds.
    virtual void step(float dt) = 0;
    // Shows the state at progress t, 0 (start) to 1 (end).
    virtual void update(float t) = 0;
    // Shows the state at a time since start, in seconds (0 to the duration).
    // Composite actions drive their parts by time, which keeps long repeats
    // exact; the default maps the time to progress.
    virtual void updateAtTime(double seconds);

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

protected:
    Action() = default;
    void setDuration(float seconds) { duration_ = seconds; }
    // The error line of a kind that cannot be reversed; returns null.
    Action* notReversible(const char* kind) const;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
    float duration_ = 0;
};

}  // namespace engine
