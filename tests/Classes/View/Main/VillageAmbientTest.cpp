// The city's ambient life against the stepped clock and a seeded random
// source: walkers along their paths, fading returns, the weighted eagle and
// random walker with their intervals, the device's performance level; and
// the camera and idle-guide hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "core/Random.h"
#include "2d/SkeletonNode.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "SmallCity.h"
#include "Tutorial/TutorialUIManager.h"
#include "core/Clock.h"
#include "core/Touch.h"
#include "View/Main/BuildingShapeSprite.h"
#include "ui/ZoomScrollView.h"

namespace {

using small_city::SmallCityStage;

class VillageAmbientTest : public SmallCityStage {
protected:
    // Null stands for a walker that was not built, which lets a test check for absence as well as
    // presence.
    engine::SkeletonNode* walker(int id) const {
        const auto found = city->getMovingAnimations().find(id);
        return found != city->getMovingAnimations().end() ? found->second : nullptr;
    }
    // A null node or one without an animator gives an empty name instead of a crash.
    static std::string movement(engine::SkeletonNode* node) {
        return node != nullptr && node->getAnimator() != nullptr ? node->getAnimator()->getCurrentMovementId() : "";
    }
    // Looked up afresh on each call, because an eagle removes itself after its flight and a kept
    // pointer would go stale.
    engine::Node* eagle() const { return city->getSkyLayer()->getChildByTag(VillageLayer::kEagleTag); }
};

TEST_F(VillageAmbientTest, ALoopingWalkerWalksItsPathPlayingOneNamePerSegment) {
    usualCity();
    openScene();
    engine::SkeletonNode* node = walker(10);
    ASSERT_NE(node, nullptr);
    // A to B is 100 points at 50 a second; the frame that reaches B stands on it.
    const std::vector<std::pair<engine::Vec2, std::string>> stops = {
        {engine::Vec2(100, 0), "b"}, {engine::Vec2(100, 100), "c"}, {engine::Vec2(0, 0), "a"}, {engine::Vec2(100, 0), "b"}};
    // The first two legs are 100 points and take 2 s, eight frames of 0.25 s. The way back from C
    // to A is about 141 points, or 2.83 s, so the twelfth frame reaches it. The limit of 20 frames
    // makes a walker that stands still fail the checks instead of hanging the test.
    for (const auto& stop : stops) {
        int frames = 0;
        const std::string before = movement(node);
        while (movement(node) == before && frames < 20) {
            step(0.25f);
            ++frames;
        }
        EXPECT_EQ(movement(node), stop.second);
        // The comparison is exact: the frame that arrives puts the walker on the corner and does
        // not carry its surplus time into the next leg.
        EXPECT_EQ(node->getPosition(), stop.first);
        EXPECT_EQ(node->getLocalZOrder(), city_depth::of(city_depth::kInsideBase, stop.first.x, stop.first.y, 0));
    }
}

TEST_F(VillageAmbientTest, AReturningWalkerFadesOnItsLastSegmentAndStartsAgainOpaque) {
    usualCity();
    openScene();
    engine::SkeletonNode* node = walker(11);
    ASSERT_NE(node, nullptr);
    step(0.5f, 2);  // halfway from A to B: opaque
    EXPECT_EQ(node->getOpacity(), 255);
    while (movement(node) != "b") step(0.25f);
    // The loop above stops in the frame that reaches B, so one second is half of the 100 points to
    // C. The opacity is then half of 255, about 127.
    step(1.0f);  // halfway from B to C
    EXPECT_NEAR(node->getOpacity(), 127, 2);
    while (movement(node) != "a") step(0.25f);
    // This walker does not walk back from C: after its last segment it stands at A again. Its
    // opacity is checked one frame later, when it is under way on the first segment.
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
    step(0.25f);
    EXPECT_EQ(node->getOpacity(), 255);
    // The band of the buildings on outside lots.
    EXPECT_EQ(node->getLocalZOrder(),
              city_depth::of(city_depth::kOutsideBase, node->getPositionX(), node->getPositionY(), 0));
}

TEST_F(VillageAmbientTest, AWalkerWithASegmentOfLengthZeroIsNotBuilt) {
    usualCity();
    openScene();
    // Row 12 names the point 0;0 twice, so its first segment has no length. The whole walker is
    // left out, not just that segment, while row 10 from the same table still walks.
    EXPECT_EQ(walker(12), nullptr);
    step(0.25f, 20);  // and nothing divides by zero on the way
    EXPECT_NE(walker(10), nullptr);
}

TEST_F(VillageAmbientTest, StaticAnimationsAndPicturesStandInTheirLayersOnce) {
    usualCity();
    openScene();
    // The count is asserted first because at would throw on a missing id. Row 17 has no floor
    // entry and stands among the buildings; row 19 has floor 1 and lies in the ground layer.
    ASSERT_EQ(city->getStaticAnimations().count(17), 1u);
    EXPECT_EQ(city->getStaticAnimations().at(17)->getParent(), city->getBuildingLayer());
    EXPECT_EQ(city->getStaticAnimations().at(17)->getLocalZOrder(), 1300000000);
    ASSERT_EQ(city->getStaticAnimations().count(19), 1u);
    EXPECT_EQ(city->getStaticAnimations().at(19)->getParent(), city->getGroundLayer());
    EXPECT_EQ(city->getStaticAnimations().at(19)->getLocalZOrder(), 10);
    const std::size_t children = city->getBuildingLayer()->getChildrenCount();
    // A second call must find what is already there and add nothing to the layer.
    city->initCityAnimation();
    EXPECT_EQ(city->getBuildingLayer()->getChildrenCount(), children);
}

TEST_F(VillageAmbientTest, OnASlowDeviceOnlyEaglesPicturesAndRaisedAnimationsShow) {
    // The level has to be set before the scene opens, because the city decides what to build as it
    // is made.
    useDevice(1);
    usualCity();
    openScene();
    EXPECT_TRUE(city->getMovingAnimations().empty());
    EXPECT_TRUE(city->getActiveRandomIds().empty());
    // Of the two static animations, the one on the ground, row 19, is dropped and the raised one,
    // row 17, stays.
    EXPECT_EQ(city->getStaticAnimations().count(19), 0u);
    EXPECT_EQ(city->getStaticAnimations().count(17), 1u);
    EXPECT_NE(eagle(), nullptr);
}

TEST_F(VillageAmbientTest, EaglesAreDrawnByTheirRatesAndComeAgainAfterTheirInterval) {
    // The fixed seed makes the draws repeat from run to run, so the share measured below does not
    // vary by chance.
    std::mt19937 generator(20261228);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Set before openScene, which already launches an eagle. The lambda holds the generator by
    // reference, so it is valid for this test alone.
    engine::Random::useSource([&] { return uniform(generator); });
    usualCity();
    openScene();
    ASSERT_NE(eagle(), nullptr);
    int second = 0;
    // For a true share of 0.75 the standard deviation over 400 draws is sqrt(0.75 x 0.25 / 400),
    // about 0.022. The tolerance of 0.06 is nearly three of those.
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        // The eagle in the sky is taken away and the next one asked for directly, so the draws
        // need not wait for the interval.
        eagle()->removeFromParent();
        city->initEagleAnimation();
        ASSERT_NE(eagle(), nullptr);
        if (static_cast<engine::SkeletonNode*>(eagle())->getSkeletonName() == "city_eagle_b") ++second;
    }
    // Rates 1 and 3: about three draws in four.
    EXPECT_NEAR(static_cast<double>(second) / draws, 0.75, 0.06);
    EXPECT_FLOAT_EQ(city->getEagleInterval(), 20);
    // 200 points at 100 a second: it lands after 2 s and removes itself.
    step(0.5f, 5);
    EXPECT_EQ(eagle(), nullptr);
    // The last draw is now 19.5 s old, just short of the interval of 20.
    step(1.0f, 17);
    EXPECT_EQ(eagle(), nullptr);
    // At 21.5 s the eagle is back. The interval thus runs from the launch; counted from the
    // landing at 2 s it would not end before 22 s.
    step(1.0f, 2);
    EXPECT_NE(eagle(), nullptr);
    EXPECT_EQ(eagle()->getLocalZOrder(), 1700000000);
}

