/*
 * Loads the sample database through ConfigManager and checks its science tables against each
 * other. The ids come from the raw rows in ConfigController and the records from the manager, so a
 * row that was lost on the way to a record shows up as a null or a wrong count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "../TableDatabaseFile.h"

// The sample research branch: every level row belongs to a tree node, its
// research prerequisites name nodes at reachable levels, and every connector
// reaches all of its targets.
TEST(ScienceSampleTablesTest, BranchLevelsPrerequisitesAndLinesAgree) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.writeSample());
    ConfigManager* manager = ConfigManager::getInstance();
    manager->loadConfig();

    const ConfigController::ConfigDataPtr science = ConfigController::getInstance()->getConfigDataMap("science");
    const ConfigController::ConfigDataPtr descs = ConfigController::getInstance()->getConfigDataMap("science_des");
    ASSERT_NE(science, nullptr);
    ASSERT_NE(descs, nullptr);
    ASSERT_FALSE(science->empty());
    // No row of the tree lacks a required attribute.
    EXPECT_EQ(manager->getScienceDescs().size(), descs->size());

    for (const auto& entry : *science) {
        // Raw rows are filed under the text of their id, while the manager looks them up by
        // number.
        const int id = engine::Value(entry.first).asInt();
        SCOPED_TRACE(id);
        ScienceConfig* config = manager->getScienceConfig(id);
        ASSERT_NE(config, nullptr);
        ASSERT_GE(config->getLevel(), 1);
        ASSERT_LE(config->getLevel(), config->getMaxLevel());
        // The levels of one research have consecutive ids, and level 1 has the id of its tree
        // node. Row 5002 at level 3 belongs to 5002 - 3 + 1 = 5000.
        const int research = id - config->getLevel() + 1;
        EXPECT_NE(manager->getScienceDesc(research), nullptr);
        // Every level up to the maximum has its row.
        for (int level = 1; level <= config->getMaxLevel(); ++level) {
            EXPECT_NE(manager->getScienceConfig(research + level - 1), nullptr) << "level " << level;
        }
        EXPECT_GT(config->getTime(), 0);
        for (const TreeLineCondition& pre : config->getPreTechs()) {
            ScienceConfig* first = manager->getScienceConfig(pre.id);
            ASSERT_NE(first, nullptr) << "requires " << pre.id;
            // A required level outside 1 to the maximum of that research could not be reached.
            EXPECT_GE(pre.level, 1);
            EXPECT_LE(pre.level, first->getMaxLevel());
        }
        // One entry holds one ";", so the count of ";" is the number of entries the text should
        // yield. Fewer parsed buildings mean that an entry was dropped.
        const std::string buildings = config->getConditionBuilding();
        EXPECT_EQ(config->getPreBuildings().size(),
                  static_cast<std::size_t>(std::count(buildings.begin(), buildings.end(), ';')));
    }

    for (const auto& entry : manager->getScienceDescs()) {
        SCOPED_TRACE(entry.first);
        // The node id doubles as the id of the level 1 row.
        EXPECT_NE(manager->getScienceConfig(entry.first), nullptr);
        for (const TreeLineInfo& line : entry.second->getLines()) {
            // The relation text is parsed anew and counted. A target without a row would be
            // missing from toIds but not from this count.
            EXPECT_EQ(line.toIds.size(), TreeLineDirection::getTreeLineDirections(entry.second->getRelation()).size());
        }
    }
}
