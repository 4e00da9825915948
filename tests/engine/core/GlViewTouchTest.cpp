/*
 * Feeds touches in frame pixels into the view and checks what listeners on the scene graph
 * receive. The fixture's listener copies each touch into seen and the touch count of each callback
 * into batches, and the tests then read both by index. Nothing is recorded before listen is
 * called, so it comes ahead of the input. The one-by-one test registers its own listener on a node
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "2d/Node.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/Touch.h"

using namespace engine;

namespace {

// What a listener saw of one touch phase.
struct Seen {
    // The callback that made the entry: B began, M moved, E ended, C cancelled.
    char phase;
    int id;
    Vec2 location, previous, start, inView;
    int64_t atMs;
};

}  // namespace

class GlViewTouchTest : public StageTest {
protected:
    // An all-at-once listener on the scene that records every touch of every phase.
    void listen() {
        EventListenerTouchAllAtOnce* listener = EventListenerTouchAllAtOnce::create();
        // Makes the callback for one phase. The inner lambda copies phase, because record's
        // parameter is gone by the time a touch arrives.
        auto record = [this](char phase) {
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                batches.push_back(touches.size());
                for (Touch* t : touches) {
                    seen.push_back(Seen{phase, t->getId(), t->getLocation(), t->getPreviousLocation(),
                                        t->getStartLocation(), t->getLocationInView(), Clock::nowMillis()});
                }
            };
        };
        listener->onTouchesBegan = record('B');
        listener->onTouchesMoved = record('M');
        listener->onTouchesEnded = record('E');
        listener->onTouchesCancelled = record('C');
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    }

    std::vector<Seen> seen;
    // One entry per callback, so two fingers reported together give a single 2, where separate
    // reports would give 1 and 1.
    std::vector<std::size_t> batches;
};

TEST_F(GlViewTouchTest, FramePixelsBecomeDesignPointsWithYUp) {
    // In the second row 1280 pixels over 640 points is a scale of 2, so pixel (100, 200) lies at
    // (50, 100) from the top, and y up is 1136 - 100 = 1036.
    struct Case {
        const char* trace;
        float frameWidth, frameHeight;
        ViewPoint pixel;
        Vec2 location;  // design points, y up
        Vec2 inView;    // design points, y down
    } cases[] = {
        {"frame equals design", 640, 1136, {100, 200}, {100, 936}, {100, 200}},
        {"frame twice the design", 1280, 2272, {100, 200}, {50, 1036}, {50, 100}},
        {"wider aspect", 1080, 1620, {540, 0}, {320, 960}, {320, 0}},  // visible height 640 x 1620 / 1080
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        seen.clear();
        // Each case sets the stage up again. listen has to follow SetUp, since it attaches to the
        // scene held at that moment.
        Engine::reset();
        SetUp();
        view->setFrameSize(c.frameWidth, c.frameHeight);
        view->setDesignResolutionSize(640, 0, ResolutionPolicy::FixedWidth);
        listen();
        view->tap(c.pixel);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NEAR(seen[0].location.x, c.location.x, 1e-3);
        EXPECT_NEAR(seen[0].location.y, c.location.y, 1e-3);
        EXPECT_NEAR(seen[0].inView.x, c.inView.x, 1e-3);
        EXPECT_NEAR(seen[0].inView.y, c.inView.y, 1e-3);
        // The way back must land on the tapped pixel, which keeps the two conversions inverse to
        // each other at each scale.
        const ViewPoint back = view->framePointFromDesign(seen[0].location);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
}

TEST_F(GlViewTouchTest, ADragReportsPreviousAndStartLocationsAndFollowsTheClock) {
    listen();
    // The 300 pixels are split into three moves of 100, through y 900, 800 and 700, with the clock
    // advancing 0.1 s for each.
    view->drag(ViewPoint{100, 1000}, ViewPoint{100, 700}, 3, 0.1f);
    ASSERT_EQ(seen.size(), 5u);  // began, three moves, ended
    const std::string phases = {seen[0].phase, seen[1].phase, seen[2].phase, seen[3].phase, seen[4].phase};
    EXPECT_EQ(phases, "BMMME");
    EXPECT_NEAR(seen[2].location.y, 336, 1e-3);  // 1136 - 800
    // The second move came from pixel 900, so previous is 1136 - 900 = 236, while start keeps the
    // first point, 1136 - 1000 = 136, up to the end.
    EXPECT_NEAR(seen[2].previous.y, 236, 1e-3);
    EXPECT_NEAR(seen[4].start.y, 136, 1e-3);
    EXPECT_EQ(seen[1].atMs, 100);
    EXPECT_EQ(seen[3].atMs, 300);
    EXPECT_EQ(seen[4].atMs, 300);
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
}

TEST_F(GlViewTouchTest, APinchMovesTwoTouchesTogether) {
    listen();
    view->pinch(ViewPoint{320, 568}, 100, 300, 2, 0);
    // Began, two moves and ended, each carrying both fingers in one callback.
    EXPECT_EQ(batches, (std::vector<std::size_t>{2, 2, 2, 2}));
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_NE(seen[0].id, seen[1].id);
    // Entries 6 and 7 are the ended pair. The first finger is the left one, so the differences are
    // negative: 100 apart at the start, 300 at the end.
    EXPECT_NEAR(seen[6].location.x - seen[7].location.x, -300, 1e-3);
    EXPECT_NEAR(seen[6].start.x - seen[7].start.x, -100, 1e-3);
}

TEST_F(GlViewTouchTest, BadReportsFromTheHostChangeNothing) {
    listen();
    const intptr_t id = 4;
    const float x = 10, y = 10;
    const float nan = std::nanf("");
    view->handleTouchesMove(1, &id, &x, &y);  // not down
    view->handleTouchesEnd(1, &id, &x, &y);
    view->handleTouchesBegin(0, &id, &x, &y);
    view->handleTouchesBegin(1, nullptr, &x, &y);
    view->handleTouchesBegin(1, &id, &nan, &y);
    EXPECT_TRUE(seen.empty());

    view->handleTouchesBegin(1, &id, &x, &y);
    view->handleTouchesBegin(1, &id, &x, &y);  // already down
    // The repeated begin adds neither an entry nor a second active touch.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(view->getActiveTouchCount(), 1u);
    view->handleTouchesCancel(1, &id, &x, &y);
    EXPECT_EQ(seen.back().phase, 'C');
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
}

TEST_F(GlViewTouchTest, AOneByOneListenerMapsATapIntoItsNode) {
    Node* button = Node::create();
    button->setContentSize(Size(100, 40));
    button->setPosition(200, 300);
    scene->addChild(button);
    Vec2 inButton;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        inButton = button->convertTouchToNodeSpace(touch);
        return true;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, button);
    // The tap is 10 to the right of the button's position and 20 above it. Node space therefore
    // starts at that position, not at the middle of the 100 x 40 size.
    view->tap(view->framePointFromDesign(Vec2(210, 320)));
    EXPECT_NEAR(inButton.x, 10, 1e-3);
    EXPECT_NEAR(inButton.y, 20, 1e-3);
}
