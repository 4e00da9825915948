/*
 * Fixes the end value of FadeTo at 0 and inherits the rest, so a target at 100 falls from 100.
 */
#include "2d/FadeOut.h"

#include "2d/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* fade = new FadeOut();
    fade->initWithDuration(duration, 0);
    fade->autorelease();
    return fade;
}

FadeOut* FadeOut::clone() const {
    FadeOut* copy = create(duration_);
    copy->setTag(tag_);
    return copy;
}

Action* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace engine
