#include <gtest/gtest.h>

#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrapData.h"
#include "base/Value.h"

TEST(BarrackDataTest, ReadsOnlyTheKeysPresent) {
    BarrackData troops;
    troops.fromValueMap({{"soldier_id", 1001}, {"soldier_nums", 30}, {"military_nums", 12}, {"unlock", 1}});
    troops.fromValueMap({{"soldier_nums", 0}});
    EXPECT_EQ(troops.getSoldierId(), 1001);
    EXPECT_EQ(troops.getSoldierNums(), 0);
    EXPECT_EQ(troops.getMilitaryNums(), 12);
    EXPECT_EQ(troops.getUnlock(), 1);
}

TEST(TrapDataTest, ReadsOnlyTheKeysPresent) {
    TrapData traps;
    traps.fromValueMap({{"trap_id", 2001}, {"trap_nums", 8}, {"unlock", 1}});
    traps.fromValueMap({{"trap_nums", "15"}});
    EXPECT_EQ(traps.getTrapId(), 2001);
    EXPECT_EQ(traps.getTrapNums(), 15);
    EXPECT_EQ(traps.getUnlock(), 1);
}
