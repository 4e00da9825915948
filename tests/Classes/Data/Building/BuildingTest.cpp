/*
 * Checks how a Building reads server records and keeps its lot link, and what the static queries
 * of Building answer for the city as a whole. Those queries combine three sources: the buildings
 * in BuildingDataManager, the level rows of the loaded city tables and the effects in
 * EffectDataManager. A test therefore sets up a city, and effects where needed, before it asks.
 * Status -1 means gone, and the queries differ on whether such a building still counts.
 */
#include "Data/Building/Building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityTables.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "LogCapture.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// By default the building stands, with status 0, and has no lot, with position 0.
ValueMap building(int id, int type, int level, int status = 0, int pos = 0) {
    return {{"id", id}, {"itemid", type}, {"level", level}, {"status", status}, {"pos", pos}};
}

class BuildingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(city_tables::load(tables_)); }

    static BuildingDataManager* store() { return BuildingDataManager::getInstance(); }
    // The list replaces the whole set, so a second call within a test starts a new city and adds
    // nothing to the old one.
    static void city(std::initializer_list<ValueMap> buildings) {
        ValueVector list;
        for (const ValueMap& b : buildings) list.push_back(Value(b));
        store()->addBuildings(list);
    }
    // The effect id doubles as the record id, so different effects do not overwrite each other.
    static void effect(int effectId, int value, double percent) {
        EffectDataManager::getInstance()->addEffectData(
            {{"id", effectId}, {"uid", "u"}, {"effect_id", effectId}, {"effect_value", value}, {"effect_percent", percent}});
    }
    static std::shared_ptr<BuildingPosition> lot(int id) {
        return BuildingConfigManager::getInstance()->getBuildingPosition(id);
    }

    TableDatabaseFile tables_;
};

}  // namespace

TEST_F(BuildingTest, ReadsTheServerRecordAndWritesTheClientForm) {
    Building record;
    record.fromValueMap({{"id", 7}, {"uid", "u7"}, {"pos", 3}, {"itemid", 101800}, {"level", 2}, {"status", 1},
                         {"param1", 9}, {"updatetime", "1717200600"}, {"queueid", 11}});
    EXPECT_EQ(record.getId(), 7);
    EXPECT_EQ(record.getUID(), "u7");
    EXPECT_EQ(record.getPos(), 3);
    EXPECT_EQ(record.getItemId(), 101800);
    EXPECT_EQ(record.getLevel(), 2);
    EXPECT_TRUE(record.isUpgrading());
    EXPECT_EQ(record.getParam1(), 9);
    EXPECT_EQ(record.getUpdateTime(), 1717200600);
    EXPECT_EQ(record.getQueueId(), 11);
    // Reading the record is enough to link the lot; this building was never put into the store.
    EXPECT_EQ(lot(3)->getBuildingId(), 7);
    // The row is found by type and level: level 2 of type 101800 is row 101801.
    EXPECT_EQ(record.getBuildingConfig()->getId(), 101801);
    EXPECT_EQ(record.getNextConfig(), nullptr);  // the top level of the farm
    EXPECT_EQ(record.getBuildingDesc()->getId(), 101800);

    const ValueMap written = record.toValueMap();
    EXPECT_EQ(written.count("queueid"), 0u);
    EXPECT_EQ(written.count("param1"), 0u);
    // The time was read as a number above but is written back as text.
    EXPECT_EQ(written.at("updatetime"), Value("1717200600"));
    EXPECT_EQ(written.at("itemid"), Value(101800));

    // An update of the status alone leaves every other field and the lot link.
    record.fromValueMap({{"status", 0}});
    EXPECT_EQ(record.getStatus(), 0);
    EXPECT_EQ(record.getLevel(), 2);
    EXPECT_EQ(record.getPos(), 3);
    EXPECT_EQ(lot(3)->getBuildingId(), 7);
}

TEST_F(BuildingTest, WronglyTypedAndMissingKeysNeverBreakTheRead) {
    Building record;
    record.fromValueMap({{"id", ValueVector{Value(1)}}, {"uid", ValueMap{}}, {"pos", "x"}, {"updatetime", ValueMap{}},
                         {"level", "4"}});
    // A list cannot be read as a number, so the id stays 0. Text is converted where it holds a
    // number, as for level "4", and "x" gives 0.
    EXPECT_EQ(record.getId(), 0);
    EXPECT_EQ(record.getPos(), 0);
    EXPECT_EQ(record.getLevel(), 4);
    EXPECT_EQ(record.getUpdateTime(), 0);
    record.fromValueMap({{"pos", 99}});  // a lot the layout lacks is ignored
    // Only the link is skipped; the field itself keeps 99.
    EXPECT_EQ(record.getPos(), 99);
}

