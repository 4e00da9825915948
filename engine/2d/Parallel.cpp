/*
 * Hands one clock to several actions, each of which gets the time in seconds until its own
 * duration is reached and is then stopped. startWithTarget resets a finished flag per action, and
 * updateAtTime and stop share these flags so that no part is stopped twice in a run.
 */
#include "2d/Parallel.h"

#include <algorithm>

namespace engine {

Parallel* Parallel::createWithList(const std::vector<Action*>& actions) {
    auto* parallel = new Parallel();
    if (!parallel->init(actions)) {
        delete parallel;
        return nullptr;
    }
    parallel->autorelease();
    return parallel;
}

bool Parallel::init(const std::vector<Action*>& actions) {
    const std::size_t first = actions_.size();
    if (!keepActions(actions, "Parallel: an action without end cannot run in parallel", "Parallel: no action given")) {
        return false;
    }
    float longest = 0;
    // The longest part sets the group's duration: parts of 1 and 3 seconds give 3.
    for (std::size_t i = first; i < actions_.size(); ++i) longest = std::max(longest, actions_[i]->getDuration());
    initWithDuration(longest);
    return true;
}

void Parallel::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    finished_.assign(actions_.size(), 0);
    stopped_ = false;
    for (Action* action : actions_) action->startWithTarget(target);
}

void Parallel::stop() {
    for (std::size_t i = 0; i < actions_.size() && i < finished_.size(); ++i) {
        if (!finished_[i]) {
            // Marked before the call, so a nested stop() passes over this part.
            finished_[i] = 1;
            actions_[i]->stop();
        }
    }
    stopped_ = true;
    IntervalAction::stop();
}

void Parallel::update(float t) { updateAtTime(static_cast<double>(t) * duration_); }

void Parallel::updateAtTime(double now) {
    // The flags match the actions only after startWithTarget, so an update before it does nothing.
    if (!target_ || finished_.size() != actions_.size()) return;
    retain();  // a part may remove the target and with it this action
    for (std::size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        if (finished_[i]) continue;
        Action* action = actions_[i];
        const double duration = action->getDuration();
        // With parts of 1 and 3 seconds and now at 1.5, the first is updated at exactly 1 and
        // stopped, while the second is updated at 1.5. The epsilon lets a time just short of the
        // end count as the end.
        if (now + kTimeEpsilon >= duration) {
            action->updateAtTime(duration);
            // The update may have led to stop() on this group, which has then already stopped this
            // part.
            if (stopped_ || finished_[i]) break;
            finished_[i] = 1;
            action->stop();
        } else {
            action->updateAtTime(now);
        }
    }
    release();
}

Parallel* Parallel::clone() const { return cloneOf(*this); }

Parallel* Parallel::reverse() const {
    std::vector<Action*> reversed;
    return reversedActions(false, reversed) ? createWithList(reversed) : nullptr;
}

}  // namespace engine
