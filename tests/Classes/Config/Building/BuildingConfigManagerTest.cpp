#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>

#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Constants/ValueMapUtils.h"

namespace {
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100900" type="100900" level="1" time="10"/>
    <row id="100901" type="100900" level="2" time="20" build="101800;1"/>
    <row id="101800" type="101800" level="1" time="5"/>
  </table>
  <table name="building_des">
    <row id="100900" name="900100" icon="stronghold"/>
    <row id="7" name="seven"/>
    <row id="07" name="zero seven"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100900" position_x="100" position_y="200"/>
    <row id="2" building="101800|102000" outside="1"/>
  </table>
  <table name="building_shape_des">
    <row id="1" building="100900" icon_1="stronghold_1;10;20"/>
  </table>
  <table name="city_animation">
    <row id="4" type="1"/>
  </table>
</database>
)";

class BuildingConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        emptyTablesAtTheEngineReset();
        manager = BuildingConfigManager::getInstance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    void loadDatabase() {
        ASSERT_TRUE(database.write(kDatabase));
        ConfigController::getInstance()->loadConfig();
    }

    TableDatabaseFile database;
    BuildingConfigManager* manager = nullptr;
};
}  // namespace

TEST_F(BuildingConfigManagerTest, TheTableLoaderFillsLevelsPlotsShapesAndAnimations) {
    ASSERT_TRUE(database.write(kDatabase));
    ConfigManager::getInstance()->loadConfig();
    ASSERT_NE(BuildingConfig::getBuildingConfig(100900, 2), nullptr);
    EXPECT_EQ(BuildingConfig::getBuildingConfig(100900, 2)->getTime(), 20);
    EXPECT_EQ(manager->getBuildingPositions().size(), 2u);
    EXPECT_EQ(manager->getBuildingPosition(2)->getBuildings(), (std::vector<int>{101800, 102000}));
    EXPECT_EQ(manager->getBuildingShapeDesc(1)->getIconInfo(1).name, "stronghold_1");
    EXPECT_NE(manager->getCityAnimationConfig(4), nullptr);
    // The descriptions are not preloaded.
    EXPECT_EQ(manager->getBuildingDesc(100900)->getName(), "900100");
}

TEST_F(BuildingConfigManagerTest, DescriptionsAreBuiltOnceAndMissesAreNotRemembered) {
    loadDatabase();
    BuildingConfig::loadBuildingConfig();
    const auto stronghold = manager->getBuildingDesc(100900);
    ASSERT_NE(stronghold, nullptr);
    EXPECT_EQ(stronghold, manager->getBuildingDesc(100900));
    EXPECT_EQ(stronghold->getMaxLevel(), 2);
    EXPECT_EQ(stronghold->getMinLevel(), 1);
    // The row keyed by the type's decimal text, not by a text of the same number.
    EXPECT_EQ(manager->getBuildingDesc(7)->getName(), "seven");

    EXPECT_EQ(manager->getBuildingDesc(105000), nullptr);
    EXPECT_EQ(manager->getBuildingDesc(105000), nullptr);
}

TEST_F(BuildingConfigManagerTest, DescriptionOfARowAddedLaterIsFoundOnTheNextLookup) {
    EXPECT_EQ(manager->getBuildingDesc(100900), nullptr);  // no database yet
    loadDatabase();
    EXPECT_NE(manager->getBuildingDesc(100900), nullptr);
}

TEST_F(BuildingConfigManagerTest, MissingIdsGiveNullAndAddNothing) {
    loadDatabase();
    manager->loadBuildingPositions();
    manager->loadBuildingShapeDescs();
    manager->loadCityAnimationConfigs();
    EXPECT_EQ(manager->getBuildingPosition(99), nullptr);
    EXPECT_EQ(manager->getBuildingShapeDesc(99), nullptr);
    EXPECT_EQ(manager->getCityAnimationConfig(99), nullptr);
    EXPECT_EQ(manager->getBuildingPositions().size(), 2u);
    EXPECT_EQ(manager->getBuildingShapeDescs().size(), 1u);
    EXPECT_EQ(manager->getCityAnimationConfigs().size(), 1u);
}

