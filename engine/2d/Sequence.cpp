/*
 * Plays its parts in turn by comparing one elapsed time with start offsets summed up in init. The
 * inherited normalised update is turned into seconds and handed to updateAtTime, which starts,
 * advances and stops the parts. startWithTarget must have sized the started and finished flags
 * first; until then updates do nothing.
 */
#include "2d/Sequence.h"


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

bool Sequence::init(const std::vector<Action*>& actions) {
    // Only the actions kept by this call get a start offset, so starts_ stays parallel to
    // actions_.
    const std::size_t first = actions_.size();
    if (!keepActions(actions, "Sequence: an action without end cannot be in a sequence",
                     "Sequence: no action given")) {
        return false;
    }
    double total = 0;
    for (std::size_t i = first; i < actions_.size(); ++i) {
        starts_.push_back(total);
        total += actions_[i]->getDuration();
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
            // Marked before the call, so a part that stops the sequence again from its own stop()
            // is not stopped twice.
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
        // Parts lie in time order, so nothing after one that is not yet due can be due. With
        // durations 1 and 2 the starts are 0 and 1; at 1.5 the first part is finished at 1 and the
        // second runs at 0.5.
        if (now + kTimeEpsilon < start) break;
        if (!started_[i]) {
            started_[i] = 1;
            action->startWithTarget(target);
        }
        if (now + kTimeEpsilon >= end) {
            action->updateAtTime(action->getDuration());
            // The part's last update may have stopped the sequence, and stop() has then already
            // stopped this part.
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

Sequence* Sequence::clone() const { return cloneOf(*this); }

Sequence* Sequence::reverse() const {
    std::vector<Action*> reversed;
    return reversedActions(true, reversed) ? createWithList(reversed) : nullptr;
}

}  // namespace engine
