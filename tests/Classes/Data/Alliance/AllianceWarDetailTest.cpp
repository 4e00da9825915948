// A war's marches read from the server's "queue_list" elements: troop totals
// from the march content, on the way or arrived by march type, and the page
// list of one war's marches.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceWarDetail.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The total is the sum of the counts under "march_content", and the number of kinds is counted
// apart from it. Content that is missing, empty or no map gives 0 for both.
TEST(AllianceWarDetailTest, TheTotalSumsTheMarchContent) {
    const int maxInt = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        ValueMap map;
        int total;
        std::size_t kinds;
    };
    // A count that is no number adds 0, but its kind stays listed: {"1001": map, "1002": 8} gives
    // total 8 and 2 kinds. In the last case the sum would be 4294967294 and is held at 2147483647
    // instead of wrapping to a negative total.
    const Case cases[] = {
        {"two kinds", {{"march_content", ValueMap{{"1001", 100}, {"1002", 250}}}}, 350, 2},
        {"counts as text", {{"march_content", ValueMap{{"1001", "40"}, {"1002", "2"}}}}, 42, 2},
        {"no content", {{"id", 3}}, 0, 0},
        {"empty content", {{"march_content", ValueMap{}}}, 0, 0},
        {"content a list", {{"march_content", ValueVector{Value(5)}}}, 0, 0},
        {"content a number", {{"march_content", 5}}, 0, 0},
        {"a count that is no number", {{"march_content", ValueMap{{"1001", ValueMap{}}, {"1002", 8}}}}, 8, 2},
        {"counts beyond 32 bits are held", {{"march_content", ValueMap{{"1", maxInt}, {"2", maxInt}}}}, maxInt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceWarDetail march;
        march.fromValueMap(c.map);
        EXPECT_EQ(march.getTotal(), c.total);
        EXPECT_EQ(march.getMarchContent().size(), c.kinds);
    }
}

// Reading into a used march resets every scalar whose key is absent, but not the troops. After a
// partial map the total no longer describes the content that was kept.
TEST(AllianceWarDetailTest, ScalarsAreSetOnEveryReadingWhileTheContentStaysWithoutItsKey) {
    AllianceWarDetail march;
    march.fromValueMap({{"id", 5},
                        {"uid", 77},
                        {"head", "3"},
                        {"nickname", "Ann"},
                        {"createtime", Value(1700000000001LL)},
                        {"starttime", "1700000000002"},
                        {"endtime", Value(1700000000003LL)},
                        {"march_type", 15},
                        {"queueid", 90},
                        {"march_content", ValueMap{{"1001", 10}}}});
    EXPECT_EQ(march.getId(), 5);
    EXPECT_EQ(march.getUserId(), "77");
    EXPECT_EQ(march.getHead(), 3);
    EXPECT_EQ(march.getNickname(), "Ann");
    EXPECT_EQ(march.getCreateTime(), 1700000000001LL);
    EXPECT_EQ(march.getStartTime(), 1700000000002LL);
    EXPECT_EQ(march.getEndTime(), 1700000000003LL);
    EXPECT_EQ(march.getType(), 15);
    EXPECT_EQ(march.getQueueId(), 90);
    EXPECT_EQ(march.getTotal(), 10);
    // The only key holds a map where a text belongs, so the user id becomes empty, and all other
    // scalars fall back to 0 or "".
    march.fromValueMap({{"uid", ValueMap{}}});
    EXPECT_EQ(march.getId(), 0);
    EXPECT_EQ(march.getUserId(), "");
    EXPECT_EQ(march.getNickname(), "");
    EXPECT_EQ(march.getStartTime(), 0);
    EXPECT_EQ(march.getType(), 0);
    EXPECT_EQ(march.getQueueId(), 0);
    // The troops stay, their total is not recounted.
    EXPECT_EQ(march.getMarchContent().size(), 1u);
    EXPECT_EQ(march.getTotal(), 0);
    // The result is empty even though the march still holds one kind of troops.
    EXPECT_TRUE(march.toValueMap().empty());
}

// The two questions are not opposites. Types 15, 32 and 11 are on the way, types 16, 33, 17, 34
// and 21 have arrived, and a type such as 18, 0 or 12 is neither, so one answer must not be
// derived by negating the other.
TEST(AllianceWarDetailTest, OnTheWayOrArrivedByMarchType) {
    struct Case {
        int type;
        bool ralling, rallied;
    };
    const Case cases[] = {{15, true, false}, {32, true, false}, {11, true, false}, {16, false, true},
                          {33, false, true}, {17, false, true}, {34, false, true}, {21, false, true},
                          {18, false, false}, {0, false, false}, {12, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        AllianceWarDetail march;
        march.fromValueMap({{"march_type", c.type}});
        EXPECT_EQ(march.isRalling(), c.ralling);
        EXPECT_EQ(march.isRallied(), c.rallied);
    }
}

}  // namespace
