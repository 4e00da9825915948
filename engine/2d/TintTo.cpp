/*
 * Fades a node's colour to a fixed one: the start takes the node's current colour as from_, and
 * each update blends the three channels from there by t.
 */
#include "2d/TintTo.h"

#include <cmath>

#include "2d/Node.h"

namespace engine {
namespace {
// The blend can leave the byte range when t is outside 0 to 1, so it is clamped before rounding:
// 200 to 250 at t 1.5 gives 275, stored as 255.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* tint = new TintTo();
    tint->initWithDuration(duration);
    tint->to_ = color;
    tint->autorelease();
    return tint;
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)));
}

TintTo* TintTo::clone() const {
    TintTo* copy = create(duration_, to_);
    copy->setTag(tag_);
    return copy;
}

Action* TintTo::reverse() const { return notReversible("TintTo"); }

}  // namespace engine
