/*
 * Turns the pages of a PageView by touch and by call, stepping frames by hand, and checks the
 * current index, the page positions and what the listener was told. The index changes as soon as a
 * turn begins, the pages slide over the following frames, and the listener hears of it once they
 * rest. Tests therefore call settle before they look at final positions or at the recorded pages.
 */
#include "ui/PageView.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetStage.h"

using engine::Layout;
using engine::PageView;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

class PageViewTest : public WidgetStage {
protected:
    // Three pages of 300 x 200 at the origin; the listener writes the page it settled on.
    PageView* makeView(engine::ScrollDirection direction = engine::ScrollDirection::Horizontal) {
        PageView* view = PageView::create();
        view->setContentSize(Size(300, 200));
        view->setDirection(direction);
        // The pages get no size here; the view lays them out to its own.
        for (int i = 0; i < 3; ++i) view->addPage(Layout::create());
        view->addEventListener([this](PageView* sender, PageView::EventType) {
            turned_.push_back(sender->getCurrentPageIndex());
        });
        scene_->addChild(view);
        return view;
    }
    // Long enough for a turn to finish; after 9 frames one is still under way, as a test below
    // relies on.
    static void settle() { frames(20); }

    std::vector<long> turned_;
};

TEST_F(PageViewTest, SwipeOfHalfAPageTurnsOtherwiseTheViewGoesBack) {
    struct Case {
        const char* label;
        float from, to;  // x of the swipe
        bool custom;
        long page;
        bool told;  // a drag that moved no page tells nobody
    };
    // Half a page is 150 points. From 250 to 80 is 170 and turns; to 150 is only 100 and slides
    // back, yet the listener is told page 0 because the pages had moved. To 190 is 60, enough for
    // the custom threshold of 50.
    const Case cases[] = {
        {"more than half a page left", 250, 80, false, 1, true},
        {"less than half a page", 250, 150, false, 0, true},
        {"right from the first page", 50, 250, false, 0, false},
        {"past a custom threshold of 50", 250, 190, true, 1, true},
    };
    for (const Case& c : cases) {
        turned_.clear();
        PageView* view = makeView();
        if (c.custom) {
            view->setUsingCustomScrollThreshold(true);
            view->setCustomScrollThreshold(50);
        }
        drag(Vec2(c.from, 100), Vec2(c.to, 100), 10, 1.0f / 60);
        EXPECT_EQ(view->getCurrentPageIndex(), c.page) << c.label;
        EXPECT_TRUE(turned_.empty()) << c.label;  // told once the turn has settled
        settle();
        EXPECT_EQ(turned_, c.told ? std::vector<long>{c.page} : std::vector<long>{}) << c.label;
        EXPECT_EQ(view->getPage(static_cast<std::size_t>(c.page))->getPosition(), Vec2(0, 0)) << c.label;
        // Leaves the stage to the next round's view, which would otherwise share the touches with
        // this one.
        view->removeFromParent();
    }
}

TEST_F(PageViewTest, PagesNeverPassTheEnds) {
    PageView* view = makeView();
    press(Vec2(50, 100));
    moveTo(Vec2(250, 100));
    // Checked while the finger is still down: the pages stop at the end during the drag and do not
    // merely spring back afterwards.
    EXPECT_EQ(view->getPage(0)->getPosition(), Vec2(0, 0));
    release(Vec2(250, 100));
    view->setCurrentPageIndex(2);
    press(Vec2(250, 100));
    moveTo(Vec2(10, 100));
    EXPECT_EQ(view->getPage(2)->getPosition(), Vec2(0, 0));
    release(Vec2(10, 100));
}

TEST_F(PageViewTest, ScrollToPageTurnsOverFramesAndTellsTheListener) {
    PageView* view = makeView();
    view->scrollToPage(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_TRUE(view->isTurning());
    frames(9);
    // The third page starts at 2 x 300 = 600 and is bound for 0, so a value strictly between shows
    // a slide and not a jump.
    EXPECT_LT(view->getPage(2)->getPositionX(), 600);
    EXPECT_GT(view->getPage(2)->getPositionX(), 0);
    settle();
    EXPECT_EQ(view->getPage(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(turned_, std::vector<long>{2});
    view->scrollToPage(3);  // no such page
    view->scrollToPage(-1);
    settle();
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(turned_.size(), 1u);
    view->setCurrentPageIndex(0);  // at once, untold
    EXPECT_EQ(view->getPage(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(turned_.size(), 1u);
}

TEST_F(PageViewTest, VerticalPagesTurnUpwards) {
    PageView* view = makeView(engine::ScrollDirection::Vertical);
    // Later pages lie below, one height of 200 apart. Dragging up by 130 passes half of that and
    // brings the next one in.
    EXPECT_EQ(view->getPage(1)->getPosition(), Vec2(0, -200));
    drag(Vec2(150, 20), Vec2(150, 150), 10, 1.0f / 60);
    settle();
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(view->getPage(1)->getPosition(), Vec2(0, 0));
}

TEST_F(PageViewTest, TouchOnAPageOnlyDragsThePagesBeyondTheCancelOffset) {
    PageView* view = makeView();
    // With the threshold at 50, the first drag of 80 would be enough to turn, so only the cancel
    // offset of 100 can hold it back. In the second, even the 70 points left after the takeover
    // exceed 50, and the page loses its click.
    view->setChildFocusCancelOffset(100);
    view->setUsingCustomScrollThreshold(true);
    view->setCustomScrollThreshold(50);
    Layout* page = view->getPage(0);
    page->setTouchEnabled(true);
    int clicks = 0;
    page->addClickEventListener([&](Widget*) { ++clicks; });

    drag(Vec2(250, 100), Vec2(170, 100), 10, 1.0f / 60);  // 80 points: the page keeps the touch
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_TRUE(turned_.empty());

    drag(Vec2(250, 100), Vec2(80, 100), 10, 1.0f / 60);  // 170 points: the view takes over after 100
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
}

}  // namespace
