/*
 * Moves a node's scale in a straight line to fixed end values: startWithTarget must run first,
 * because it reads the start scale that update interpolates from (1 to 3 at t = 0.5 gives 2), and
 * clone copies the end values, not that start.
 */
#include "2d/ScaleTo.h"

#include "2d/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* scale = new ScaleTo();
    scale->initWithDuration(duration);
    scale->endX_ = scaleX;
    scale->endY_ = scaleY;
    scale->autorelease();
    return scale;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const {
    ScaleTo* copy = create(duration_, endX_, endY_);
    copy->setTag(tag_);
    return copy;
}

Action* ScaleTo::reverse() const { return notReversible("ScaleTo"); }

}  // namespace engine
