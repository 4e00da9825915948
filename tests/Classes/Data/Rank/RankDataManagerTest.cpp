/*
 * Feeds server-style maps to the rank store and checks what it holds for each board: a first
 * entry, a list of ranks and the player's own rank. The store is a singleton, so the fixture
 * empties it around each test. Several checks compare addresses rather than contents, because
 * callers may keep a pointer or reference across an update and must then see the new data. The
 * point tests read a single record directly, without the store.
 */
#include "Data/Rank/RankDataManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Data/GameUser.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

RankDataManager* store() { return RankDataManager::getInstance(); }

Value entry(const char* uid, int rank) { return Value(ValueMap{{"uid", uid}, {"rank", rank}, {"int_value", 7}}); }

class RankDataManagerTest : public ::testing::Test {
protected:
    // Reset on both sides, so neither data left by other tests nor data from this one crosses
    // over.
    void SetUp() override { store()->resetAllData(); }
    void TearDown() override { store()->resetAllData(); }
};
}  // namespace

TEST_F(RankDataManagerTest, ABoardNeverListedHasNothing) {
    EXPECT_EQ(store()->getFirstRankData(4), nullptr);
    EXPECT_TRUE(store()->getRankDatas(4).empty());
    // Boards without data share one empty list, so equal addresses here do not mean that the two
    // boards are linked.
    EXPECT_EQ(&store()->getRankDatas(4), &store()->getRankDatas(5));
    EXPECT_EQ(store()->getMyRank(4), 0);
}

TEST_F(RankDataManagerTest, FirstEntriesAreUpdatedInPlaceAndKeptWhenLeftOut) {
    // The entry without a type and the plain number cannot be assigned to a board; they must not
    // stop the typed entries from being stored.
    store()->addFirstRankDatas({Value(ValueMap{{"type", 1}, {"uid", "a"}, {"nickname", "Ann"}}),
                                Value(ValueMap{{"type", 2}, {"uid", "b"}}), Value(ValueMap{{"uid", "no type"}}),
                                Value(3)});
    const std::shared_ptr<FirstRankData> first = store()->getFirstRankData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNickname(), "Ann");
    store()->addFirstRankDatas({Value(ValueMap{{"type", 1}, {"uid", "c"}})});
    // The same object is refilled, so a pointer taken before the update shows the new uid.
    EXPECT_EQ(store()->getFirstRankData(1), first);
    EXPECT_EQ(first->getUID(), "c");
    EXPECT_EQ(first->getNickname(), "");  // a field the entry lacks takes its default
    // Type 2 was not in the second call: adding first entries updates the types it names and
    // leaves the others alone.
    EXPECT_EQ(store()->getFirstRankData(2)->getUID(), "b");
}

TEST_F(RankDataManagerTest, ARankListReplacesTheBoardsEntriesInItsOneList) {
    store()->addRankData(1, {{"list", ValueVector{entry("a", 1), entry("b", 2)}}, {"my_rank", 9}});
    const RankDataManager::RankDataList& held = store()->getRankDatas(1);
    ASSERT_EQ(held.size(), 2u);
    // The text element is not a map and is skipped, leaving one entry. This answer has no my_rank,
    // so the own rank goes from 9 back to 0.
    store()->addRankData(1, {{"list", ValueVector{entry("c", 1), Value("x")}}});
    // The list object itself survives the replacement, which is what keeps the reference `held`
    // valid.
    EXPECT_EQ(&store()->getRankDatas(1), &held);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->getUID(), "c");
    EXPECT_EQ(store()->getMyRank(1), 0);
    // Without a usable list nothing changes, the own rank included.
    store()->addRankData(1, {{"list", ValueMap{{"uid", "d"}}}, {"my_rank", 4}});
    store()->addRankData(1, {{"my_rank", 4}});
    EXPECT_EQ(held.size(), 1u);
    EXPECT_EQ(store()->getMyRank(1), 0);
    // Another board keeps its own.
    store()->addRankData(2, {{"list", ValueVector{}}, {"my_rank", 3}});
    // An empty list is still a usable list: it is accepted and its own rank of 3 is stored, unlike
    // an answer with the list missing.
    EXPECT_TRUE(store()->getRankDatas(2).empty());
    EXPECT_EQ(store()->getMyRank(2), 3);
    EXPECT_EQ(held.size(), 1u);
}

TEST_F(RankDataManagerTest, ThePointIsTheIntegerOrTheDecimalScore) {
    const struct {
        const char* what;
        ValueMap record;
        Value::Type type;
    } cases[] = {
        {"an integer", {{"int_value", 12345678901LL}}, Value::Type::INT64},
        {"a decimal", {{"float_value", 2.5}}, Value::Type::DOUBLE},
        {"both: the decimal", {{"int_value", 3}, {"float_value", 2.5}}, Value::Type::DOUBLE},
        {"neither", {}, Value::Type::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RankData data;
        data.fromValueMap(c.record);
        // The value's type shows which score was chosen, so a reader can tell an integer score
        // from a decimal one, and NONE from a score of zero.
        EXPECT_EQ(data.getPoint().getType(), c.type);
    }
    RankData data;
    data.fromValueMap({{"int_value", 12345678901LL}});
    // 12,345,678,901 is beyond 32 bits, so the exact value proves that the score is not narrowed
    // on the way.
    EXPECT_EQ(data.getPoint().asInt64(), 12345678901LL);
}

TEST_F(RankDataManagerTest, TheResetEmptiesEveryBoard) {
    store()->addFirstRankDatas({Value(ValueMap{{"type", 1}})});
    store()->addRankData(1, {{"list", ValueVector{entry("a", 1)}}, {"my_rank", 1}});
    store()->resetAllData();
    EXPECT_EQ(store()->getFirstRankData(1), nullptr);
    EXPECT_TRUE(store()->getRankDatas(1).empty());
    EXPECT_EQ(store()->getMyRank(1), 0);
    // The player's full reset empties it too.
    store()->addRankData(1, {{"list", ValueVector{entry("a", 1)}}, {"my_rank", 1}});
    // The rank store is filled again first, so an empty board afterwards can only come from the
    // player's reset reaching it.
    GameUser::getInstance()->resetAllData();
    EXPECT_TRUE(store()->getRankDatas(1).empty());
}
