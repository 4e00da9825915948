/*
 * Tells a tap from a drag by the straight distance between press and release.
 */
#include "View/TouchChainTap.h"

#include <cmath>

#include "View/ViewConstants.h"

namespace touch_chain {

bool isFarRelease(const engine::Vec2& pressed, const engine::Vec2& released) {
    // An unrecorded press is (0, 0) and never counts as far; neither does one with a zero
    // coordinate.
    if (!(pressed.x > 0 && pressed.y > 0)) return false;
    const double dx = static_cast<double>(released.x) - pressed.x;
    const double dy = static_cast<double>(released.y) - pressed.y;
    // The limit itself is already far: from (100, 100) to (115, 120) is exactly 25 points.
    return std::hypot(dx, dy) >= UI_TAP_MAX_DISTANCE;
}

}  // namespace touch_chain
