/*
 * Drives the one BuildingDataManager through single records, whole lists, lookups and a reset, and
 * checks its building, builder queue and research queue sets. A single record with a known id
 * updates the held object, while a list replaces the set after its records have been checked for
 * type, lot and repeated ids. Accepted buildings are also linked to their lot in
 * BuildingConfigManager, so many tests check both sides. The fixture loads the city tables first,
 * because the checks and the idle queue lookups depend on their rows.
 */
#include "Data/Building/BuildingDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../../../support/LogCapture.h"
#include "CityTables.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Data/Building/Building.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "core/Clock.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Milliseconds, and a whole number of seconds, so the division by 1000 in builder() loses nothing
// for offsets of full seconds.
constexpr int64_t kNow = 1700000000000;

ValueVector listOf(std::initializer_list<ValueMap> maps) {
    ValueVector list;
    for (const ValueMap& m : maps) list.push_back(Value(m));
    return list;
}

// A builder queue record of the server: times in seconds, as text.
ValueMap builder(int id, int type, int status, int64_t endMs, int buildingId = 0) {
    return {{"id", id}, {"uid", "q"}, {"type", type}, {"building_id", buildingId}, {"status", status},
            {"starttime", "0"}, {"endtime", std::to_string(endMs / 1000)}};
}

// Stops the clock at kNow with no offset to the server, so whether a queue has run out does not
// depend on when the test runs. The system clock is put back afterwards, since the clock setting
// is shared by the whole process.
class BuildingDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        ASSERT_TRUE(city_tables::load(tables_));
    }
    void TearDown() override { engine::Clock::useSystemClock(); }

    static BuildingDataManager* store() { return BuildingDataManager::getInstance(); }
    TableDatabaseFile tables_;
};

}  // namespace

TEST_F(BuildingDataManagerTest, ALaterRecordUpdatesTheHeldBuildingInPlace) {
    store()->addBuilding({{"id", 7}, {"itemid", 101800}, {"level", 1}, {"pos", 3}, {"status", 0}});
    const std::shared_ptr<Building> held = store()->getBuilding(7);
    ASSERT_NE(held, nullptr);
    store()->addBuilding({{"id", 7}, {"level", 2}});
    // The pointer itself must stay the same: a caller that holds the building sees the new level
    // without asking the store again. Keys missing from the update, here type and lot, keep their
    // values.
    EXPECT_EQ(store()->getBuilding(7), held);
    EXPECT_EQ(held->getLevel(), 2);
    EXPECT_EQ(held->getItemId(), 101800);
    EXPECT_EQ(held->getPos(), 3);
    // Without "id" nothing is added or changed.
    store()->addBuilding({{"level", 9}, {"itemid", 1}});
    EXPECT_EQ(store()->getBuildings().size(), 1u);
    EXPECT_EQ(held->getLevel(), 2);
}

TEST_F(BuildingDataManagerTest, AListReplacesTheWholeSetAndSkipsWhatIsNoMap) {
    store()->addBuilding({{"id", 1}, {"itemid", 100000}});
    store()->addBuildings(ValueVector{Value(ValueMap{{"id", 9}, {"itemid", 101800}}), Value(5), Value("x"),
                                      Value(ValueMap{{"id", 4}, {"itemid", 101800}, {"status", -1}}),
                                      Value(ValueMap{{"id", 6}, {"itemid", 101800}})});
    std::vector<int> ids;
    for (const auto& entry : store()->getBuildings()) ids.push_back(entry.first);
    // The set is ordered by id and not by list order. Status -1 marks a building as gone, yet 4
    // stays in the set; the number and the text are passed over.
    EXPECT_EQ(ids, (std::vector<int>{4, 6, 9}));
    EXPECT_EQ(store()->getBuilding(1), nullptr);
    // The lowest id of the type, gone or not; the count skips the gone.
    EXPECT_EQ(store()->getBuildingByType(101800)->getId(), 4);
    // Buildings 6 and 9 count, 4 is gone.
    EXPECT_EQ(store()->getBuildingCountByType(101800), 2);
    EXPECT_EQ(store()->getBuildingByType(100400), nullptr);
    store()->addBuildings(ValueVector{});
    EXPECT_TRUE(store()->getBuildings().empty());
}