TEST_F(BuildingConfigManagerTest, LoadersWithoutTablesLeaveEmptyMaps) {
    EXPECT_TRUE(manager->getBuildingPositions().empty());
    manager->loadBuildingPositions();
    manager->loadBuildingShapeDescs();
    manager->loadCityAnimationConfigs();
    manager->loadBuildingDescs();
    EXPECT_TRUE(manager->getBuildingPositions().empty());
    EXPECT_TRUE(manager->getBuildingShapeDescs().empty());
    EXPECT_TRUE(manager->getCityAnimationConfigs().empty());
}

TEST_F(BuildingConfigManagerTest, RowsOfTheSameIdKeepTheFirstRead) {
    // "03" is a row of its own in the table, and the id 3 of its record.
    ASSERT_TRUE(readTableOfRows(BuildingPosition::TABLE_NAME,
                                {{{"id", "3"}, {"position_x", "1"}}, {{"id", "03"}, {"position_x", "2"}}}));
    manager->loadBuildingPositions();
    ASSERT_EQ(manager->getBuildingPositions().size(), 1u);
    EXPECT_EQ(manager->getBuildingPositions().at(3)->getX(), 1);
}

TEST_F(BuildingConfigManagerTest, ALoadAddsOnlyNewIds) {
    ConfigMap<BuildingPosition> plots;
    auto held = std::make_shared<BuildingPosition>();
    held->fromValueMap({{"id", "3"}, {"position_x", "1"}});
    plots.emplace(3, held);
    ASSERT_TRUE(readTableOfRows(BuildingPosition::TABLE_NAME, {{{"id", "3"}, {"position_x", "9"}}, {{"id", "4"}}}));
    loadConfigs<BuildingPosition>(BuildingPosition::TABLE_NAME, plots);
    EXPECT_EQ(plots.at(3), held);
    EXPECT_EQ(plots.at(3)->getX(), 1);
    EXPECT_EQ(plots.size(), 2u);
}

TEST_F(BuildingConfigManagerTest, AlphaLayoutChoosesMapsAndBackground) {
    EXPECT_TRUE(manager->isAlpha());
    EXPECT_FALSE(manager->isBeta());
    EXPECT_EQ(manager->getCityBackgroundImage(), "city_%d.png");

    ConfigMap<BuildingShapeDesc> alpha;
    ConfigMap<BuildingShapeDesc> beta;
    beta[5] = std::make_shared<BuildingShapeDesc>();
    EXPECT_EQ(getAlphaBetaConfig(alpha, beta, 5, true), nullptr);
    EXPECT_EQ(getAlphaBetaConfig(alpha, beta, 5, false), beta[5]);
    EXPECT_EQ(&getAlphaBetaConfigs(alpha, beta, false), &beta);
    EXPECT_EQ(&getAlphaBetaConfigs(alpha, beta, true), &alpha);
}

TEST_F(BuildingConfigManagerTest, ResetsFreeThePlotsAndKeepTheTables) {
    loadDatabase();
    manager->loadBuildingPositions();
    manager->loadBuildingShapeDescs();
    manager->loadCityAnimationConfigs();
    const auto plot = manager->getBuildingPosition(1);
    plot->setBuildingId(1001);
    manager->getBuildingPosition(2)->setBuildingId(1002);
    manager->resetAllData();
    for (const auto& entry : manager->getBuildingPositions()) EXPECT_EQ(entry.second->getBuildingId(), 0);
    EXPECT_EQ(manager->getBuildingShapeDescs().size(), 1u);
    EXPECT_EQ(manager->getCityAnimationConfigs().size(), 1u);
    EXPECT_EQ(manager->getBuildingPosition(1), plot);

    plot->setBuildingId(1001);
    manager->resetBuildingPositions();
    EXPECT_EQ(plot->getBuildingId(), 0);
}
