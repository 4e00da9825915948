/*
 * Checks that RankDesc lists the ranks of one tab sorted by their order value and finds a rank by
 * its type, both from a map loaded beforehand.
 */
#include <gtest/gtest.h>

#include "Config/Rank/RankDesc.h"
#include "../TableLoads.h"

TEST(RankDescTest, TabListIsSortedByOrderAndMissingTabIsZero) {
    RankDescMap ranks;
    // In tab 1 the orders are 3 for id 1 and 1 for id 2, so the list runs 2, 1. Id 3 has no tab
    // and lands in tab 0.
    ASSERT_TRUE(readTableOfRows(RankDesc::TABLE_NAME, {{{"id", "1"}, {"tab", "1"}, {"order", "3"}, {"type", "11"}},
                                                       {{"id", "2"}, {"tab", "1"}, {"order", "1"}, {"type", "12"}},
                                                       {{"id", "3"}, {"order", "2"}, {"type", "13"}}}));
    RankDesc::loadRankDesc(&ranks);
    const auto tab1 = RankDesc::getRankDescsOfTab(ranks, 1);
    ASSERT_EQ(tab1.size(), 2u);
    EXPECT_EQ(tab1[0]->getId(), 2);
    EXPECT_EQ(tab1[1]->getId(), 1);
    const auto tab0 = RankDesc::getRankDescsOfTab(ranks, 0);
    ASSERT_EQ(tab0.size(), 1u);
    EXPECT_EQ(tab0[0]->getId(), 3);
    EXPECT_EQ(RankDesc::getRankDescByType(ranks, 12)->getId(), 2);
    EXPECT_EQ(RankDesc::getRankDescByType(ranks, 14), nullptr);
    // The map holds plain pointers, which the caller of the load deletes.
    for (auto& entry : ranks) delete entry.second;
}
