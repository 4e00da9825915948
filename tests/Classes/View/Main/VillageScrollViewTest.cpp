// The city's scroll view keeps every offset within the container's bounds at
// the zoom in force or the zoom it is going to; the level badge's pictures.
#include <gtest/gtest.h>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "StageFixture.h"
#include "View/Main/BuildingLevel.h"
#include "View/Main/VillageScrollView.h"

namespace {

class VillageScrollViewTest : public StageTest {
protected:
    // Width and height are the content's size at zoom 1. The zoom limits are set before the zoom,
    // and 0.1 to 1 takes in both zooms used here, 0.5 and 1. Bouncing is off, so offsets are held
    // strictly to the bounds.
    VillageScrollView* make(float width, float height, float scale) {
        VillageScrollView* view = VillageScrollView::create();
        view->setViewSize(engine::Size(640, 1136));
        view->setContentSize(engine::Size(width, height));
        view->setMinScale(0.1f);
        view->setMaxScale(1.0f);
        view->setBounceable(false);
        view->setZoomScale(scale);
        scene->addChild(view);
        return view;
    }
};

TEST_F(VillageScrollViewTest, OffsetsAreClampedPerAxisAtTheGivenScale) {
    VillageScrollView* view = make(4000, 3000, 0.5f);
    struct Case {
        const char* label;
        engine::Vec2 in;
        float scale;
        engine::Vec2 out;
    };
    // On each axis the offset runs from view minus content x scale up to 0. At 0.5 that is 640 -
    // 2000 = -1360 for x and 1136 - 1500 = -364 for y; at 1 it is -3360 and -1864. The last case
    // passes 1 while the view stays at 0.5, so the bounds must come from the argument and not from
    // the zoom in force.
    const Case cases[] = {
        {"past the left and top", engine::Vec2(-2000, 100), 0.5f, engine::Vec2(-1360, 0)},
        {"inside stays", engine::Vec2(-100, -200), 0.5f, engine::Vec2(-100, -200)},
        {"past the far edges", engine::Vec2(-9000, -9000), 0.5f, engine::Vec2(-1360, -364)},
        {"at full zoom the bounds widen", engine::Vec2(-2000, 100), 1.0f, engine::Vec2(-2000, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const engine::Vec2 out = view->validOffset(c.in, c.scale);
        EXPECT_FLOAT_EQ(out.x, c.out.x);
        EXPECT_FLOAT_EQ(out.y, c.out.y);
    }
    // The setter is given no scale and clamps at the view's own zoom of 0.5, with the same result
    // as the first case.
    view->setContentOffset(engine::Vec2(-2000, 100), false);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -1360);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    // Resting on a bound counts as out of bounds.
    EXPECT_TRUE(view->isOutOfBoundary());
    // Strictly between the bounds on both axes, which is what it takes to count as inside.
    view->setContentOffset(engine::Vec2(-500, -200), false);
    EXPECT_FALSE(view->isOutOfBoundary());
}

// Here the lower bound, 140, lies above the upper bound, 0, and the lower one wins: the content
// covers 140 to 640, with its right edge on the view's.
TEST_F(VillageScrollViewTest, ContentNarrowerThanTheViewPinsItsFarEdge) {
    VillageScrollView* view = make(1000, 3000, 0.5f);
    view->setContentOffset(engine::Vec2(-300, -10), false);
    // 640 - 1000 x 0.5: a positive offset.
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 140);
}

TEST_F(VillageScrollViewTest, AnAnimatedZoomOutEndsInsideTheNewBounds) {
    VillageScrollView* view = make(4000, 3000, 1.0f);
    // Valid at zoom 1, far outside at 0.5.
    view->setContentOffsetAndZoomScaleInDuration(engine::Vec2(-3000, -1800), 0.5f, 0.3f, nullptr);
    // Five steps make 0.5 s, past the 0.3 s of the animation, so the checks read where it came to
    // rest.
    step(0.1f, 5);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -1360);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -364);
    // The timed move is clamped too: both 500s lie beyond the upper bound and end at 0.
    view->setContentOffsetInDuration(engine::Vec2(500, 500), 0.2f);
    step(0.1f, 4);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
}

// This view is built by hand because make() returns the plain type. It sets neither a maximum zoom
// nor bouncing, so the class's own defaults hold for both.
TEST_F(VillageScrollViewTest, TheBackgroundVariantFlingsSofterWithTheSameBounds) {
    VillageBackgroundScrollView* view = VillageBackgroundScrollView::create();
    view->setViewSize(engine::Size(640, 1136));
    view->setContentSize(engine::Size(4000, 3000));
    view->setMinScale(0.1f);
    view->setZoomScale(0.5f);
    EXPECT_FLOAT_EQ(view->getScrollDeaccelerateRate(), 0.9f);
    EXPECT_FLOAT_EQ(view->getScrollDeaccelerateDistance(), 1.0f);
    view->setContentOffset(engine::Vec2(-2000, 100), false);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -1360);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
}

// The name comes from a static method, so no stage is needed. Two digits are a minimum and not a
// limit: 7 is padded to 07, while 100 keeps all three.
TEST(BuildingLevelTest, TheLevelPictureHasAtLeastTwoDigits) {
    struct Case {
        int level;
        const char* name;
    };
    for (const Case& c : {Case{7, "maincity_lv_07.png"}, Case{21, "maincity_lv_21.png"}, Case{100, "maincity_lv_100.png"},
                          Case{0, "maincity_lv_00.png"}}) {
        EXPECT_EQ(BuildingLevel::getMainCityLevelImageName(c.level), c.name);
    }
}

// The arrow exists in both cases and is only hidden when no upgrade is possible, so callers may
// reach for it either way.
TEST_F(VillageScrollViewTest, TheBadgeShowsItsArrowOnlyWhenTheBuildingCanBeUpgraded) {
    for (bool canUpgrade : {false, true}) {
        SCOPED_TRACE(canUpgrade);
        BuildingLevel* badge = BuildingLevel::create(7, canUpgrade);
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(badge->getUpgradeArrow(), nullptr);
        EXPECT_EQ(badge->getUpgradeArrow()->isVisible(), canUpgrade);
        EXPECT_EQ(badge->getUpgradeArrow()->getPosition(), engine::Vec2(25, 15));
        // The level picture has the higher order and is drawn over the arrow where the two
        // overlap.
        EXPECT_EQ(badge->getUpgradeArrow()->getLocalZOrder(), 0);
        EXPECT_EQ(badge->getLevelSprite()->getLocalZOrder(), 1);
    }
}

}  // namespace
