/*
 * Sets the target's position on update, whatever the progress value; without a target it does
 * nothing. A clone takes the tag along.
 */
#include "2d/Place.h"

#include "2d/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* place = new Place();
    place->position_ = position;
    place->autorelease();
    return place;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const {
    Place* copy = create(position_);
    copy->setTag(tag_);
    return copy;
}

}  // namespace engine