TEST_F(VillageAmbientTest, ARandomWalkerWhoseFileIsMissingFallsThroughToTheNextAndWalksOnce) {
    // Walkers 15 and 16 have equal rates, so a constant low draw falls to the first of them, 15,
    // whose file is missing.
    engine::Random::useSource([] { return 0.1; });
    usualCity();
    openScene();
    ASSERT_EQ(city->getActiveRandomIds(), std::vector<int>{16});
    // The interval is the 9 of the walker that came, not the 7 of the one that was skipped.
    EXPECT_FLOAT_EQ(city->getRandomInterval(), 9);
    engine::Node* node = city->getBuildingLayer()->getChildByTag(VillageLayer::kRandomWalkerTag);
    ASSERT_NE(node, nullptr);
    // 100 points at 50 a second, fading all the way (its only segment is its last).
    step(1.0f);
    // Halfway gives about 127. The frame run by openScene has already moved the walker a little
    // further, which the wider tolerance allows for.
    EXPECT_NEAR(node->getOpacity(), 127, 8);
    step(1.0f, 2);
    EXPECT_TRUE(city->getActiveRandomIds().empty());
    EXPECT_EQ(city->getBuildingLayer()->getChildByTag(VillageLayer::kRandomWalkerTag), nullptr);
    // Its interval counts from the moment it is gone.
    step(1.0f, 7);
    EXPECT_TRUE(city->getActiveRandomIds().empty());
    // The walker arrived in the first of the two frames above, so eight seconds have passed since
    // it went. This frame makes it nine and brings the next one.
    step(1.0f);
    EXPECT_EQ(city->getActiveRandomIds(), std::vector<int>{16});
}

