/*
 * Checks that the troop and trap records are overwritten completely by each read, so nothing from
 * an earlier map survives, and that they are written back under other key names than they are read
 * from.
 */
#include <gtest/gtest.h>

#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrapData.h"
#include "base/Value.h"

// A record read again sets every field: absent keys take their defaults.
TEST(BarrackDataTest, EveryReadSetsEveryField) {
    BarrackData troops;
    // A new record starts with 0, whereas a map without "unlock" sets 1, as the second read below
    // shows.
    EXPECT_EQ(troops.getUnlock(), 0);
    troops.fromValueMap({{"soldier_id", 1001}, {"soldier_nums", 30}, {"military_nums", 12}, {"unlock", 0}});
    EXPECT_EQ(troops.getUnlock(), 0);
    troops.fromValueMap({{"soldier_id", 1001}, {"soldier_nums", "7"}, {"military_nums", engine::ValueMap{}}});
    EXPECT_EQ(troops.getSoldierId(), 1001);
    EXPECT_EQ(troops.getSoldierNums(), 7);
    EXPECT_EQ(troops.getMilitaryNums(), 0);  // a map is no number
    EXPECT_EQ(troops.getUnlock(), 1);        // unlocked unless the server says otherwise
    // A negative count is raised to 0, and the absent "soldier_id" drops the earlier 1001.
    troops.fromValueMap({{"soldier_nums", -5}});
    EXPECT_EQ(troops.getSoldierId(), 0);
    EXPECT_EQ(troops.getSoldierNums(), 0);

    // The written keys are in camel case, so this map cannot be fed back into fromValueMap().
    const engine::ValueMap written = BarrackData().toValueMap();
    EXPECT_EQ(written.size(), 4u);
    EXPECT_EQ(written.count("soldierId"), 1u);
    EXPECT_EQ(written.count("soldier_id"), 0u);
}

TEST(TrapDataTest, EveryReadSetsEveryField) {
    TrapData traps;
    traps.fromValueMap({{"trap_id", 2001}, {"trap_nums", 8}, {"unlock", 0}});
    EXPECT_EQ(traps.getUnlock(), 0);
    traps.fromValueMap({{"trap_id", 2001}});
    EXPECT_EQ(traps.getTrapId(), 2001);
    EXPECT_EQ(traps.getTrapNums(), 0);
    EXPECT_EQ(traps.getUnlock(), 1);
    // The count given as text becomes 15, while the id without its key returns to 0.
    traps.fromValueMap({{"trap_nums", "15"}});
    EXPECT_EQ(traps.getTrapId(), 0);
    EXPECT_EQ(traps.getTrapNums(), 15);
    EXPECT_EQ(traps.toValueMap().at("trapNums").asInt(), 15);
}
