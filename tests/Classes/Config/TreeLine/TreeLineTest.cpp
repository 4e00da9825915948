/*
 * Checks the tree-line parsers and the straightness tests on plain values, with no table read. One
 * record text goes through both the condition parser and the direction parser, which must keep the
 * same pieces in the same order. Straightness is then checked on two bare points and on a whole
 * connector, where the ids and the direction codes have a say too.
 */
#include <gtest/gtest.h>

#include "Config/TreeLine/TreeLineCondition.h"
#include "Config/TreeLine/TreeLineDirection.h"
#include "Config/TreeLine/TreeLineInfo.h"

// A piece needs two fields to give a record, but they need not be numbers: "x;2|-4;y" gives (0, 2)
// and (-4, 0).
TEST(TreeLineTest, ParsesRecordsInTextOrder) {
    const struct {
        const char* text;
        std::vector<std::pair<int, int>> records;
    } cases[] = {
        {"", {}},
        {"7;2", {{7, 2}}},
        {"7;2|8;1", {{7, 2}, {8, 1}}},
        {"1001;3|1002;1", {{1001, 3}, {1002, 1}}},
        {"x;2|-4;y", {{0, 2}, {-4, 0}}},
        {"7|8;1", {{8, 1}}},       // no second field: dropped
        {"7;2||8;1", {{7, 2}, {8, 1}}},  // empty piece: dropped
        {"|", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto conditions = TreeLineCondition::getTreeLineConditions(c.text);
        const auto directions = TreeLineDirection::getTreeLineDirections(c.text);
        ASSERT_EQ(conditions.size(), c.records.size());
        ASSERT_EQ(directions.size(), c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            EXPECT_EQ(conditions[i].id, c.records[i].first);
            EXPECT_EQ(conditions[i].level, c.records[i].second);
            EXPECT_EQ(directions[i].id, c.records[i].first);
            EXPECT_EQ(static_cast<int>(directions[i].direction), c.records[i].second);
        }
    }
}

// Equal y makes a pair up-down straight, equal x left-right straight; two equal points, as (2, 5)
// twice, count as left-right only.
TEST(TreeLineTest, TwoPointTests) {
    const struct {
        engine::Vec2 a, b;
        bool upDown, leftRight;
    } cases[] = {
        {{0, 5}, {3, 5}, true, false},
        {{2, 1}, {2, 9}, false, true},
        {{2, 5}, {2, 5}, false, true},
        {{1, 2}, {3, 4}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TreeLineInfo::isUpDownStraight(c.a, c.b), c.upDown);
        EXPECT_EQ(TreeLineInfo::isLeftRightStraight(c.a, c.b), c.leftRight);
        EXPECT_EQ(TreeLineInfo::isStraight(c.a, c.b), c.upDown || c.leftRight);
    }
}

// The points (0, 5) and (3, 5) are up-down straight by themselves, so the ids and codes decide
// here: code 4 or none leaves a single connector straight, code 5 does not.
TEST(TreeLineTest, ConnectorIsStraightOnlyWhenSingleWithAStraightDirection) {
    auto connector = [](std::vector<int> to, std::vector<TreeLineDirection::Direction> directions) {
        TreeLineInfo info;
        info.fromIds = {1};
        info.toIds = std::move(to);
        info.fromPoints = {{0, 5}};
        info.toPoints = {{3, 5}};
        info.directions = std::move(directions);
        return info;
    };
    const auto d = [](int code) { return static_cast<TreeLineDirection::Direction>(code); };
    EXPECT_TRUE(connector({2}, {}).isStraight());
    EXPECT_TRUE(connector({2}, {d(4)}).isUpDownStraight());
    EXPECT_FALSE(connector({2}, {d(5)}).isStraight());
    EXPECT_FALSE(connector({2, 3}, {d(1), d(1)}).isStraight());
    EXPECT_FALSE(connector({2, 3}, {}).isSingle());
    // The single id stays, but without an end point the answer must be false.
    TreeLineInfo empty = connector({2}, {});
    empty.toPoints.clear();
    EXPECT_FALSE(empty.isStraight());
}