TEST_F(BuildingDataManagerTest, ARecordOfNoTypeOrLotOfTheCityIsToldAndAListDropsIt) {
    // Each case is one record for id 2, tested both directly through refusalOf and as the second
    // entry of a list.
    struct Case {
        const char* what;
        ValueMap record;
        const char* refusal;  // empty: held
    };
    const std::vector<Case> cases = {
        {"a farm on its lot", {{"id", 2}, {"itemid", 101800}, {"pos", 3}}, ""},
        {"the wall without a lot", {{"id", 2}, {"itemid", 101700}, {"pos", 0}}, ""},
        {"an update naming neither", {{"id", 2}, {"level", 2}}, ""},
        {"an unknown type", {{"id", 2}, {"itemid", 999999}, {"pos", 3}}, "the type 999999 is no building"},
        {"a type as a word", {{"id", 2}, {"itemid", "farm"}}, "the type farm is no building"},
        {"a lot outside the city", {{"id", 2}, {"itemid", 101800}, {"pos", 9999}}, "the lot 9999 is no lot of the city"},
        {"a negative lot", {{"id", 2}, {"pos", -1}}, "the lot -1 is no lot of the city"},
        {"a lot as a fraction", {{"id", 2}, {"pos", 2.5}}, "the lot 2.5"},
        {"a second stronghold on the stronghold's lot", {{"id", 2}, {"itemid", 100000}, {"pos", 1}},
         "the lot 1 is held by the building 1"},
        {"a gone building on a held lot", {{"id", 2}, {"itemid", 101800}, {"pos", 1}, {"status", -1}},
         "the lot 1 is held by the building 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = c.refusal;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. An empty prefix matches any text, which is why the next line compares emptiness as
        // well.
        EXPECT_EQ(BuildingDataManager::refusalOf(c.record).rfind(refusal, 0), 0u);
        EXPECT_EQ(BuildingDataManager::refusalOf(c.record).empty(), refusal.empty());
        LogCapture log;
        // Building 1 goes first and takes lot 1. The last two cases also lean on the round before:
        // refusalOf runs ahead of this line, so the holder of lot 1 that it names is the one left
        // in the store by the previous list.
        store()->addBuildings(listOf({{{"id", 1}, {"itemid", 100000}, {"level", 3}, {"pos", 1}}, c.record}));
        EXPECT_EQ(store()->getBuilding(2) != nullptr, refusal.empty());
        EXPECT_EQ(store()->getBuilding(1)->getLevel(), 3);
        // A refused record must not take over the lot link, even when it names the same lot.
        EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(1)->getBuildingId(), 1);
        if (refusal.empty()) {
            EXPECT_TRUE(log.lines().empty());
        } else {
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains("BuildingDataManager: building record refused, " + refusal));
        }
    }
}

TEST_F(BuildingDataManagerTest, AListNamingOneIdTwiceIsRefusedWholeAndABadRecordAlone) {
    store()->addBuildings(listOf({{{"id", 1}, {"itemid", 100000}, {"pos", 1}}, {{"id", 2}, {"itemid", 100400}, {"pos", 2}}}));
    ValueVector repeated;
    // The copies differ only in level, so the id alone makes them repeats.
    for (int i = 0; i < 28; ++i) repeated.push_back(Value(ValueMap{{"id", 5}, {"itemid", 101800}, {"level", i + 1}}));
    // The second list writes the same id once as a number and once as text. Both read as 3, so it
    // is a repeat as well.
    for (const ValueVector& list : {repeated, listOf({{{"id", 3}, {"itemid", 101800}}, {{"id", "3"}, {"itemid", 101800}}})}) {
        LogCapture log;
        store()->addBuildings(list);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("BuildingDataManager: building list refused, it names one id twice"));
        std::vector<int> ids;
        for (const auto& entry : store()->getBuildings()) ids.push_back(entry.first);
        // The refusal comes before the old set is touched, so buildings 1 and 2 survive both
        // lists.
        EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    }
    // A bad record goes alone; the rest of the list replaces the set.
    LogCapture log;
    store()->addBuildings(listOf({{{"id", 3}, {"itemid", 101800}, {"pos", 3}}, {{"id", 4}, {"itemid", 4}, {"pos", 4}},
                                  {{"id", 6}, {"itemid", 101800}, {"pos", 4}}}));
    EXPECT_EQ(log.lines().size(), 1u);
    std::vector<int> ids;
    for (const auto& entry : store()->getBuildings()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{3, 6}));
    // The refused building 4 named this lot before 6 did; it must not have reserved it.
    EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(4)->getBuildingId(), 6);
}