TEST_F(VillageAmbientTest, TheTutorialsCameraJumpsOrGlidesAndIsToldWhereThingsStand) {
    usualCity();
    openScene();
    engine::ZoomScrollView* map = city->getScrollView();
    const float least = city->getMinScale();
    engine::ValueMap jump{{"x", engine::Value(400)}, {"y", engine::Value(600)}, {"time", engine::Value(0)},
                          {"scale", engine::Value(1)}};
    // The map is passed by address and the camera has moved by the time the call returns, so a
    // local map is enough and a time of 0 needs no frame.
    engine::NotificationCenter::getInstance().postNotification("guide_camera_position", &jump);
    EXPECT_NEAR(city->getRealCenterPos().x, 400, 0.5);
    EXPECT_NEAR(city->getRealCenterPos().y, 600, 0.5);
    // The scale in the message is a multiple of the least zoom: 1 gives the least zoom itself, not
    // a zoom of 1.
    EXPECT_FLOAT_EQ(map->getZoomScale(), least);
    // Twice the least zoom, held at the largest; over half a second.
    engine::ValueMap glide{{"x", engine::Value(700)}, {"y", engine::Value(650)}, {"time", engine::Value(0.5)},
                           {"scale", engine::Value(2)}};
    engine::NotificationCenter::getInstance().postNotification("guide_camera_position", &glide);
    step(0.25f);
    // Half of the time has passed, so the zoom must still be on its way; this tells a glide from a
    // jump.
    EXPECT_LT(map->getZoomScale(), 1.0f);
    step(0.25f, 2);
    EXPECT_FLOAT_EQ(map->getZoomScale(), 1.0f);
    EXPECT_NEAR(city->getRealCenterPos().x, 700, 0.5);
    EXPECT_NEAR(city->getRealCenterPos().y, 650, 0.5);
    // The wall is reported by its main piece; a lot by its middle.
    engine::Vec2 point(-1, -1);
    engine::Size size;
    city->getBuildingInfo(point, size, 101700);
    // The wall is at level 2, so its size is that of the picture building_101700_1.
    EXPECT_EQ(size, engine::Size(300, 90));
    // Points are told relative to the camera's centre, now at (700, 650) with zoom 1. The wall's x
    // of 500 becomes -200; its y is the foot at 210 plus half the height of 90, less 650, which is
    // -395.
    EXPECT_NEAR(point.x, (500 - 700), 0.5);
    EXPECT_NEAR(point.y, (210 + 45 - 650), 0.5);
    // Lot 3 stands at (800, 300) with a picture 60 high, so its middle is at y 330 and is reported
    // as (100, -320).
    city->getBuildingPositionInfo(point, size, 3);
    EXPECT_EQ(size, engine::Size(120, 60));
    EXPECT_NEAR(point.x, 800 - 700, 0.5);
    EXPECT_NEAR(point.y, 330 - 650, 0.5);
    // Nothing found: the outputs stay.
    city->getBuildingInfo(point, size, 100800);
    EXPECT_EQ(size, engine::Size(120, 60));
    EXPECT_EQ(city->getHighestLevelShapeSprite(101700), city->getShapeSprites().at(1));
}

