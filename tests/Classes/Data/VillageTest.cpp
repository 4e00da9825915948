/*
 * Checks a city's resources, which are worked out on reading and not by a timer. Each getter adds
 * the hourly rate over the steady time since that resource was last read, keeps to the storage
 * limit, and stores the new amount and time. updateResource takes rates and limits from the
 * buildings and effects in the shared stores, while fromValueMap sets the amounts. The fixture
 * fills those stores with one building per resource, making one unit a second. The last test sends
 * messages through the real handlers and compares the city with a simulated server second by
 * second.
 */
#include "Data/Village.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TroopUpkeep.h"
#include "../Config/TableDatabaseFile.h"
#include "../Config/TableLoads.h"
#include "Config/ConfigController.h"
#include "Config/Building/BuildingConfig.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

// In milliseconds. The manual clock starts here, so the expected times are written as kStart plus
// the time advanced.
constexpr int64_t kStart = 1700000000000;
constexpr int kWood = 102000;
constexpr int kIron = 101900;
constexpr int kFood = 101800;
constexpr int kGold = 100900;
constexpr int kStone = 102500;

// Builds one row of the building table, all as strings. The row id is type + level - 1, so level 1
// has the type itself as its id and level 2 of wood is 102001. para1 is the production per hour
// and para2 the storage.
engine::ValueMap level(int type, int level, int para1, int para2) {
    return {{"id", std::to_string(type + level - 1)},
            {"type", std::to_string(type)},
            {"level", std::to_string(level)},
            {"para1", std::to_string(para1)},
            {"para2", std::to_string(para2)}};
}

// The map is taken by value because three keys are written into it. The effect id also serves as
// the record's id.
void giveEffect(int effectId, engine::ValueMap percents) {
    percents["id"] = effectId;
    percents["uid"] = "u";
    percents["effect_id"] = effectId;
    EffectDataManager::getInstance()->addEffectData(percents);
}

class VillageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kStart);
        emptyTablesAtTheEngineReset();
        // Each resource building at level 1 makes 3600 an hour and stores 5000;
        // level 2 of wood makes 1000 more and stores 1000 more.
        ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME,
                                    {level(kWood, 1, 3600, 5000), level(kWood, 2, 4600, 6000),
                                     level(kIron, 1, 3600, 5000), level(kFood, 1, 3600, 5000),
                                     level(kGold, 1, 3600, 5000), level(kStone, 1, 3600, 5000)}));
        // The order matters: the rows must be in the table before they are loaded, and loaded
        // before build() looks them up by id.
        BuildingConfig::loadBuildingConfig();
        buildings_ = {kWood, kIron, kFood, kGold, kStone};
        build();
    }
    // The city data store holds one building per level row id of buildings_.
    void build() {
        engine::ValueVector list;
        int id = 0;
        for (int32_t configId : buildings_) {
            const std::shared_ptr<BuildingConfig> row = BuildingConfig::getBuildingConfig(configId);
            // A failed assert in a helper leaves only build(), so the calling test would go on
            // with the buildings stored before.
            ASSERT_NE(row, nullptr) << configId;
            list.push_back(engine::Value(engine::ValueMap{
                {"id", ++id}, {"itemid", row->getType()}, {"level", row->getLevel()}, {"status", 0}}));
        }
        // The new list takes the place of the stored one. Tests rely on this when they clear
        // buildings_ and build again to get a city with none.
        BuildingDataManager::getInstance()->addBuildings(list);
    }
    // The player, the tables and the effects outlive a test. Effects left behind would change the
    // rates of the next one.
    void TearDown() override {
        GameUser::getInstance()->addBarrackDatas(engine::ValueVector{});
        emptyTablesAtTheEngineReset();
        EffectDataManager::getInstance()->resetAllData();
    }

    // Asked for on each call and not kept, so it is still the player's city after
    // GameUser::resetAllData.
    std::shared_ptr<Village> city() { return GameUser::getInstance()->getVillage(); }

    // Holds row ids, not types. The type constants can stand here because a level 1 row has its
    // type as its id.
    std::vector<int32_t> buildings_;
};

}  // namespace

