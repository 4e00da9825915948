/*
 * Fixes the end value of FadeTo at 255 and inherits the rest, so a half-visible target rises from
 * where it stands.
 */
#include "2d/FadeIn.h"

#include "2d/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* fade = new FadeIn();
    fade->initWithDuration(duration, 255);
    fade->autorelease();
    return fade;
}

FadeIn* FadeIn::clone() const {
    FadeIn* copy = create(duration_);
    copy->setTag(tag_);
    return copy;
}

Action* FadeIn::reverse() const { return FadeOut::create(duration_); }

}  // namespace engine
