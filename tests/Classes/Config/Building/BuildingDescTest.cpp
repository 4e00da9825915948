#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "../TableLoads.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "LogCapture.h"

namespace {
using Texts = std::vector<std::string>;

engine::ValueMap levelRow(int type, int level) {
    return {{"id", std::to_string(type + level - 1)}, {"type", std::to_string(type)}, {"level", std::to_string(level)}};
}

class BuildingDescTest : public ::testing::Test {
protected:
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

TEST_F(BuildingDescTest, RowWithoutListsGivesNoAwardsEmptyTablesAndNoRewards) {
    BuildingDesc desc;
    desc.fromValueMap({{"id", "101800"}, {"name", "900100"}, {"des_fuction", "900101"}, {"move", "1"}});
    EXPECT_EQ(desc.getId(), 101800);
    EXPECT_EQ(desc.getName(), "900100");
    EXPECT_EQ(desc.getDescFunction(), "900101");
    EXPECT_EQ(desc.getMove(), 1);
    EXPECT_TRUE(desc.getAwardInfos().empty());
    EXPECT_TRUE(desc.getUpgradeRewards().empty());
    for (const InfoTable* table : {desc.getInfoTable(), desc.getInfoTableExtra(), desc.getInfoTableExtra1()}) {
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->valueCount, 0);
        EXPECT_EQ(table->groupCount, 0);
        EXPECT_TRUE(table->titles.empty());
        EXPECT_TRUE(table->values.empty());
    }
    EXPECT_TRUE(desc.getTabs().empty());
    EXPECT_TRUE(desc.getTypeInfos().empty());
}

TEST_F(BuildingDescTest, AwardInfosAreIconTextKeyAndLevelValues) {
    const struct {
        const char* text;
        std::vector<AwardInfo> awards;
    } cases[] = {
        {"a;b|c;d;5;10", {{"a", "b", {}}, {"c", "d", {"5", "10"}}}},
        {"a", {{"a", "", {}}}},
        {"a;b||c;d;", {{"a", "b", {}}, {"", "", {}}, {"c", "d", {""}}}},
    };
    for (const auto& c : cases) {
        BuildingDesc desc;
        desc.fromValueMap({{"inf_upgrade", c.text}});
        ASSERT_EQ(desc.getAwardInfos().size(), c.awards.size()) << c.text;
        for (std::size_t i = 0; i < c.awards.size(); ++i) {
            EXPECT_EQ(desc.getAwardInfos()[i].icon, c.awards[i].icon) << c.text;
            EXPECT_EQ(desc.getAwardInfos()[i].textKey, c.awards[i].textKey) << c.text;
            EXPECT_EQ(desc.getAwardInfos()[i].levelValues, c.awards[i].levelValues) << c.text;
        }
    }
}

TEST_F(BuildingDescTest, InformationTablesCountTheLastGroupAndKeepEveryCell) {
    BuildingDesc desc;
    desc.fromValueMap({{"inf_more", "L;0;1;2|C;1;10;20"}, {"inf_extra", "A;0;1;2;3|B;2;x"}, {"inf_extra1", "T"}});
    const InfoTable* more = desc.getInfoTable();
    EXPECT_EQ(more->titles, (Texts{"L", "C"}));
    EXPECT_EQ(more->values, (Texts{"0", "1", "2", "1", "10", "20"}));
    EXPECT_EQ(more->valueCount, 3);
    EXPECT_EQ(more->groupCount, 2);

    const InfoTable* extra = desc.getInfoTableExtra();
    EXPECT_EQ(extra->titles, (Texts{"A", "B"}));
    EXPECT_EQ(extra->values, (Texts{"0", "1", "2", "3", "2", "x"}));
    EXPECT_EQ(extra->valueCount, 2);
    EXPECT_EQ(extra->groupCount, 2);

    const InfoTable* extra1 = desc.getInfoTableExtra1();
    EXPECT_EQ(extra1->titles, Texts{"T"});
    EXPECT_TRUE(extra1->values.empty());
    EXPECT_EQ(extra1->groupCount, 1);
}

TEST_F(BuildingDescTest, UpgradeRewardsIconPathAndResourceNames) {
    BuildingDesc desc;
    desc.fromValueMap({{"upgrade_reward", "x;y"}, {"icon", "b1"}});
    EXPECT_EQ(desc.getUpgradeRewards(), (Texts{"x", "y"}));
    EXPECT_EQ(desc.getIconPath(), "b1.epng");
    BuildingDesc bare;
    bare.fromValueMap({});
    EXPECT_EQ(bare.getIconPath(), ".epng");

    const struct {
        const char* type;
        const char* name;
    } names[] = {{"100900", "900404"}, {"101800", "900403"}, {"101900", "900402"},
                 {"102000", "900401"}, {"100800", ""},       {"", ""}};
    for (const auto& n : names) EXPECT_EQ(BuildingDesc::getResourceName(n.type), n.name) << n.type;
}

TEST_F(BuildingDescTest, LevelRangeComesFromTheLevelTable) {
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME,
                                {levelRow(101700, 2), levelRow(101700, 7), levelRow(101700, 3), levelRow(101800, 30)}));
    BuildingConfig::loadBuildingConfig();
    BuildingDesc wall;
    wall.fromValueMap({{"id", "101700"}});
    EXPECT_EQ(wall.getMinLevel(), 2);
    EXPECT_EQ(wall.getMaxLevel(), 7);

    BuildingDesc none;
    none.fromValueMap({{"id", "105000"}});
    EXPECT_EQ(none.getMaxLevel(), 0);
    EXPECT_EQ(none.getMinLevel(), 2147483647);
}

