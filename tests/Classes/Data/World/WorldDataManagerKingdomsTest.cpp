/*
 * Feeds maps shaped like server messages into the world data store and checks its two kingdom
 * tables, one of war records and one of kingdom list entries. A war push describes one kingdom
 * under "server_id", while a list answer carries several under "list", each with its own "id". A
 * later message is read into the stored record, so many tests take a shared pointer first and
 * compare it afterwards. The store is a single shared instance, so it is reset before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class WorldDataManagerKingdomsTest : public ::testing::Test {
protected:
    void SetUp() override { store()->resetAllData(); }
    void TearDown() override { store()->resetAllData(); }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }

    // Takes loose values rather than maps so that a test can mix in elements that are no kingdom
    // at all.
    static ValueMap serverList(std::vector<Value> entries) {
        return {{"list", ValueVector(entries.begin(), entries.end())}};
    }
    static Value entry(int id, const std::string& name) { return Value(ValueMap{{"id", id}, {"name", name}}); }
};

TEST_F(WorldDataManagerKingdomsTest, AKingdomNeverPushedHasNoWarData) {
    EXPECT_EQ(store()->getKingdomWarData(5), nullptr);
    EXPECT_EQ(store()->getWorldServerData(5), nullptr);
    EXPECT_TRUE(store()->getWorldServerDatas().empty());
}

TEST_F(WorldDataManagerKingdomsTest, ALaterPushRereadsTheStoredRecordSoAHolderSeesTheNewState) {
    store()->addKingdomWarData({{"server_id", 5}, {"status", 2}, {"kingdom_uid", "u1"}});
    const std::shared_ptr<KingdomWarData> held = store()->getKingdomWarData(5);
    ASSERT_NE(held, nullptr);
    // Status 2 reads as peace and 3 as war, which the tests below use to see which push a record
    // holds.
    EXPECT_TRUE(held->isPeace());

    store()->addKingdomWarData({{"server_id", 5}, {"status", 3}});
    EXPECT_EQ(store()->getKingdomWarData(5), held);
    EXPECT_TRUE(held->isWar());
    // The second push has no "kingdom_uid". A re-read resets what the push leaves out, so "u1"
    // does not linger.
    EXPECT_EQ(held->getKingUserId(), "");
    EXPECT_EQ(held->getServerId(), 5);
}

TEST_F(WorldDataManagerKingdomsTest, APushIsStoredOnlyUnderAWholeNumberServerId) {
    struct Case {
        const char* name;
        ValueMap push;
        // 0 cannot mark this, as it is a server id the store accepts.
        int storedUnder;  // -1: nothing stored
    };
    const std::vector<Case> cases = {
        {"no server id", {{"status", 3}}, -1},
        {"server id as a word", {{"server_id", "north"}, {"status", 3}}, -1},
        {"server id as a fraction", {{"server_id", 1.5}, {"status", 3}}, -1},
        {"server id as a map", {{"server_id", ValueMap{{"id", 4}}}, {"status", 3}}, -1},
        {"server id as a text number", {{"server_id", "4"}, {"status", 3}}, 4},
        {"server id 0", {{"server_id", 0}, {"status", 3}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted cases store a record, which must not be found by the case after them.
        store()->resetAllData();
        store()->addKingdomWarData(c.push);
        if (c.storedUnder < 0) {
            // 0 is where an id that failed to convert could land, and 4 is the number inside the
            // nested map.
            EXPECT_EQ(store()->getKingdomWarData(0), nullptr);
            EXPECT_EQ(store()->getKingdomWarData(4), nullptr);
        } else {
            const auto war = store()->getKingdomWarData(c.storedUnder);
            ASSERT_NE(war, nullptr);
            EXPECT_TRUE(war->isWar());
        }
    }
}

TEST_F(WorldDataManagerKingdomsTest, TheKingdomListStoresEachEntryWithAWholeNumberId) {
    // Of the five elements only two count: id 1 and the text "2", which reads as 2. A missing id,
    // a word and a bare number are passed over without ending the list.
    store()->addWorldServerData(serverList({entry(1, "One"), Value(ValueMap{{"name", "no id"}}),
                                            Value(ValueMap{{"id", "x"}, {"name", "bad id"}}), Value(3),
                                            Value(ValueMap{{"id", "2"}, {"name", "Two"}})}));
    ASSERT_EQ(store()->getWorldServerDatas().size(), 2u);
    ASSERT_NE(store()->getWorldServerData(1), nullptr);
    EXPECT_EQ(store()->getWorldServerData(1)->getServerName(), "One");
    ASSERT_NE(store()->getWorldServerData(2), nullptr);
    EXPECT_EQ(store()->getWorldServerData(2)->getServerName(), "Two");
    EXPECT_EQ(store()->getWorldServerData(0), nullptr);
}

TEST_F(WorldDataManagerKingdomsTest, AnswersWithoutAListOrNamingFewerKingdomsLeaveTheStoredOnes) {
    store()->addWorldServerData(serverList({entry(1, "One"), entry(2, "Two")}));
    const auto one = store()->getWorldServerData(1);
    // Applied one after another to the same store. The fourth gives a map where the list belongs,
    // with id 1 inside, so reading it anyway would rename "One". The last names only kingdom 2 and
    // must leave kingdom 1 in place.
    const std::vector<ValueMap> answers = {
        {},
        {{"list", ValueVector{}}},
        {{"list", 3}},
        {{"list", ValueMap{{"id", 1}, {"name", "Renamed"}}}},
        serverList({entry(2, "Two again")}),
    };
    for (const ValueMap& answer : answers) store()->addWorldServerData(answer);
    EXPECT_EQ(store()->getWorldServerDatas().size(), 2u);
    EXPECT_EQ(store()->getWorldServerData(1), one);
    EXPECT_EQ(one->getServerName(), "One");
    EXPECT_EQ(store()->getWorldServerData(2)->getServerName(), "Two again");
}

TEST_F(WorldDataManagerKingdomsTest, TheSameIdTwiceInOneListIsOneRecordReadFromBoth) {
    store()->addWorldServerData(serverList({entry(1, "One")}));
    const auto held = store()->getWorldServerData(1);
    // Both elements are read into the record already held, in list order, so the later name wins.
    store()->addWorldServerData(serverList(
        {Value(ValueMap{{"id", 1}, {"name", "First"}, {"population", 9}}), entry(1, "Second")}));
    EXPECT_EQ(store()->getWorldServerDatas().size(), 1u);
    EXPECT_EQ(store()->getWorldServerData(1), held);
    EXPECT_EQ(held->getServerName(), "Second");
    // The second element has no population: it resets the first one's.
    EXPECT_EQ(held->getPopulation(), 0);
}

TEST_F(WorldDataManagerKingdomsTest, TheListHandedOutIsTheLiveTable) {
    // Bound while the table is empty. The reference sees later answers, so a caller that needs a
    // fixed view has to make a copy.
    const WorldDataManager::WorldServerMap& table = store()->getWorldServerDatas();
    store()->addWorldServerData(serverList({entry(6, "Six")}));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(6), store()->getWorldServerData(6));
    EXPECT_EQ(&table, &store()->getWorldServerDatas());
}

TEST_F(WorldDataManagerKingdomsTest, TheResetEmptiesBothTablesAndALaterAnswerMakesNewRecords) {
    store()->addKingdomWarData({{"server_id", 5}, {"status", 2}});
    store()->addWorldServerData(serverList({entry(5, "Five")}));
    // Holding the old records keeps their memory in use, so the new ones cannot get the same
    // addresses and the comparisons after the reset are meaningful.
    const auto war = store()->getKingdomWarData(5);
    const auto server = store()->getWorldServerData(5);

    store()->resetAllData();
    EXPECT_EQ(store()->getKingdomWarData(5), nullptr);
    EXPECT_EQ(store()->getWorldServerData(5), nullptr);
    EXPECT_TRUE(store()->getWorldServerDatas().empty());

    store()->addKingdomWarData({{"server_id", 5}, {"status", 3}});
    store()->addWorldServerData(serverList({entry(5, "Renamed")}));
    EXPECT_NE(store()->getKingdomWarData(5), war);
    EXPECT_NE(store()->getWorldServerData(5), server);
    // A record dropped by the reset keeps its last values for whoever holds it; the new answer
    // does not reach it.
    EXPECT_TRUE(war->isPeace());
    EXPECT_EQ(server->getServerName(), "Five");
}

}  // namespace
