/*
 * Drives a scroll view with simulated touches and stepped frames and checks the vertical offset of
 * its inner container. Each test gets its view from makeView, whose listener records the events
 * that heard() looks up later. The offset runs from view height minus container height, with the
 * top of the content in view, up to 0 at the bottom, so a finger moving up raises it. Touches
 * change the offset at once, while glides, bounces and timed scrolls advance as frames() steps the
 * clock.
 */
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetStage.h"
#include "ui/Button.h"

using engine::Button;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

class ScrollViewTest : public WidgetStage {
protected:
    // A vertical view of 300 x 200 at the origin over a container 300 high by contentHeight.
    ScrollView* makeView(float contentHeight, bool bounce, bool inertia) {
        // The view gets its own size first, because a container smaller than the view is raised to
        // the view's size. The listener goes on after the sizing, so events from the sizing are
        // not recorded.
        ScrollView* view = ScrollView::create();
        view->setContentSize(Size(300, 200));
        view->setInnerContainerSize(Size(300, contentHeight));
        view->setBounceEnabled(bounce);
        view->setInertiaScrollEnabled(inertia);
        view->addEventListener([this](ScrollView*, ScrollView::EventType type) { events_.push_back(type); });
        scene_->addChild(view);
        return view;
    }
    static float offset(const ScrollView* view) { return view->getInnerContainerPosition().y; }
    // Searches the history of the whole test, since nothing clears events_: the answer tells that
    // an event came, not when or how often.
    bool heard(ScrollView::EventType type) const {
        for (auto e : events_) {
            if (e == type) return true;
        }
        return false;
    }

    std::vector<ScrollView::EventType> events_;
};

