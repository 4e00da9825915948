#pragma once
// An action with a duration whose progress runs from 0 to 1: the base of the
// timed kinds and of the system's own (bar fills, uniform-driven highlights).
// A subclass initialises with initWithDuration, may extend startWithTarget
// and stop, and shows its state in update(t). The elapsed time counts every
// step, the first included, so an action reaches its end state exactly when
// its duration has passed.
//
// GL thread only, as every action.

#include "2d/Action.h"

namespace engine {

class IntervalAction : public Action {
public:
    // Tolerance of summed frame times against a duration.
    static constexpr double kTimeEpsilon = 1e-6;

    // A duration that is negative or not finite counts as 0. True.
    bool initWithDuration(float duration);

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    double getElapsed() const { return elapsed_; }

protected:
    IntervalAction() = default;

private:
    double elapsed_ = 0;
    bool started_ = false;
};

}  // namespace engine
