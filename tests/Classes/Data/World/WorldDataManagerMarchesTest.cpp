/*
 * Merges march answers into the world data store and checks which marches it keeps, when it drops
 * them and how they are found again. A march is filed under its owner's uid and its id, as in
 * "u1_7", and can also be reached by two sprite ids built from its values. Each merge also clears
 * out marches about to end, so the tests run on a manual clock with a set server time difference.
 * The last test merges on a second thread while the first one reads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../../support/LogCapture.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// In milliseconds, the unit of the march times and of the manual clock.
constexpr int64_t kNow = 1767323045000;

class WorldDataManagerMarchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        // Marches whose uid is "me" count as the player's own and are left out of this table.
        GameUser::getInstance()->setId("me");
        store()->resetAllData();
    }
    void TearDown() override {
        store()->resetAllData();
        engine::Clock::useSystemClock();
    }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }

    // endsIn is in milliseconds after kNow, on the local clock. The start lies a second in the
    // past, so the march is under way.
    static ValueMap march(const std::string& uid, int id, int64_t endsIn, const std::string& nickname = "Rex") {
        return {{"id", id},          {"uid", uid},        {"march_type", 4}, {"nickname", nickname},
                {"startX", 10},      {"startY", 20},      {"from_server", 1}, {"endX", 30},
                {"endY", 40},        {"to_server", 1},    {"starttime", kNow - 1000},
                {"endtime", kNow + endsIn}};
    }
    static ValueMap answer(std::vector<Value> marches) {
        return {{"march_data", ValueVector(marches.begin(), marches.end())}};
    }
};

TEST_F(WorldDataManagerMarchesTest, OtherPlayersMarchesAreKeptByGlobalIdAndThePlayersOwnAreNot) {
    // One of five elements is stored. The others are the player's own march, one without a uid,
    // one without an id and one that is no map.
    store()->addMarchQueues(answer({Value(march("u1", 7, 60000)), Value(march("me", 2, 60000)),
                                    Value(ValueMap{{"id", 3}}), Value(ValueMap{{"uid", "u3"}}), Value(5)}));
    const std::shared_ptr<MarchQueue> stored = store()->getMapMarchData("u1_7");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getNickname(), "Rex");
    EXPECT_EQ(store()->getMapMarchData("me_2"), nullptr);
    EXPECT_EQ(store()->getMapMarchDatas().size(), 1u);
}

TEST_F(WorldDataManagerMarchesTest, AMarchEndingLessThanFiveSecondsAheadIsDroppedByTheNextMerge) {
    // Server time is now two seconds behind the local clock. Measured from it the marches end in
    // 4999 and 5000 ms; measured locally both would be under 5000 and u2_1 would be lost too.
    // Exactly 5000 is still kept.
    GameUser::getInstance()->setTimeDiff(-2000);
    store()->addMarchQueues(answer({Value(march("u1", 1, -2000 + 4999)), Value(march("u2", 1, -2000 + 5000))}));
    // Both are stored by the merge that brings them; the next one drops the first,
    // even a push without any march.
    EXPECT_NE(store()->getMapMarchData("u1_1"), nullptr);
    store()->addMarchQueues({{"other", 1}});
    EXPECT_EQ(store()->getMapMarchData("u1_1"), nullptr);
    EXPECT_NE(store()->getMapMarchData("u2_1"), nullptr);
}

TEST_F(WorldDataManagerMarchesTest, TheFirstOfTwoNewMarchesWinsAndAStoredOneIsReReadInPlace) {
    // For a march not yet stored, a repeat within the same answer is ignored. Once it is stored
    // each element is re-read in turn, so in the next answer the last one wins.
    store()->addMarchQueues(answer({Value(march("u1", 1, 60000, "First")), Value(march("u1", 1, 60000, "Second"))}));
    const std::shared_ptr<MarchQueue> held = store()->getMapMarchData("u1_1");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getNickname(), "First");

    store()->addMarchQueues(answer({Value(march("u1", 1, 60000, "Third")), Value(march("u1", 1, 60000, "Fourth"))}));
    EXPECT_EQ(store()->getMapMarchData("u1_1"), held);
    EXPECT_EQ(held->getNickname(), "Fourth");
}

TEST_F(WorldDataManagerMarchesTest, BothSpriteIdsLeadBackToTheirMarchUntilTheReset) {
    store()->addMarchQueues(answer({Value(march("u1", 7, 60000)), Value(march("u2", 8, 60000))}));
    const std::shared_ptr<MarchQueue> first = store()->getMapMarchData("u1_7");
    ASSERT_NE(first, nullptr);
    const std::string spriteId = first->getAnimationSpriteId();
    const std::string footprintId = first->getFootprintSpriteId();
    // The id spells out the march's own values: uid u1, id 7, type 4, the start 1, 10, 20, the end
    // 1, 30, 40 and the nickname. Changing one of them changes the id.
    EXPECT_EQ(spriteId, "u1_7_4_0_0_1_10_20_1_30_40__Rex");
    EXPECT_EQ(footprintId, spriteId + "_1.000");
    EXPECT_EQ(store()->getMapMarchDataBySpriteId(spriteId), first);
    EXPECT_EQ(store()->getMapMarchDataByFootprintId(footprintId), first);
    EXPECT_EQ(store()->getMapMarchDataBySpriteId(store()->getMapMarchData("u2_8")->getAnimationSpriteId()),
              store()->getMapMarchData("u2_8"));
    // The two lookups are separate: neither accepts the other's kind of id.
    EXPECT_EQ(store()->getMapMarchDataBySpriteId(footprintId), nullptr);
    EXPECT_EQ(store()->getMapMarchDataByFootprintId(spriteId), nullptr);
    EXPECT_EQ(store()->getMapMarchDataBySpriteId("nothing"), nullptr);

    // A re-read that changes the march's kind changes its ids.
    ValueMap returning = march("u1", 7, 60000);
    returning["march_type"] = 7;
    store()->addMarchQueues(answer({Value(returning)}));
    // The old id must stop working after the re-read, or it would lead to a march that no longer
    // carries it.
    EXPECT_EQ(store()->getMapMarchDataBySpriteId(spriteId), nullptr);
    EXPECT_EQ(store()->getMapMarchDataBySpriteId(first->getAnimationSpriteId()), first);

    store()->resetAllData();
    EXPECT_EQ(store()->getMapMarchDataBySpriteId(first->getAnimationSpriteId()), nullptr);
    EXPECT_EQ(store()->getMapMarchDataByFootprintId(first->getFootprintSpriteId()), nullptr);
    EXPECT_TRUE(store()->getMapMarchDatas().empty());
    store()->addMarchQueues(answer({Value(march("u1", 7, 60000))}));
    EXPECT_NE(store()->getMapMarchDataBySpriteId(store()->getMapMarchData("u1_7")->getAnimationSpriteId()), nullptr);
}

TEST_F(WorldDataManagerMarchesTest, ASnapshotSurvivesTheCallsMadeWhileItIsWalked) {
    store()->addMarchQueues(answer({Value(march("u1", 1, 60000)), Value(march("u2", 1, 60000))}));
    // A copy, so the merges made inside the loop cannot disturb the walk.
    const WorldDataManager::MapMarchDatas outer = store()->getMapMarchDatas();
    EXPECT_EQ(store()->getMapMarchDatas(), outer);
    std::size_t walked = 0;
    for (const auto& entry : outer) {
        ++walked;
        // Adds u11 and then u12. The walk still takes two steps, and the store ends with 2 + 2 = 4
        // marches.
        store()->addMarchQueues(answer({Value(march("u" + std::to_string(10 + walked), 1, 60000))}));
        EXPECT_EQ(store()->getMapMarchDatas().count(entry.first), 1u);
    }
    EXPECT_EQ(walked, 2u);
    EXPECT_EQ(store()->getMapMarchDatas().size(), 4u);
}

// The network thread re-reads a stored march while the GL thread reads it
// through the record it holds: each read sees one answer's values whole.
TEST_F(WorldDataManagerMarchesTest, AMarchReReadOnTheNetworkThreadIsNeverSeenHalfWritten) {
    // Odd and even versions differ in nickname, start x and alliance name together, so text mixing
    // the two betrays a half-written record. Ending 600000 ms ahead keeps the march from being
    // dropped.
    auto version = [](int n) {
        ValueMap m = march("u1", 1, 600000, n % 2 ? "Odd" : "Even");
        m["startX"] = n % 2 ? 11 : 22;
        m["alliance_shortname"] = n % 2 ? "OD" : "EV";
        return Value(m);
    };
    store()->addMarchQueues(answer({version(0)}));
    const std::shared_ptr<MarchQueue> held = store()->getMapMarchData("u1_1");
    ASSERT_NE(held, nullptr);
    std::atomic<bool> done{false};
    std::thread network([&] {
        for (int n = 1; n <= 2000; ++n) store()->addMarchQueues(answer({version(n)}));
        done = true;
    });
    int torn = 0;
    while (!done) {
        const std::string seen = held->getViewNameAndCoordinate();
        if (seen != "[OD] Odd (11, 20)" && seen != "[EV] Even (22, 20)") ++torn;
        // Looks up by sprite id while the merges keep changing that id. The result is not checked,
        // as the id may be outdated by then.
        store()->getMapMarchDataBySpriteId(held->getAnimationSpriteId());
    }
    // Joined before the final read, which then sees version 2000, an even one.
    network.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(held->getViewNameAndCoordinate(), "[EV] Even (22, 20)");
}

}  // namespace
