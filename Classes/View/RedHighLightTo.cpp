/*
 * A timed action that sets a sprite's red amount from its own progress, in a direction held as an
 * on/off flag.
 */
#include "View/RedHighLightTo.h"

#include "View/ServerMapRedSprite.h"
#include "base/Log.h"

RedHighLightTo* RedHighLightTo::create(float duration, bool on) {
    auto* action = new RedHighLightTo();
    action->initWithDuration(duration);
    action->setIsHighLight(on);
    action->autorelease();
    return action;
}

RedHighLightTo* RedHighLightTo::clone() const {
    RedHighLightTo* copy = create(getDuration(), getIsHighLight());
    copy->setTag(getTag());
    return copy;
}

RedHighLightTo* RedHighLightTo::reverse() const { return create(getDuration(), !getIsHighLight()); }

void RedHighLightTo::update(float t) {
    if (getTarget() == nullptr) return;
    auto* sprite = dynamic_cast<ServerMapRedSprite*>(getTarget());
    if (!ENGINE_CHECK(sprite != nullptr, "RedHighLightTo runs on a ServerMapRedSprite only")) return;
    // With t from 0 to 1, both directions pass 0.15 at t = 0.5; at t = 1 on ends at 0.3 and off at
    // 0.
    sprite->setIncremental(getIsHighLight() ? 0.3f * t : 0.3f - 0.3f * t);
}
