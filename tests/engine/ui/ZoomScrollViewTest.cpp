/*
 * Drives a ZoomScrollView with drags, pinches and timed moves and checks its offset, zoom and
 * state flags against numbers worked out by hand. Touches enter through the GL view, the stage
 * steps the frames, and the view reports to a Recorder whose lists show the course of a movement
 * and not just its end. With a 400 point view and 1000 points of content at zoom 1, offsets run
 * from -600 to 0 on each axis. Tests that loop over cases remove each view before adding the next,
 * so that one view at a time receives the touches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "2d/ClipRectNode.h"
#include "ViewStage.h"
#include "core/Renderer.h"
#include "ui/ZoomScrollView.h"

using engine::Size;
using engine::Vec2;
using engine::ZoomScrollView;
using Direction = engine::ZoomScrollView::Direction;

namespace {

// Keeps the offset or zoom the view has at the moment of each callback, so the lists hold the
// steps in the order they happened.
struct Recorder : engine::ZoomScrollViewDelegate {
    void scrollViewDidScroll(ZoomScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(ZoomScrollView* view) override { zooms.push_back(view->getZoomScale()); }
    std::vector<Vec2> offsets;
    std::vector<float> zooms;
};

// A 400 x 400 view whose lower-left corner stands at (100, 200) on the screen.
class ZoomScrollViewTest : public ::testing::Test {
protected:
    ZoomScrollView* addView(const Size& content, const Vec2& offset, Direction direction = Direction::Both) {
        ZoomScrollView* view = ZoomScrollView::create(Size(400, 400));
        view->setPosition(Vec2(100, 200));
        view->setContentSize(content);
        view->setDirection(direction);
        // Bouncing is off unless a test turns it on, so drags stop exactly at the bounds and the
        // expected offsets are plain sums.
        view->setBounceable(false);
        view->setDelegate(&recorder);
        stage.scene->addChild(view);
        view->setContentOffset(offset);
        // Drops whatever placing the view reported, so that a test sees only the scrolling it
        // causes. The zoom list is not cleared here.
        recorder.offsets.clear();
        return view;
    }
    // Runs frames until the fling stops (bounded); returns the frames run.
    int settle(ZoomScrollView* view, int limit = 2000) {
        int frames = 0;
        // The three flags cover the fling, the timed offset moves and the timed zooms; the limit
        // keeps a movement that never ends from hanging the test.
        while ((view->isDeaccelerateScrollingScheduled() || view->isOffsetAnimating() || view->isZoomAnimating()) &&
               frames < limit) {
            stage.frames(1);
            ++frames;
        }
        return frames;
    }

    ViewStage stage;
    Recorder recorder;
};

TEST_F(ZoomScrollViewTest, ADragMovesTheContainerAlongTheAllowedAxesAfterItsFirstStep) {
    struct Case {
        Direction direction;
        Vec2 expected;
    };
    // Ten moves of (-10, -10): the first only starts the drag.
    const Case cases[] = {
        {Direction::Both, Vec2(-390, -390)},
        {Direction::Vertical, Vec2(-300, -390)},
        {Direction::Horizontal, Vec2(-390, -300)},
        {Direction::None, Vec2(-300, -300)},
    };
    for (const Case& c : cases) {
        ZoomScrollView* view = addView(Size(1000, 1000), Vec2(-300, -300), c.direction);
        stage.view->drag(stage.at(300, 400), stage.at(200, 300), 10, 0);
        EXPECT_EQ(view->getContentOffset(), c.expected) << static_cast<int>(c.direction);
        // The end of the gesture must leave no finger behind, whichever direction is set, even
        // when nothing scrolled.
        EXPECT_TRUE(view->getTouches().empty());
        EXPECT_FALSE(view->isDragging());
        view->removeFromParent();
    }
}

TEST_F(ZoomScrollViewTest, AFingerThatBarelyMovesNeitherScrollsNorCountsAsMoving) {
    ZoomScrollView* view = addView(Size(1000, 1000), Vec2(-300, -300));
    const intptr_t id = 0;
    const engine::ViewPoint down = stage.at(300, 400);
    const engine::ViewPoint near = stage.at(305, 403);  // under 7/160 inch
    stage.view->handleTouchesBegin(1, &id, &down.x, &down.y);
    // One finger down is enough for a drag to be under way; isTouchMoved turns true only once the
    // finger has gone far enough.
    EXPECT_TRUE(view->isDragging());
    stage.view->handleTouchesMove(1, &id, &near.x, &near.y);
    EXPECT_FALSE(view->isTouchMoved());
    stage.view->handleTouchesEnd(1, &id, &near.x, &near.y);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, -300));
    EXPECT_FALSE(view->isMoving());
    EXPECT_TRUE(recorder.offsets.empty());
}

TEST_F(ZoomScrollViewTest, WithoutBounceADragStopsAtTheBoundsWithBounceItOverscrollsAndSpringsBack) {
    ZoomScrollView* view = addView(Size(1000, 1000), Vec2(-20, -20));
    // The finger's nine counted steps would carry the offset from -20 to 70, but the bound at 0
    // holds it.
    stage.view->drag(stage.at(200, 300), stage.at(300, 400), 10, 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    view->setBounceable(true);
    view->setContentOffset(Vec2(-20, -20));
    // Past the bound each step keeps 0.35 of the finger's way.
    stage.view->drag(stage.at(200, 300), stage.at(300, 400), 10, 0);
    const Vec2 overscrolled = view->getContentOffset();
    EXPECT_GT(overscrolled.x, 0);
    // 70 is where the offset would land if the finger were followed in full, so staying below it
    // shows the resistance past the bound.
    EXPECT_LT(overscrolled.x, 90 - 20);
    // After the release the offset is beyond its bound, and settle steps the frames in which the
    // view brings it back to 0.
    settle(view);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ZoomScrollViewTest, APinchZoomsAboutItsCentreOvershootsWithinTheMarginsAndSpringsBackToTheLimit) {
    struct Case {
        float startDistance, endDistance;
        float extreme;  // the furthest the pinch took the zoom
        float settled;
        Vec2 settledOffset;  // content point (500, 500) back under the view's centre
    };
    // The finger distance sets the zoom: 300 / 100 asks for 3 and is held at 2.2, 30 / 300 asks
    // for 0.1 and is held at 0.4, and 150 / 100 gives 1.5, within the limits. The settled offset
    // is 200 - 500 x zoom, for example 200 - 500 x 2 = -800, since point 500 of the content lies
    // under the view's centre at the start: 200 + 300.
    const Case cases[] = {
        {100, 300, 2.2f, 2.0f, Vec2(-800, -800)},
        {300, 30, 0.4f, 0.5f, Vec2(-50, -50)},
        {100, 150, 1.5f, 1.5f, Vec2(-550, -550)},
    };
    for (const Case& c : cases) {
        ZoomScrollView* view = addView(Size(1000, 1000), Vec2(-300, -300));
        view->setMaxScale(2);
        view->setMinScale(0.5f);
        view->setZoomOvershoot(0.1f, 0.2f);
        // The recorder is shared by all cases, and the earlier zooms would otherwise count towards
        // this case's extreme.
        recorder.zooms.clear();
        stage.view->pinch(stage.at(300, 400), c.startDistance, c.endDistance, 10, 1.0f / 60);
        ASSERT_FALSE(recorder.zooms.empty());
        // Taken before settle, because the way back to the limit adds zooms too. Spreading fingers
        // are judged by the largest zoom and closing ones by the smallest.
        const auto extreme = c.endDistance > c.startDistance
                                 ? *std::max_element(recorder.zooms.begin(), recorder.zooms.end())
                                 : *std::min_element(recorder.zooms.begin(), recorder.zooms.end());
        EXPECT_FLOAT_EQ(extreme, c.extreme) << c.startDistance << " to " << c.endDistance;
        // A spring back is expected only where the pinch went past a limit; the 1.5 case ends
        // where the fingers left it.
        EXPECT_EQ(view->isZoomAnimating(), c.extreme != c.settled);
        settle(view);
        EXPECT_FLOAT_EQ(view->getZoomScale(), c.settled);
        EXPECT_NEAR(view->getContentOffset().x, c.settledOffset.x, 0.01f);
        EXPECT_NEAR(view->getContentOffset().y, c.settledOffset.y, 0.01f);
        view->removeFromParent();
    }
}

TEST_F(ZoomScrollViewTest, AFlingDeceleratesFrameByFrameUntilSlowOrBlockedByABound) {
    struct Case {
        const char* name;
        Direction direction;
        Size content;
        Vec2 start;
        Vec2 dragBy;  // five moves of a fifth each
        bool reachesBound;
    };
    // Each drag moves 150 points in five steps, so the finger travels 30 points a frame. In the
    // last case the four counted steps would take the offset from -100 to 20, so it already rests
    // on the bound at 0 when the fling begins.
    const Case cases[] = {
        {"both", Direction::Both, Size(5000, 5000), Vec2(-2000, -2000), Vec2(-150, 0), false},
        // The cross axis rests on its bound for good: it must not stop the fling.
        {"vertical", Direction::Vertical, Size(400, 5000), Vec2(0, -2000), Vec2(0, 150), false},
        {"into the edge", Direction::Horizontal, Size(5000, 400), Vec2(-100, 0), Vec2(150, 0), true},
    };
    for (const Case& c : cases) {
        ZoomScrollView* view = addView(c.content, c.start, c.direction);
        stage.view->drag(stage.at(300, 400), stage.at(300 + c.dragBy.x, 400 + c.dragBy.y), 5, 1.0f / 60);
        ASSERT_TRUE(view->isDeaccelerateScrollingScheduled()) << c.name;
        EXPECT_TRUE(view->isMoving());
        const Vec2 released = view->getContentOffset();
        // Read before the fling runs: this is the distance per frame at the release, which shrinks
        // with every frame after it.
        const Vec2 speed = view->getScrollDistance();
        // Cleared so that the list holds fling frames alone and the ratio of its steps is not
        // mixed with the drag.
        recorder.offsets.clear();
        const int frames = settle(view);
        EXPECT_FALSE(view->isMoving()) << c.name;
        const Vec2 end = view->getContentOffset();
        const bool alongX = c.dragBy.x != 0;
        const float travel = alongX ? end.x - released.x : end.y - released.y;
        if (c.reachesBound) {
            EXPECT_EQ(end.x, 0) << c.name;
            // A fling with nowhere to go must give up almost at once and not run until its speed
            // has faded.
            EXPECT_LE(frames, 5) << c.name;
            // The view is removed here as well because continue skips the removal at the end of
            // the loop.
            view->removeFromParent();
            continue;
        }
        // 30 points a frame, keeping 0.95 of it each frame, until at most 1.
        EXPECT_NEAR(std::fabs(alongX ? speed.x : speed.y), 30, 0.01f) << c.name;
        // 30 x 0.95^n falls to 1 or below at n = 67, which lies between the two limits. The
        // distance covered is 30 x (1 - 0.95^67) / 0.05, about 581.
        EXPECT_GT(frames, 60) << c.name;
        EXPECT_LT(frames, 75) << c.name;
        EXPECT_NEAR(std::fabs(travel), 580, 10) << c.name;
        // The lines below read entries 0 to 2, so a shorter list must stop the test here.
        ASSERT_GE(recorder.offsets.size(), 3u);
        const auto along = [&](std::size_t i) { return alongX ? recorder.offsets[i].x : recorder.offsets[i].y; };
        const float first = along(1) - along(0);
        // Three offsets give two neighbouring steps, and their ratio is the share of the speed
        // kept from one frame to the next.
        const float second = along(2) - along(1);
        EXPECT_NEAR(second / first, 0.95f, 0.001f) << c.name;
        EXPECT_LE(std::fabs(view->getScrollDistance().x), 1.0f);
        EXPECT_LE(std::fabs(view->getScrollDistance().y), 1.0f);
        view->removeFromParent();
    }
}

TEST_F(ZoomScrollViewTest, ATouchDuringAFlingStopsIt) {
    ZoomScrollView* view = addView(Size(5000, 5000), Vec2(-2000, -2000));
    stage.view->drag(stage.at(300, 400), stage.at(150, 400), 5, 1.0f / 60);
    stage.frames(3);
    const intptr_t id = 0;
    const engine::ViewPoint p = stage.at(300, 400);
    stage.view->handleTouchesBegin(1, &id, &p.x, &p.y);
    stage.frames(1);
    // The resting offset is taken one frame after the touch, when the fling has ended; the five
    // frames that follow must not change it while the finger stays down.
    const Vec2 held = view->getContentOffset();
    EXPECT_FALSE(view->isDeaccelerateScrollingScheduled());
    stage.frames(5);
    EXPECT_EQ(view->getContentOffset(), held);
    stage.view->handleTouchesEnd(1, &id, &p.x, &p.y);
}

TEST_F(ZoomScrollViewTest, TimedMovesFollowTheClockAndRunTheirCompletionOnce) {
    ZoomScrollView* view = addView(Size(1000, 1000), Vec2(0, 0));
    view->setMaxScale(2);
    int completions = 0;
    view->setContentOffsetAndZoomScaleInDuration(Vec2(-200, -100), 1.5f, 0.5f, [&] { ++completions; });
    EXPECT_TRUE(view->isZoomAnimating());
    stage.frames(4, 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(view->isMoving());
    // Four frames of 0.1 s are 0.8 of the 0.5 s, and the movement is linear: -200 x 0.8 = -160,
    // -100 x 0.8 = -80 and 1 + 0.5 x 0.8 = 1.4.
    EXPECT_NEAR(view->getContentOffset().x, -160, 0.01f);
    EXPECT_NEAR(view->getContentOffset().y, -80, 0.01f);
    EXPECT_NEAR(view->getZoomScale(), 1.4f, 0.0001f);
    stage.frames(1, 0.1f);
    EXPECT_EQ(completions, 1);
    // The last frame lands on the targets exactly, so the offset is compared without a tolerance.
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, -100));
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    EXPECT_FALSE(view->isZoomAnimating());
    EXPECT_FALSE(view->isMoving());
    // More frames after the end show that the completion is not called a second time.
    stage.frames(3, 0.1f);
    EXPECT_EQ(completions, 1);

    // The zoom target keeps to the limits; without bounce the offset target keeps to the bounds.
    view->setContentOffsetAndZoomScaleInDuration(Vec2(-300, -300), 5.0f, 0.2f, nullptr);
    settle(view);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    // The target (50, 50) lies past the upper bound, so the move runs to (0, 0) instead, but still
    // as a timed move.
    view->setContentOffsetInDuration(Vec2(50, 50), 0.3f);
    stage.frames(1, 0.1f);
    EXPECT_TRUE(view->isOffsetAnimating());
    settle(view);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(-100, -40), true);
    // The animated form of setContentOffset lasts kAnimationDuration, so a single frame of that
    // length completes it.
    stage.frames(1, ZoomScrollView::kAnimationDuration);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -40));
}

TEST_F(ZoomScrollViewTest, AnAnimatedZoomKeepsTheViewsCentreAndReportsItself) {
    ZoomScrollView* view = addView(Size(1000, 1000), Vec2(-300, -300));
    view->setMaxScale(2);
    view->setZoomScale(2, true);
    EXPECT_TRUE(view->isZoomAnimating());
    settle(view);
    EXPECT_FALSE(view->isZoomAnimating());
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    // Content point (500, 500) stays under the view's centre (200, 200).
    EXPECT_NEAR(view->getContentOffset().x, -800, 0.01f);
    EXPECT_NEAR(view->getContentOffset().y, -800, 0.01f);
    EXPECT_FALSE(recorder.zooms.empty());
    // A zoom limit of 0 is kept, the zoom itself never reaches 0.
    view->setMinScale(0);
    view->setZoomScale(0);
    EXPECT_FLOAT_EQ(view->getZoomScale(), ZoomScrollView::kSmallestZoom);
}

TEST_F(ZoomScrollViewTest, TouchesAreTakenOnlyInsideTheViewAndEveryClipAboveIt) {
    // The clip shows x from 0 to 300 and the view covers 100 to 500, so only 100 to 300 of the
    // view can be touched. The view is built by hand here because it has to hang under the clip
    // and not directly in the scene.
    auto* clip = engine::ClipRectNode::create(engine::Rect(0, 0, 300, 1136));
    stage.scene->addChild(clip);
    ZoomScrollView* view = ZoomScrollView::create(Size(400, 400));
    view->setPosition(Vec2(100, 200));
    view->setContentSize(Size(1000, 1000));
    clip->addChild(view);
    auto* inside = engine::Node::create();
    view->addChild(inside);
    // A child added to the view goes into its container, which is what makes it move with the
    // content.
    EXPECT_EQ(inside->getParent(), view->getContainer());

    EXPECT_TRUE(view->containsWorldPoint(Vec2(100, 200)));
    EXPECT_TRUE(view->containsWorldPoint(Vec2(300, 600)));
    EXPECT_FALSE(view->containsWorldPoint(Vec2(301, 400)));  // clipped away by the clip node
    EXPECT_FALSE(view->containsWorldPoint(Vec2(99, 400)));
    // The check also works from a node inside the content: x = 320 is within the view but cut off
    // by the clip above it.
    EXPECT_FALSE(ZoomScrollView::isWorldPointShown(inside, Vec2(320, 400)));
    EXPECT_TRUE(ZoomScrollView::isWorldPointShown(inside, Vec2(150, 250)));

    // The start point decides: (450, 400) is in the view's box but clipped away, so the drag is
    // ignored although it ends at a different place.
    stage.view->drag(stage.at(450, 400), stage.at(350, 300), 10, 0);  // begins outside the clip
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    stage.view->drag(stage.at(250, 450), stage.at(150, 350), 10, 0);
    EXPECT_NE(view->getContentOffset(), Vec2(0, 0));

    // Scissor rectangles are recorded while drawing, so a frame has to run before they are read.
    // The view's full 400 x 400 box is expected among them, not its overlap with the clip.
    stage.frames(1);
    const auto& scissors = stage.director().getRenderer().getScissorRects();
    EXPECT_NE(std::find(scissors.begin(), scissors.end(), engine::Rect(100, 200, 400, 400)), scissors.end());
}

TEST_F(ZoomScrollViewTest, WithTouchOffTheViewIgnoresFingersAndForgetsAGestureUnderWay) {
    ZoomScrollView* view = addView(Size(1000, 1000), Vec2(-300, -300));
    view->setTouchEnabled(false);
    stage.view->drag(stage.at(300, 400), stage.at(200, 300), 10, 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(-300, -300));

    view->setTouchEnabled(true);
    const intptr_t id = 0;
    const engine::ViewPoint p = stage.at(300, 400);
    stage.view->handleTouchesBegin(1, &id, &p.x, &p.y);
    EXPECT_EQ(view->getTouches().size(), 1u);
    // Turning touch off in the middle of a gesture drops the finger at once, without waiting for
    // its end event.
    view->setTouchEnabled(false);
    EXPECT_TRUE(view->getTouches().empty());
    EXPECT_FALSE(view->isDragging());
    // The end arrives for a finger the view has already forgotten and must leave no trace.
    stage.view->handleTouchesEnd(1, &id, &p.x, &p.y);
    view->setTouchEnabled(true);
    stage.view->drag(stage.at(300, 400), stage.at(200, 300), 10, 0);
    // The same result as a first drag, -300 - 9 x 10 = -390, shows that nothing of the broken
    // gesture carried over.
    EXPECT_EQ(view->getContentOffset(), Vec2(-390, -390));
}

}  // namespace
