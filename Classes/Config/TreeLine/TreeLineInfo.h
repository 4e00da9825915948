#pragma once
// One connector of a research or skill tree: its start nodes and points, its
// end nodes, points and direction codes, and whether it is one straight line.
// Any thread: a plain value; no shared state.

#include <string>
#include <vector>

#include "Config/TreeLine/TreeLineDirection.h"
#include "base/Geometry.h"

struct TreeLineInfo {
    std::string key;
    std::vector<int> fromIds;
    std::vector<int> toIds;
    std::vector<engine::Vec2> fromPoints;
    std::vector<engine::Vec2> toPoints;
    std::vector<TreeLineDirection::Direction> directions;

    static bool isStraight(const engine::Vec2& a, const engine::Vec2& b);
    // Same y, different x.
    static bool isUpDownStraight(const engine::Vec2& a, const engine::Vec2& b);
    // Same x.
    static bool isLeftRightStraight(const engine::Vec2& a, const engine::Vec2& b);

    bool isSingle() const;
    bool isStraight() const;
    bool isUpDownStraight() const;
    bool isLeftRightStraight() const;

private:
    // Single, both point lists filled, and no bending first direction.
    bool mayBeStraight() const;
};
