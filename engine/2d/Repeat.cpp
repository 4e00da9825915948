/*
 * Maps one running time onto successive rounds of an inner action. updateAtTime closes the rounds
 * whose end has passed through finishRound, then gives the open round its own local time.
 * innerRunning_ tells whether the inner action still needs a stop, and stopped_ tells a loop in
 * progress that stop() was called meanwhile.
 */
#include "2d/Repeat.h"

#include <cmath>

#include "base/Log.h"

namespace engine {

Repeat* Repeat::create(Action* action, unsigned int times) {
    auto* repeat = new Repeat();
    if (!repeat->init(action, times)) {
        delete repeat;
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

bool Repeat::init(Action* action, unsigned int times) {
    if (!action || !std::isfinite(action->getDuration())) {
        Log::error("Repeat: needs an action with an end");
        return false;
    }
    action->retain();
    inner_ = action;
    times_ = times;
    // Multiplied in double and rounded to float once.
    initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    rounds_ = 0;
    stopped_ = false;
    // With zero times the inner action is never started, and so never stopped.
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    stopped_ = true;
    IntervalAction::stop();
}

bool Repeat::finishRound() {
    // Each round gets its exact end time first, even when the clock has jumped past it.
    inner_->updateAtTime(inner_->getDuration());
    // The update may have led to stop(), which has already stopped the inner action.
    if (stopped_ || !innerRunning_) return false;
    innerRunning_ = false;
    inner_->stop();
    ++rounds_;
    if (rounds_ < times_ && target_) {
        innerRunning_ = true;
        inner_->startWithTarget(target_);
    }
    return !stopped_;
}

void Repeat::update(float t) { updateAtTime(static_cast<double>(t) * duration_); }

void Repeat::updateAtTime(double now) {
    if (!target_ || !innerRunning_) return;
    retain();  // a round may remove the target and with it this action
    const double round = inner_->getDuration();
    if (round <= 0) {
        // Rounds of no duration all run at once.
        while (rounds_ < times_ && innerRunning_ && finishRound()) {
        }
    } else {
        // With rounds of 2 seconds, 3 times and now at 5, the ends at 2 and 4 are passed and the
        // one at 6 is not; the open round then gets 5 - 4 = 1.
        while (rounds_ < times_ && innerRunning_ && now + kTimeEpsilon >= (rounds_ + 1.0) * round) {
            if (!finishRound()) break;
        }
        if (innerRunning_ && !stopped_) {
            const double inRound = now - rounds_ * round;
            // The epsilon can close a round slightly early, which makes the next round's time a
            // little negative, hence the floor at zero.
            inner_->updateAtTime(inRound > 0 ? inRound : 0.0);
        }
    }
    release();
}

Repeat* Repeat::clone() const {
    Repeat* copy = create(inner_->clone(), times_);
    if (copy) copy->setTag(tag_);
    return copy;
}

Repeat* Repeat::reverse() const {
    Action* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

}  // namespace engine
