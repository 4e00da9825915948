/*
 * Checks how a tech finds the config row of its level and of the next one.
 */
#include "Data/Building/TechData.h"

#include <gtest/gtest.h>

#include "CityTables.h"
#include "Config/Science/ScienceConfig.h"

TEST(TechDataTest, ReachesTheRowsOfItsLevelAndTheNext) {
    TableDatabaseFile tables;
    ASSERT_TRUE(city_tables::load(tables));
    struct Case {
        int level;
        int config;  // 0: none
        int next;
    };
    // Rows 20000 to 20002 are levels 1 to 3. Level 1 thus reads 20000 + 1 - 1, level 0 has no row,
    // and level 3 has no next.
    for (const Case& c : {Case{0, 0, 20000}, Case{1, 20000, 20001}, Case{3, 20002, 0}}) {
        TechData tech;
        tech.setId(20000);
        tech.setLevel(c.level);
        EXPECT_EQ(tech.getConfig() ? tech.getConfig()->getId() : 0, c.config) << c.level;
        EXPECT_EQ(tech.getNextConfig() ? tech.getNextConfig()->getId() : 0, c.next) << c.level;
    }
    TechData far;
    // This is the largest 32-bit int, so adding a level to it does not fit; the lookup must give
    // null.
    far.setId(2147483647);
    far.setLevel(5);
    EXPECT_EQ(far.getNextConfig(), nullptr);
}
