/*
 * Interpolates opacity linearly between a value captured from the target and a fixed one.
 * startWithTarget has to come before update, since from_ holds 0 until then.
 */
#include "2d/FadeTo.h"

#include <cmath>

#include "2d/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* fade = new FadeTo();
    fade->initWithDuration(duration, opacity);
    fade->autorelease();
    return fade;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return IntervalAction::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target ? target->getOpacity() : 0;
}

void FadeTo::update(float t) {
    if (!target_) return;
    // From 200 to 100 at t = 0.25 gives 175. The clamp below matters when t leaves 0 to 1: from 0
    // to 255 at 1.5 is 382.5, too large for a byte.
    const float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(value < 0 ? 0 : value > 255 ? 255 : value)));
}

FadeTo* FadeTo::clone() const {
    FadeTo* copy = create(duration_, to_);
    copy->setTag(tag_);
    return copy;
}

Action* FadeTo::reverse() const { return notReversible("FadeTo"); }

}  // namespace engine
