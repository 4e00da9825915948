/*
 * Checks the totals that BarrackData and TrapData sum over the troops and traps held by GameUser.
 * A test that needs upkeep first writes an arms table and loads it, then adds records to GameUser
 * and reads the static totals. Upkeep joins both sides by id, so a kind without a table row is
 * counted as a soldier or trap but costs nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrapData.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {

engine::ValueMap troops(int soldierId, int idle, int military) {
    return {{"soldier_id", soldierId}, {"soldier_nums", idle}, {"military_nums", military}, {"unlock", 1}};
}

void writeArms(const std::string& rows) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<database><table name=\"arms\">" + rows +
                           "</table></database>"));
    ConfigController::getInstance()->loadConfig();
}

}  // namespace

TEST(TroopTotalsTest, UpkeepCountsIdleAndMarchingSoldiersOfKnownKinds) {
    writeArms(R"(<row id="1001" type="1" upkeep="2"/><row id="1002" type="1" upkeep="5"/>)");
    EXPECT_EQ(BarrackData::getAllUpkeep(), 0);
    GameUser::getInstance()->addBarrackDatas(
        engine::ValueVector{troops(1001, 10, 5), troops(1002, 0, 3), troops(4040, 100, 100)});
    // 1001 gives 2 * (10 + 5) = 30 and 1002 gives 5 * (0 + 3) = 15, so marching soldiers cost as
    // much as idle ones.
    EXPECT_EQ(BarrackData::getAllUpkeep(), 2 * 15 + 5 * 3);  // 4040 has no table row
}

TEST(TroopTotalsTest, UpkeepSaturatesInsteadOfWrapping) {
    writeArms(R"(<row id="1001" type="1" upkeep="1000000"/>)");
    GameUser::getInstance()->addBarrackDatas(engine::ValueVector{troops(1001, 2000000000, 0)});
    // The true product is 2 * 10^15, far beyond 32 bits, so the sum stops at the largest int32
    // value.
    EXPECT_EQ(BarrackData::getAllUpkeep(), INT32_MAX);
}

TEST(TroopTotalsTest, TrapCountSumsEveryKind) {
    EXPECT_EQ(TrapData::getAllCount(), 0);
    GameUser::getInstance()->addTrapDatas(engine::ValueVector{
        engine::ValueMap{{"trap_id", 2001}, {"trap_nums", 8}}, engine::ValueMap{{"trap_id", 2002}, {"trap_nums", 0}},
        engine::ValueMap{{"trap_id", 2003}, {"trap_nums", 12}}});
    EXPECT_EQ(TrapData::getAllCount(), 20);
}

TEST(TroopTotalsTest, CountsAndUpkeepOfTroopsAndTraps) {
    writeArms(R"(<row id="1" type="1" upkeep="4"/><row id="2" type="1" upkeep="6"/>)"
              R"(<row id="5001" type="5" upkeep="2"/><row id="5002" type="5" upkeep="5"/>)");
    GameUser* user = GameUser::getInstance();
    EXPECT_EQ(BarrackData::getAllCount(), 0);
    user->addBarrackDatas(engine::ValueVector{troops(1, 100, 20), troops(2, 0, 5)});
    EXPECT_EQ(BarrackData::getAllCount(), 125);
    // Only the idle 100 + 0 are available; the 20 and 5 on the march are in the count of 125
    // above.
    EXPECT_EQ(BarrackData::getAvailableCount(), 100);
    EXPECT_EQ(BarrackData::getAllUpkeep(), 510);
    EXPECT_EQ(user->getBarrackData(1)->getTotalUnkeepOfThis(), 480);
    EXPECT_EQ(user->getBarrackData(2)->getTotalUnkeepOfThis(), 30);

    user->addTrapDatas(engine::ValueVector{engine::ValueMap{{"trap_id", 5001}, {"trap_nums", 10}},
                                           engine::ValueMap{{"trap_id", 5002}, {"trap_nums", 3}},
                                           engine::ValueMap{{"trap_id", 9999}, {"trap_nums", 7}}});
    EXPECT_EQ(TrapData::getAllCount(), 20);
    EXPECT_EQ(TrapData::getAvailableCount(), 20);
    // 10 * 2 + 3 * 5 = 35. The seven traps of kind 9999 are still part of the count of 20.
    EXPECT_EQ(TrapData::getAllUpkeep(), 35);  // 9999 has no table row
}
