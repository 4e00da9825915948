/*
 * Places the target on the line between its start position and a fixed end point.
 */
#include "2d/MoveTo.h"

#include "2d/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* move = new MoveTo();
    move->initWithDuration(duration);
    move->end_ = position;
    move->autorelease();
    return move;
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    // From 10 to 50, a t of 0.25 gives 20.
    target_->setPosition(Vec2(start_.x + (end_.x - start_.x) * t, start_.y + (end_.y - start_.y) * t));
}

MoveTo* MoveTo::clone() const {
    MoveTo* copy = create(duration_, end_);
    copy->setTag(tag_);
    return copy;
}

// The end point alone does not tell where to go back to.
Action* MoveTo::reverse() const { return notReversible("MoveTo"); }

}  // namespace engine
