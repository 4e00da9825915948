/*
 * Checks how a building plot reads its table row and how it tells whether a building stands on it.
 * Rows reach a plot through fromValueMap as text, and the getters show the parsed values or the
 * defaults. Whether the plot is in use comes from a function shared by all plots, which the
 * fixture clears after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Config/Building/BuildingPosition.h"

namespace {
class BuildingPositionTest : public ::testing::Test {
protected:
    // The function is static, and one test installs a lambda that refers to a local set. Left in
    // place, it would outlive that set.
    void TearDown() override { BuildingPosition::setPlotInUseFunction(nullptr); }
};
}  // namespace

TEST_F(BuildingPositionTest, NewRecordIsAnOpenFreePlot) {
    BuildingPosition plot;
    EXPECT_EQ(plot.getLock(), 1);
    EXPECT_EQ(plot.getBuildingId(), 0);
    EXPECT_TRUE(plot.getBuildings().empty());
    EXPECT_EQ(plot.getPositionSign(), "");
}

TEST_F(BuildingPositionTest, RowFillsEveryAttributeAndKeepsTheBuildingId) {
    BuildingPosition plot;
    // Set before the row is read, so the last check shows that fromValueMap leaves it alone.
    plot.setBuildingId(77);
    plot.fromValueMap({{"id", "12"}, {"type_position", "2"}, {"building", "101800|102000"}, {"lock", "0"},
                       {"position_x", "640"}, {"position_y", "-20"}, {"icon_position", "plot_empty"},
                       {"outside", "1"}, {"construct", "fence_big"}, {"position_sign", "-30;15"}});
    EXPECT_EQ(plot.getId(), 12);
    EXPECT_EQ(plot.getTypePosition(), 2);
    EXPECT_EQ(plot.getBuilding(), "101800|102000");
    EXPECT_EQ(plot.getBuildings(), (std::vector<int>{101800, 102000}));
    EXPECT_EQ(plot.getLock(), 0);
    EXPECT_EQ(plot.getX(), 640);
    EXPECT_EQ(plot.getY(), -20);
    EXPECT_EQ(plot.getIcon(), "plot_empty");
    EXPECT_EQ(plot.getOutside(), 1);
    EXPECT_EQ(plot.getConstruct(), "fence_big");
    EXPECT_EQ(plot.getPositionSign(), "-30;15");
    EXPECT_EQ(plot.getBuildingId(), 77);
}

TEST_F(BuildingPositionTest, AllowedTypesAndDefaults) {
    // "101800|x|" splits into three parts, and both "x" and the empty last part become 0. An
    // absent lock stays 1, while the unreadable "abc" gives 0.
    const struct {
        engine::ValueMap row;
        std::vector<int> buildings;
        int lock;
    } cases[] = {
        {{}, {}, 1},
        {{{"building", ""}}, {}, 1},
        {{{"building", "101800|x|"}, {"lock", "abc"}}, {101800, 0, 0}, 0},
        {{{"building", "102500"}, {"lock", "2"}}, {102500}, 2},
    };
    for (const auto& c : cases) {
        BuildingPosition plot;
        plot.fromValueMap(c.row);
        EXPECT_EQ(plot.getBuildings(), c.buildings);
        EXPECT_EQ(plot.getLock(), c.lock);
    }
}

TEST_F(BuildingPositionTest, HasBuildingAsksTheBuildingDataNotTheBuildingId) {
    BuildingPosition plot;
    plot.fromValueMap({{"id", "5"}});
    plot.setBuildingId(3);
    EXPECT_FALSE(plot.hasBuilding());  // no building data installed

    // Holds plot ids: inserting 5, the plot's id, turns the answer true, though the building id is
    // 3.
    std::set<int> standing;
    BuildingPosition::setPlotInUseFunction([&standing](int plotId) { return standing.count(plotId) > 0; });
    EXPECT_FALSE(plot.hasBuilding());
    standing.insert(5);
    EXPECT_TRUE(plot.hasBuilding());
}
