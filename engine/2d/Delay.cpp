/*
 * Builds an interval that carries a duration and a tag but no effect on its target.
 */
#include "2d/Delay.h"

namespace engine {

Delay* Delay::create(float seconds) {
    auto* delay = new Delay();
    delay->initWithDuration(seconds);
    delay->autorelease();
    return delay;
}

Delay* Delay::clone() const {
    Delay* copy = create(duration_);
    copy->setTag(tag_);
    return copy;
}

}  // namespace engine