TEST_F(VillageTest, ANewCityIsEmpty) {
    Village village;
    EXPECT_EQ(village.getId(), 0);
    EXPECT_EQ(village.getPos(), engine::Vec2());
    EXPECT_EQ(village.getDiamond(), 0);
    EXPECT_EQ(village.getWoodProductivity()->effectId, 0);
    EXPECT_EQ(village.getWoodProductivity()->totalValue, 0);
    EXPECT_EQ(village.getFoodConsumption()->baseValue, 0);
    // The five buildings are already in the store, but the city has not been computed from them
    // yet, so its limits are still 0.
    EXPECT_EQ(village.getStoneUpperLimit(), 0);
}

TEST_F(VillageTest, AServerRecordFillsTheCity) {
    Village village;
    // A number may come as a string, as y does here, and amounts keep their fractions.
    village.fromValueMap({{"id", 12}, {"x", 40}, {"y", "-7"}, {"wood", 100.5}, {"iron", 2}, {"food", 3},
                          {"gold", 4}, {"stone", 5}, {"diamond", 99}});
    EXPECT_EQ(village.getId(), 12);
    EXPECT_EQ(village.getPos(), engine::Vec2(40, -7));
    EXPECT_EQ(village.getServerWood(), 100.5);
    EXPECT_EQ(village.getUserWood(), 100.5);
    EXPECT_EQ(village.getUserStone(), 5);
    EXPECT_EQ(village.getServerStone(), 5);
    EXPECT_EQ(village.getServerTime(), kStart);
    EXPECT_EQ(village.getUserStoneTime(), kStart);
    EXPECT_EQ(village.getDiamond(), 99);

    // setX and setY leave the float position alone.
    village.setX(1);
    EXPECT_EQ(village.getPos(), engine::Vec2(40, -7));
}

// The amounts grow on the time since the server gave them: the steady
// reading, whatever the server clock's estimate says.
TEST_F(VillageTest, TheClockIsTheSteadyReading) {
    // Puts the estimate 5 s behind the steady reading. With no difference the last check could not
    // tell the two clocks apart.
    GameUser::getInstance()->setTimeDiff(-5000);
    Village village;
    village.fromValueMap({{"wood", 1}});
    EXPECT_EQ(village.getUserWoodTime(), engine::Clock::steadyMillis());
    EXPECT_EQ(village.getServerTime(), engine::Clock::steadyMillis());
    EXPECT_EQ(Village::now(), engine::Clock::steadyMillis());
    EXPECT_NE(Village::now(), GameUser::correctedNow());
}

TEST_F(VillageTest, ProductionComesFromBuildingsAndEffects) {
    buildings_.push_back(kWood + 1);  // a second wood building, at level 2
    build();
    // Wood gets 10 + 25 percent from effect 1000 and 5 from 1004, 40 in all. The base is 3600 +
    // 4600 = 8200, so the total is 11480 an hour, and the storage is 5000 + 6000 = 11000.
    giveEffect(1000, {{"detail_percent_building", 10}, {"detail_percent_item", 25}});
    giveEffect(1004, {{"detail_percent_tech", 5}});
    giveEffect(1002, {{"detail_percent_vip", 50}});
    giveEffect(3060, {{"detail_percent_skill", 90}});
    Village village;
    village.updateResource();

    // This pointer is used again after the second updateResource, so the object behind it has to
    // outlive a recomputation.
    const ResourceProductivity* wood = village.getWoodProductivity();
    EXPECT_EQ(wood->effectId, 1000);
    EXPECT_EQ(wood->baseValue, 8200);
    EXPECT_DOUBLE_EQ(wood->totalValue, 8200 * 140 / 100.0);
    EXPECT_DOUBLE_EQ(wood->getTotalEffect(), 40);
    EXPECT_EQ(village.getWoodUpperLimit(), 11000);

    // 1004 raises every resource, 1002 only food; the upkeep effect none.
    EXPECT_DOUBLE_EQ(village.getIronProductivity()->totalValue, 3600 * 1.05);
    EXPECT_DOUBLE_EQ(village.getFoodProductivity()->totalValue, 3600 * 1.55);
    EXPECT_DOUBLE_EQ(village.getStoneProductivity()->totalValue, 3600 * 1.05);
    EXPECT_EQ(village.getStoneProductivity()->effectId, 1005);
    EXPECT_EQ(village.getGoldProductivity()->effectId, 1003);

    // Percents are counted afresh on each recomputation.
    village.updateResource();
    // If the second pass had added its percents to those of the first, the effect would be 80
    // percent and the total 14760.
    EXPECT_DOUBLE_EQ(wood->totalValue, 8200 * 1.4);
}