TEST_F(BuildingTest, ABuildingThatMovesFreesItsOldLot) {
    store()->addBuilding(building(4, 101800, 1, 0, 3));
    EXPECT_EQ(lot(3)->getBuildingId(), 4);
    store()->addBuilding({{"id", 4}, {"pos", 4}});
    EXPECT_EQ(lot(3)->getBuildingId(), 0);
    EXPECT_EQ(lot(4)->getBuildingId(), 4);
    // A lot that another building took meanwhile keeps that building.
    store()->addBuilding(building(5, 101800, 1, 0, 3));
    // Position 0 links to no lot, so this only frees lot 4. Lot 3, where building 4 once stood,
    // now belongs to 5 and must not be cleared.
    store()->addBuilding({{"id", 4}, {"pos", 0}});
    EXPECT_EQ(lot(4)->getBuildingId(), 0);
    EXPECT_EQ(lot(3)->getBuildingId(), 5);
}

TEST_F(BuildingTest, TypeQueriesSkipGoneBuildingsAndWalkAscendingIds) {
    city({building(9, 101800, 5, -1), building(3, 101800, 2), building(6, 101800, 2), building(8, 100400, 0),
          building(2, 100000, 3, -1), building(12, 100000, 1)});
    ASSERT_NE(Building::getHighestLevelBuilding(101800), nullptr);
    // Building 9 has level 5 but is gone, which leaves 3 and 6 at level 2.
    EXPECT_EQ(Building::getHighestLevelBuilding(101800)->getId(), 3);  // tie: the lower id
    EXPECT_EQ(Building::getHighestLevelBuilding(100400), nullptr);      // only level 0
    EXPECT_EQ(Building::getHighestLevelBuilding(101700), nullptr);
    // The null entry shows that the call appends and does not clear the vector first.
    std::vector<std::shared_ptr<Building>> found{nullptr};
    Building::getBuildingsbyID(101800, found);
    ASSERT_EQ(found.size(), 3u);  // appended to what the caller had
    EXPECT_EQ(found[1]->getId(), 3);
    EXPECT_EQ(found[2]->getId(), 6);
    EXPECT_EQ(Building::getBuildings(101800).size(), 2u);
    EXPECT_TRUE(Building::hasBuilding(101800));
    EXPECT_TRUE(Building::hasBuilding(101800, 2));
    EXPECT_FALSE(Building::hasBuilding(101800, 5));  // that one is gone
    EXPECT_EQ(Building::getNormalBuildingCount(101800), 2);
    // The stronghold of the lowest id, gone or not.
    EXPECT_EQ(Building::getStrongholdLevel(), 3);

    city({building(1, 101700, 1, -1)});
    EXPECT_EQ(Building::getHighestLevelBuilding(101700), nullptr);
    // The new city has no stronghold at all, gone or standing.
    EXPECT_EQ(Building::getStrongholdLevel(), 0);
}

TEST_F(BuildingTest, TheTypeQueriesSeeEveryChangeOfTheCityAndOfTheLevelTable) {
    city({building(1, 101800, 1), building(2, 101800, 2)});
    const auto highestFarm = [] {
        const std::shared_ptr<Building> farm = Building::getHighestLevelBuilding(101800);
        return farm ? farm->getId() : 0;
    };
    EXPECT_EQ(highestFarm(), 2);
    EXPECT_EQ(Building::getTotalPara2(101800), 1000 + 2500);
    // The steps run in order on one city, so each row's figures build on the changes before it.
    // After the first step both farms have level 2: the tie goes to id 1 and the sum is 2500 +
    // 2500. The lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*change)();
        int highest;
        int total;
        bool barracks;
    } steps[] = {
        {"a level through the store", [] { store()->addBuilding({{"id", 1}, {"level", 2}}); }, 1, 5000, false},
        {"a level set on the record", [] { store()->getBuilding(1)->setLevel(1); }, 2, 3500, false},
        {"a type set on the record", [] { store()->getBuilding(2)->setItemId(100400); }, 1, 1000, true},
        {"a type through the store", [] { store()->addBuilding({{"id", 1}, {"itemid", 100400}}); }, 0, 0, true},
        {"a record added", [] { store()->addBuilding(building(5, 101800, 2)); }, 5, 2500, true},
        {"a record replaced in the map itself",
         [] {
             // Writing into the map goes past the store's own methods, so the change is announced
             // by hand through noteCityChanged. Farm 2 at level 1 adds 1000 to the 2500 of farm 5.
             auto farm = std::make_shared<Building>();
             farm->fromValueMap(building(2, 101800, 1));
             store()->getBuildings()[2] = farm;
             Building::noteCityChanged();
         },
         5, 3500, true},
        {"the level rows pushed anew without their figure",
         [] {
             // 101799 + level gives 101800 and 101801, the ids of the loaded farm rows, so these
             // take their place. They carry no para2, so the sum falls to 0 while the levels, and
             // with them the highest farm, stay.
             for (int level : {1, 2}) {
                 BuildingConfig::addBuildingConfig({{"id", 101799 + level}, {"type", 101800}, {"level", level}});
             }
         },
         5, 0, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(highestFarm(), step.highest);
        EXPECT_EQ(Building::getTotalPara2(101800), step.total);
        EXPECT_EQ(Building::hasBuilding(100400), step.barracks);
    }
}

