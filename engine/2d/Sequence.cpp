#include "2d/Sequence.h"

#include <cmath>

#include "base/Log.h"

namespace engine {

Sequence* Sequence::createWithList(const std::vector<Action*>& actions) {
    auto* sequence = new Sequence();
    if (!sequence->init(actions)) {
        delete sequence;
        return nullptr;
    }
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    for (Action* action : actions_) action->release();
}

bool Sequence::init(const std::vector<Action*>& actions) {
    double total = 0;
    std::vector<Action*> kept;
    for (Action* action : actions) {
        if (!action) continue;
        if (!std::isfinite(action->getDuration())) {
            Log::error("Sequence: an action without end cannot be in a sequence");
            return false;
        }
        kept.push_back(action);
    }
    if (kept.empty()) {
        Log::error("Sequence: no action given");
        return false;
    }
    for (Action* action : kept) {
        action->retain();
        actions_.push_back(action);
        starts_.push_back(total);
        total += action->getDuration();
    }
    initWithDuration(static_cast<float>(total));
    return true;
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    started_.assign(actions_.size(), 0);
    finished_.assign(actions_.size(), 0);
    stopped_ = false;
}

void Sequence::stop() {
    for (std::size_t i = 0; i < actions_.size() && i < started_.size(); ++i) {
        if (started_[i] && !finished_[i]) {
            finished_[i] = 1;
            actions_[i]->stop();
        }
    }
    stopped_ = true;
    IntervalAction::stop();
}

void Sequence::update(float t) { updateAtTime(static_cast<double>(t) * duration_); }

void Sequence::updateAtTime(double now) {
    Node* target = target_;
    if (!target || started_.size() != actions_.size()) return;
    retain();  // a part may remove the target and with it this sequence
    for (std::size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        if (finished_[i]) continue;
        Action* action = actions_[i];
        const double start = starts_[i];
        const double end = start + action->getDuration();
        if (now + kTimeEpsilon < start) break;
        if (!started_[i]) {
            started_[i] = 1;
            action->startWithTarget(target);
        }
        if (now + kTimeEpsilon >= end) {
            action->updateAtTime(action->getDuration());
            if (stopped_ || finished_[i]) break;
            finished_[i] = 1;
            action->stop();
        } else {
            action->updateAtTime(now - start);
            break;
        }
    }
    release();
}

Sequence* Sequence::clone() const {
    std::vector<Action*> copies;
    for (Action* action : actions_) copies.push_back(action->clone());
    Sequence* copy = createWithList(copies);
    if (copy) copy->setTag(tag_);
    return copy;
}

Sequence* Sequence::reverse() const {
    std::vector<Action*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        Action* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithList(reversed);
}

}  // namespace engine