TEST_F(VillageTest, ACityWithoutBuildingsProducesNothing) {
    buildings_.clear();
    build();
    // Half as much again of nothing is nothing. The limit is 0 too, so the 100 already held lies
    // above it and has to stay.
    giveEffect(1004, {{"detail_percent_tech", 50}});
    Village village;
    village.fromValueMap({{"wood", 100}, {"iron", 100}, {"gold", 100}, {"stone", 100}});
    village.updateResource();
    engine::Clock::advance(3600 * 1000);
    EXPECT_EQ(village.getWood(), 100);
    EXPECT_EQ(village.getIron(), 100);
    EXPECT_EQ(village.getGold(), 100);
    EXPECT_EQ(village.getStone(), 100);
    EXPECT_EQ(village.getResourceUpperLimit(WOOD), 0);
}

TEST_F(VillageTest, AmountsAdvanceOnReadOverMovedClockTime) {
    Village village;
    village.fromValueMap({{"wood", 100}, {"iron", 100}, {"food", 100}, {"gold", 100}, {"stone", 100}});
    village.updateResource();

    // 3600 an hour is one a second, so ten seconds take wood from 100 to 110.
    engine::Clock::advance(10000);
    EXPECT_DOUBLE_EQ(village.getWood(), 110);
    EXPECT_EQ(village.getUserWood(), 110);
    EXPECT_EQ(village.getUserWoodTime(), kStart + 10000);
    // Only the resource that is read moves.
    EXPECT_EQ(village.getUserIron(), 100);
    EXPECT_EQ(village.getUserIronTime(), kStart);

    // Wood now gains the 10 s since its last read and the other four gain 20 s from kStart, so all
    // five meet at 120.
    engine::Clock::advance(10000);
    EXPECT_DOUBLE_EQ(village.getWood(), 120);
    EXPECT_DOUBLE_EQ(village.getIron(), 120);
    EXPECT_DOUBLE_EQ(village.getFood(), 120);
    EXPECT_DOUBLE_EQ(village.getGold(), 120);
    EXPECT_DOUBLE_EQ(village.getStone(), 120);

    // A new rate applies to the whole time since the last read.
    buildings_.push_back(kWood + 1);
    build();
    // The notification makes the city work out its rates again without a call to updateResource.
    // The next ten seconds then give 8200 * 10 / 3600, about 22.8 wood.
    engine::NotificationCenter::getInstance().postNotification("building_updated");
    engine::Clock::advance(10000);
    EXPECT_DOUBLE_EQ(village.getWood(), 120 + 8200 * 10.0 / 3600);
}

TEST_F(VillageTest, AmountsStopAtTheLimitAndOverflowStays) {
    Village village;
    // Wood is 10 short of its limit of 5000 while an hour would bring 3600, so it is cut off
    // there. Iron starts 4000 above the limit.
    village.fromValueMap({{"wood", 4990}, {"iron", 9000}});
    village.updateResource();
    engine::Clock::advance(3600 * 1000);
    EXPECT_EQ(village.getWood(), 5000);
    engine::Clock::advance(3600 * 1000);
    EXPECT_EQ(village.getWood(), 5000);
    // Above the limit after a reward: neither grows nor shrinks.
    EXPECT_EQ(village.getIron(), 9000);
    // The time moves on although the amount does not. Otherwise the two hours spent above the
    // limit could be credited later, once iron had been used up.
    EXPECT_EQ(village.getUserIronTime(), kStart + 2 * 3600 * 1000);
}

