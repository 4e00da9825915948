// The world map's geometry: tiles, all-server tiles and map pixels into one
// another, the blocks of 8 x 16 with both far bounds inside, the diamond hit
// test, drawing depths and march lines clipped to a block.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "View/World/MapViewArea.h"

namespace {

// The kingdom in the spiral's cell (row 0, column 0): its tiles are their own
// all-server tiles; the centre kingdom (1) sits at cell (49, 49).
constexpr float kCornerServer = 19601.0f;
constexpr float kCentreServer = 1.0f;

WorldPoint corner(float x, float y) { return WorldPoint{x, y, kCornerServer}; }

engine::Vec2 view(float allX, float allY) { return MapViewArea::getViewPosFromAllServerTile(engine::Vec2(allX, allY)); }

// A march between two all-server tiles of the corner kingdom.
std::shared_ptr<MarchQueue> march(float x0, float y0, float x1, float y1) {
    auto queue = std::make_shared<MarchQueue>();
    queue->setStartVec3(corner(x0, y0));
    queue->setEndVec3(corner(x1, y1));
    return queue;
}

void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

TEST(MapViewAreaTest, ABlockFromOneTile) {
    const MapViewArea area(corner(13, 37));
    EXPECT_EQ(area.getMinX(), 8);
    EXPECT_EQ(area.getMinY(), 32);
    EXPECT_EQ(area.getMaxX(), 16);
    EXPECT_EQ(area.getMaxY(), 48);
    const engine::Rect& rect = area.getViewRect();
    EXPECT_EQ(rect.origin.x, 1024.0f);
    EXPECT_EQ(rect.origin.y, 6488064.0f - 3072.0f);
    EXPECT_EQ(rect.size.width, 1024.0f);
    EXPECT_EQ(rect.size.height, 1024.0f);
    EXPECT_EQ(area.getTileRect(), engine::Rect(8, 32, 8, 16));
    EXPECT_EQ(area.getId(), TileData::generateId(corner(8, 32)));
    EXPECT_EQ(area.getCenterAllServerTile(), engine::Vec2(12, 40));
    EXPECT_EQ(area.getTopLeftViewPos(), view(8, 32));
    EXPECT_EQ(area.getBottomRightViewPos(), view(16, 48));
    // The same block from any of its tiles, and from its all-server corner.
    EXPECT_EQ(MapViewArea(corner(8, 32)).getId(), area.getId());
    EXPECT_EQ(MapViewArea(corner(15, 47)).getId(), area.getId());
    EXPECT_EQ(MapViewArea(engine::Vec2(15.9f, 47.9f)).getId(), area.getId());
}

TEST(MapViewAreaTest, ASpanBetweenTwoTilesIsNeitherAlignedNorOrdered) {
    const MapViewArea span(corner(13.7f, 37.2f), corner(3, 5));
    EXPECT_EQ(span.getMinX(), 13);
    EXPECT_EQ(span.getMinY(), 37);
    EXPECT_EQ(span.getMaxX(), 3);
    EXPECT_EQ(span.getMaxY(), 5);
}

TEST(MapViewAreaTest, BlocksAtTheGridsFarEdgesHaveNoTileBeyond) {
    const MapViewArea lastColumn(engine::Vec2(50687, 0));
    EXPECT_EQ(lastColumn.getMaxX(), 50688);
    const WorldPoint beyond = lastColumn.getMaxTile();
    EXPECT_EQ(beyond.x, 0.0f);
    EXPECT_EQ(beyond.y, 0.0f);
    EXPECT_EQ(beyond.z, 0.0f);
    const MapViewArea lastRow(engine::Vec2(0, 101375));
    EXPECT_EQ(lastRow.getMaxY(), 101376);
    EXPECT_EQ(lastRow.getMaxTile().z, 0.0f);
}

TEST(MapViewAreaTest, ConversionsRoundTrip) {
    struct Case {
        const char* what;
        WorldPoint tile;
        engine::Vec2 allServer;
        engine::Vec2 viewPos;
    };
    const Case cases[] = {
        {"the grid's origin", corner(0, 0), {0, 0}, {0, 6488064}},
        {"a corner kingdom tile", corner(13, 37), {13, 37}, {1664, 6488064 - 2368}},
        {"fractions are kept", corner(2.5f, 3.25f), {2.5f, 3.25f}, {320, 6488064 - 208}},
        {"the centre kingdom's first tile", {0, 0, kCentreServer}, {49 * 512, 49 * 1024}, {49 * 512 * 128.0f, 6488064.0f - 49 * 1024 * 64.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapViewArea::getAllServerTileFromTile(c.tile), c.allServer) << c.what;
        expectNear(MapViewArea::getViewPos(c.tile), c.viewPos, c.what);
        const WorldPoint back = MapViewArea::getTile(c.viewPos);
        EXPECT_NEAR(back.x, c.tile.x, 0.01f) << c.what;
        EXPECT_NEAR(back.y, c.tile.y, 0.01f) << c.what;
        EXPECT_EQ(back.z, c.tile.z) << c.what;
        EXPECT_EQ(MapViewArea::getId(c.tile), TileData::generateId(c.tile)) << c.what;
    }
    // A kingdom missing from the layout and a position off every cell.
    EXPECT_EQ(MapViewArea::getAllServerTileFromTile({3, 5, 999999}), engine::Vec2(0, 0));
    EXPECT_EQ(MapViewArea::getViewPos({3, 5, 999999}), engine::Vec2(0, 6488064));
    const WorldPoint off = MapViewArea::getTile(engine::Vec2(-100000, 6488064 + 100000));
    EXPECT_EQ(off.x, 0.0f);
    EXPECT_EQ(off.z, 0.0f);
}

TEST(MapViewAreaTest, BothFarBoundsCountAsInside) {
    const MapViewArea area(corner(13, 37));
    struct Case {
        WorldPoint tile;
        bool has;
        bool near;
    };
    const Case cases[] = {
        {corner(8, 32), true, true},   {corner(16, 40), true, true},  {corner(12, 48), true, true},
        {corner(17, 40), false, true}, {corner(24, 64), false, true}, {corner(25, 40), false, false},
        {corner(7, 31), false, true},  {corner(0, 16), false, true},  {corner(12, 65), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(area.hasPoint(c.tile), c.has) << c.tile.x << "," << c.tile.y;
        EXPECT_EQ(area.nearPoint(c.tile), c.near) << c.tile.x << "," << c.tile.y;
    }
    // A tile on the shared edge lies in both neighbours.
    EXPECT_TRUE(MapViewArea(corner(16, 32)).hasPoint(corner(16, 40)));
}

TEST(MapViewAreaTest, TheDiamondHitTest) {
    const WorldPoint tile = corner(13, 37);
    const engine::Vec2 c = MapViewArea::getViewPos(tile);
    struct Case {
        const char* what;
        engine::Vec2 offset;
        bool inside;
    };
    const Case cases[] = {
        {"the centre", {0, 0}, true},
        {"the left corner", {-128, 0}, true},
        {"the top corner", {0, 64}, true},
        {"the middle of an edge", {-64, 32}, true},
        {"just past an edge", {-64, 33}, false},
        {"the bounding box's corner", {-128, 64}, false},
        {"beyond the box", {129, 0}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(MapViewArea::isPositionInTile(tile, engine::Vec2(c.x + k.offset.x, c.y + k.offset.y)), k.inside)
            << k.what;
    }
    // On the border of two diamonds: both hold it, and the valid tile is the
    // first in the scan (column ascending, then row).
    const engine::Vec2 border(c.x - 64, c.y + 32);
    EXPECT_TRUE(MapViewArea::isPositionInTile(corner(12, 36), border));
    const WorldPoint found = MapViewArea::getValidTile(border);
    EXPECT_EQ(found.x, 12.0f);
    EXPECT_EQ(found.y, 36.0f);
    // Near the centre the diamond's own tile wins over its neighbours.
    const WorldPoint own = MapViewArea::getValidTile(engine::Vec2(c.x + 20, c.y - 10));
    EXPECT_EQ(own.x, 13.0f);
    EXPECT_EQ(own.y, 37.0f);
    EXPECT_EQ(own.z, kCornerServer);
}

TEST(MapViewAreaTest, ValidTilesKeepTheParityRule) {
    // Between the diamonds of (13, 37) and (14, 38) lies no tile of mixed
    // parity: every tap finds a tile whose x and y share their parity.
    const engine::Vec2 c = MapViewArea::getViewPos(corner(13, 37));
    for (float dx = -120; dx <= 120; dx += 40) {
        for (float dy = -60; dy <= 60; dy += 20) {
            const WorldPoint t = MapViewArea::getValidTile(engine::Vec2(c.x + dx, c.y + dy));
            EXPECT_EQ(static_cast<int>(t.x) % 2, static_cast<int>(t.y) % 2) << dx << "," << dy;
            EXPECT_TRUE(MapViewArea::isPointValid(t));
        }
    }
    EXPECT_FALSE(MapViewArea::isPointValid(corner(13, 38)));
}

TEST(MapViewAreaTest, DepthsGrowByColumnAndRow) {
    EXPECT_EQ(getWorldZOrder(0, 0.0f, 0.0f), -2048);
    EXPECT_EQ(getWorldZOrder(0, 1.0f, 1.0f), 3072);
    EXPECT_EQ(getWorldZOrder(10, 1.0f, 0.0f) - getWorldZOrder(10, 0.0f, 0.0f), 2048);
    EXPECT_EQ(getWorldZOrder(10, 0.0f, 1.0f) - getWorldZOrder(10, 0.0f, 0.0f), 3072);
    EXPECT_EQ(getWorldZOrder(5, corner(2, 4)), getWorldZOrder(5, 2.0f, 4.0f));
}

TEST(MapViewAreaTest, SegmentsAndSides) {
    using engine::Vec2;
    EXPECT_TRUE(isSameSide(Vec2(0, 0), Vec2(10, 0), Vec2(3, 5), Vec2(7, 1)));
    EXPECT_FALSE(isSameSide(Vec2(0, 0), Vec2(10, 0), Vec2(3, 5), Vec2(7, -1)));
    EXPECT_TRUE(isSameSide(Vec2(0, 0), Vec2(10, 0), Vec2(3, 5), Vec2(7, 0)));
    EXPECT_EQ(getSegmentIntersectPoint(Vec2(0, 10), Vec2(20, 10), Vec2(10, 0), Vec2(10, 20)), Vec2(10, 10));
    // Touching ends count; parallel, collinear and disjoint segments do not.
    EXPECT_EQ(getSegmentIntersectPoint(Vec2(0, 10), Vec2(10, 10), Vec2(10, 0), Vec2(10, 20)), Vec2(10, 10));
    EXPECT_EQ(getSegmentIntersectPoint(Vec2(0, 10), Vec2(20, 10), Vec2(0, 20), Vec2(20, 20)), Vec2(0, 0));
    EXPECT_EQ(getSegmentIntersectPoint(Vec2(0, 10), Vec2(20, 10), Vec2(5, 10), Vec2(30, 10)), Vec2(0, 0));
    EXPECT_EQ(getSegmentIntersectPoint(Vec2(0, 10), Vec2(5, 10), Vec2(10, 0), Vec2(10, 20)), Vec2(0, 0));
    // Far out on the map, where floats are coarse, a crossing on an upright
    // edge is still found.
    const Vec2 a(1000.0f, 6487000.3f), b(3000.0f, 6485000.7f);
    const Vec2 hit = getSegmentIntersectPoint(a, b, Vec2(2048, 6480000), Vec2(2048, 6488064));
    EXPECT_NEAR(hit.x, 2048.0f, 0.5f);
}

TEST(MapViewAreaTest, MarchLinesClippedToABlock) {
    const MapViewArea area(corner(13, 37));  // all-server 8..16 x 32..48
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        bool crosses;
        engine::Vec2 start, end;
    };
    const Case cases[] = {
        {"wholly inside", 9, 33, 15, 47, true, view(9, 33), view(15, 47)},
        {"from inside out", 12, 40, 24, 40, true, view(12, 40), view(16, 40)},
        {"from outside in", 0, 40, 12, 40, true, view(8, 40), view(12, 40)},
        {"through the block", 0, 40, 24, 40, true, view(8, 40), view(16, 40)},
        {"missing the block", 0, 0, 4, 8, false, {0, 0}, {0, 0}},
        {"along the top edge", 0, 32, 24, 32, true, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const auto queue = march(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(area.intersect(*queue), c.crosses) << c.what;
        if (std::string(c.what) == "along the top edge") {
            // The collinear edge gives no crossing; the upright edges give
            // the block's corners.
            expectNear(area.getStartIntersectScreenPoint(*queue), view(8, 32), c.what);
            expectNear(area.getEndIntersectScreenPoint(*queue), view(16, 32), c.what);
            continue;
        }
        expectNear(area.getStartIntersectScreenPoint(*queue), c.start, c.what);
        expectNear(area.getEndIntersectScreenPoint(*queue), c.end, c.what);
    }
}

}  // namespace
