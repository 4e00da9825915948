/*
 * Turns a node by a fixed angle over time: starting captures the node's rotation, each update sets
 * that start plus delta times t, and reversing just negates the delta, so -90 undoes 90.
 */
#include "2d/RotateBy.h"

#include "2d/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* rotate = new RotateBy();
    rotate->initWithDuration(duration);
    rotate->delta_ = degrees;
    rotate->autorelease();
    return rotate;
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const {
    RotateBy* copy = create(duration_, delta_);
    copy->setTag(tag_);
    return copy;
}

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

}  // namespace engine
