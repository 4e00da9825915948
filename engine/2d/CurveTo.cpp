/*
 * Moves a node by evaluating a cubic polynomial for each axis. startWithTarget must run before
 * update, because it captures the position that serves as the first of the four points.
 */
#include "2d/CurveTo.h"

#include "2d/Node.h"

namespace engine {
namespace {
// The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the points 0, 0, 8,
// 8 give 4.
float bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}
}  // namespace

CurveTo* CurveTo::create(float duration, const CurveConfig& curve) {
    auto* action = new CurveTo();
    action->initWithDuration(duration);
    action->curve_ = curve;
    action->autorelease();
    return action;
}

void CurveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) start_ = target->getPosition();
}

void CurveTo::update(float t) {
    if (!target_) return;
    // A t beyond 1 also stops at the end point instead of following the polynomial past it.
    if (t >= 1) {
        target_->setPosition(curve_.endPosition);  // exact end, no rounding of the polynomial
        return;
    }
    target_->setPosition(
        Vec2(bezier(start_.x, curve_.controlPoint1.x, curve_.controlPoint2.x, curve_.endPosition.x, t),
             bezier(start_.y, curve_.controlPoint1.y, curve_.controlPoint2.y, curve_.endPosition.y, t)));
}

CurveTo* CurveTo::clone() const {
    CurveTo* copy = create(duration_, curve_);
    copy->setTag(tag_);
    return copy;
}

Action* CurveTo::reverse() const { return notReversible("CurveTo"); }

}  // namespace engine