TEST_F(BuildingTest, ParameterSumsCountEveryStatusAndMaximaNeverFallBelowZero) {
    city({building(1, 101700, 1), building(2, 101700, 2, -1), building(3, 101700, 7)});
    LogCapture log;
    // The gone wall of level 2 counts here, unlike in the type queries.
    EXPECT_EQ(Building::getTotalPara1(101700), 50 + 120);  // level 7 has no row
    EXPECT_EQ(Building::getMaxPara1(101700), 120);
    // The line of the building without its row names the function called.
    EXPECT_TRUE(log.contains("Building.cpp function:getMaxPara1 line:"));
    // One error after two calls: the sum passes over the missing row silently, and only the
    // maximum reports it.
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_EQ(Building::getMaxPara2(101700), 0);
    EXPECT_TRUE(log.contains("Building.cpp function:getMaxPara2 line:"));
    EXPECT_EQ(log.errorCount(), 2u);
    // The log must name the public function that was called and not a helper behind it.
    EXPECT_FALSE(log.contains("function:maxPara"));
    EXPECT_EQ(Building::getMaxPara1(101100), 0);
    EXPECT_EQ(Building::getTotalPara2(101700), 0);
    city({building(1, 101800, 1), building(2, 101800, 2)});
    EXPECT_EQ(Building::getTotalPara2(101800), 3500);
    EXPECT_EQ(Building::getMaxPara2(101800), 2500);
}

TEST_F(BuildingTest, CapacitiesComeFromBuildingsAndEffects) {
    EXPECT_EQ(Building::getTrainingMax(), 0);
    effect(3010, 100, 25.5);
    // There are no buildings, so effects alone count: 100 raised by 25.5 % is 125.5, cut to 125.
    EXPECT_EQ(Building::getTrainingMax(), 125);
    effect(2061, 10, 0);
    EXPECT_EQ(Building::getHealingMax(), 10);

    city({building(1, 101700, 1, -1), building(2, 101700, 2), building(3, 101100, 1), building(4, 100000, 2)});
    // 50 + 120: the wall that is gone still adds its share.
    EXPECT_EQ(Building::getTrapTrainingMax(), 170);
    // Embassy 300 plus effect 2111's 20, raised by effect 2110's 50 %.
    effect(2111, 20, 0);
    effect(2110, 0, 50);
    // The percentage applies to the sum of building and effect: (300 + 20) * 1.5 = 480.
    EXPECT_EQ(Building::getReinforceMax(), 480);
    // The stronghold's para2 names effect 5000 first: its value, raised by 2041's percent.
    effect(5000, 1000, 0);
    effect(2041, 0, 10);
    EXPECT_EQ(Building::getMarchingMax(), 1100);
    // Level 3's para2 holds a single number: no capacity.
    city({building(4, 100000, 3)});
    // The effects set above are still in place, so the 0 comes from the stronghold's row alone.
    EXPECT_EQ(Building::getMarchingMax(), 0);
    city({building(4, 100000, 0)});
    // A stronghold at level 0 has no row to name an effect.
    EXPECT_EQ(Building::getMarchingMax(), 0);
}

TEST_F(BuildingTest, TheRuleTablesAskTheCityWhatStands) {
    city({building(1, 100000, 2, 0, 1), building(2, 101800, 1, -1, 3)});
    // Level 2 of the barracks asks for a stronghold of level 2, which stands.
    EXPECT_TRUE(BuildingConfig::isPreBuildingsValid(100400, 2));
    EXPECT_FALSE(BuildingConfig::isPreBuildingsValid(100000, 2));  // needs a wall
    EXPECT_TRUE(lot(1)->hasBuilding());
    EXPECT_FALSE(lot(3)->hasBuilding());  // its farm is gone
    EXPECT_FALSE(lot(2)->hasBuilding());
}
