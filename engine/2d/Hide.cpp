/*
 * Switches the target's visibility off in update, whatever progress value it is given, and does
 * nothing without a target.
 */
#include "2d/Hide.h"

#include "2d/Node.h"
#include "2d/Show.h"

namespace engine {

Hide* Hide::create() {
    auto* hide = new Hide();
    hide->autorelease();
    return hide;
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const {
    Hide* copy = create();
    copy->setTag(tag_);
    return copy;
}

Action* Hide::reverse() const { return Show::create(); }

}  // namespace engine
