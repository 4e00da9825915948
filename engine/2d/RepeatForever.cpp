/*
 * Drives an inner action from step, adding up time and carrying what is left of a finished round
 * into the next. The inner action is stopped and started again on the target between rounds. As in
 * a nested call stop() may come from within a round, the loop checks stopped_ and innerRunning_
 * after the inner update.
 */
#include "2d/RepeatForever.h"

#include <cmath>
#include <limits>

#include "2d/IntervalAction.h"
#include "base/Log.h"

namespace engine {
namespace {
// Bounds the catch-up of one step, so a huge dt cannot hang the frame.
constexpr unsigned int kMaxRoundsPerStep = 100000;
}  // namespace

RepeatForever* RepeatForever::create(Action* action) {
    auto* repeat = new RepeatForever();
    if (!repeat->init(action)) {
        delete repeat;
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

bool RepeatForever::init(Action* action) {
    if (!action || !std::isfinite(action->getDuration())) {
        Log::error("RepeatForever: needs an action with an end");
        return false;
    }
    action->retain();
    inner_ = action;
    // The infinite duration marks this action as endless, so the finite check in init refuses it
    // as an inner action.
    setDuration(std::numeric_limits<float>::infinity());
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    stopped_ = false;
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    stopped_ = true;
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!target_ || !innerRunning_) return;
    retain();  // a round may remove the target and with it this action
    const double round = inner_->getDuration();
    if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
    unsigned int rounds = 0;
    // A round without duration passes only while rounds is 0, or the loop would spin up to the
    // limit in each step.
    while (!stopped_ && innerRunning_ && (round <= 0 ? rounds == 0 : elapsed_ + IntervalAction::kTimeEpsilon >= round)) {
        inner_->updateAtTime(round);
        if (stopped_ || !innerRunning_) break;
        inner_->stop();
        // With rounds of 0.5, an elapsed 0.2 and a dt of 1.1 give 1.3; two rounds end, and the
        // third is updated at 0.3.
        elapsed_ = round > 0 ? elapsed_ - round : 0;
        if (elapsed_ < 0) elapsed_ = 0;
        // Without a target no new round can start, and the inner action is already stopped, so the
        // flag is cleared to keep stop() from stopping it again.
        if (!target_) {
            innerRunning_ = false;
            break;
        }
        inner_->startWithTarget(target_);
        if (++rounds >= kMaxRoundsPerStep) {
            Log::error("RepeatForever dropped the rest of a step too long to catch up");
            elapsed_ = 0;
            break;
        }
    }
    if (!stopped_ && innerRunning_ && round > 0) inner_->updateAtTime(elapsed_);
    release();
}

// Empty because step feeds the inner action directly; an endless action has no fraction of
// progress.
void RepeatForever::update(float) {}

RepeatForever* RepeatForever::clone() const {
    // The copy gets its own clone of the inner action and starts with no elapsed time.
    RepeatForever* copy = create(inner_->clone());
    if (copy) copy->setTag(tag_);
    return copy;
}

RepeatForever* RepeatForever::reverse() const {
    Action* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace engine
