/*
 * Drives a zoomable, scrollable map layer through its own calls and through simulated touches, and
 * checks centring, scale limits, the split between tap, pan and pinch, and the tutorial's say over
 * taps. Map is a small concrete layer whose overrides count clicks and return canned guide
 * answers, and it installs a scroll view that notes each requested offset before passing it on.
 * The fixture puts such a map on the scene and into the touch chain. Time comes from the engine's
 * clock, which the tests advance by hand because the layer compares a release with the last zoom
 * step.
 */
#include "View/ZoomScrollLayer.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "ScrollStage.h"
#include "core/Clock.h"

namespace scroll_test {
namespace {

// A scroll view that records the offsets it is asked for.
class RecordingMapView : public engine::ZoomScrollView {
public:
    static RecordingMapView* create() {
        auto* view = new (std::nothrow) RecordingMapView();
        if (view == nullptr || !view->init()) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }
    // Notes the offset before the base class handles it, so "asked" holds what the layer
    // requested, whatever the view then makes of it.
    void setContentOffset(const engine::Vec2& offset, bool animated) override {
        asked.push_back(offset);
        ZoomScrollView::setContentOffset(offset, animated);
    }
    std::vector<engine::Vec2> asked;
};

// A 4000 x 4000 map in a 640 x 960 viewport (bands of 100 and 76), zoom 0.5 to 2.
class Map : public ZoomScrollLayer {
public:
    // Two-phase creation: a failed init deletes the object and gives null, otherwise the release
    // pool owns it. The size, borders and scale limits are filled in before initZoomScrollLayer,
    // so that they are in place when the layer sets itself up.
    static Map* create() {
        auto* map = new (std::nothrow) Map();
        if (map == nullptr || !map->init()) {
            delete map;
            return nullptr;
        }
        map->autorelease();
        map->contentSize = engine::Size(4000, 4000);
        map->topBorder = 100;
        map->bottomBorder = 76;
        map->minScale = 0.5f;
        map->maxScale = 2.0f;
        map->initZoomScrollLayer();
        return map;
    }
    void createScrollView() override { mapView = RecordingMapView::create(); }
    bool onClick(engine::Touch*) override {
        ++clicks;
        return guideAnswers.handles;
    }
    bool isInGuide() override { return guideAnswers.inGuide; }
    bool isGuide() override { return guideAnswers.guide; }
    bool onGuideClick(engine::Touch*) override { return guideAnswers.onButton; }
    // The cast relies on createScrollView above having put a RecordingMapView into mapView.
    RecordingMapView* view() { return static_cast<RecordingMapView*>(mapView); }
    int clicks = 0;
    GuideAnswers guideAnswers;
};

class ZoomScrollLayerTest : public ScrollStage {
protected:
    // The priority is set before the map joins the touch chain, and one frame runs so that the
    // tests start with a map already on the stage.
    Map* addMap() {
        Map* map = Map::create();
        map->setTouchChainPriority(100);
        scene->addChild(map, 100, 100);
        scene->addTouchChainNode(map);
        frames(1);
        return map;
    }
};

TEST_F(ZoomScrollLayerTest, CentringAsksForTheOffsetThatPutsThePointInTheMiddle) {
    Map* map = addMap();
    ASSERT_EQ(map->getScrollView()->getViewSize(), engine::Size(640, 960));
    map->changeScaleTo(2, false);
    // Drops the offsets requested while changing the scale, so that front() is the first one from
    // the centring.
    map->view()->asked.clear();
    map->centerMoveTo(engine::Vec2(100, 200), false);
    ASSERT_FALSE(map->view()->asked.empty());
    // At scale 2 the point (100, 200) lies at (200, 400) in the content. Half the view is (320,
    // 480), so the offset is (320 - 200, 480 - 400) = (120, 80). The view size asserted above is
    // the full 640 x 960, without the bands taken off.
    EXPECT_EQ(map->view()->asked.front(), engine::Vec2(120, 80));
}

TEST_F(ZoomScrollLayerTest, MapPointsRoundTripAtAnyScale) {
    Map* map = addMap();
    // Far enough from the edges to be centred at each scale tried. At 0.5 it lies at (1000, 900)
    // in a 2000 x 2000 content, and half a view needs 320 and 480 around it.
    const engine::Vec2 p(2000, 1800);
    for (float scale : {0.5f, 1.0f, 2.0f}) {
        map->changeScaleTo(scale, false);
        map->centerMoveTo(p, false);
        const engine::Vec2 centre = map->getRealCenterPos();
        EXPECT_NEAR(centre.x, p.x, 1e-2) << scale;
        EXPECT_NEAR(centre.y, p.y, 1e-2) << scale;
    }
    map->changeScaleTo(0.5f, false);
    map->centerMoveTo(p, false);
    // With p in the middle at scale 0.5, a point 10 map units to its right is 5 view units from
    // the centre.
    const engine::Vec2 right = map->getRealCenterOffset(engine::Vec2(p.x + 10, p.y));
    EXPECT_NEAR(right.x, 5, 1e-3);
    EXPECT_NEAR(right.y, 0, 1e-3);
    EXPECT_FLOAT_EQ(map->getRealClampedScale(5), 2);
    EXPECT_FLOAT_EQ(map->getRealClampedScale(0.1f), 0.5f);
}

// A release within 200 ms of a zoom step ends the pinch; a later one is a tap.
TEST_F(ZoomScrollLayerTest, AReleaseJustAfterAZoomStepIsNoTap) {
    Map* map = addMap();
    engine::Clock::advance(1000);
    map->scrollViewDidZoom(map->getScrollView());
    // 150 ms after the zoom step the release is swallowed, though still reported as handled. The
    // next advance makes it 250 ms, and the same release counts as a click with one sound.
    engine::Clock::advance(150);
    EXPECT_TRUE(map->touchesEnded(touchAt(300, 500), nullptr));
    EXPECT_EQ(map->clicks, 0);
    engine::Clock::advance(100);
    EXPECT_TRUE(map->touchesEnded(touchAt(300, 500), nullptr));
    EXPECT_EQ(map->clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(ZoomScrollLayerTest, TapAgainstPan) {
    Map* map = addMap();
    engine::Clock::advance(1000);
    tap(300, 500);
    EXPECT_EQ(map->clicks, 1);
    // Moves 120 units each way in 6 steps, then lets 120 frames pass, so a click raised late while
    // the scroll runs out would be counted too.
    drag(300, 500, 420, 620, 6);
    frames(120);
    EXPECT_EQ(map->clicks, 1);
}

TEST_F(ZoomScrollLayerTest, AHiddenMapIgnoresTouchesUntilShown) {
    Map* map = addMap();
    map->onHide();
    EXPECT_FALSE(map->getScrollView()->isTouchEnabled());
    map->onShow();
    EXPECT_TRUE(map->getScrollView()->isTouchEnabled());
}

TEST_F(ZoomScrollLayerTest, TheTutorialFiltersTapsOnTheMap) {
    Map* map = addMap();
    engine::Clock::advance(1000);
    for (const TutorialTapCase& c : tutorialTapCases()) {
        // The go-to step of the last case, or its next one, ends first.
        TutorialUIManager::getInstance()->finishTutorialGoTo();
        ASSERT_EQ(playingStep(), 0);
        playStep(7, "", false, 2);
        // One map serves all cases, so the count starts anew and the answers are set before the
        // release that asks for them.
        map->clicks = 0;
        map->guideAnswers = c.answers;
        const std::string where = ::testing::PrintToString(
            std::vector<bool>{c.answers.inGuide, c.answers.guide, c.answers.onButton, c.answers.handles});
        EXPECT_EQ(map->touchesEnded(touchAt(300, 500), nullptr), c.result) << where;
        EXPECT_EQ(map->clicks, c.clicks) << where;
        // The case's counts become yes or no here: 1 expects step 7 to be finished, another number
        // expects it not to be.
        EXPECT_EQ(stepFinished(7), c.forceUpdates == 1) << where;
        EXPECT_EQ(goToEnded(), c.goToEnds == 1) << where;
    }
}

}  // namespace
}  // namespace scroll_test