TEST_F(VillageAmbientTest, TheIdleGuideSpeaksAfterTheConfiguredQuietAndATouchRestartsTheCount) {
    usualCity();
    openScene();
    // 30 + 2 x stronghold level 5.
    ASSERT_EQ(city->getIdleGuideSeconds(), 40);
    int idle = 0;
    // The lambda writes to a local by reference, so the observer has to be removed before the test
    // ends. The fixture serves as the key for that.
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [&idle](const engine::Notice& object) {
            ++idle;
            EXPECT_EQ(object.map()->at("type").asInt(), 0);
        },
        "ui_idle_guide_idle");
    step(1.0f, 39);
    EXPECT_EQ(idle, 0);
    step(1.0f, 2);
    EXPECT_EQ(idle, 1);
    step(1.0f, 20);
    engine::ValueMap touch{{"mode", engine::Value(0)}};
    engine::NotificationCenter::getInstance().postNotification("ui_idle_guide_user_touch_event", &touch);
    // Twenty quiet seconds had passed before the touch. Without the restart these 39 would bring
    // the count to 59 and the guide would have spoken a second time.
    step(1.0f, 39);
    EXPECT_EQ(idle, 1);
    step(1.0f, 2);
    EXPECT_EQ(idle, 2);
    // An open screen keeps the count at rest.
    scene->showBuildingConstructionListLayer();
    // Ninety seconds is more than two full waits of 40, so a count that kept running would show.
    step(1.0f, 90);
    EXPECT_EQ(idle, 2);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

TEST_F(VillageAmbientTest, ATimeOfDaySetBackOrForwardNeitherSilencesTheIdleGuideNorFiresItEarly) {
    usualCity();
    openScene();
    ASSERT_EQ(city->getIdleGuideSeconds(), 40);
    int idle = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&idle](const engine::Notice&) { ++idle; }, "ui_idle_guide_idle");
    for (const int64_t shift : {-3600 * 1000LL, 86400 * 1000LL}) {
        SCOPED_TRACE(shift);
        const int before = idle;
        step(1.0f, 20);
        // The time of day jumps in the middle of the wait, an hour back in the first pass and a
        // day forward in the second. The guide must still speak after the stepped 40 seconds. A
        // count taken from the time of day would be silent for an hour more in the first case and
        // fire at once in the second.
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        step(1.0f, 19);
        EXPECT_EQ(idle, before);
        step(1.0f, 2);
        EXPECT_EQ(idle, before + 1);
    }
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

