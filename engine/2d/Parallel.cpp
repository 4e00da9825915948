#include "2d/Parallel.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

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

Parallel::~Parallel() {
    for (Action* action : actions_) action->release();
}

bool Parallel::init(const std::vector<Action*>& actions) {
    std::vector<Action*> kept;
    float longest = 0;
    for (Action* action : actions) {
        if (!action) continue;
        if (!std::isfinite(action->getDuration())) {
            Log::error("Parallel: an action without end cannot run in parallel");
            return false;
        }
        kept.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    if (kept.empty()) {
        Log::error("Parallel: no action given");
        return false;
    }
    for (Action* action : kept) {
        action->retain();
        actions_.push_back(action);
    }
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
            finished_[i] = 1;
            actions_[i]->stop();
        }
    }
    stopped_ = true;
    IntervalAction::stop();
}

void Parallel::update(float t) { updateAtTime(static_cast<double>(t) * duration_); }

void Parallel::updateAtTime(double now) {
    if (!target_ || finished_.size() != actions_.size()) return;
    retain();  // a part may remove the target and with it this action
    for (std::size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        if (finished_[i]) continue;
        Action* action = actions_[i];
        const double duration = action->getDuration();
        if (now + kTimeEpsilon >= duration) {
            action->updateAtTime(duration);
            if (stopped_ || finished_[i]) break;
            finished_[i] = 1;
            action->stop();
        } else {
            action->updateAtTime(now);
        }
    }
    release();
}

Parallel* Parallel::clone() const {
    std::vector<Action*> copies;
    for (Action* action : actions_) copies.push_back(action->clone());
    Parallel* copy = createWithList(copies);
    if (copy) copy->setTag(tag_);
    return copy;
}

Parallel* Parallel::reverse() const {
    std::vector<Action*> reversed;
    for (Action* action : actions_) {
        Action* r = action->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithList(reversed);
}

}  // namespace engine