TEST_F(VillageTest, FoodFallsWhileTheTroopsEatMore) {
    buildings_ = {};
    build();
    // With no farm, 360 an hour takes 0.1 food a second, so the first ten seconds use up exactly
    // the 1 food held. Another ten would lead to -1, and the amount stops at 0.
    upkeep_test::troopsEat(360);
    Village village;
    village.fromValueMap({{"food", 1}});
    village.updateResource();
    engine::Clock::advance(10000);
    EXPECT_EQ(village.getFood(), 0);
    EXPECT_TRUE(village.isFoodDecreasing());
    engine::Clock::advance(10000);
    EXPECT_EQ(village.getFood(), 0);
}

TEST_F(VillageTest, FoodAboveItsLimitFallsOnlyWhileConsumptionExceedsProduction) {
    Village village;
    village.fromValueMap({{"food", 6000}});
    village.updateResource();  // 3600 an hour, limit 5000
    engine::Clock::advance(3600 * 1000);
    EXPECT_EQ(village.getFood(), 6000);
    EXPECT_FALSE(village.isFoodDecreasing());

    // Eating 7200 against 3600 made loses 3600 an hour: 6000 falls to 2400 in the first hour and
    // to 600 in the half hour after it. No updateResource follows this line, so the read itself
    // must count the new upkeep.
    upkeep_test::troopsEat(7200);
    engine::Clock::advance(3600 * 1000);
    EXPECT_DOUBLE_EQ(village.getFood(), 6000 - 3600);
    // Under the limit again, it goes on falling.
    engine::Clock::advance(1800 * 1000);
    EXPECT_DOUBLE_EQ(village.getFood(), 2400 - 1800);
}

TEST_F(VillageTest, TheUpkeepReductionLowersOnlyTheConsumption) {
    upkeep_test::troopsEat(500 * 2);
    // Effect 3060 takes 20 percent off the upkeep, 1000 to 800, and leaves the farm's 3600 alone.
    giveEffect(3060, {{"detail_percent_tech", 20}});
    Village village;
    village.updateResource();
    village.getFood();
    EXPECT_EQ(village.getFoodConsumption()->baseValue, 1000);
    EXPECT_DOUBLE_EQ(village.getFoodConsumption()->totalValue, 800);
    EXPECT_EQ(village.getFoodConsumption()->effectId, 0);
    EXPECT_DOUBLE_EQ(village.getFoodProductivity()->totalValue, 3600);
}

TEST_F(VillageTest, ARecordWithoutAResourceKeepsItsProduction) {
    Village village;
    village.fromValueMap({{"wood", 100}, {"stone", 100}, {"food", 100}});
    village.updateResource();
    engine::Clock::advance(10000);
    // Wood takes the record's 50 outright, without the ten seconds of growth. Had stone not been
    // advanced first, it would stay at 100 with its time moved on, and those seconds would be
    // lost.
    village.fromValueMap({{"wood", 50}});
    EXPECT_EQ(village.getUserWood(), 50);
    // Stone and food were advanced before their time moved on.
    EXPECT_DOUBLE_EQ(village.getUserStone(), 110);
    EXPECT_DOUBLE_EQ(village.getUserFood(), 110);
    EXPECT_EQ(village.getUserStoneTime(), kStart + 10000);
    engine::Clock::advance(10000);
    // 110 plus ten more seconds. A reading of 130 would mean that the first ten seconds were
    // counted twice.
    EXPECT_DOUBLE_EQ(village.getStone(), 120);
}

TEST_F(VillageTest, TheValueMapHoldsEveryResource) {
    Village village;
    village.fromValueMap({{"id", 3}, {"x", 1}, {"y", 2}, {"wood", 1}, {"iron", 2}, {"food", 3}, {"gold", 4},
                          {"stone", 5}, {"diamond", 6}});
    const engine::ValueMap map = village.toValueMap();
    EXPECT_EQ(map.at("id").asInt(), 3);
    EXPECT_EQ(map.at("x").asInt(), 1);
    EXPECT_EQ(map.at("y").asInt(), 2);
    EXPECT_EQ(map.at("wood").asDouble(), 1);
    EXPECT_EQ(map.at("gold").asDouble(), 4);
    EXPECT_EQ(map.at("stone").asDouble(), 5);
    EXPECT_EQ(map.at("diamond").asDouble(), 6);

    // Reading the map back ties the two methods together: the keys that toValueMap writes must be
    // those that fromValueMap reads.
    Village copy;
    copy.fromValueMap(map);
    EXPECT_EQ(copy.getUserStone(), 5);
}

