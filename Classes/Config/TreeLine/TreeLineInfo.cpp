/*
 * Decides whether a connector is one straight line: the members first require a single link with
 * points and no bending code, then compare the first start and end points.
 */
#include "Config/TreeLine/TreeLineInfo.h"

bool TreeLineInfo::isStraight(const engine::Vec2& a, const engine::Vec2& b) {
    return isUpDownStraight(a, b) || isLeftRightStraight(a, b);
}

bool TreeLineInfo::isUpDownStraight(const engine::Vec2& a, const engine::Vec2& b) {
    return a.y == b.y && a.x != b.x;
}

// Equal points count here, and the x test in isUpDownStraight keeps them out there, so no pair
// satisfies both.
bool TreeLineInfo::isLeftRightStraight(const engine::Vec2& a, const engine::Vec2& b) { return a.x == b.x; }

bool TreeLineInfo::isSingle() const { return fromIds.size() == 1 && toIds.size() == 1; }

bool TreeLineInfo::isStraight() const { return isUpDownStraight() || isLeftRightStraight(); }

bool TreeLineInfo::mayBeStraight() const {
    if (!isSingle() || fromPoints.empty() || toPoints.empty()) return false;
    return directions.empty() || directions.front() <= TreeLineDirection::DIRECTION_LAST_STRAIGHT;
}

bool TreeLineInfo::isUpDownStraight() const {
    return mayBeStraight() && isUpDownStraight(fromPoints.front(), toPoints.front());
}

bool TreeLineInfo::isLeftRightStraight() const {
    return mayBeStraight() && isLeftRightStraight(fromPoints.front(), toPoints.front());
}
