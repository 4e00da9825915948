/*
 * An interval action that moves a sprite's highlight linearly between 0 and 0.3, upward when
 * switched on and downward when off.
 */
#include "View/HighLightTo.h"

#include "View/ShaderShadeHighLight.h"
#include "base/Log.h"

HighLightTo* HighLightTo::create(float duration, bool on) {
    auto* action = new HighLightTo();
    action->initWithDuration(duration);
    action->setIsHighLight(on);
    action->autorelease();
    return action;
}

HighLightTo* HighLightTo::clone() const {
    HighLightTo* copy = create(getDuration(), getIsHighLight());
    copy->setTag(getTag());
    return copy;
}

HighLightTo* HighLightTo::reverse() const { return create(getDuration(), !getIsHighLight()); }

void HighLightTo::update(float t) {
    if (getTarget() == nullptr) return;
    auto* sprite = dynamic_cast<ShaderShadeHighLight*>(getTarget());
    if (!ENGINE_CHECK(sprite != nullptr, "HighLightTo runs on a ShaderShadeHighLight only")) return;
    // At t = 0.5 both directions give 0.15; at t = 1 they end on 0.3 or 0, whatever the sprite
    // showed before.
    sprite->setIncremental(getIsHighLight() ? 0.3f * t : 0.3f - 0.3f * t);
}