// A lot holds one standing building of a list; the first one stays, and a
// gone building before it leaves the lot free for it.
TEST_F(BuildingDataManagerTest, AListPutsOneStandingBuildingOnALot) {
    LogCapture log;
    store()->addBuildings(listOf({{{"id", 1}, {"itemid", 101800}, {"pos", 3}},
                                  {{"id", 2}, {"itemid", 101800}, {"pos", 3}},
                                  {{"id", 3}, {"itemid", 101800}, {"pos", 3}, {"status", -1}},
                                  {{"id", 4}, {"itemid", 101800}, {"pos", 4}, {"status", -1}},
                                  {{"id", 5}, {"itemid", 101800}, {"pos", 4}}}));
    std::vector<int> ids;
    for (const auto& entry : store()->getBuildings()) ids.push_back(entry.first);
    // Building 1 stands on lot 3, so both 2 and the gone 3 are refused there. On lot 4 the gone
    // building comes first and does not hold the lot, so 4 and 5 both stay.
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("BuildingDataManager: building record refused, the lot 3 is held by the building 1"));
    EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(3)->getBuildingId(), 1);
    // Both 4 and 5 name this lot, but the link belongs to the one that stands.
    EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(4)->getBuildingId(), 5);
}

TEST_F(BuildingDataManagerTest, BuildingsAreFoundByTheirLot) {
    store()->addBuildings(listOf({{{"id", 1}, {"pos", 3}, {"status", -1}}, {{"id", 2}, {"pos", 3}}, {{"id", 3}, {"pos", 4}}}));
    ASSERT_NE(store()->getBuildingByPos(3), nullptr);
    // Building 1 has the lower id and the same lot but is gone, so the lookup goes on to 2.
    EXPECT_EQ(store()->getBuildingByPos(3)->getId(), 2);
    EXPECT_EQ(store()->getBuildingByPos(4)->getId(), 3);
    // Position 0 stands for having no lot, so it finds nothing.
    EXPECT_EQ(store()->getBuildingByPos(0), nullptr);
    EXPECT_EQ(store()->getBuildingByPos(9), nullptr);
}

TEST_F(BuildingDataManagerTest, TheResetEmptiesEverySetAndFreesTheLots) {
    store()->addBuildings(listOf({{{"id", 1}, {"pos", 1}, {"itemid", 100000}, {"level", 2}}}));
    store()->addBuildingQueues(listOf({builder(11, 0, 0, 0)}));
    store()->addResearchQueues(listOf({{{"id", 31}, {"techid", 5}}}));
    // Taken before the reset, so that the record can still be read once the store has let go of
    // it.
    const std::shared_ptr<Building> kept = store()->getBuilding(1);
    GameUser::getInstance()->resetAllData();
    EXPECT_TRUE(store()->getBuildings().empty());
    EXPECT_TRUE(store()->getBuildingQueues().empty());
    EXPECT_TRUE(store()->getResearchQueues().empty());
    EXPECT_EQ(store()->getBuilding(1), nullptr);
    EXPECT_EQ(store()->getIdleBuildingQueue(), nullptr);
    EXPECT_EQ(store()->getBuildingCountByType(100000), 0);
    EXPECT_EQ(Building::getStrongholdLevel(), 0);
    // A lot reports building id 0 when it is free. The link lives outside the store, so emptying
    // the building set alone would leave it behind.
    EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(1)->getBuildingId(), 0);
    // A holder keeps its record alive.
    EXPECT_EQ(kept->getLevel(), 2);
    store()->resetAllData();  // empty: nothing happens
    EXPECT_TRUE(store()->getBuildings().empty());
}

