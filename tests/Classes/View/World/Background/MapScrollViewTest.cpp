#include "View/World/Background/MapScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>

#include "../../TouchChainStage.h"
#include "core/Touch.h"

namespace {

constexpr float kGridHeightPixels = 6488064;
// The world map's view: the screen less the HUD bands of 75 and 150.
constexpr float kViewW = 640;
constexpr float kViewH = 911;
constexpr float kBottom = 150;

// The edges of the view in all-server tiles.
struct Edges {
    float left, top, right, bottom;
};

class MapScrollViewTest : public chain_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        map = MapScrollView::create();
        ASSERT_NE(map, nullptr);
        map->setDirection(engine::ZoomScrollView::Direction::Both);
        map->setBounceable(false);
        map->setContentSize(engine::Size(6488064, 6488064));
        map->setViewSize(engine::Size(kViewW, kViewH));
        map->setAnchorPoint(engine::Vec2(0, 0));
        map->setPosition(0, kBottom);
        map->setMinScale(0.8f);
        map->setMaxScale(1.25f);
        map->setZoomOvershoot(0.1f, 0.15f);
        map->setZoomScale(1.0f);
        scene->addChild(map, 10);
    }

    // The offset that shows the all-server tile at the view centre, worked
    // out here from the grid's pixel rule.
    engine::Vec2 offsetShowing(float allX, float allY) const {
        const float zoom = map->getZoomScale();
        return engine::Vec2(kViewW / 2 - allX * 128 * zoom, kViewH / 2 - (kGridHeightPixels - allY * 64) * zoom);
    }
    Edges edgesAt(const engine::Vec2& offset) const {
        const float zoom = map->getZoomScale();
        auto tileX = [&](float viewX) { return (viewX - offset.x) / zoom / 128; };
        auto tileY = [&](float viewY) { return (kGridHeightPixels - (viewY - offset.y) / zoom) / 64; };
        return Edges{tileX(0), tileY(kViewH), tileX(kViewW), tileY(0)};
    }
    Edges edges() const { return edgesAt(map->getContentOffset()); }
    static std::string text(const Edges& e) {
        return "left " + std::to_string(e.left) + " top " + std::to_string(e.top) + " right " +
               std::to_string(e.right) + " bottom " + std::to_string(e.bottom);
    }
    // A finger's flick that leaves the view at the offset showing the tile
    // (x, y) coasting with step (view points a frame): the drag's first half
    // only takes up the slack, its second half is the step the fling keeps,
    // so the drag starts one step back.
    void flingFrom(float x, float y, const engine::Vec2& step) {
        const engine::Vec2 start = offsetShowing(x, y);
        map->setContentOffset(engine::Vec2(start.x - step.x, start.y - step.y), false);
        drag(320, 600, 320 + 2 * step.x, 600 + 2 * step.y, 2);
        ASSERT_EQ(map->getContentOffset(), start) << x << ", " << y;
        ASSERT_EQ(map->getScrollDistance(), step) << x << ", " << y;
        ASSERT_TRUE(map->isDeaccelerateScrollingScheduled()) << x << ", " << y;
    }
    // Frames until the fling ends, at most limit; the frames run.
    int coast(int limit = 600) {
        int frames = 0;
        while (map->isDeaccelerateScrollingScheduled() && frames < limit) {
            director().step(1.0f / 60);
            ++frames;
        }
        return frames;
    }
    // Frames until the relocation after a fling has run (bounded).
    void relocate() {
        for (int i = 0; i < 60 && map->isOffsetAnimating(); ++i) director().step(1.0f / 60);
    }
    static bool onGrid(const Edges& e) {
        const float slack = 0.02f;  // float pixels near 6.5 million
        return e.left >= -slack && e.top >= -slack && e.right <= MapScrollView::kLastColumn + slack &&
               e.bottom <= MapScrollView::kLastRow + slack;
    }

    MapScrollView* map = nullptr;
};

// Half the view in tiles at zoom 1: 2.5 columns, 7.1171875 rows.
constexpr float kHalfCols = kViewW / 2 / 128;
constexpr float kHalfRows = kViewH / 2 / 64;

