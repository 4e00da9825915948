/*
 * Keeps a touch's start, previous and current locations in step, in both spaces.
 */
#include "core/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location, const Vec2& locationInView) {
    id_ = id;
    if (!started_) {
        started_ = true;
        start_ = previous_ = location_ = location;
        startInView_ = previousInView_ = locationInView_ = locationInView;
        return;
    }
    // Saved before location_ is overwritten, or getDelta would give zero.
    previous_ = location_;
    previousInView_ = locationInView_;
    location_ = location;
    locationInView_ = locationInView;
}

}  // namespace engine
