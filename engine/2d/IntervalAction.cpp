/*
 * Adds up frame times and hands updateAtTime the sum, held between 0 and the duration.
 */
#include "2d/IntervalAction.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool IntervalAction::initWithDuration(float duration) {
    setDuration(std::isfinite(duration) && duration > 0 ? duration : 0.0f);
    elapsed_ = 0;
    return true;
}

// Before a start or a step, even a zero duration is not done.
bool IntervalAction::isDone() const { return started_ && elapsed_ + kTimeEpsilon >= duration_; }

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

void IntervalAction::step(float dt) {
    if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
    started_ = true;
    const double duration = duration_;
    // Within the tolerance the exact duration is passed: 0.9999995 of 1 counts as 1.
    updateAtTime(elapsed_ + kTimeEpsilon >= duration ? duration : std::max(0.0, elapsed_));
}

void IntervalAction::update(float) {}

}  // namespace engine
