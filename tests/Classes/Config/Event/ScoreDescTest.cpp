/*
 * Checks ScoreDesc on local records read straight from value maps, so no table or fixture is
 * needed. Reading an empty map over a filled record must bring each field back to its default.
 */
#include <gtest/gtest.h>

#include "Config/Event/ScoreDesc.h"

TEST(ScoreDescTest, ReadsTheRuleAndDefaults) {
    ScoreDesc rule;
    rule.fromValueMap({{"id", "4"}, {"type", "11"}, {"name", "kill_troops"}, {"point", "25"}});
    EXPECT_EQ(rule.getId(), 4);
    EXPECT_EQ(rule.getType(), 11);
    EXPECT_EQ(rule.getName(), "kill_troops");
    EXPECT_EQ(rule.getPoint(), 25);

    rule.fromValueMap({});
    EXPECT_EQ(rule.getId(), 0);
    EXPECT_EQ(rule.getType(), 0);
    EXPECT_EQ(rule.getName(), "");
    EXPECT_EQ(rule.getPoint(), 0);
}

// The values 10 and 13 fix both ends of the range, and -11 shows that the sign counts.
TEST(ScoreDescTest, OnlyTypesElevenAndTwelveAreKingdomKilling) {
    const struct {
        int type;
        bool kingdomKilling;
    } cases[] = {{10, false}, {11, true}, {12, true}, {13, false}, {0, false}, {-11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ScoreDesc rule;
        rule.fromValueMap({{"type", c.type}});
        EXPECT_EQ(rule.isKingdomKillingEvent(), c.kingdomKilling);
    }
}
