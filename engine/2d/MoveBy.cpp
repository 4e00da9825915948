/*
 * Places the target at its start position plus the progress's share of the offset.
 */
#include "2d/MoveBy.h"

#include "2d/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* move = new MoveBy();
    move->initWithDuration(duration);
    move->delta_ = delta;
    move->autorelease();
    return move;
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Worked out from the start, not the last frame, so rounding does not add up: 10 moved by 40
    // is at 20 when t is 0.25.
    target_->setPosition(Vec2(start_.x + delta_.x * t, start_.y + delta_.y * t));
}

MoveBy* MoveBy::clone() const {
    MoveBy* copy = create(duration_, delta_);
    copy->setTag(tag_);
    return copy;
}

MoveBy* MoveBy::reverse() const { return create(duration_, Vec2(-delta_.x, -delta_.y)); }

}  // namespace engine
