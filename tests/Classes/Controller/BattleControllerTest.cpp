// The battle controller's troop answers: totals, upkeep, load, marches,
// traps and wounded, and the building and research prerequisites that lock
// a kind of soldier or trap.
#include "Controller/BattleController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/TrapData.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "LogCapture.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Kinds 1001-1008 carry the prerequisites of the cases; 4001 is a trap.
constexpr const char* kTables = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="101700" type="101700" level="1" para1="50"/>
    <row id="101701" type="101700" level="2" para1="120"/>
  </table>
  <table name="arms">
    <row id="1001" type="1" level="1" load="10" need_building="" need_science=""/>
    <row id="1002" type="1" level="2" load="3" need_building="100800;5" need_science=""/>
    <row id="1003" type="1" level="3" load="0" need_building="" need_science="5100;3"/>
    <row id="1004" type="1" level="4" need_building="100800" need_science=""/>
    <row id="1005" type="1" level="5" need_building="100800;x" need_science=""/>
    <row id="1006" type="1" level="6" need_building="" need_science="5100;3;1"/>
    <row id="1007" type="1" level="7" need_building="100800;5" need_science="5100;3"/>
    <row id="4001" type="4" level="1" need_building="101700;2" need_science="5200;1"/>
  </table>
</database>
)";

// Makes a record for addBuilding. The id doubles as the position, so buildings with different ids
// also stand in different places, and the owner u is the user id set by the fixture.
ValueMap building(int id, int type, int level) {
    return {{"id", id}, {"uid", "u"}, {"itemid", type}, {"level", level}, {"status", 0}, {"pos", id}};
}

// Gives each case an emptied user u and a small rule table. The cases add soldiers, traps,
// buildings and technologies to the shared user data, and the battle controller works its answers
// out from these and the table.
class BattleControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u");
        // The file has to be in place before loadConfig reads it.
        ASSERT_TRUE(tables.write(kTables));
        ConfigManager::getInstance()->loadConfig();
    }
    void TearDown() override { GameUser::getInstance()->resetAllData(); }
    static BattleController* battle() { return BattleController::getInstance(); }
    static GameUser* user() { return GameUser::getInstance(); }

    TableDatabaseFile tables;
};

}  // namespace

