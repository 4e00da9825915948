/*
 * Sets the target visible whatever the time given, and does nothing without a target; a clone
 * takes over the tag.
 */
#include "2d/Show.h"

#include "2d/Hide.h"
#include "2d/Node.h"

namespace engine {

Show* Show::create() {
    auto* show = new Show();
    show->autorelease();
    return show;
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const {
    Show* copy = create();
    copy->setTag(tag_);
    return copy;
}

Action* Show::reverse() const { return Hide::create(); }

}  // namespace engine
