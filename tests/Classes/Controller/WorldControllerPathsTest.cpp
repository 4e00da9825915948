/*
 * Checks the points a march is drawn through on the world map: where its line meets a kingdom's
 * war zone circle, and where it leaves one kingdom and enters the next. Tiles are given per
 * kingdom as (x, y, server id), while paths come back in coordinates that span all kingdoms, so
 * the helpers convert by a kingdom's origin before comparing. The numbers rest on kingdom 1 at row
 * 49, column 49, cells 512 wide and 1024 high, inner borders at 0, 510 and 1022, and a circle of
 * radius 40 around (256, 512).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"

namespace {

// Turns a per-kingdom tile into all-server coordinates; for kingdom 1, (256, 100) becomes (49 *
// 512 + 256, 49 * 1024 + 100).
engine::Vec2 all(float x, float y, float serverId) {
    return WorldCrossServerController::getInstance()->getAllServerTile({x, y, serverId});
}

float length(const MarchPath& path) {
    float total = 0;
    // Written as k + 1 < size so that an empty path gives 0 instead of wrapping the unsigned size
    // below zero.
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        total += std::hypot(path[k + 1].x - path[k].x, path[k + 1].y - path[k].y);
    }
    return total;
}

// The points as (x, y, flag) relative to the kingdom's all-server origin.
struct Point {
    float x;
    float y;
    bool flagged;
};

void expectPath(const MarchPath& path, const std::vector<Point>& expected, float serverId) {
    // A wrong size ends this helper before any indexing, but only the helper: the caller goes on
    // with its next check.
    ASSERT_EQ(path.size(), expected.size());
    const engine::Vec2 origin = all(0, 0, serverId);
    for (std::size_t k = 0; k < path.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(path[k].x - origin.x, expected[k].x, 1e-3);
        EXPECT_NEAR(path[k].y - origin.y, expected[k].y, 1e-3);
        EXPECT_EQ(path[k].inWarZone, expected[k].flagged);
    }
}

// The server id of the kingdom cell at (row, column).
float serverAt(int row, int col) {
    // The map is keyed by the id made from row and column. An absent cell gives 0, which stands
    // for no kingdom here.
    const auto& cells = WorldCrossServerController::getInstance()->getInfosByCell();
    const auto found = cells.find(WorldCrossServerController::getInfoId(row, col));
    return found == cells.end() ? 0.0f : static_cast<float>(found->second->serverId);
}

}  // namespace

// The edge counts as inside: (256, 552) is exactly 40 from the centre, while (257, 552) is about
// 40.01 away and falls outside.
TEST(WorldControllerPathsTest, TheWarZoneCircleHoldsItsEdge) {
    const struct {
        WorldPoint tile;
        bool inside;
    } cases[] = {{{256, 552, 1}, true}, {{257, 552, 1}, false}, {{256, 512, 3}, true}, {{216, 512, 1}, true},
                 {{215, 512, 1}, false}, {{0, 0, 1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile.x) + "," + std::to_string(c.tile.y));
        EXPECT_EQ(isInWarZoneCircle(c.tile), c.inside);
        // The same tile in all-server form must give the same answer, in kingdom 3 as well as in
        // kingdom 1.
        EXPECT_EQ(isInWarZoneCircle(all(c.tile.x, c.tile.y, c.tile.z)), c.inside);
    }
}

// A point on the circle is flagged whether the march enters or leaves there. On y 512 from x 100
// to 400 the circle spans 256 - 40 = 216 to 256 + 40 = 296, so those two points get the flag and
// the ends do not.
TEST(WorldControllerPathsTest, AMarchInOneKingdomIsCutWhereItsLineMeetsTheCircle) {
    const struct {
        const char* name;
        WorldPoint from;
        WorldPoint to;
        std::vector<Point> path;
    } cases[] = {
        {"straight across, the horizontal crossings at y 512 exactly",
         {100, 512, 1},
         {400, 512, 1},
         {{100, 512, false}, {216, 512, true}, {296, 512, true}, {400, 512, false}}},
        {"the same march back, by descending x",
         {400, 512, 1},
         {100, 512, 1},
         {{400, 512, false}, {296, 512, true}, {216, 512, true}, {100, 512, false}}},
        {"a column past the circle is not cut", {256, 400, 1}, {256, 600, 1}, {{256, 400, false}, {256, 600, false}}},
        {"a column from inside leaves at the circle's bottom",
         {256, 500, 1},
         {256, 600, 1},
         {{256, 500, true}, {256, 552, true}, {256, 600, false}}},
        {"a column up from inside", {256, 500, 1}, {256, 400, 1}, {{256, 500, true}, {256, 472, true}, {256, 400, false}}},
        {"ending inside", {100, 512, 1}, {250, 512, 1}, {{100, 512, false}, {216, 512, true}, {250, 512, true}}},
        {"both ends inside", {250, 510, 1}, {260, 520, 1}, {{250, 510, true}, {260, 520, true}}},
        {"far from the circle", {10, 10, 1}, {100, 40, 1}, {{10, 10, false}, {100, 40, false}}},
        {"the same tile twice", {10, 10, 1}, {10, 10, 1}, {{10, 10, false}, {10, 10, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectPath(WorldController::getMarchPointsWithWarZoneInSameServer(c.from, c.to), c.path, c.from.z);
        // With both ends in one kingdom the general form must agree with the same-server form.
        expectPath(WorldController::getMarchPointsWithWarZone(c.from, c.to), c.path, c.from.z);
    }
}

// The line gains 0.2 in y per tile of x and passes just beside the centre, so it crosses the
// circle between whole tiles, near x 216.9 and x 295.4. The crossings are therefore checked by
// their distance from the centre, not by fixed coordinates.
TEST(WorldControllerPathsTest, ASlantedMarchIsCutOnTheCircleBetweenItsEnds) {
    const MarchPath path = WorldController::getMarchPointsWithWarZone({200, 500, 1}, {300, 520, 1});
    ASSERT_EQ(path.size(), 4u);
    const engine::Vec2 origin = all(0, 0, 1);
    EXPECT_EQ(static_cast<engine::Vec2>(path.front()), all(200, 500, 1));
    EXPECT_EQ(static_cast<engine::Vec2>(path.back()), all(300, 520, 1));
    EXPECT_FALSE(path.front().inWarZone);
    EXPECT_FALSE(path.back().inWarZone);
    for (int k : {1, 2}) {
        EXPECT_TRUE(path[k].inWarZone);
        EXPECT_NEAR(std::hypot(path[k].x - origin.x - 256, path[k].y - origin.y - 512), 40.0, 1e-3);
    }
    // Crossings come in the order of travel, here by ascending x.
    EXPECT_LT(path[1].x, path[2].x);
}

TEST(WorldControllerPathsTest, TwoTilesOfOneKingdomGiveOneLegFromTheClampedStart) {
    // Column 511 lies beyond the inner border at 510, so the start is pulled back one tile; the
    // end at 300 stays as given.
    const MarchLegs legs = WorldController::getMarchPointsWithDifferentServer(all(511, 101, 1), all(300, 101, 1));
    ASSERT_EQ(legs.size(), 1u);
    ASSERT_EQ(legs[0].size(), 2u);
    EXPECT_EQ(static_cast<engine::Vec2>(legs[0].front()), all(510, 101, 1));
    EXPECT_EQ(static_cast<engine::Vec2>(legs[0].back()), all(300, 101, 1));
}

// From y 100 the march goes 100 tiles to y 0, steps 2 to y 1022 of kingdom 3 and goes 122 more to
// y 900: 100 + 2 + 122 = 224.
TEST(WorldControllerPathsTest, AMarchNorthToTheNextKingdomLeavesAtTheBorderAndEntersTwoTilesBeyond) {
    // Kingdom 3 lies directly north of kingdom 1.
    const MarchLegs legs = WorldController::getMarchPointsWithDifferentServer(all(256, 100, 1), all(256, 900, 3));
    ASSERT_EQ(legs.size(), 2u);
    const float x = 49 * 512 + 256;
    ASSERT_EQ(legs[0].size(), 2u);
    EXPECT_EQ(static_cast<engine::Vec2>(legs[0][1]), engine::Vec2(x, 49 * 1024));
    EXPECT_EQ(static_cast<engine::Vec2>(legs[1].front()), engine::Vec2(x, 49 * 1024 - 2));
    const MarchPath path = WorldController::getMarchPointsWithWarZone({256, 100, 1}, {256, 900, 3});
    ASSERT_EQ(path.size(), 4u);
    for (const MarchPoint& point : path) EXPECT_FALSE(point.inWarZone);
    EXPECT_FLOAT_EQ(length(path), 224.0f);
}

// Exit and entry lie 2 tiles apart. Going east leaves at 510 and enters at 512, which is x 0 of
// the neighbour; going west leaves at 0 and enters at -2, its x 510.
TEST(WorldControllerPathsTest, EachBorderCutsAMarchIntoTheNeighbouringKingdom) {
    const struct {
        const char* name;
        float neighbour;
        WorldPoint from;
        WorldPoint to;
        // Exit on the inner border and entry beyond it, per-server in kingdom 1.
        engine::Vec2 exit;
        engine::Vec2 entry;
    } cases[] = {
        {"east", serverAt(49, 50), {256, 300, 1}, {256, 300, 0}, {510, 300}, {512, 300}},
        {"west", serverAt(49, 48), {256, 300, 1}, {256, 300, 0}, {0, 300}, {-2, 300}},
        {"south", serverAt(50, 49), {256, 900, 1}, {256, 100, 0}, {256, 1022}, {256, 1024}},
        {"north", serverAt(48, 49), {256, 100, 1}, {256, 900, 0}, {256, 0}, {256, -2}},
    };
    const engine::Vec2 origin = all(0, 0, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A 0 means the lookup found no kingdom in the cell beside kingdom 1.
        ASSERT_NE(c.neighbour, 0.0f);
        WorldPoint to = c.to;
        to.z = c.neighbour;
        const MarchPath path = WorldController::getMarchPointsWithWarZone(c.from, to);
        ASSERT_EQ(path.size(), 4u);
        EXPECT_EQ(static_cast<engine::Vec2>(path[0]), all(c.from.x, c.from.y, 1));
        EXPECT_NEAR(path[1].x - origin.x, c.exit.x, 1e-3);
        EXPECT_NEAR(path[1].y - origin.y, c.exit.y, 1e-3);
        EXPECT_NEAR(path[2].x - origin.x, c.entry.x, 1e-3);
        EXPECT_NEAR(path[2].y - origin.y, c.entry.y, 1e-3);
        EXPECT_EQ(static_cast<engine::Vec2>(path[3]), all(to.x, to.y, to.z));
        const engine::Vec2 start = all(c.from.x, c.from.y, 1);
        const engine::Vec2 end = all(to.x, to.y, to.z);
        // A detour would lengthen the path, so a length equal to the straight distance shows that
        // the border points lie on the line.
        EXPECT_NEAR(length(path), std::hypot(end.x - start.x, end.y - start.y), 1e-2);
    }
}

// The path is start, exit, entry, circle, end. Coming from y 1022, the march meets the circle at
// its bottom, 512 + 40 = 552, and stops inside it at y 530.
TEST(WorldControllerPathsTest, AMarchIntoTheNextKingdomsWarZoneEndsFlagged) {
    const MarchPath path = WorldController::getMarchPointsWithWarZone({256, 100, 1}, {256, 530, 3});
    ASSERT_EQ(path.size(), 5u);
    EXPECT_FALSE(path[2].inWarZone);
    EXPECT_TRUE(path[3].inWarZone);
    EXPECT_EQ(static_cast<engine::Vec2>(path[3]), all(256, 552, 3));
    EXPECT_TRUE(path.back().inWarZone);
}

TEST(WorldControllerPathsTest, AMarchAcrossTwoBordersHasALegInEachKingdom) {
    // North twice: kingdom 1, its northern neighbour, and the one beyond.
    const float middle = serverAt(48, 49);
    const float far = serverAt(47, 49);
    ASSERT_NE(far, 0.0f);
    const MarchLegs legs = WorldController::getMarchPointsWithDifferentServer(all(256, 100, 1), all(256, 900, far));
    ASSERT_EQ(legs.size(), 3u);
    // The march comes from the south, so it enters the middle kingdom at its bottom inner border.
    EXPECT_EQ(static_cast<engine::Vec2>(legs[1].front()), all(256, 1022, middle));
    // A column is cut only where an end lies in the circle; a slanted march
    // through the middle kingdom's war zone is cut at its entry and exit.
    const MarchPath column = WorldController::getMarchPointsWithWarZone({256, 100, 1}, {256, 900, far});
    for (const MarchPoint& point : column) EXPECT_FALSE(point.inWarZone);
    EXPECT_NEAR(length(column), 100 + 1024 + 124, 1e-2);
    // Over 1248 tiles of y the x moves by 12. At the middle kingdom's centre row, 612 tiles on, x
    // is about 255.9, so the line runs through the circle.
    const MarchPath slanted = WorldController::getMarchPointsWithWarZone({250, 100, 1}, {262, 900, far});
    std::vector<engine::Vec2> flagged;
    for (const MarchPoint& point : slanted) {
        if (point.inWarZone) flagged.push_back(point);
    }
    ASSERT_EQ(flagged.size(), 2u);
    const engine::Vec2 city = all(256, 512, middle);
    for (const engine::Vec2& point : flagged) EXPECT_NEAR(std::hypot(point.x - city.x, point.y - city.y), 40.0, 1e-2);
    const engine::Vec2 start = all(250, 100, 1);
    const engine::Vec2 end = all(262, 900, far);
    EXPECT_NEAR(length(slanted), std::hypot(end.x - start.x, end.y - start.y), 1e-2);
}

TEST(WorldControllerPathsTest, BorderSegmentsMeetAtTheirEndsButNotWhenParallelOrPoints) {
    const MarchBorders borders = {{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}};
    EXPECT_TRUE(isSegmentIntersectBorders({5, -5}, {5, 10}, borders));
    // The segment meets both borders; the point returned is on the border listed first, which is
    // also the one nearer the start.
    EXPECT_EQ(getIntersectPointOfBorders({5, -5}, {5, 10}, borders), engine::Vec2(5, 0));
    EXPECT_EQ(getIntersectPointOfBorders({5, 10}, {5, 2}, borders), engine::Vec2(5, 5));
    // Sharing the end point (10, 0) is enough to meet.
    EXPECT_TRUE(isSegmentIntersectBorders({10, 0}, {10, -3}, borders));
    EXPECT_FALSE(isSegmentIntersectBorders({0, 1}, {10, 1}, borders));
    EXPECT_FALSE(isSegmentIntersectBorders({5, 0}, {5, 0}, borders));
    EXPECT_FALSE(isSegmentIntersectBorders({11, -5}, {11, 10}, borders));
    // No crossing gives (0, 0), which could also be a real crossing, so only
    // isSegmentIntersectBorders tells the two apart.
    EXPECT_EQ(getIntersectPointOfBorders({11, -5}, {11, 10}, borders), engine::Vec2(0, 0));
    EXPECT_FALSE(isSegmentIntersectBorders({5, -5}, {5, 10}, {{{3, 3}}}));
}