TEST_F(VillageTest, ResourceTypesOutsideTheRange) {
    city()->fromValueMap({{"wood", 1}, {"iron", 2}, {"food", 3}, {"gold", 4}, {"stone", 5}});
    city()->updateResource();
    struct Case {
        int type;
        double amount;
        double limit;
    };
    // Types 1 to 5 are wood, iron, food, gold and stone, and each amount equals its type, so a
    // mix-up would show. The types 0, 6 and -1 read 0 for both amount and limit.
    for (const Case& c : std::vector<Case>{{1, 1, 5000}, {2, 2, 5000}, {3, 3, 5000}, {4, 4, 5000}, {5, 5, 5000},
                                           {0, 0, 0}, {6, 0, 0}, {-1, 0, 0}}) {
        const auto type = static_cast<ResourceType>(c.type);
        EXPECT_EQ(city()->getResource(type), c.amount) << c.type;
        EXPECT_EQ(city()->getResourceUpperLimit(type), c.limit) << c.type;
    }
    // Here type 0 is answered with the food record and not with an empty one, unlike the amount
    // and the limit.
    EXPECT_EQ(city()->getResourceProductivity(static_cast<ResourceType>(0)), city()->getFoodProductivity());
    EXPECT_EQ(city()->getResourceProductivity(STONE), city()->getStoneProductivity());
}

TEST_F(VillageTest, GetResourceReadsTheCityOfThePlayerNow) {
    Village other;
    // The 77 wood of this city is not what getResource returns. That call answers for the player's
    // city whichever object it is made on, so use getWood to read a particular one.
    other.setUserWood(77);
    city()->setUserWood(5);
    EXPECT_EQ(other.getResource(WOOD), 5);
    GameUser::getInstance()->resetAllData();
    EXPECT_EQ(other.getResource(WOOD), 0);
}

TEST_F(VillageTest, EffectListUpdatesRecomputeAndADestroyedCityStopsListening) {
    {
        // Nothing calls updateResource here. The city listens from its construction on, and the
        // notification alone brings the limit from 0 to 5000.
        Village village;
        engine::NotificationCenter::getInstance().postNotification("ui_effect_list_updated");
        EXPECT_EQ(village.getWoodUpperLimit(), 5000);
    }
    // Sent once the city is gone. A listener left registered would be called on a destroyed
    // object.
    engine::NotificationCenter::getInstance().postNotification("ui_effect_list_updated");
}

TEST_F(VillageTest, AClockThatStepsBackProducesNothing) {
    Village village;
    village.fromValueMap({{"wood", 100}, {"food", 100}});
    village.updateResource();
    // Taken as a span, minus 60 s at one wood a second would bring the 100 down to 40.
    engine::Clock::setMillis(kStart - 60000);
    EXPECT_EQ(village.getWood(), 100);
    EXPECT_EQ(village.getFood(), 100);
}

