/*
 * Tests the store of running and coming events, event histories and member scores. Running and
 * coming events are looked up by type in separate maps, histories are ordered lists for the types
 * 0 to 3, and scores are plain lists in the order received. Each list that arrives replaces the
 * previous one of its kind, and elements that cannot be read are skipped. The store is a
 * singleton, so its contents carry over from call to call until they are replaced or reset.
 */
#include "Data/Event/EventDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

EventDataManager* store() { return EventDataManager::getInstance(); }

Value event(int type, int eventId) { return Value(ValueMap{{"type", type}, {"event_id", eventId}}); }
Value history(int id, const char* name) { return Value(ValueMap{{"id", id}, {"name", name}}); }

// Types 0 to 3 must have a history list even when nothing was loaded, so callers get an empty list
// and not null; type 4 is the first outside the range. The ASSERT leaves this helper before a null
// list would be dereferenced.
void expectCreatedState() {
    EXPECT_TRUE(store()->getEventInfoDatas()->empty());
    EXPECT_TRUE(store()->getComingEventInfoDatas()->empty());
    EXPECT_EQ(store()->getEventInfoDataByType(1), nullptr);
    EXPECT_EQ(store()->getComingEventInfoDataByType(1), nullptr);
    for (int type = 0; type < 4; ++type) {
        ASSERT_NE(store()->getEventHistoryDatas(type), nullptr) << type;
        EXPECT_TRUE(store()->getEventHistoryDatas(type)->empty());
    }
    EXPECT_EQ(store()->getEventHistoryDatas(4), nullptr);
    EXPECT_TRUE(store()->getEventMemberScores().empty());
    EXPECT_TRUE(store()->getKingdomEventMemberScores().empty());
}

// The same check runs before any data is added and after the reset, so the reset must restore the
// empty history lists instead of removing them.
TEST(EventDataManagerTest, StartsEmptyAndAResetReturnsThere) {
    expectCreatedState();
    store()->addEventInfoDatas({event(1, 10)});
    store()->addComingEventInfoDatas({event(2, 20)});
    store()->addEventHistoryDatas(1, {history(1, "a")});
    store()->addEventMemberScores({Value(ValueMap{{"id", "1"}})});
    store()->resetAllData();
    expectCreatedState();
}

TEST(EventDataManagerTest, ARunningListInstallsANewMapAndMergesOneType) {
    store()->addComingEventInfoDatas({event(4, 40)});
    // This shared pointer keeps the old map alive. It stays empty afterwards because the store
    // installs a new map rather than filling the existing one.
    const auto before = store()->getEventInfoDatas();
    store()->addEventInfoDatas({event(1, 10), Value("x"), Value(ValueMap{{"type", 2}, {"name", "first"}, {"my_rank", 3}}),
                                Value(ValueMap{{"type", 2}, {"name", "second"}})});
    EXPECT_TRUE(before->empty());  // an earlier holder keeps its snapshot
    ASSERT_EQ(store()->getEventInfoDatas()->size(), 2u);
    EXPECT_EQ(store()->getEventInfoDataByType(2)->getName(), "second");
    // The two elements of type 2 become one event that is read in full from the later one. The
    // rank of 3 came only from the first, so it falls back to 0.
    EXPECT_EQ(store()->getEventInfoDataByType(2)->getMyRank(), 0);
    store()->addEventInfoDatas({});
    EXPECT_TRUE(store()->getEventInfoDatas()->empty());
    EXPECT_NE(store()->getComingEventInfoDataByType(4), nullptr);
}

// The element without a type stands before a good one on purpose: the error is logged, and type 3
// after it must still be read.
TEST(EventDataManagerTest, AnEventWithoutTypeIsSkippedAndTheRestRead) {
    LogCapture log;
    store()->addEventInfoDatas({event(1, 10), event(2, 20), Value(ValueMap{{"event_id", 30}}), event(3, 40)});
    EXPECT_GT(log.errorCount(), 0u);
    EXPECT_EQ(store()->getEventInfoDatas()->size(), 3u);
    EXPECT_NE(store()->getEventInfoDataByType(3), nullptr);
}

// Two types share event id 77. The search goes by type and not by list position, so type 1 wins
// although type 3 was sent first.
TEST(EventDataManagerTest, AnEventIdIsFoundInAscendingTypeOrder) {
    store()->addEventInfoDatas({event(3, 77), event(1, 77), event(2, 5)});
    EXPECT_EQ(store()->getEventInfoData(77)->getType(), 1);
    EXPECT_EQ(store()->getEventInfoData(6), nullptr);
}

TEST(EventDataManagerTest, AHistoryListEmptiesTheOtherTypes) {
    store()->addEventHistoryDatas(0, {history(1, "zero")});
    store()->addEventHistoryDatas(2, {history(2, "two")});
    EXPECT_TRUE(store()->getEventHistoryDatas(0)->empty());
    // Id 5 comes twice: it keeps its first position but takes the later name. The map without an
    // id and the number are skipped, which leaves 5 and 6.
    store()->addEventHistoryDatas(1, {history(5, "a"), Value(ValueMap{{"name", "no id"}}), history(6, "b"),
                                      history(5, "again"), Value(7)});
    EXPECT_TRUE(store()->getEventHistoryDatas(0)->empty());
    EXPECT_TRUE(store()->getEventHistoryDatas(2)->empty());
    const auto list = store()->getEventHistoryDatas(1);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].first, 5);
    EXPECT_EQ((*list)[0].second->getName(), "again");
    EXPECT_EQ((*list)[1].first, 6);
    EXPECT_EQ(store()->getEventHistoryData(1, 6)->getName(), "b");
    EXPECT_EQ(store()->getEventHistoryData(1, 9), nullptr);

    // Type 9 has no list, so nothing is stored, yet the histories of the other types are emptied
    // all the same.
    store()->addEventHistoryDatas(9, {history(1, "x")});
    EXPECT_EQ(store()->getEventHistoryDatas(9), nullptr);
    EXPECT_EQ(store()->getEventHistoryData(9, 1), nullptr);
    EXPECT_TRUE(store()->getEventHistoryDatas(1)->empty());
}

// The scores are not sorted: "b" with 1 stays ahead of "a" with 9, and only the number 3 is left
// out.
TEST(EventDataManagerTest, MemberScoresKeepTheServersOrder) {
    store()->addEventMemberScores({Value(ValueMap{{"id", "b"}, {"score", 1}}), Value(3),
                                   Value(ValueMap{{"id", "a"}, {"score", 9}})});
    ASSERT_EQ(store()->getEventMemberScores().size(), 2u);
    EXPECT_EQ(store()->getEventMemberScores()[0].id, "b");
    // Kingdom scores are a list of their own, so filling it leaves the two event scores as they
    // were.
    store()->addKingdomEventMemberScores({Value(ValueMap{{"id", "k"}})});
    EXPECT_EQ(store()->getKingdomEventMemberScores().size(), 1u);
    EXPECT_EQ(store()->getEventMemberScores().size(), 2u);
}

}  // namespace