// Each check answers yes or no and also hands out what is required: the building check a level,
// the research check a technology id. The out value is written for any readable rule, met or not,
// and left alone when there is no rule or it cannot be read.
TEST_F(BattleControllerTest, BuildingAndResearchPrerequisites) {
    struct Case {
        const char* label;
        int unit;
        int hospital;  // level of the player's hospital, 0: none
        int tech;      // level of technology 5100, -1: never researched
        bool buildingOk;
        int level;  // out value, from -7
        bool researchOk;
        int techId;  // out value, from -7
    };
    // Kind 1002 needs 100800 at level 5, so a hospital of 4 fails and still reports 5; 1003 needs
    // technology 5100 at level 3, so 2 fails and 3 passes. A malformed rule locks the kind however
    // high the level: 1004 and 1005 fail with a hospital of 9, and 1006 with the technology at 9.
    const Case cases[] = {
        {"no prerequisites", 1001, 0, -1, true, -7, true, -7},
        {"hospital at the level", 1002, 5, -1, true, 5, true, -7},
        {"hospital below", 1002, 4, -1, false, 5, true, -7},
        {"no hospital", 1002, 0, -1, false, 5, true, -7},
        {"technology never researched", 1003, 0, -1, true, -7, false, 5100},
        {"technology below", 1003, 0, 2, true, -7, false, 5100},
        {"technology at the level", 1003, 0, 3, true, -7, true, 5100},
        {"one field", 1004, 9, -1, false, -7, true, -7},
        {"a level that is no number", 1005, 9, -1, false, -7, true, -7},
        {"three fields", 1006, 0, 9, true, -7, false, -7},
        {"no rule", 1999, 9, 9, false, -7, false, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The user is shared between rows, so a technology left from the row before could meet the
        // next row's rule.
        user()->resetAllData();
        if (c.hospital > 0) BuildingDataManager::getInstance()->addBuilding(building(30, 100800, c.hospital));
        if (c.tech >= 0) user()->addTechDatas({{"5100", c.tech}});
        user()->addBarrackData({{"soldier_id", c.unit}, {"soldier_nums", 1}});
        const std::shared_ptr<BarrackData> record = user()->getBarrackDatas().at(c.unit);
        // No rule yields -7, so finding it afterwards proves that the value was not touched.
        int level = -7;
        int tech = -7;
        LogCapture log;
        EXPECT_EQ(battle()->isSoldierTrainingBuildingOK(*record, level), c.buildingOk);
        EXPECT_EQ(battle()->isSoldierTrainingResearchOK(*record, tech), c.researchOk);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(tech, c.techId);
        // The record was added without an unlock field, so only the two prerequisites decide.
        EXPECT_EQ(battle()->isSoldierUnlock(*record), c.buildingOk && c.researchOk);
        // 1004 to 1006 have unreadable rules and 1999 has no row; these must be logged, while 1001
        // to 1003 must log nothing.
        const bool broken = c.unit >= 1004;
        EXPECT_EQ(log.contains("BattleController: "), broken);
    }
}

TEST_F(BattleControllerTest, ALockedKindStaysLockedWhateverItsPrerequisites) {
    BuildingDataManager::getInstance()->addBuilding(building(30, 100800, 5));
    // Together with the hospital this meets the rule of 1007 exactly, 100800;5 and 5100;3, so only
    // the unlock value can still lock it. 5200 serves the trap further down.
    user()->addTechDatas({{"5100", 3}, {"5200", 1}});
    // Only a value above 0 opens the kind; 0 and -1 both lock it.
    for (int unlock : {1, 0, -1}) {
        SCOPED_TRACE(unlock);
        user()->addBarrackData({{"soldier_id", 1007}, {"soldier_nums", 1}, {"unlock", unlock}});
        EXPECT_EQ(battle()->isSoldierUnlock(*user()->getBarrackDatas().at(1007)), unlock > 0);
    }
    user()->addTrapData({{"trap_id", 4001}, {"trap_nums", 3}});
    const std::shared_ptr<TrapData> trap = user()->getTrapDatas().at(4001);
    int level = 0;
    int tech = 0;
    EXPECT_FALSE(battle()->isTrapTrainingBuildingOK(*trap, level));  // no wall at level 2
    EXPECT_EQ(level, 2);
    EXPECT_TRUE(battle()->isTrapTrainingResearchOK(*trap, tech));
    // The technology's id is handed out on success too, not only when it is lacking.
    EXPECT_EQ(tech, 5200);
    EXPECT_FALSE(battle()->isTrapUnlock(*trap));
    // The wall at level 2 is the only thing that changes between the two answers.
    BuildingDataManager::getInstance()->addBuilding(building(40, 101700, 2));
    EXPECT_TRUE(battle()->isTrapUnlock(*trap));
    user()->addTrapData({{"trap_id", 4001}, {"trap_nums", 3}, {"unlock", 0}});
    // The record is fetched again after the update, so the check does not depend on the pointer
    // taken earlier.
    EXPECT_FALSE(battle()->isTrapUnlock(*user()->getTrapDatas().at(4001)));
}

TEST_F(BattleControllerTest, TotalsLoadAndUpkeep) {
    user()->addBarrackData({{"soldier_id", 1001}, {"soldier_nums", 300}, {"military_nums", 200}});
    user()->addBarrackData({{"soldier_id", 1002}, {"soldier_nums", 10}, {"military_nums", 0}});
    // Soldiers at home and on the march both count: 300 + 200 + 10. The available count below
    // leaves out the 200.
    EXPECT_EQ(battle()->getAllCount(), 510);
    EXPECT_EQ(battle()->getAvailableCount(), 310);
    // The load covers marching soldiers as well: 500 of kind 1001 at 10 each, and 10 of kind 1002
    // at 3.
    EXPECT_EQ(battle()->getAllLoad(), 5000 + 30);
    {
        // A kind without a rule carries nothing and is reported.
        user()->addBarrackData({{"soldier_id", 1999}, {"soldier_nums", 1000}});
        // Opened after the record is added, so only what the load calculation logs is caught.
        LogCapture log;
        EXPECT_EQ(battle()->getAllLoad(), 5030);
        EXPECT_TRUE(log.contains("function:getAllLoad"));
    }
    user()->getVillage()->getFoodConsumption()->totalValue = 1234.9;
    // The fraction is cut off and not rounded: 1234.9 gives 1234.
    EXPECT_EQ(battle()->getAllUpkeepWithEffects(), 1234);
    EXPECT_EQ(battle()->getReinforceCount(), 0);
}

TEST_F(BattleControllerTest, MarchesTrapsAndWounded) {
    // The four marches share an owner and differ in identity; that only two of them count shows
    // that identity decides.
    for (const auto& [id, identity] : std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {3, 1}, {4, 2}}) {
        user()->addMarchQueue({{"id", id}, {"uid", "u"}, {"identity", identity}});
    }
    EXPECT_EQ(battle()->getMarchingQueueCount(), 2);

    user()->addTrapData({{"trap_id", 4001}, {"trap_nums", 30}});
    user()->addTrapData({{"trap_id", 4002}, {"trap_nums", 12}});
    // Kind 4002 has no row in the table and still counts: 30 + 12.
    EXPECT_EQ(battle()->getTrapAllCount(), 42);
    EXPECT_EQ(battle()->getTrapMax(), 0);
    BuildingDataManager::getInstance()->addBuilding(building(40, 101700, 1));
    BuildingDataManager::getInstance()->addBuilding(building(41, 101700, 2));
    // The two walls allow 50 and 120; the answer is the larger and not the sum of 170.
    EXPECT_EQ(battle()->getTrapMax(), 120);

    EXPECT_EQ(battle()->getInjuredCount(), 0);
    user()->getHospitalData()->fromValueMap({{"store_max", 100}, {"content", ValueMap{{"1001", 3}, {"1002", 4}}}});
    // The wounded are the sum of the counts in content, 3 + 4; store_max is not part of it.
    EXPECT_EQ(battle()->getInjuredCount(), 7);
}
