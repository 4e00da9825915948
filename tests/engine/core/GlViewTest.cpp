/*
 * Checks how a view turns its frame size, design size and policy into the size that is visible,
 * and what the director reports of it. Under FixedWidth the visible width is the design width, the
 * scale is frame width / design width, and the visible height is frame height / scale. Sizes that
 * cannot be used are refused and the earlier ones stay in force.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/Director.h"
#include "core/GlView.h"

using engine::GlView;
using engine::ResolutionPolicy;

TEST(GlViewTest, FixedWidthKeepsTheDesignWidthAndFollowsTheAspect) {
    struct Case {
        float frameWidth, frameHeight;
        float visibleHeight;
    };
    // For 1920 x 1080 the scale is 1920 / 640 = 3, so 1080 / 3 = 360 units are visible in height.
    const Case cases[] = {
        {640, 1136, 1136},
        {1080, 1920, 640.0f * 1920 / 1080},
        {1536, 2048, 640.0f * 2048 / 1536},
        {1920, 1080, 360},
    };
    for (const Case& c : cases) {
        GlView* view = GlView::create("QWN", c.frameWidth, c.frameHeight);
        // The design height may be 0 because FixedWidth takes the height from the frame. The same
        // 0 is refused under ExactFit.
        view->setDesignResolutionSize(640, 0, ResolutionPolicy::FixedWidth);
        EXPECT_FLOAT_EQ(view->getVisibleSize().width, 640);
        EXPECT_FLOAT_EQ(view->getVisibleSize().height, c.visibleHeight) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(view->getVisibleOrigin(), engine::ViewPoint{});
        EXPECT_FLOAT_EQ(view->getScaleX(), c.frameWidth / 640);
    }
}

TEST(GlViewTest, DirectorReportsItsViewsSizes) {
    engine::Director& director = engine::Director::getInstance();
    // With no view set the director answers with a default size and does not fail.
    EXPECT_EQ(director.getVisibleSize(), engine::ViewSize{});
    GlView* view = GlView::create("QWN", 720, 1280);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
    // 1280 / 640 gives a scale of 2, so the height is 720 / 2 = 360. The design height of 960
    // plays no part.
    view->setFrameSize(1280, 720);  // the policy follows a new frame size
    EXPECT_EQ(director.getVisibleSize(), (engine::ViewSize{640, 360}));
    EXPECT_EQ(director.getWinSize(), (engine::ViewSize{640, 360}));
    EXPECT_EQ(view->getViewName(), "QWN");
}

TEST(GlViewTest, UnusableSizesAreRefused) {
    LogCapture log;
    GlView* view = GlView::create("v", 720, 1280);
    view->setDesignResolutionSize(640, 0, ResolutionPolicy::FixedWidth);
    view->setFrameSize(0, 1280);
    view->setFrameSize(720, -1);
    view->setDesignResolutionSize(0, 900, ResolutionPolicy::FixedWidth);
    view->setDesignResolutionSize(640, 0, ResolutionPolicy::ExactFit);
    EXPECT_EQ(view->getFrameSize(), (engine::ViewSize{720, 1280}));
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, 640.0f * 1280 / 720);
    EXPECT_EQ(log.errorCount(), 8u);  // message and assertion line for each
    // A zero frame size at creation falls back to the defaults, where setFrameSize would refuse
    // it. It comes after the error count was checked, so whatever it logs does not disturb the 8.
    EXPECT_EQ(GlView::create("w", 0, 0)->getFrameSize(),
              (engine::ViewSize{GlView::kDefaultFrameWidth, GlView::kDefaultFrameHeight}));
}