TEST_F(VillageAmbientTest, ATutorialStepAcceptsTapsOnlyOnItsTargetAndADragEndsItsGoTo) {
    usualCity();
    openScene();
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    tutorial->forceUpdateTutorial(501);
    ASSERT_TRUE(city->isInGuide());
    // Lots 3, 2, 7: the first free one is 3.
    auto touchOn = [this](const engine::Vec2& mapPoint) {
        // City coordinates are turned into world coordinates at the moment of the call, so a touch
        // has to be made after the camera has moved.
        const engine::Vec2 at = city->getCityNode()->convertToWorldSpace(mapPoint);
        auto* touch = new engine::Touch();
        // The same point is given twice, the second time with y counted from the top of the
        // 1136-point view.
        touch->setTouchInfo(0, at, engine::Vec2(at.x, 1136 - at.y));
        touch->autorelease();
        return touch;
    };
    // Lots 2 and 3 stand at x 200 and 800, so the camera is put midway between them.
    city->centerMoveTo(engine::Vec2(500, 330), false);
    // Lot 3 is 120 wide around x 800 and reaches from 740 to 860, so 830 is on it but off its
    // middle. Lot 2 is also in the step's list, yet the academy stands there, so its tap is
    // refused.
    EXPECT_TRUE(city->onGuideClick(touchOn(engine::Vec2(830, 330))));
    EXPECT_FALSE(city->onGuideClick(touchOn(engine::Vec2(230, 330))));
    // A building step: the highest academy.
    tutorial->forceUpdateTutorial(502);
    // The academy is 100 x 100 on lot 2 and covers x 150 to 250 and y 300 to 400, so (220, 330)
    // hits it. The lot that was the target a moment ago is now refused.
    EXPECT_TRUE(city->onGuideClick(touchOn(engine::Vec2(220, 330))));
    EXPECT_FALSE(city->onGuideClick(touchOn(engine::Vec2(830, 330))));
    // The camera to the first free lot of the step's list, at once.
    tutorial->forceUpdateTutorial(501);
    engine::ValueMap lot{{"id", engine::Value(2)}, {"time", engine::Value(0)}, {"scale", engine::Value(1)}};
    engine::NotificationCenter::getInstance().postNotification("guide_camera_building_position", &lot);
    step(1.0f / 60, 2);
    // Lot 2 is at x 200 and lot 3 at 800. Arriving at 800 shows that the step's list decides,
    // although the message carries the id 2.
    EXPECT_NEAR(city->getRealCenterPos().x, 800, 0.5);
    // A program's camera move leaves the go-to step; the player's drag ends it.
    const auto playing = [tutorial] {
        // Zero stands for no step playing, which the null configuration means once the go-to has
        // ended.
        const std::shared_ptr<NewTutorialConfig> now = tutorial->getNewTutorialConfig();
        return now != nullptr ? now->getId() : 0;
    };
    ASSERT_EQ(playing(), 501);
    city->centerMoveToInDuration(engine::Vec2(600, 600), 0.2f);
    // Four frames of 0.1 s outlast the move of 0.2 s, so the step is checked after the camera has
    // come to rest.
    step(0.1f, 4);
    EXPECT_EQ(playing(), 501);
    step(1.0f / 60, 2);
    // The drag goes through the view as a player's touches do, unlike the calls on the city above;
    // that difference decides whether the step ends.
    view->drag(engine::ViewPoint{300, 600}, engine::ViewPoint{200, 500}, 10, 1.0f / 60);
    EXPECT_EQ(playing(), 0) << "the go-to ended";
}

TEST_F(VillageAmbientTest, TheGoToStepCountsTheLastDragAndPinchOnTheSteadyReading) {
    usualCity();
    openScene();
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    const auto playing = [tutorial] {
        const std::shared_ptr<NewTutorialConfig> now = tutorial->getNewTutorialConfig();
        return now != nullptr ? now->getId() : 0;
    };
    // The gesture comes before the step starts, so it must not end it. Drag and pinch are tried in
    // turn, as both count as the player's own moves.
    for (const bool pinch : {false, true}) {
        SCOPED_TRACE(pinch ? "pinch" : "drag");
        if (pinch) {
            view->pinch(engine::ViewPoint{320, 568}, 300, 200, 10, 1.0f / 60);
        } else {
            view->drag(engine::ViewPoint{300, 600}, engine::ViewPoint{200, 500}, 10, 1.0f / 60);
        }
        // Two seconds pass so that the gesture is no longer recent when the camera moves below.
        step(1.0f, 2);
        tutorial->forceUpdateTutorial(501);
        ASSERT_EQ(playing(), 501);
        // The device's clock goes back an hour: the player's move is still two seconds old.
        engine::Clock::setMillis(engine::Clock::nowMillis() - 3600 * 1000LL);
        // A move and a zoom made by the program, the counterparts of the drag and the pinch. If
        // the gesture's age were taken from the time of day it would now be almost an hour below
        // zero, and these moves could pass for the player's.
        city->centerMoveTo(engine::Vec2(700, 500), false);
        city->changeScaleTo(city->getRealScale() * 1.1f, false);
        step(1.0f / 60, 2);
        EXPECT_EQ(playing(), 501) << "a program's move ended the go-to";
    }
}

}  // namespace