TEST_F(MapScrollViewTest, ValidOffsetBringsTheFirstCornerOffTheGridBackAndKeepsAnOffsetOnIt) {
    struct Case {
        const char* name;
        float x, y;                    // wanted centre, all-server tiles
        float expectX, expectY;        // centre after one call
        bool secondCallMoves;          // a corner is still off after the first
    };
    const float lastX = MapScrollView::kLastColumn;
    const float lastY = MapScrollView::kLastRow;
    const Case cases[] = {
        {"inside", 1000, 2000, 1000, 2000, false},
        {"left", 1, 2000, kHalfCols, 2000, false},
        {"top", 1000, 3, 1000, kHalfRows, false},
        {"right", lastX - 1, 2000, lastX - kHalfCols, 2000, false},
        {"bottom", 1000, lastY - 2, 1000, lastY - kHalfRows, false},
        // The top-left corner is tested first and one shift mends both axes.
        {"top and left", -4, -9, kHalfCols, kHalfRows, false},
        // Left and bottom: the top-left corner mends the left edge only.
        {"left and bottom", 1, lastY - 2, kHalfCols, lastY - 2, true},
        // Top and right: the top-left corner mends the top edge only.
        {"top and right", lastX - 1, 3, lastX - 1, kHalfRows, true},
        // Bottom and right: the bottom-left corner mends the bottom only.
        {"bottom and right", lastX - 1, lastY - 2, lastX - 1, lastY - kHalfRows, true},
    };
    for (const Case& c : cases) {
        const engine::Vec2 wanted = offsetShowing(c.x, c.y);
        const engine::Vec2 once = map->validOffset(wanted);
        const Edges e = edgesAt(once);
        EXPECT_NEAR((e.left + e.right) / 2, c.expectX, 0.02f) << c.name << ": " << text(e);
        EXPECT_NEAR((e.top + e.bottom) / 2, c.expectY, 0.02f) << c.name << ": " << text(e);
        const engine::Vec2 twice = map->validOffset(once);
        EXPECT_EQ(twice != once, c.secondCallMoves) << c.name;
        EXPECT_TRUE(onGrid(edgesAt(map->validOffset(twice)))) << c.name << ": " << text(edgesAt(twice));
    }
    // On the grid the offset comes back exactly, so jumps land where asked.
    const engine::Vec2 inside = offsetShowing(1234.5f, 4321.25f);
    EXPECT_EQ(map->validOffset(inside), inside);
}

TEST_F(MapScrollViewTest, EveryWayOfSettingTheOffsetIsValidated) {
    const engine::Vec2 offLeft = offsetShowing(-50, 2000);
    map->setContentOffset(offLeft, false);
    EXPECT_NEAR(edges().left, 0, 0.02f) << text(edges());

    map->setContentOffset(offsetShowing(1000, 2000), false);
    map->setContentOffsetInDuration(offsetShowing(1000, -50), 0.2f);
    for (int i = 0; i < 30 && map->isOffsetAnimating(); ++i) director().step(1.0f / 60);
    EXPECT_FALSE(map->isOffsetAnimating());
    EXPECT_NEAR(edges().top, 0, 0.02f) << text(edges());

    // With a zoom the offset is checked at the zoom in force before the move.
    map->setContentOffset(offsetShowing(1000, 2000), false);
    const engine::Vec2 wanted = offsetShowing(50687, 2000);
    const engine::Vec2 expected = map->validOffset(wanted);
    bool done = false;
    map->setContentOffsetAndZoomScaleInDuration(wanted, 1.2f, 0.2f, [&done] { done = true; });
    for (int i = 0; i < 30 && !done; ++i) director().step(1.0f / 60);
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(map->getZoomScale(), 1.2f);
    EXPECT_EQ(map->getContentOffset(), expected);
}

TEST_F(MapScrollViewTest, TheContainerBoundsSpanTheWholeMapAtTheZoom) {
    map->setZoomScale(0.8f);
    const float w = 25343.0f * 256 * 0.8f;
    const float h = 50688.0f * 128 * 0.8f;
    EXPECT_EQ(map->minContainerOffset(), engine::Vec2(kViewW - w, kViewH - h));
    EXPECT_EQ(map->maxContainerOffset(), engine::Vec2(w, h));
    EXPECT_FLOAT_EQ(map->getScrollDeaccelerateRate(), 0.95f);
    EXPECT_FLOAT_EQ(map->getScrollDeaccelerateDistance(), 1.0f);
}