TEST_F(ScrollViewTest, ContainerStartsAtTheTopAndJumps) {
    ScrollView* view = makeView(600, false, false);
    // 200 - 600 = -400 is the lowest offset; 25 percent of the way down the content is then -400 +
    // 0.25 * 400 = -300.
    EXPECT_FLOAT_EQ(offset(view), -400);
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(offset(view), 0);
    view->jumpToPercentVertical(25);
    EXPECT_FLOAT_EQ(offset(view), -300);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(offset(view), -400);
    // A container smaller than the view is as large as the view.
    view->setInnerContainerSize(Size(100, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(300, 200));
    EXPECT_FLOAT_EQ(offset(view), 0);
}

TEST_F(ScrollViewTest, SlowDragFollowsTheFingerAndStopsAtTheEndsWithoutBounce) {
    ScrollView* view = makeView(600, false, true);
    drag(Vec2(150, 50), Vec2(150, 150), 10, 0.1f);  // up 100 points in a second
    EXPECT_FLOAT_EQ(offset(view), -300);
    frames(30);
    EXPECT_FLOAT_EQ(offset(view), -300);  // too slow to glide
    EXPECT_FALSE(view->isAutoScrolling());

    drag(Vec2(150, 150), Vec2(150, 20), 10, 0.1f);  // down 130: stops at the top
    // -300 - 130 would be -430; without bounce the offset is held at -400, so the view does not
    // count as pulled past the top.
    EXPECT_FLOAT_EQ(offset(view), -400);
    EXPECT_FALSE(view->isPulledPastTop());
    EXPECT_TRUE(heard(ScrollView::EventType::ScrollToTop));
}

TEST_F(ScrollViewTest, PulledPastTheTopBouncesBackOverSteppedFrames) {
    ScrollView* view = makeView(600, true, false);
    press(Vec2(150, 100));
    frames(1);
    moveTo(Vec2(150, 70));
    frames(1);
    moveTo(Vec2(150, 40));
    // With bounce on, the offset follows the finger past the end one for one: -400 - 60.
    EXPECT_FLOAT_EQ(offset(view), -460);
    EXPECT_TRUE(view->isPulledPastTop());
    EXPECT_FALSE(view->isPulledPastBottom());
    frames(10);  // the finger rests: nothing moves
    EXPECT_FLOAT_EQ(offset(view), -460);
    release(Vec2(150, 40));
    EXPECT_TRUE(view->isBouncingBack());
    EXPECT_TRUE(heard(ScrollView::EventType::BounceTop));
    frames(9);  // 0.15 s of 0.3
    // Halfway through, only the direction is checked, so the test does not depend on the easing
    // curve of the bounce.
    EXPECT_GT(offset(view), -460);
    EXPECT_LT(offset(view), -400);
    EXPECT_TRUE(view->isPulledPastTop());
    frames(9);
    EXPECT_FLOAT_EQ(offset(view), -400);
    EXPECT_FALSE(view->isBouncingBack());
    EXPECT_FALSE(view->isPulledPastTop());

    view->jumpToBottom();
    press(Vec2(150, 100));
    // From offset 0 this pulls 30 points past the other end. The 20 frames after the release, a
    // third of a second, outlast the 0.3 s bounce.
    moveTo(Vec2(150, 130));
    EXPECT_TRUE(view->isPulledPastBottom());
    release(Vec2(150, 130));
    frames(20);
    EXPECT_FLOAT_EQ(offset(view), 0);
}

TEST_F(ScrollViewTest, FlingGlidesSlowsAndStops) {
    // The offset starts at 200 - 2000 = -1800. The long container lets the glide stop by itself,
    // near -1700 + 360 = -1340, well short of 0.
    ScrollView* view = makeView(2000, false, true);
    drag(Vec2(150, 50), Vec2(150, 150), 5, 1.0f / 60);  // 100 points in 1/12 s: 1200 points a second
    const float released = offset(view);
    EXPECT_FLOAT_EQ(released, -1700);
    ASSERT_TRUE(view->isAutoScrolling());
    EXPECT_NEAR(view->getAutoScrollSpeed(), 1200, 1);
    frames(6);
    const float early = offset(view);
    EXPECT_GT(early, released);
    frames(6);
    EXPECT_GT(offset(view) - early, 0);
    EXPECT_LT(offset(view) - early, early - released);  // slowing down
    frames(60);  // 1200 / 2000 = 0.6 s to stop
    EXPECT_FALSE(view->isAutoScrolling());
    const float stopped = offset(view);
    // Stopping distance is speed squared over twice the deceleration: 1200 * 1200 / 4000 = 360.
    // The tolerance allows for motion added up in whole frames.
    EXPECT_NEAR(stopped - released, 1200.0f * 1200 / (2 * ScrollView::kDeceleration), 25);
    frames(10);
    EXPECT_FLOAT_EQ(offset(view), stopped);
    EXPECT_TRUE(heard(ScrollView::EventType::AutoscrollEnded));
}

TEST_F(ScrollViewTest, FingerThatRestsOrATouchThatGrabsStopsTheGlide) {
    ScrollView* view = makeView(2000, false, true);
    press(Vec2(150, 50));
    for (int i = 1; i <= 5; ++i) {
        frames(1);
        moveTo(Vec2(150, 50 + 20 * i));
    }
    // 20 points a frame is as fast as a fling that glides; the pause before the release is what
    // takes the speed away.
    frames(12);  // 0.2 s still
    release(Vec2(150, 150));
    EXPECT_FALSE(view->isAutoScrolling());

    drag(Vec2(150, 50), Vec2(150, 150), 5, 1.0f / 60);
    ASSERT_TRUE(view->isAutoScrolling());
    frames(3);
    // The press alone ends the glide, before any move.
    press(Vec2(150, 100));
    EXPECT_FALSE(view->isAutoScrolling());
    const float held = offset(view);
    frames(10);
    EXPECT_FLOAT_EQ(offset(view), held);
    release(Vec2(150, 100));
}

TEST_F(ScrollViewTest, FlingPastTheEndWithBounceComesBack) {
    ScrollView* view = makeView(600, true, true);
    view->jumpToPercentVertical(90);  // 40 points from the bottom
    // From -40 the drag of 100 already crosses 0, so the finger lets go beyond the end and the
    // view has to come back.
    drag(Vec2(150, 50), Vec2(150, 150), 5, 1.0f / 60);
    frames(120);
    EXPECT_FLOAT_EQ(offset(view), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_FALSE(view->isBouncingBack());
    EXPECT_TRUE(heard(ScrollView::EventType::BounceBottom));
}

TEST_F(ScrollViewTest, TimedScrollIsAnAutomaticScroll) {
    ScrollView* view = makeView(600, false, false);
    view->scrollToBottom(0.5f, false);
    // 400 points in 0.5 s make 800 a second; at constant speed 15 frames cover half the way, to
    // -200.
    EXPECT_TRUE(view->isAutoScrolling());
    EXPECT_FLOAT_EQ(view->getAutoScrollSpeed(), 800);
    frames(15);
    EXPECT_NEAR(offset(view), -200, 0.5f);
    frames(15);
    EXPECT_FLOAT_EQ(offset(view), 0);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_TRUE(heard(ScrollView::EventType::ScrollToBottom));
}

TEST_F(ScrollViewTest, DragThatStartsOnAChildScrollsAndCancelsTheChildsClick) {
    ScrollView* view = makeView(600, false, false);
    Button* row = Button::create();
    row->ignoreContentAdaptWithSize(false);
    row->setContentSize(Size(280, 60));
    row->setPosition(Vec2(150, 570));  // shown at y 170 while the view is at the top
    view->addChild(row);
    std::vector<Widget::TouchEventType> rowEvents;
    int clicks = 0;
    row->addTouchEventListener([&](Widget*, Widget::TouchEventType type) { rowEvents.push_back(type); });
    row->addClickEventListener([&](Widget*) { ++clicks; });

    tap(Vec2(150, 170));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(offset(view), -400);

    press(Vec2(150, 170));
    frames(1);
    moveTo(Vec2(150, 173));  // within the child-focus cancel offset: the row keeps the touch
    EXPECT_TRUE(row->isHighlighted());
    EXPECT_FLOAT_EQ(offset(view), -400);
    frames(1);
    moveTo(Vec2(150, 150));  // down past the top: no bounce, stays
    frames(1);
    moveTo(Vec2(150, 190));
    EXPECT_FALSE(row->isHighlighted());
    // The scroll counts from the last finger position, 150, and not from the press at 170: 40
    // points up give -360, where 20 would give -380.
    EXPECT_FLOAT_EQ(offset(view), -360);
    release(Vec2(150, 190));
    // Still the one click of the tap: once the view takes over the drag, the row hears Canceled
    // and the release is no click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rowEvents.back(), Widget::TouchEventType::Canceled);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheViewAreNotHit) {
    ScrollView* view = makeView(600, false, false);
    Button* row = Button::create();
    row->ignoreContentAdaptWithSize(false);
    row->setContentSize(Size(280, 60));
    row->setPosition(Vec2(150, 330));  // at y -70 in the view: below it
    view->addChild(row);
    int clicks = 0;
    row->addClickEventListener([&](Widget*) { ++clicks; });
    // hitTest looks at the row's own box and accepts a point below the view; the clipping check is
    // what rules that point out.
    EXPECT_TRUE(row->hitTest(Vec2(150, -60)));
    EXPECT_FALSE(row->isClippingParentContainsPoint(Vec2(150, -60)));
    view->jumpToPercentVertical(50);  // up 200: the row shows at y 130
    tap(Vec2(150, 130));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
