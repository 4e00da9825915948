/*
 * Finishes on its first step, which passes update the end progress 1; starting again clears the
 * finished mark.
 */
#include "2d/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float) {
    done_ = true;
    update(1.0f);
}

}  // namespace engine