TEST_F(BuildingDescTest, WallCapacityAndNextCapacityLevel) {
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME,
                                {levelRow(101700, 1), levelRow(101700, 2), levelRow(101700, 3), levelRow(101700, 4)}));
    BuildingConfig::loadBuildingConfig();
    BuildingDesc wall;
    // Values 1..4 of level 1..4 sit after the first group's four cells.
    wall.fromValueMap({{"id", "101700"}, {"inf_more", "L;1;2;3;4|C;100;100;250;250"}});
    const int capacities[] = {100, 100, 250, 250};
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(wall.getWallDefensiveCapacity(level), capacities[level - 1]);
    EXPECT_EQ(wall.getNextDefensiveCapacityWallLevel(1), 3);
    EXPECT_EQ(wall.getNextDefensiveCapacityWallLevel(3), 2147483647);
    EXPECT_EQ(wall.getNextDefensiveCapacityWallLevel(4), 2147483647);
}

TEST_F(BuildingDescTest, LevelsOutsideTheRangeAreLoggedAndReadNothingPastTheValues) {
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME, {levelRow(101700, 1), levelRow(101700, 2)}));
    BuildingConfig::loadBuildingConfig();
    BuildingDesc wall;
    wall.fromValueMap({{"id", "101700"}, {"inf_more", "L;1;2|C;5;9"}});
    LogCapture log;
    EXPECT_EQ(wall.getWallDefensiveCapacity(2), 9);
    EXPECT_FALSE(log.contains("getWallDefensiveCapacity"));
    EXPECT_EQ(wall.getWallDefensiveCapacity(3), 0);  // past the values
    EXPECT_TRUE(log.contains("getWallDefensiveCapacity"));
    EXPECT_EQ(wall.getWallDefensiveCapacity(-5), 0);  // before the values
    EXPECT_EQ(wall.getWallDefensiveCapacity(2147483647), 0);
    EXPECT_EQ(wall.getWallDefensiveCapacity(-2147483647 - 1), 0);
    // Far-off levels end at once: -1 is the first level whose place holds a value.
    EXPECT_EQ(wall.getNextDefensiveCapacityWallLevel(-2147483647 - 1), -1);
    EXPECT_EQ(wall.getNextDefensiveCapacityWallLevel(2147483647), 2147483647);

    BuildingDesc empty;
    empty.fromValueMap({{"id", "101700"}});
    EXPECT_EQ(empty.getWallDefensiveCapacity(1), 0);
    EXPECT_EQ(empty.getNextDefensiveCapacityWallLevel(1), 2147483647);
}

TEST_F(BuildingDescTest, TableSettersReplaceAndOwnTheirTables) {
    BuildingDesc desc;
    auto* table = new InfoTable();
    table->valueCount = 4;
    desc.setInfoTable(table);
    EXPECT_EQ(desc.getInfoTable(), table);
    desc.setInfoTable(table);  // the same table stays
    EXPECT_EQ(desc.getInfoTable()->valueCount, 4);
    desc.setInfoTableExtra(nullptr);
    ASSERT_NE(desc.getInfoTableExtra(), nullptr);
    EXPECT_EQ(desc.getInfoTableExtra()->groupCount, 0);
}
