#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Constants/ValueMapUtils.h"
#include "../TableDatabaseFile.h"

// The sample city's troops and traps: every kind has its description, and
// every unlock condition names a building or research level the city has rows for.
TEST(ArmSampleTablesTest, EveryKindHasADescriptionAndWellFormedConditions) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.loadSample());
    const ConfigController::ConfigDataPtr arms = ConfigController::getInstance()->getConfigDataMap("arms");
    ASSERT_NE(arms, nullptr);
    ASSERT_FALSE(arms->empty());

    ConfigManager* manager = ConfigManager::getInstance();
    int traps = 0;
    for (const auto& entry : *arms) {
        const int id = engine::Value(entry.first).asInt();
        SCOPED_TRACE(id);
        ArmConfig* config = manager->getArmConfig(id);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(manager->getArmDesc(id), nullptr);
        EXPECT_GT(config->getTimeTrain(), 0);
        if (config->isTrap()) ++traps;
        // Each condition names a level row of the building or research table (id + level - 1).
        const struct {
            std::string condition;
            const char* table;
        } conditions[] = {{config->getNeedBuilding(), "building"}, {config->getNeedScience(), "science"}};
        for (const auto& c : conditions) {
            if (c.condition.empty()) continue;
            const std::vector<int> pair = getIntVectorFromString(c.condition, ";");
            ASSERT_EQ(pair.size(), 2u) << c.condition;
            EXPECT_GT(pair[1], 0) << c.condition;
            const ConfigController::ConfigDataPtr levels = ConfigController::getInstance()->getConfigDataMap(c.table);
            ASSERT_NE(levels, nullptr) << c.table;
            EXPECT_EQ(levels->count(std::to_string(pair[0] + pair[1] - 1)), 1u) << c.condition;
        }
    }
    EXPECT_GT(traps, 0);
    EXPECT_LT(traps, static_cast<int>(arms->size()));
}