TEST_F(MapScrollViewTest, DragsStopAtTheEdgeOfTheWorld) {
    struct Case {
        const char* name;
        float x, y;          // centre at the start
        float dx, dy;        // the finger's way, design points (y up)
        float Edges::*edge;  // the edge that ends on the grid's bound
        float bound;
    };
    const Case cases[] = {
        {"left", 5, 2000, 600, 0, &Edges::left, 0},
        {"top", 1000, 10, 0, -600, &Edges::top, 0},
        // On the right the container's bound, one column short of the grid,
        // is the tighter one.
        {"right", 50683, 2000, -600, 0, &Edges::right, MapScrollView::kLastColumn - 1},
        {"bottom", 1000, 101366, 0, 600, &Edges::bottom, MapScrollView::kLastRow},
    };
    for (const Case& c : cases) {
        map->setContentOffset(offsetShowing(c.x, c.y), false);
        drag(320, 600, 320 + c.dx, 600 + c.dy, 12);
        coast();
        relocate();
        EXPECT_NEAR(edges().*c.edge, c.bound, 0.02f) << c.name << ": " << text(edges());
        EXPECT_TRUE(onGrid(edges())) << c.name << ": " << text(edges());
    }
}

TEST_F(MapScrollViewTest, TheFirstMoveOfADragOnlyStartsItAndSmallMovesNeverDo) {
    // 7/160 inch at 160 dpi is 7 points.
    struct Case {
        float firstStep;
        bool starts;
    };
    const Case cases[] = {{6.9f, false}, {7.1f, true}, {-7.1f, true}};
    for (const Case& c : cases) {
        map->setContentOffset(offsetShowing(1000, 2000), false);
        const engine::Vec2 start = map->getContentOffset();
        const intptr_t id = 0;
        engine::ViewPoint p = at(300, 500);
        view->handleTouchesBegin(1, &id, &p.x, &p.y);
        p = at(300 + c.firstStep, 500);
        view->handleTouchesMove(1, &id, &p.x, &p.y);
        EXPECT_EQ(map->isTouchMoved(), c.starts) << c.firstStep;
        EXPECT_EQ(map->getContentOffset(), start) << c.firstStep;
        p = at(300 + c.firstStep + 20, 500);
        view->handleTouchesMove(1, &id, &p.x, &p.y);
        if (c.starts) {
            EXPECT_FLOAT_EQ(map->getContentOffset().x, start.x + 20) << c.firstStep;
        }
        view->handleTouchesEnd(1, &id, &p.x, &p.y);
        map->unscheduleDeaccelerateScrolling();
    }
}

TEST_F(MapScrollViewTest, APinchZoomsWithinItsMarginsSpringsBackAndKeepsTheViewOnTheGrid) {
    struct Case {
        float from, to;
        float extremeLimit;  // the pinch never passes it
        float settled;
    };
    const Case cases[] = {
        {100, 400, 1.25f + 0.15f, 1.25f},
        {400, 50, 0.8f - 0.1f, 0.8f},
    };
    for (const Case& c : cases) {
        map->setZoomScale(1.0f);
        // Near the top-left corner of the world, so a zoom-out would show space.
        map->setContentOffset(offsetShowing(kHalfCols + 0.5f, kHalfRows + 0.5f), false);
        float extreme = 1.0f;
        const intptr_t ids[2] = {0, 1};
        float xs[2] = {320 - c.from / 2, 320 + c.from / 2};
        float ys[2] = {600, 600};
        view->handleTouchesBegin(2, ids, xs, ys);
        for (int i = 1; i <= 10; ++i) {
            const float d = c.from + (c.to - c.from) * i / 10;
            xs[0] = 320 - d / 2;
            xs[1] = 320 + d / 2;
            view->handleTouchesMove(2, ids, xs, ys);
            extreme = c.to > c.from ? std::fmax(extreme, map->getZoomScale()) : std::fmin(extreme, map->getZoomScale());
            EXPECT_TRUE(onGrid(edges())) << c.from << " to " << c.to << ": " << text(edges());
            EXPECT_FALSE(map->isTouchMoved());
        }
        EXPECT_NEAR(extreme, c.extremeLimit, 1e-4f);
        view->handleTouchesEnd(2, ids, xs, ys);
        for (int i = 0; i < 60 && map->isZoomAnimating(); ++i) director().step(1.0f / 60);
        EXPECT_FLOAT_EQ(map->getZoomScale(), c.settled);
        EXPECT_TRUE(onGrid(edges())) << text(edges());
    }
}