TEST_F(BuildingDataManagerTest, TheIdleBuilderIsTheFirstUsableIdleQueue) {
    // Queue 5 ends exactly now and queue 2 a second ago, so both are idle. Queue 0 runs for
    // another minute.
    store()->addBuildingQueues(listOf({builder(5, 0, 0, kNow), builder(2, 0, 0, kNow - 1000), builder(1, 3, 0, 0),
                                       builder(0, 0, 1, kNow + 60000)}));
    std::vector<int> ids;
    for (const auto& entry : store()->getBuildingQueues()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 5}));
    // Queue 1 is an extra builder without effect 4; queue 0 is busy.
    ASSERT_NE(store()->getIdleBuildingQueue(), nullptr);
    // Queues 2 and 5 both qualify and the lower id wins, whatever the order of the list.
    EXPECT_EQ(store()->getIdleBuildingQueue()->getId(), 2);
    EXPECT_EQ(store()->getIdleBuildingQueue(99999)->getId(), 2);
    EXPECT_TRUE(store()->hasIdleBuildingQueue());
    EffectDataManager::getInstance()->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 4}, {"effect_value", 1}});
    // With effect 4 in place the extra builder counts too, and its id 1 comes before 2.
    EXPECT_EQ(store()->getIdleBuildingQueue()->getId(), 1);

    // The lookups by job need the rows they time.
    store()->addBuildings(listOf({{{"id", 8}, {"itemid", 101800}, {"level", 1}}, {{"id", 9}, {"itemid", 101800}, {"level", 7}}}));
    EXPECT_NE(store()->getIdleConstructionQueue(101800), nullptr);
    // There is a free builder, but type 123 has no level row to build from.
    EXPECT_EQ(store()->getIdleConstructionQueue(123), nullptr);
    EXPECT_NE(store()->getIdleUpgradeQueue(8), nullptr);
    // Building 9 is at level 7, for which the farm has no rows; building 8 can go from level 1 to
    // level 2.
    EXPECT_EQ(store()->getIdleUpgradeQueue(9), nullptr);
    EXPECT_EQ(store()->getIdleUpgradeQueue(77), nullptr);
    EXPECT_NE(store()->getIdleRemoveQueue(8), nullptr);
    EXPECT_EQ(store()->getIdleRemoveQueue(77), nullptr);

    // The new list replaces all four queues, leaving a single busy one, so even a job with a valid
    // row finds no builder.
    store()->addBuildingQueues(listOf({builder(0, 0, 1, kNow + 60000)}));
    EXPECT_EQ(store()->getIdleBuildingQueue(), nullptr);
    EXPECT_FALSE(store()->hasIdleBuildingQueue());
    EXPECT_EQ(store()->getIdleConstructionQueue(101800), nullptr);
}

TEST_F(BuildingDataManagerTest, ResearchQueuesAreFoundIdleAndByTech) {
    store()->addResearchQueues(listOf({{{"id", 4}, {"techid", 7}, {"status", 1}, {"endtime", "1"}},
                                       {{"id", 2}, {"techid", 7}, {"status", 0}, {"endtime", "1"}},
                                       {{"id", 3}, {"type", 1}, {"techid", 8}}}));
    // Queues 2 and 4 both name tech 7; the lower id is returned.
    EXPECT_EQ(store()->getResearchQueueByTechId(7)->getId(), 2);
    EXPECT_EQ(store()->getResearchQueueByTechId(9), nullptr);
    // Queue 4 has an end time long past but status 1, and the status keeps it busy. Queue 3 is of
    // type 1 and is not usable yet.
    EXPECT_EQ(store()->getIdleResearchQueue()->getId(), 2);
    // The update carries no tech, so queue 2 keeps tech 7 and is still found by it below.
    store()->addResearchQueue({{"id", 2}, {"status", 1}});
    EXPECT_EQ(store()->getIdleResearchQueue(), nullptr);
    EXPECT_FALSE(store()->hasIdleResearchQueue());
    EXPECT_EQ(store()->getResearchQueueByTechId(7)->getId(), 2);  // a running one as well
    EffectDataManager::getInstance()->addEffectData({{"id", 1}, {"uid", "u"}, {"effect_id", 17}, {"effect_percent", 1.0}});
    // Effect 17 opens the queue of type 1, the only one here that is not running.
    EXPECT_EQ(store()->getIdleResearchQueue()->getId(), 3);
}

TEST_F(BuildingDataManagerTest, ConcurrentFirstCallsMakeOneStore) {
    // Sized before the threads start, so each thread writes its own element and the vector never
    // moves. No lock is needed, and the values are read only after every join.
    std::vector<BuildingDataManager*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&seen, i] { seen[i] = BuildingDataManager::getInstance(); });
    for (std::thread& t : threads) t.join();
    for (BuildingDataManager* s : seen) EXPECT_EQ(s, store());
}
