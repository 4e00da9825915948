/*
 * Checks how a building shape turns its row into an icon and an animation for each level. A value
 * such as "farm_1;120;-40" holds a name and two coordinates, and levels without a usable value
 * still get an entry marked NO_PLACE. The lookups by level never fail: they fall back to the
 * lowest level, or to an empty entry when the map is empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "Config/Building/BuildingShapeDesc.h"

namespace {
constexpr int kNoPlace = BuildingShapeDesc::NO_PLACE;
}  // namespace

TEST(BuildingShapeDescTest, EveryLevelFrom1To21IsFilled) {
    BuildingShapeDesc shape;
    // Only level 1 has an icon and only level 21 an animation, so the other levels checked must
    // come from the defaults.
    shape.fromValueMap({{"id", "3"}, {"building", "101800"}, {"order", "2"}, {"icon_1", "farm_1;120;-40"},
                        {"animation21", "smoke;10;20"}});
    EXPECT_EQ(shape.getId(), 3);
    EXPECT_EQ(shape.getBuilding(), "101800");
    EXPECT_EQ(shape.getBuildingItemId(), 101800);
    EXPECT_EQ(shape.getOrder(), 2);
    ASSERT_EQ(shape.getIcons().size(), 21u);
    ASSERT_EQ(shape.getAnimations().size(), 21u);
    EXPECT_EQ(shape.getIcons().begin()->first, 1);
    EXPECT_EQ(shape.getIcons().rbegin()->first, 21);

    const BuildingShapeIconInfo& first = shape.getIconInfo(1);
    EXPECT_EQ(first.name, "farm_1");
    EXPECT_EQ(first.x, 120);
    EXPECT_EQ(first.y, -40);
    for (int level = 2; level <= 21; ++level) {
        EXPECT_EQ(shape.getIconInfo(level).name, "") << level;
        EXPECT_EQ(shape.getIconInfo(level).x, kNoPlace) << level;
        EXPECT_EQ(shape.getIconInfo(level).y, kNoPlace) << level;
    }
    EXPECT_EQ(shape.getAnimationInfo(21).name, "smoke");
    EXPECT_EQ(shape.getAnimationInfo(21).x, 10);
    EXPECT_EQ(shape.getAnimationInfo(20).x, kNoPlace);
}

TEST(BuildingShapeDescTest, PlacesNeedBothNumbers) {
    // The name survives a missing coordinate, but one number alone is dropped: "farm;5" gives
    // NO_PLACE for both. Parts after the third are ignored. In ";a;9" both parts are present, so
    // the unreadable "a" counts as 0 and the place is 0, 9.
    const struct {
        const char* text;
        const char* name;
        int x;
        int y;
    } cases[] = {
        {"farm;5", "farm", kNoPlace, kNoPlace},
        {"farm", "farm", kNoPlace, kNoPlace},
        {"", "", kNoPlace, kNoPlace},
        {"farm;5;6;7", "farm", 5, 6},
        {";a;9", "", 0, 9},
    };
    for (const auto& c : cases) {
        BuildingShapeDesc shape;
        shape.fromValueMap({{"icon_4", c.text}, {"animation4", c.text}});
        EXPECT_EQ(shape.getIconInfo(4).name, c.name) << c.text;
        EXPECT_EQ(shape.getIconInfo(4).x, c.x) << c.text;
        EXPECT_EQ(shape.getIconInfo(4).y, c.y) << c.text;
        EXPECT_EQ(shape.getAnimationInfo(4).name, c.name) << c.text;
        EXPECT_EQ(shape.getAnimationInfo(4).y, c.y) << c.text;
    }
}

TEST(BuildingShapeDescTest, LevelsOutsideTheMapGiveTheLowestLevel) {
    BuildingShapeDesc shape;
    shape.fromValueMap({{"icon_1", "one;1;1"}, {"animation1", "one;2;2"}, {"icon_22", "twentytwo;0;0"}});
    // Just below and just above the range 1 to 21, a negative level and the largest 32-bit int.
    // The row's icon_22 must not be stored, or level 22 would give "twentytwo".
    for (int level : {0, 22, -1, 2147483647}) {
        EXPECT_EQ(shape.getIconInfo(level).name, "one") << level;
        EXPECT_EQ(shape.getAnimationInfo(level).name, "one") << level;
    }
    // Comparing addresses shows that the fallback returns the stored entry itself, not a copy.
    EXPECT_EQ(&shape.getIconInfo(0), &shape.getIconInfo(1));

    // With no lowest level left to fall back on, the lookups must still return a valid reference.
    shape.setIcons({});
    shape.setAnimations({});
    EXPECT_EQ(shape.getIconInfo(1).name, "");
    EXPECT_EQ(shape.getIconInfo(1).x, kNoPlace);
    EXPECT_EQ(shape.getAnimationInfo(1).y, kNoPlace);
}

TEST(BuildingShapeDescTest, AttributeNamesAndBuildingTypeText) {
    BuildingShapeDesc shape;
    // Icons are read from "icon_3" and animations from "animation3". Here the underscore is
    // swapped between the two, so neither attribute is picked up, and the type text "farm" gives
    // the id 0.
    shape.fromValueMap({{"building", "farm"}, {"animation_3", "smoke;1;1"}, {"icon3", "farm;1;1"}});
    EXPECT_EQ(shape.getBuildingItemId(), 0);
    EXPECT_EQ(shape.getAnimationInfo(3).name, "");
    EXPECT_EQ(shape.getIconInfo(3).name, "");
}
