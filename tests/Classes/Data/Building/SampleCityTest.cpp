// The sample account of the launcher's game server is a city the sample
// tables can show: every building stands on a lot that takes its type and has
// its level row, and its builder, research, training and healing queues run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../../Config/TableDatabaseFile.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/ConfigManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Plugin/RapidJSONUtil.h"

TEST(SampleCityTest, TheSampleAccountIsAMidGameCityOnTheSampleTables) {
    // The sample tables are written before loadConfig, because the layout and level rows checked
    // below come from them.
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.writeSample());
    ConfigManager::getInstance()->loadConfig();
    // Reads the scenario from the server's assets, not from a test copy, so an edit to that file
    // is checked here too.
    const engine::Value scenario =
        RapidJSONUtil::getValueFromJsonFile(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json");
    // Both references point into scenario, which must live until onSuccess has read them. A
    // missing key or an empty reply makes at() throw and fails the test.
    const engine::ValueMap& login = scenario.asValueMap().at("login").asValueMap();
    const engine::ValueMap& join = login.at("reply").asValueVector().at(0).asValueMap().at("params").asValueMap();
    // Clears the user's data first, so that the city below comes from this login alone.
    GameUser::getInstance()->resetAllData();
    JoinZoneHandler::getInstance()->onSuccess(join);

    BuildingDataManager* city = BuildingDataManager::getInstance();
    BuildingConfigManager* layout = BuildingConfigManager::getInstance();
    EXPECT_GE(city->getBuildings().size(), 25u);
    std::set<int> lots;
    for (const auto& entry : city->getBuildings()) {
        const Building& building = *entry.second;
        SCOPED_TRACE(entry.first);
        // Every later check reads the lot, so an unknown position has to stop the test here.
        const auto lot = layout->getBuildingPosition(building.getPos());
        ASSERT_NE(lot, nullptr);
        EXPECT_NE(lot->getLock(), 0);
        // The link must hold in both directions: the building names its lot by position, and the
        // lot names the building by id.
        EXPECT_EQ(lot->getBuildingId(), building.getId());
        const std::vector<int> allowed = lot->getBuildings();
        // The lot lists the building types it takes, and the item id must be among them.
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), building.getItemId()), allowed.end());
        EXPECT_NE(building.getBuildingConfig(), nullptr);
        // insert reports false in second when the position was already there.
        EXPECT_TRUE(lots.insert(building.getPos()).second) << "two buildings on one lot";
    }
    EXPECT_GE(Building::getStrongholdLevel(), 4);
    // A builder at work, one idle; research, training and healing run.
    ASSERT_NE(city->getBuildingQueue(11), nullptr);
    EXPECT_TRUE(city->getBuildingQueue(11)->isBusy());
    // A busy queue is not enough: the building it names must itself be upgrading.
    EXPECT_TRUE(city->getBuilding(city->getBuildingQueue(11)->getBuildingId())->isUpgrading());
    EXPECT_TRUE(city->hasIdleBuildingQueue());
    // Here no idle queue means that research is running.
    EXPECT_FALSE(city->hasIdleResearchQueue());
    GameUser* user = GameUser::getInstance();
    EXPECT_TRUE(user->getTrainingQueue(21)->isBusy());
    EXPECT_GT(user->getHospitalQueue()->getHealingTotal(), 0);
    EXPECT_GT(BarrackData::getAllCount(), 1000);
    EXPECT_GT(TrapData::getAllCount(), 0);
    EXPECT_GT(Building::getTrapTrainingMax(), 0);
    EXPECT_GT(Building::getTrainingMax(), 0);
    // Some lots are left to build on.
    int free = 0;
    for (const auto& entry : layout->getBuildingPositions()) {
        // Uses the same lock test as the loop above, so a lot with lock 0 does not count as free.
        if (entry.second->getLock() != 0 && !entry.second->hasBuilding()) ++free;
    }
    EXPECT_GT(free, 0);
}