TEST_F(MapScrollViewTest, ASwipeCoastsOnTheFrameClockAlongAnEdgeAndEndsInTheCorners) {
    // The right edge rests on the container's bound, a column short.
    const float rightX = MapScrollView::kLastColumn - 1 - kHalfCols;
    const float bottomY = MapScrollView::kLastRow - kHalfRows;
    // A fling of 40 points a frame slows below 1 after 72 frames (0.95 a frame).
    const int untilSlow = 72;
    struct Case {
        const char* name;
        float x, y;             // centre at the start, on the edges it runs into
        engine::Vec2 distance;  // the flick's last move: the fling's step, view points a frame
        int frames;             // the fling's length
    };
    const Case cases[] = {
        // Into the top edge while sliding left along it.
        {"along the top", 1000, kHalfRows, engine::Vec2(-40, -40), untilSlow},
        // The top-left corner: one correction mends both axes, so it goes on.
        {"top-left", kHalfCols, kHalfRows, engine::Vec2(40, -40), untilSlow},
        // The correction of the left edge leaves the bottom off the grid.
        {"bottom-left", kHalfCols, bottomY, engine::Vec2(40, 40), 1},
        // Past both container bounds (the top one is the grid's top).
        {"top-right", rightX, kHalfRows, engine::Vec2(-40, -40), 1},
        // The right edge has its column of slack before the grid's last one,
        // so no corner stays off: the fling runs out pinned in the corner.
        {"bottom-right", rightX, bottomY, engine::Vec2(-40, 40), untilSlow},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(flingFrom(c.x, c.y, c.distance)) << c.name;
        EXPECT_EQ(coast(), c.frames) << c.name;
        ASSERT_FALSE(map->isDeaccelerateScrollingScheduled()) << c.name;
        relocate();
        EXPECT_TRUE(onGrid(edges())) << c.name << ": " << text(edges());
    }
    // Sliding along the top, the free axis travels the whole fling:
    // 40 * (1 - 0.95^72) / 0.05 view points.
    const float left = edgesAt(offsetShowing(1000, kHalfRows)).left;
    ASSERT_NO_FATAL_FAILURE(flingFrom(1000, kHalfRows, engine::Vec2(-40, -40)));
    coast();
    EXPECT_NEAR(edges().left - left, 40 * (1 - std::pow(0.95f, 72)) / 0.05f / 128, 0.05f);
    EXPECT_NEAR(edges().top, 0, 0.02f) << text(edges());
}

TEST_F(MapScrollViewTest, ANewDragStopsTheCoastingAtItsNextStep) {
    ASSERT_NO_FATAL_FAILURE(flingFrom(1000, 2000, engine::Vec2(30, 0)));
    director().step(1.0f / 60);
    ASSERT_TRUE(map->isDeaccelerateScrollingScheduled());
    const intptr_t id = 0;
    engine::ViewPoint p = at(300, 500);
    view->handleTouchesBegin(1, &id, &p.x, &p.y);
    const engine::Vec2 held = map->getContentOffset();
    director().step(1.0f / 60);
    EXPECT_FALSE(map->isDeaccelerateScrollingScheduled());
    EXPECT_EQ(map->getContentOffset(), held);
    view->handleTouchesEnd(1, &id, &p.x, &p.y);
}

TEST_F(MapScrollViewTest, TheTileUnderAViewPointFollowsOffsetAndZoom) {
    map->setZoomScale(0.8f);
    const engine::Vec2 offset = offsetShowing(1000, 2000);
    const engine::Vec2 centre = map->getAllServerTile(offset, engine::Vec2(kViewW / 2, kViewH / 2));
    EXPECT_NEAR(centre.x, 1000, 0.01f);
    EXPECT_NEAR(centre.y, 2000, 0.01f);
    // 128 view points right at zoom 0.8 is 1.25 columns; 64 up, 1.25 rows up.
    const engine::Vec2 beside = map->getAllServerTile(offset, engine::Vec2(kViewW / 2 + 128, kViewH / 2 + 64));
    EXPECT_NEAR(beside.x, 1001.25f, 0.01f);
    EXPECT_NEAR(beside.y, 1998.75f, 0.01f);
    const engine::Vec2 real = map->getRealPos(engine::Vec2(-100, -200), engine::Vec2(60, 40));
    EXPECT_FLOAT_EQ(real.x, 200);
    EXPECT_FLOAT_EQ(real.y, 300);
}

}  // namespace