// A move of the server clock's estimate, back or forward, by an answer's
// latency or a day, moves no amount: each grows and is charged on the
// steady time alone, every span once.
TEST_F(VillageTest, AMoveOfTheEstimateMovesNoAmount) {
    // perSecond is the net change of food: (3600 - 0) / 3600 = 1 with no troops and (3600 - 7200)
    // / 3600 = -1 with them. Wood gains one a second in both cases.
    const struct {
        const char* label;
        int eatPerHour;
        double perSecond;
    } cases[] = {{"the farms make food", 0, 1}, {"the troops eat more", 7200, -1}};
    GameUser* user = GameUser::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        upkeep_test::troopsEat(c.eatPerHour);
        Village village;
        village.fromValueMap({{"wood", 1000}, {"food", 1000}});
        village.updateResource();
        // Counts the steady time over all the moves of a case, so an error made at one move still
        // shows at the later ones.
        int seconds = 0;
        for (const int64_t move : {int64_t{0}, int64_t{-2000}, int64_t{3600 * 1000}, int64_t{-24 * 3600 * 1000},
                                   int64_t{24 * 3600 * 1000}}) {
            SCOPED_TRACE(move);
            // The moves add up and are not undone, so the second case begins with a difference
            // 3,598 s greater than the first did. The reads right after this line come before any
            // time has passed and must not jump.
            user->setTimeDiff(user->getTimeDiff() + move);
            EXPECT_DOUBLE_EQ(village.getWood(), 1000 + seconds);
            EXPECT_DOUBLE_EQ(village.getFood(), 1000 + seconds * c.perSecond);
            engine::Clock::advance(10000);
            seconds += 10;
            EXPECT_DOUBLE_EQ(village.getWood(), 1000 + seconds);
            EXPECT_DOUBLE_EQ(village.getFood(), 1000 + seconds * c.perSecond);
        }
    }
}

