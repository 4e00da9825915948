/*
 * Checks how one row of texts becomes a city animation record, above all how its two list
 * attributes are taken apart. Both "asset" and "position" hold entries separated by "|" whose
 * parts are separated by ";". Each test reads a row into a fresh record and compares the getters,
 * with positions turned into pairs first.
 */
#include <gtest/gtest.h>

#include "Config/Animation/CityAnimationConfig.h"

namespace {
CityAnimationConfig read(const engine::ValueMap& row) {
    CityAnimationConfig config;
    config.fromValueMap(row);
    return config;
}

// Copies the points into pairs of floats, which compare with == and so let a whole list be checked
// in one expectation.
std::vector<std::pair<float, float>> points(const CityAnimationConfig& config) {
    std::vector<std::pair<float, float>> result;
    for (const auto& point : config.getPositionVector()) result.emplace_back(point.x, point.y);
    return result;
}
}  // namespace

TEST(CityAnimationConfigTest, ReadsEveryAttribute) {
    const CityAnimationConfig config = read({{"id", "12"},
                                             {"type", "2"},
                                             {"asset", "walker_a;run|walker_b"},
                                             {"position", "100;200|350.5;80|7"},
                                             {"rate", "0.25"},
                                             {"interval", "3"},
                                             {"duration", "1.5"},
                                             {"speed", "45"},
                                             {"incity", "1"},
                                             {"click", "helpshift"},
                                             {"floor", "4"}});
    EXPECT_EQ(config.getId(), 12);
    EXPECT_EQ(config.getType(), 2);
    EXPECT_EQ(config.getAssets(), "walker_a;run|walker_b");
    EXPECT_EQ(config.getPositions(), "100;200|350.5;80|7");
    EXPECT_EQ(config.getArmatureNames(), (std::vector<std::string>{"walker_a", "walker_b"}));
    // "walker_b" has no ";" part and adds no animation name. The two lists can differ in length,
    // so an index into one need not fit the other.
    EXPECT_EQ(config.getAnimationNames(), (std::vector<std::string>{"run"}));
    // The last entry "7" has only one number and is dropped, while the raw text from getPositions
    // still contains it.
    EXPECT_EQ(points(config), (std::vector<std::pair<float, float>>{{100.0f, 200.0f}, {350.5f, 80.0f}}));
    EXPECT_FLOAT_EQ(config.getRate(), 0.25f);
    EXPECT_FLOAT_EQ(config.getInterval(), 3.0f);
    EXPECT_FLOAT_EQ(config.getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(config.getSpeed(), 45.0f);
    EXPECT_EQ(config.getInCity(), 1);
    EXPECT_EQ(config.getClick(), "helpshift");
    EXPECT_EQ(config.getFloor(), 4);
}

// Speed is the one number here with a default other than zero: a row without "speed" gives 20.
TEST(CityAnimationConfigTest, RowWithOnlyAnIdGivesDefaultsAndSpeedTwenty) {
    const CityAnimationConfig config = read({{"id", "1"}});
    EXPECT_EQ(config.getType(), 0);
    EXPECT_TRUE(config.getArmatureNames().empty());
    EXPECT_TRUE(config.getAnimationNames().empty());
    EXPECT_TRUE(config.getPositionVector().empty());
    EXPECT_FLOAT_EQ(config.getRate(), 0.0f);
    EXPECT_FLOAT_EQ(config.getInterval(), 0.0f);
    EXPECT_FLOAT_EQ(config.getDuration(), 0.0f);
    EXPECT_FLOAT_EQ(config.getSpeed(), 20.0f);
    EXPECT_EQ(config.getInCity(), 0);
    EXPECT_EQ(config.getClick(), "");
    EXPECT_EQ(config.getFloor(), 0);
}

TEST(CityAnimationConfigTest, AssetEntriesGiveArmatureAndAnimationNames) {
    // The first part of an entry is the armature, the second the animation, and further parts are
    // ignored. "|" splits into two empty entries, each giving an empty armature name and no
    // animation. "a;" does have a second part, so it gives an empty animation name.
    const struct {
        const char* asset;
        std::vector<std::string> armatures;
        std::vector<std::string> animations;
    } cases[] = {
        {"a;play;extra", {"a"}, {"play"}},
        {"|", {"", ""}, {}},
        {"a;x|b;y", {"a", "b"}, {"x", "y"}},
        {"a;", {"a"}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        const CityAnimationConfig config = read({{"asset", c.asset}});
        EXPECT_EQ(config.getArmatureNames(), c.armatures);
        EXPECT_EQ(config.getAnimationNames(), c.animations);
    }
}

TEST(CityAnimationConfigTest, PositionEntriesNeedTwoNumbers) {
    // Two parts are enough even if they are not numbers: "x" reads as 0, and the ";" in "|;" gives
    // the point (0, 0). An entry with fewer parts, such as "7" or the empty one after a trailing
    // "|", gives no point. A third number is ignored.
    const struct {
        const char* position;
        std::vector<std::pair<float, float>> points;
    } cases[] = {
        {"7", {}},
        {"1;2;3", {{1.0f, 2.0f}}},
        {"-4.5;x|", {{-4.5f, 0.0f}}},
        {"|;", {{0.0f, 0.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(points(read({{"position", c.position}})), c.points);
    }
}
