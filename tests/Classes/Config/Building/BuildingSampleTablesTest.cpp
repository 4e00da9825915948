/*
 * Loads the sample table file and checks that its building tables agree with each other. Level
 * rows, building descriptions, plots and shapes refer to one another by building type, so the
 * tests walk each table and look its references up in the others. The fixture empties the tables
 * before and after each test, because they are reached through static calls and a singleton.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../TableDatabaseFile.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/ConfigController.h"

namespace {
class BuildingSampleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        emptyTablesAtTheEngineReset();
        // A failure here ends SetUp and skips the test body, so no test runs with city still null.
        ASSERT_TRUE(file.loadSample());
        BuildingConfig::loadBuildingConfig();
        city = BuildingConfigManager::getInstance();
        city->loadBuildingPositions();
        city->loadBuildingShapeDescs();
    }
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    TableDatabaseFile file;
    BuildingConfigManager* city = nullptr;
};
}  // namespace

// Levels follow the id rule, run from 1 without gaps and need only levels that exist.
TEST_F(BuildingSampleTablesTest, LevelRowsFollowTheIdRuleAndNeedExistingLevels) {
    ASSERT_NE(BuildingConfig::getBuildingConfig(100000, 1), nullptr);  // the stronghold
    for (const auto& entry : BuildingConfig::getBuildingConfigs()) {
        const auto& config = entry.second;
        SCOPED_TRACE(entry.first);
        // For type 100000, level 1 has id 100000 and level 3 has id 100002.
        EXPECT_EQ(config->getId(), config->getType() + config->getLevel() - 1);
        EXPECT_GE(config->getLevel(), 1);
        // Requiring the level just below for each row above level 1 rules out gaps: level 3 needs
        // 2, and 2 needs 1.
        if (config->getLevel() > 1) {
            EXPECT_NE(BuildingConfig::getBuildingConfig(config->getType(), config->getLevel() - 1), nullptr);
        }
        for (const auto& need : config->getPreBuildingConditions()) {
            EXPECT_NE(BuildingConfig::getBuildingConfig(need.type, need.level), nullptr) << need.type;
        }
        const auto desc = city->getBuildingDesc(config->getType());
        // Fatal, since the level range below is read through this pointer.
        ASSERT_NE(desc, nullptr);
        EXPECT_GE(config->getLevel(), desc->getMinLevel());
        EXPECT_LE(config->getLevel(), desc->getMaxLevel());
    }
    EXPECT_EQ(BuildingConfig::getBuildingConfig(102900, 1)->getDepositConfigs().size(), 2u);
}

// Every plot allows only described types with level rows; every shape belongs to one.
TEST_F(BuildingSampleTablesTest, PlotsAndShapesNameDescribedBuildings) {
    ASSERT_FALSE(city->getBuildingPositions().empty());
    // Gathered over the whole loop: one plot with lock 0 is enough, and which one it is does not
    // matter.
    bool lockedPlot = false;
    for (const auto& entry : city->getBuildingPositions()) {
        SCOPED_TRACE(entry.first);
        lockedPlot = lockedPlot || entry.second->getLock() == 0;
        // Without this, a plot with no allowed types would pass the inner loop unchecked.
        ASSERT_FALSE(entry.second->getBuildings().empty());
        for (int type : entry.second->getBuildings()) {
            EXPECT_NE(city->getBuildingDesc(type), nullptr) << type;
            EXPECT_NE(BuildingConfig::getBuildingConfig(type, 1), nullptr) << type;
        }
    }
    EXPECT_TRUE(lockedPlot);
    ASSERT_FALSE(city->getBuildingShapeDescs().empty());
    for (const auto& entry : city->getBuildingShapeDescs()) {
        EXPECT_NE(city->getBuildingDesc(entry.second->getBuildingItemId()), nullptr) << entry.first;
        EXPECT_FALSE(entry.second->getIconInfo(1).name.empty()) << entry.first;
    }
}