// The city read as the HUD reads it, every second, while the answers come as
// a wrong server node or a bad network stamps them: the city shows the
// server's amounts throughout, while the clock is off and after two right
// stamps have put it right. 1,000 wood growing 3,600 an hour and 1,000 food
// falling 3,600 an hour (the troops eat 7,200, the farm gives 3,600): the
// server has one more wood and one less food each second. The answers that
// carry amounts carry the server's.
TEST_F(VillageTest, TheCityShowsTheServersAmountsWhateverTheStampsSay) {
    constexpr int64_t kSecond = 1000;
    constexpr int64_t kHour = 3600 * kSecond;
    constexpr int64_t kDay = 24 * kHour;
    enum Kind { kStamp, kAnswer, kPush };
    struct Event {
        int after;         // seconds since the event before
        Kind kind;         // a stamped push, a stamped answer with the amounts, a "pr" with them
        const char* code;  // the answer's
        int64_t off;       // its stamp from the server's time
    };
    // Each case ends on right stamps, because the estimate is compared with the true time after
    // its events. Where the clock was an hour or a day off there are two of them; where it was 2 s
    // to 4 minutes off, one is enough.
    const struct {
        const char* label;
        std::vector<Event> events;
    } cases[] = {
        {"a reload a day ahead", {{10, kAnswer, "ereload", kDay}, {20, kStamp, "", 0}, {1, kStamp, "", 0}}},
        {"a reload a day behind", {{10, kAnswer, "ereload", -kDay}, {20, kStamp, "", 0}, {1, kStamp, "", 0}}},
        {"a login's answer an hour ahead", {{10, kAnswer, "ejzh", kHour}, {20, kStamp, "", 0}, {1, kStamp, "", 0}}},
        {"two stamps an hour ahead, then two right ones",
         {{10, kStamp, "", kHour}, {1, kStamp, "", kHour}, {20, kStamp, "", 0}, {1, kStamp, "", 0}}},
        {"a stamp 90 s behind, a push of the amounts, the right stamp",
         {{10, kStamp, "", -90 * kSecond}, {5, kPush, "", 0}, {15, kStamp, "", 0}}},
        {"a stamp 4 minutes ahead, a push of the amounts, the right stamp",
         {{10, kStamp, "", 240 * kSecond}, {5, kPush, "", 0}, {15, kStamp, "", 0}}},
        {"a stamp 2 s behind, the right stamp", {{10, kStamp, "", -2 * kSecond}, {20, kStamp, "", 0}}},
        {"a stamp 4 minutes behind, the right stamp", {{10, kStamp, "", -240 * kSecond}, {20, kStamp, "", 0}}},
    };
    // The handlers of "ejzh" and "ereload", of "pmui" (it carries the server's time) and "pr".
    AccountManager::getInstance();
    // The returned object is not used. The call is needed so that the handlers exist before the
    // first message is sent.
    UserManager::getInstance();
    ExtensionHandler* dispatch = ExtensionHandler::getInstance();
    // The server's time: a second ahead of the device's, on the steady reading.
    const auto truth = [] { return engine::Clock::steadyMillis() + 1000; };
    // Hands a message to the dispatcher and steps the director once, so that work left for the
    // next frame is done before the city is read. The step of 0 s adds no time of its own.
    const auto deliver = [dispatch](const char* code, engine::ValueMap params) {
        dispatch->handle({{"cmd", code}, {"params", std::move(params)}});
        engine::Director::getInstance().step(0.0f);
    };
    const auto stamped = [](int64_t server) { return engine::ValueMap{{"timestamp", std::to_string(server)}}; };
    // Builds the answer to a login or a reload. The stamp and the amounts are separate arguments,
    // so a wrong stamp can travel with right amounts.
    const auto answer = [&](const char* code, int64_t server, const engine::ValueMap& amounts) {
        engine::ValueMap params = stamped(server);
        params["user"] = engine::ValueMap{{"id", "lord-1"}};
        params["general"] = engine::ValueMap{{"target_id", "lord-1"}};
        params["village"] = amounts;
        params["queue"] = engine::ValueMap{{"march_queue", engine::ValueVector{}}};
        deliver(code, params);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The reset comes first so that it cannot wipe what the next lines set up. It also lets
        // each case begin with a clock that has taken no stamp.
        GameUser::getInstance()->resetAllData();
        build();
        upkeep_test::troopsEat(7200);
        // The login: its stamp taken, the first since the reset; the city filled.
        answer("ejzh", truth(), {{"wood", 1000}, {"food", 1000}});
        // The rest of the case is measured against truth(), so the test stops here unless the
        // login's stamp was taken exactly.
        ASSERT_EQ(GameUser::correctedNow(), truth());
        city()->updateResource();
        int second = 0;
        // Reads second by reference and so follows the count: after 10 s it gives 1010 wood and
        // 990 food.
        const auto servers = [&second] { return engine::ValueMap{{"wood", 1000 + second}, {"food", 1000 - second}}; };
        // The city's amounts against the server's; the first miss of a case is told and ends it.
        const auto asTheServer = [&] {
            const double wood = city()->getResource(WOOD);
            const double food = city()->getResource(FOOD);
            // One unit is one second of change, which leaves room for a rounding of the time. An
            // hour wrongly credited would add 3600 wood and be far outside.
            if (std::abs(wood - (1000 + second)) <= 1 && std::abs(food - (1000 - second)) <= 1) return true;
            ADD_FAILURE() << "at " << second << " s the city has wood " << wood << " and food " << food
                          << ", the server " << 1000 + second << " and " << 1000 - second;
            return false;
        };
        // Stops at the first miss and passes it on, so one fault is not reported again for every
        // second that follows. Each read also stores the amounts, which cuts the time into spans
        // of one second.
        const auto readEachSecond = [&](int seconds) {
            for (int i = 0; i < seconds; ++i) {
                engine::Clock::advance(kSecond);
                ++second;
                if (!asTheServer()) return false;
            }
            return true;
        };
        bool right = true;
        for (const Event& e : c.events) {
            right = readEachSecond(e.after);
            if (!right) break;
            // The error goes into the stamp only. This message carries no amounts, so whatever it
            // changes in the city comes from the clock.
            if (e.kind == kStamp) deliver("pmui", stamped(truth() + e.off));
            if (e.kind == kAnswer) answer(e.code, truth() + e.off, servers());
            if (e.kind == kPush) {
                engine::ValueMap push = servers();
                // These three go along as 0 and are not compared. The push has no stamp either, so
                // it meets the estimate as the last stamp left it.
                for (const char* key : {"iron", "gold", "diamond"}) push[key] = 0;
                deliver("pr", push);
            }
            // Compared before any time passes, so a jump made by the message itself is caught here
            // and not mixed up with growth in the seconds after it.
            right = asTheServer();
            if (!right) break;
        }
        // The miss is already reported, so the next case can run; its reset clears what this one
        // left.
        if (!right) continue;
        // The clock is right again.
        EXPECT_EQ(GameUser::correctedNow(), truth());
        // Twenty more seconds show that no late correction follows once the clock is right. The
        // result can be dropped because asTheServer reports a miss itself.
        readEachSecond(20);
    }
}
