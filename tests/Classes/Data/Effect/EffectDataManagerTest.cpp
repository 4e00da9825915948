/*
 * Exercises the store that holds city buffs by id and by type, and effects by effect id. Records
 * go in singly, which updates or adds one object, or as a list, which replaces everything of that
 * kind. Buff times arrive in seconds and are held in milliseconds, and a buff runs while its end
 * lies after the client clock plus GameUser's time difference. The fixture freezes that clock, so
 * the tests can place end times exactly on either side of now. The last tests read and write a
 * CityBuffData alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "core/Clock.h"
#include "LogCapture.h"

namespace {
// A whole number of seconds, so dividing by 1000 loses nothing and an end time in seconds can
// equal now exactly.
constexpr int64_t kNowMs = 1700000000000LL;

// The manual clock stands still between building a record and asking about it, so margins of one
// second or one millisecond hold. A failed ASSERT in SetUp keeps the test body from running with a
// null store.
class EffectDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNowMs);
        store = EffectDataManager::getInstance();
        ASSERT_NE(store, nullptr);
    }

    EffectDataManager* store = nullptr;
};

// The end is given in seconds, as in a server record; 200 here reads back as 200000 from
// getEndTime.
engine::ValueMap buff(int id, int type, int64_t endSeconds) {
    return {{"id", id}, {"uid", "u"}, {"buff_type", type}, {"starttime", 1}, {"endtime", static_cast<long long>(endSeconds)}};
}

// Seconds from the test's server clock (client clock plus the time difference).
int64_t serverSecondsFromNow(int64_t seconds) { return (kNowMs + GameUser::getInstance()->getTimeDiff()) / 1000 + seconds; }
}  // namespace

// The lookup by type follows the order of arrival, not the end time. Buff 2 came last and hides
// buff 1, although buff 1 still has 100 seconds to run.
TEST_F(EffectDataManagerTest, TheNewestBuffOfATypeIsTheOneOfTheType) {
    store->addCityBuffDatas({engine::Value(buff(1, 7, serverSecondsFromNow(100))),
                             engine::Value(buff(2, 7, serverSecondsFromNow(-10)))});
    ASSERT_NE(store->getCityBuffDataByType(7), nullptr);
    EXPECT_EQ(store->getCityBuffDataByType(7)->getId(), 2);
    EXPECT_FALSE(store->hasStatus(7));  // the newest one has run out
    // Sending buff 1 again makes it the newest of type 7. Buff 2 is only displaced from the type
    // lookup: it stays reachable by id and still counts in the size of 2.
    store->addCityBuffData(buff(1, 7, serverSecondsFromNow(50)));
    EXPECT_EQ(store->getCityBuffDataByType(7)->getId(), 1);
    EXPECT_TRUE(store->hasStatus(7));
    ASSERT_NE(store->getCityBuffData(2), nullptr);
    EXPECT_EQ(store->getCityBuffData(2)->getType(), 7);
    EXPECT_EQ(store->getCityBuffDatas().size(), 2u);
}

// Callers may hold the shared pointer across updates, so a repeated id has to change the existing
// object instead of putting a new one in its place.
TEST_F(EffectDataManagerTest, ARecordSentAgainUpdatesTheHeldObjectInPlace) {
    store->addCityBuffData(buff(4, 1, 100));
    const std::shared_ptr<CityBuffData> held = store->getCityBuffData(4);
    ASSERT_NE(held, nullptr);
    store->addCityBuffData(buff(4, 2, 200));
    EXPECT_EQ(store->getCityBuffData(4), held);
    EXPECT_EQ(held->getType(), 2);
    EXPECT_EQ(held->getEndTime(), 200000);
    // A buff whose type changed is found under its new type only.
    EXPECT_EQ(store->getCityBuffDataByType(2), held);
    EXPECT_EQ(store->getCityBuffDataByType(1), nullptr);
    // Another buff of the old type takes its place there.
    store->addCityBuffData(buff(3, 1, 100));
    // Buff 5 now stands in front of buff 3 for type 1. When it moves to type 6 on the next line,
    // the lookup for type 1 has to fall back to buff 3 rather than find nothing.
    store->addCityBuffData(buff(5, 1, 100));
    store->addCityBuffData(buff(5, 6, 100));
    ASSERT_NE(store->getCityBuffDataByType(1), nullptr);
    EXPECT_EQ(store->getCityBuffDataByType(1)->getId(), 3);

    store->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 9}, {"effect_value", 3}});
    const std::shared_ptr<EffectData> effect = store->getEffectData(9);
    // The two records differ in "id" but share effect id 9, which is the key, so the second one
    // rewrites the same object. Its missing "effect_value" turns the earlier 3 into 0.
    store->addEffectData({{"id", 2}, {"uid", "u"}, {"effect_id", 9}, {"effect_percent", 1.5}});
    EXPECT_EQ(store->getEffectData(9), effect);
    EXPECT_EQ(effect->getEffectValue(), 0);  // absent keys take their defaults
    EXPECT_DOUBLE_EQ(effect->getEffectPercent(), 1.5);
}

// Within one list the first record already enters buff 4 under type 2. The second must remove that
// entry as well as change the object, or type 2 would still find a buff that is now of type 3.
TEST_F(EffectDataManagerTest, TwoRecordsOfAnIdInOneListMakeOneObjectWithTheLaterValues) {
    store->addCityBuffDatas({engine::Value(buff(4, 2, 200)), engine::Value(buff(4, 3, 300))});
    const std::shared_ptr<CityBuffData> held = store->getCityBuffData(4);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getType(), 3);
    EXPECT_EQ(held->getEndTime(), 300000);
    EXPECT_EQ(store->getCityBuffDatas().size(), 1u);
    // The type it left finds no buff.
    EXPECT_EQ(store->getCityBuffDataByType(2), nullptr);
    EXPECT_EQ(store->getCityBuffDataByType(3), held);

    store->addEffectDatas({engine::Value(engine::ValueMap{{"id", 1}, {"uid", "u"}, {"effect_id", 9}, {"effect_value", 5}}),
                           engine::Value(engine::ValueMap{{"id", 2}, {"uid", "u"}, {"effect_id", 9}, {"effect_value", 8}})});
    // Both records carry effect id 9, so one object remains, with value 8 and id 2 from the later
    // record.
    ASSERT_EQ(store->getEffectDatas().size(), 1u);
    EXPECT_EQ(store->getEffectData(9)->getEffectValue(), 8);
    EXPECT_EQ(store->getEffectData(9)->getId(), 2);
}

// With a difference of 5000 ms the server's now is 1700000005 seconds. An end at 1700000006 is
// running, one at 1700000005 has ended, and a zero, negative or absent end counts as ended too.
TEST_F(EffectDataManagerTest, ABuffRunsStrictlyBeforeItsEndTime) {
    GameUser::getInstance()->setTimeDiff(5000);
    const int64_t serverNow = kNowMs + 5000;
    const struct {
        engine::ValueMap record;
        bool running;
    } cases[] = {
        {{{"id", 1}, {"buff_type", 1}, {"endtime", static_cast<long long>(serverNow / 1000 + 1)}}, true},
        {{{"id", 1}, {"buff_type", 1}, {"endtime", static_cast<long long>(serverNow / 1000)}}, false},  // equal
        {{{"id", 1}, {"buff_type", 1}, {"endtime", static_cast<long long>(serverNow / 1000 - 1)}}, false},
        {{{"id", 1}, {"buff_type", 1}, {"endtime", 0}}, false},
        {{{"id", 1}, {"buff_type", 1}, {"endtime", -5}}, false},
        {{{"id", 1}, {"buff_type", 1}}, false},
        // A start in the future does not matter.
        {{{"id", 1}, {"buff_type", 1}, {"starttime", static_cast<long long>(serverNow / 1000 + 50)},
          {"endtime", static_cast<long long>(serverNow / 1000 + 100)}},
         true},
        // Text values as the server may send them.
        {{{"id", "1"}, {"buff_type", "1"}, {"endtime", std::to_string(serverNow / 1000 + 1)}}, true},
    };
    for (const auto& c : cases) {
        // The list form replaces all buffs, so no buff from the previous case can influence the
        // answer.
        store->addCityBuffDatas({engine::Value(c.record)});
        EXPECT_EQ(store->hasStatus(1), c.running) << store->getCityBuffData(1)->getEndTime();
    }
    EXPECT_FALSE(store->hasStatus(2));
}

// Ordinary times are multiplied by 1000; the second record tries the values where that is not done
// or cannot be done.
TEST_F(EffectDataManagerTest, SecondsBecomeMillisecondsWithoutOverflow) {
    store->addCityBuffData({{"id", 1}, {"starttime", 1500000000LL}, {"endtime", 1500000123LL}});
    EXPECT_EQ(store->getCityBuffData(1)->getStartTime(), 1500000000000LL);
    EXPECT_EQ(store->getCityBuffData(1)->getEndTime(), 1500000123000LL);

    store->addCityBuffData(
        {{"id", 2}, {"buff_type", 9}, {"starttime", -7}, {"endtime", std::numeric_limits<long long>::max()}});
    // A negative time stays as it came, -7 and not -7000. The largest end time is held at the
    // 64-bit maximum; a product that wrapped round would be -1000 and the buff would seem to have
    // ended.
    EXPECT_EQ(store->getCityBuffData(2)->getStartTime(), -7);
    EXPECT_EQ(store->getCityBuffData(2)->getEndTime(), std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(store->hasStatus(9));
}

// Clock plus difference exceeds 64 bits here. If the sum wrapped to a negative number, now would
// lie far before the end and the buff would run. Held at the maximum, it equals the end time, and
// equality means ended.
TEST_F(EffectDataManagerTest, AWildTimeDifferenceEndsEveryBuffWithoutOverflow) {
    store->addCityBuffData(
        {{"id", 1}, {"buff_type", 4}, {"endtime", std::numeric_limits<long long>::max()}});
    GameUser::getInstance()->setTimeDiff(std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(store->hasStatus(4));
    EXPECT_FALSE(store->hasStatus(std::vector<int>{4}));
}

// One running type is enough for a list. Type 10 has ended and type 12 has no buff, so {10, 12} is
// false, while in {10, 11} the ended first entry does not stop the search. An empty list is false.
TEST_F(EffectDataManagerTest, StatusOfAListIsTheFirstRunningType) {
    store->addCityBuffDatas({engine::Value(buff(1, 10, serverSecondsFromNow(-1))),
                             engine::Value(buff(2, 11, serverSecondsFromNow(60)))});
    EXPECT_FALSE(store->hasStatus(std::vector<int>{}));
    EXPECT_FALSE(store->hasStatus(std::vector<int>{10, 12}));
    EXPECT_TRUE(store->hasStatus(std::vector<int>{10, 11}));
}

// This overload looks only in the map it is given. Type 3 runs in the store but is missing from
// the map, so the answer is false, and a null entry counts as not running.
TEST_F(EffectDataManagerTest, StatusOnACallersMapIgnoresTheStore) {
    store->addCityBuffData(buff(1, 3, serverSecondsFromNow(60)));
    auto running = std::make_shared<CityBuffData>();
    // The setter takes milliseconds directly, so this buff has a single millisecond left, and the
    // other one ends exactly now.
    running->setEndTime(kNowMs + 1);
    auto ended = std::make_shared<CityBuffData>();
    ended->setEndTime(kNowMs);
    const EffectDataManager::CityBuffDataHashMap buffs{{1, running}, {2, ended}, {4, nullptr}};
    EXPECT_TRUE(store->hasStatus(buffs, 1));
    EXPECT_FALSE(store->hasStatus(buffs, 2));
    EXPECT_FALSE(store->hasStatus(buffs, 3));  // only in the store
    EXPECT_FALSE(store->hasStatus(buffs, 4));
}

// Either amount above zero is enough, even when the other is negative: value -5 with 2.5 percent
// counts, -1 with -0.5 does not.
TEST_F(EffectDataManagerTest, AnEffectCountsWithAPositiveValueOrPercent) {
    const struct {
        int value;
        double percent;
        bool has;
    } cases[] = {{0, 0.0, false}, {-5, 2.5, true}, {3, -1.0, true}, {-1, -0.5, false}, {0, 0.01, true}};
    for (const auto& c : cases) {
        store->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 20}, {"effect_value", c.value},
                              {"effect_percent", c.percent}});
        // An effect without a positive amount is still stored. A non-null getEffectData therefore
        // does not mean that hasEffectData is true.
        EXPECT_NE(store->getEffectData(20), nullptr);
        EXPECT_EQ(store->hasEffectData(20), c.has) << c.value << " " << c.percent;
    }
    EXPECT_FALSE(store->hasEffectData(21));
    EXPECT_EQ(store->getEffectData(21), nullptr);
}

TEST_F(EffectDataManagerTest, AnEffectIsKeyedByItsEffectIdAndItsMissingKeysAreLogged) {
    LogCapture log;
    // Without "effect_id" there is no key to store the record under, so it is dropped, and no
    // error is logged for it.
    store->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_value", 4}});
    EXPECT_TRUE(store->getEffectDatas().empty());
    EXPECT_EQ(log.errorCount(), 0u);

    store->addEffectData({{"effect_id", 30}, {"effect_percent", 12.5}, {"detail_percent_tech", 2.5},
                          {"detail_value_kingdom", 6}});
    ASSERT_NE(store->getEffectData(30), nullptr);
    EXPECT_EQ(store->getEffectData(30)->getId(), 0);
    EXPECT_DOUBLE_EQ(store->getEffectData(30)->getEffectPercent(), 12.5);
    EXPECT_DOUBLE_EQ(store->getEffectData(30)->getDetailPercentTech(), 2.5);
    EXPECT_EQ(store->getEffectData(30)->getDetailValueKingdom(), 6);
    // The missing keys are reported but do not reject the record: it is stored under effect id 30
    // with an id of 0.
    EXPECT_EQ(log.errorCount(), 2u);  // "id" and "uid"
    EXPECT_TRUE(log.contains("fromValueMap"));
}

// Of the four elements only buff 5 is kept. The number and the text are not maps, and the map
// without "id" has no key; none of them stops the reading of the elements after it.
TEST_F(EffectDataManagerTest, ListElementsThatAreNotMapsAndBuffsWithoutIdAreSkipped) {
    store->addCityBuffDatas({engine::Value(7), engine::Value(engine::ValueMap{{"buff_type", 2}}),
                             engine::Value(buff(5, 2, 10)), engine::Value("text")});
    EXPECT_EQ(store->getCityBuffDatas().size(), 1u);
    EXPECT_EQ(store->getCityBuffDataByType(2)->getId(), 5);

    store->addEffectDatas({engine::Value(1.5), engine::Value(engine::ValueMap{{"effect_id", 3}})});
    EXPECT_EQ(store->getEffectDatas().size(), 1u);
}

// Replacing the buffs must clear the type index together with the id map, or type 1 would still
// return the removed buff 1. Effects are untouched, and an empty effect list removes every effect
// but no buff.
TEST_F(EffectDataManagerTest, AListReplacesOnlyItsOwnKind) {
    store->addEffectData({{"effect_id", 1}, {"effect_value", 1}});
    store->addCityBuffData(buff(1, 1, 10));

    store->addCityBuffDatas({engine::Value(buff(2, 2, 10))});
    EXPECT_EQ(store->getCityBuffData(1), nullptr);
    EXPECT_EQ(store->getCityBuffDataByType(1), nullptr);
    EXPECT_NE(store->getEffectData(1), nullptr);

    store->addEffectDatas({});
    EXPECT_EQ(store->getEffectData(1), nullptr);
    EXPECT_NE(store->getCityBuffData(2), nullptr);
}

// The store is emptied both by its own reset and by GameUser's, which has to reach it. The type
// lookup is checked as well, since a leftover entry there would keep a former player's buff alive.
TEST_F(EffectDataManagerTest, ThePlayerResetEmptiesTheStore) {
    store->addEffectData({{"effect_id", 1}, {"effect_value", 1}});
    store->addCityBuffData(buff(1, 1, 10));
    store->resetAllData();
    EXPECT_TRUE(store->getEffectDatas().empty());
    EXPECT_TRUE(store->getCityBuffDatas().empty());
    EXPECT_EQ(store->getCityBuffDataByType(1), nullptr);

    store->addEffectData({{"effect_id", 1}, {"effect_value", 1}});
    store->addCityBuffData(buff(1, 1, 10));
    GameUser::getInstance()->resetAllData();
    EXPECT_TRUE(store->getEffectDatas().empty());
    EXPECT_TRUE(store->getCityBuffDatas().empty());
    EXPECT_EQ(store->getCityBuffDataByType(1), nullptr);
}

// A "data" value that is not a map reads as an empty one, and both server ids are then 0, so
// server 0 matches. With data present, either the original id 3 or the current id 8 matches, the
// latter even when sent as text, and 0 no longer does.
TEST(CityBuffDataTest, DataMapAndWorldServers) {
    CityBuffData record;
    record.fromValueMap({{"id", 1}, {"data", 5}});
    EXPECT_TRUE(record.getData().empty());
    EXPECT_TRUE(record.isKingdomEventServer(0));
    EXPECT_FALSE(record.isKingdomEventServer(3));

    record.fromValueMap(
        {{"id", 1}, {"data", engine::ValueMap{{"original_world_server_id", 3}, {"world_server_id", "8"}}}});
    EXPECT_EQ(record.getOriginalWorldServerId(), 3);
    EXPECT_EQ(record.getWorldServerId(), 8);
    EXPECT_TRUE(record.isKingdomEventServer(3));
    EXPECT_TRUE(record.isKingdomEventServer(8));
    EXPECT_FALSE(record.isKingdomEventServer(0));
}

// The written map is not the mirror of the one read: type and times go out under other keys, and
// the times are in milliseconds, 10 seconds becoming 10000. Feeding it back as a server record
// would not restore the buff.
TEST(CityBuffDataTest, ToValueMapWritesItsOwnKeysInMilliseconds) {
    CityBuffData record;
    record.fromValueMap({{"id", 2}, {"uid", "x"}, {"buff_type", 6}, {"starttime", 10}, {"endtime", 20},
                         {"status", 1}, {"data", engine::ValueMap{{"k", 1}}}});
    const engine::ValueMap map = record.toValueMap();
    EXPECT_EQ(map.at("id").asInt(), 2);
    EXPECT_EQ(map.at("uid").asString(), "x");
    EXPECT_EQ(map.at("type").asInt(), 6);
    EXPECT_EQ(map.at("start_time").asInt64(), 10000);
    EXPECT_EQ(map.at("end_time").asInt64(), 20000);
    EXPECT_EQ(map.at("status").asInt(), 1);
    EXPECT_EQ(map.at("data").asValueMap().size(), 1u);
    EXPECT_EQ(map.count("buff_type"), 0u);
}
