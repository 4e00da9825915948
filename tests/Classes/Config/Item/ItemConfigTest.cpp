/*
 * Checks the item table and the diamond prices worked out from it. Loading or pushing a row stores
 * an item by id and, if the row fits, enters it in a price list: speed-ups by duration, resource
 * packs by amount. The pricing calls read these lists, the player's stock and held items, and, for
 * buildings, the free time and effects. This state is static or in singletons, so a test must
 * supply rows, load the tables and set the player's values before it asks for a price.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigController.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Science/ScienceConfig.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "LogCapture.h"

namespace {
using Pairs = std::vector<ItemConfig::ItemsPrice>;

// A row for the speed-up list: type 1, para1 1 for the general scope and para3 for the seconds.
// The numbers are written as text, as a table holds them.
engine::ValueMap speedUp(int id, int seconds, double price) {
    return {{"id", std::to_string(id)}, {"type", "1"}, {"para1", "1"}, {"para3", std::to_string(seconds)},
            {"price", std::to_string(price)}};
}

// A row for a resource list: type 2, with the resource code in para1 and the amount in para2. The
// codes used here are 100 wood, 101 iron, 102 food, 103 gold and 110 stone.
engine::ValueMap pack(int id, int resource, int amount, double price) {
    return {{"id", std::to_string(id)}, {"type", "2"}, {"para1", std::to_string(resource)},
            {"para2", std::to_string(amount)}, {"price", std::to_string(price)}};
}

// An item of type 3 enters no price list. Its price matters just where the item itself is missing,
// as with a building's pre-items.
engine::ValueMap plainItem(int id, double price) {
    return {{"id", std::to_string(id)}, {"type", "3"}, {"price", std::to_string(price)}};
}

// Adds the key columns to a copy of the given ones. The id is the type plus the level less one, so
// levels 1 and 2 of type 100400 get the ids 100400 and 100401 and do not collide.
engine::ValueMap buildingLevel(int type, int level, engine::ValueMap extra) {
    extra["id"] = std::to_string(type + level - 1);
    extra["type"] = std::to_string(type);
    extra["level"] = std::to_string(level);
    return extra;
}

// Uses the item id as the record id too, so holding the same item again sets a new count instead
// of adding a second stack.
void holdItem(int itemId, int count) {
    GameUser::getInstance()->addItem({{"id", itemId}, {"uid", "u"}, {"item_id", itemId}, {"item_nums", count}});
}

Village& village() { return *GameUser::getInstance()->getVillage(); }

// Clears the shared tables around each test and supplies the price lists that many pricing tests
// start from.
class ItemConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        emptyTablesAtTheEngineReset();
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        // The effects are kept apart from the tables. Without this reset, the 30 s build effect of
        // one test would shorten build times in later ones.
        EffectDataManager::getInstance()->resetAllData();
    }

    // Speed-ups of 60 s at 1, 300 s at 4 and 3600 s at 40; wood packs of 1000 at
    // 10 and 10000 at 80.
    static void loadPriceLists() {
        // A fatal assertion can stand only in a function that returns void, and its failure leaves
        // this helper, not the test that called it.
        ASSERT_TRUE(
            readTableOfRows(ItemConfig::TABLE_NAME, {speedUp(1, 60, 1), speedUp(2, 300, 4), speedUp(3, 3600, 40),
                                                     pack(10, 100, 1000, 10), pack(11, 100, 10000, 80)}));
        ItemConfig::loadItemConfig();
    }
};
}  // namespace

// Reading a row directly fills the record but must not touch the static lists, hence the last
// check.
TEST_F(ItemConfigTest, RowWithoutAttributesReadsDefaults) {
    ItemConfig config;
    config.fromValueMap({});
    EXPECT_EQ(config.getId(), 0);
    EXPECT_EQ(config.getType(), 0);
    EXPECT_EQ(config.getPara1(), 0);
    EXPECT_EQ(config.getPara2(), 0);
    EXPECT_EQ(config.getPara3(), 0);
    EXPECT_DOUBLE_EQ(config.getPrice(), 0.0);
    EXPECT_EQ(config.getPriceMore(), "");
    EXPECT_DOUBLE_EQ(config.getPriceAlliance(), 0.0);
    EXPECT_EQ(config.getNumAlliance(), 0);
    EXPECT_DOUBLE_EQ(config.getPriceGift(), 0.0);
    EXPECT_EQ(config.getOnly(), 0);
    EXPECT_TRUE(config.getItemsPrices().empty());
    EXPECT_FALSE(config.isChest());
    EXPECT_TRUE(ItemConfig::getSpeedUpItems().empty());
}

TEST_F(ItemConfigTest, EveryColumnIsRead) {
    ItemConfig config;
    config.fromValueMap({{"id", "200001"}, {"type", "1"}, {"para1", "3"}, {"para2", "7"}, {"para3", "900"},
                         {"price", "12.5"}, {"price_more", "10;90|50;400"}, {"price_alliance", "250"},
                         {"num_alliance", "5"}, {"price_gift", "3.5"}, {"only", "1"}});
    EXPECT_EQ(config.getId(), 200001);
    EXPECT_EQ(config.getType(), 1);
    EXPECT_EQ(config.getPara1(), 3);
    EXPECT_EQ(config.getPara2(), 7);
    EXPECT_EQ(config.getPara3(), 900);
    EXPECT_DOUBLE_EQ(config.getPrice(), 12.5);
    EXPECT_EQ(config.getPriceMore(), "10;90|50;400");
    EXPECT_DOUBLE_EQ(config.getPriceAlliance(), 250.0);
    EXPECT_EQ(config.getNumAlliance(), 5);
    EXPECT_DOUBLE_EQ(config.getPriceGift(), 3.5);
    EXPECT_EQ(config.getOnly(), 1);
    EXPECT_EQ(config.getItemsPrices(), (Pairs{{10, 90}, {50, 400}}));
}

// Running from 0 to 8 covers the neighbours of both kinds, so a range test such as 4 to 7 would
// fail at 5.
TEST_F(ItemConfigTest, ChestsAreKindsFourAndSeven) {
    for (int type = 0; type <= 8; ++type) {
        ItemConfig config;
        config.fromValueMap({{"type", type}});
        EXPECT_EQ(config.isChest(), type == 4 || type == 7) << type;
    }
}

// Numbers are read from the start of a piece: "x" gives 0, "+4" gives 4 and "7abc" gives 7. A
// piece must have exactly two parts, so "1;2;3" is dropped whole, and the empty piece after a
// trailing bar is reported as well.
TEST_F(ItemConfigTest, BundleOffersAreCountPricePairs) {
    const struct {
        const char* text;
        Pairs pairs;
        bool reported;
    } cases[] = {
        {"", {}, false},
        {"5;20", {{5, 20}}, false},
        {"10;90|50;400", {{10, 90}, {50, 400}}, false},
        {"-3;x|+4;7abc", {{-3, 0}, {4, 7}}, false},
        // Pieces that are not pairs are left out after the assertion line.
        {"10;90|7|50;400", {{10, 90}, {50, 400}}, true},
        {"1;2;3", {}, true},
        {"10;90|", {{10, 90}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps a line logged by one case from counting for the next.
        LogCapture log;
        ItemConfig config;
        config.fromValueMap({{"price_more", c.text}});
        EXPECT_EQ(config.getItemsPrices(), c.pairs);
        EXPECT_EQ(log.contains("function:"), c.reported);
    }
}

// The offers are rebuilt on each read. Appending would leave three pairs after the second read,
// and a row without the column must leave none.
TEST_F(ItemConfigTest, RereadingARowReplacesItsOffers) {
    ItemConfig config;
    config.fromValueMap({{"price_more", "10;90|50;400"}});
    config.fromValueMap({{"price_more", "5;20"}});
    EXPECT_EQ(config.getItemsPrices(), (Pairs{{5, 20}}));
    config.fromValueMap({});
    EXPECT_TRUE(config.getItemsPrices().empty());
}

// A speed-up needs the general scope, a time above 0 and a price above 0; a pack needs a known
// resource, an amount above 0 and a price above 0. A row that fails these is still stored as an
// item.
TEST_F(ItemConfigTest, RowsEnterThePriceListsThatFitThem) {
    ASSERT_TRUE(readTableOfRows(
        ItemConfig::TABLE_NAME,
        {
            speedUp(1, 60, 1),
            {{"id", "2"}, {"type", "1"}, {"para1", "3"}, {"para3", "120"}, {"price", "2"}},  // not the general scope
            speedUp(3, 0, 5),                                                                // no time
            speedUp(4, 240, 0),                                                              // free
            speedUp(5, -60, 3),
            pack(10, 100, 1000, 10),
            pack(11, 101, 2000, 20),
            pack(12, 102, 3000, 30),
            pack(13, 103, 4000, 40),
            pack(14, 110, 5000, 50),
            pack(15, 104, 6000, 60),  // not a resource of the lists
            pack(16, 100, 0, 70),
            pack(17, 100, 7000, -1),
            {{"id", "18"}, {"type", "3"}, {"para1", "100"}, {"para2", "8000"}, {"price", "9"}},  // not a pack
        }));
    ItemConfig::loadItemConfig();
    // All fourteen rows are held by id, though just six of them enter a price list.
    EXPECT_EQ(ItemConfig::getItemConfigs().size(), 14u);
    ASSERT_EQ(ItemConfig::getSpeedUpItems().size(), 1u);
    EXPECT_EQ(ItemConfig::getSpeedUpItems().at(60).duration, 60);
    EXPECT_DOUBLE_EQ(ItemConfig::getSpeedUpItems().at(60).price, 1.0);
    // Each list is keyed by amount. The valid packs have different amounts, so a pack put in the
    // wrong list is missed at its key.
    const std::pair<const ItemConfig::ResourceItemMap*, int> lists[] = {
        {&ItemConfig::getWoodItems(), 1000}, {&ItemConfig::getIronItems(), 2000},
        {&ItemConfig::getFoodItems(), 3000}, {&ItemConfig::getGoldItems(), 4000},
        {&ItemConfig::getStoneItems(), 5000}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.second);
        ASSERT_EQ(list.first->size(), 1u);
        EXPECT_DOUBLE_EQ(list.first->at(list.second).amount, list.second);
        // The packs were given prices of a hundredth of their amounts, such as 20 for 2000.
        EXPECT_DOUBLE_EQ(list.first->at(list.second).price, list.second / 100.0);
    }
}

TEST_F(ItemConfigTest, LoadingKeepsTheFirstRowOfAnIdAndThePushReplacesIt) {
    ASSERT_TRUE(readTableOfRows(ItemConfig::TABLE_NAME, {plainItem(7, 5), plainItem(7, 9)}));
    ItemConfig::loadItemConfig();
    ASSERT_NE(ItemConfig::getItemConfig(7), nullptr);
    EXPECT_DOUBLE_EQ(ItemConfig::getItemConfig(7)->getPrice(), 5.0);
    // Taken before the push to show that a push puts a new record in the map and does not write
    // into the old one.
    const auto old = ItemConfig::getItemConfig(7);
    ItemConfig::addItemConfig(plainItem(7, 9));
    EXPECT_DOUBLE_EQ(ItemConfig::getItemConfig(7)->getPrice(), 9.0);
    EXPECT_DOUBLE_EQ(old->getPrice(), 5.0);  // holders keep the record they had
    EXPECT_EQ(ItemConfig::getItemConfig(8), nullptr);
    // A later load keeps the record held.
    ItemConfig::loadItemConfig();
    EXPECT_DOUBLE_EQ(ItemConfig::getItemConfig(7)->getPrice(), 9.0);
}

// Lists are keyed by duration and only accept a key they lack. The price 4 stays for 300 s both
// against item 2 in the load and against the later push of item 1.
TEST_F(ItemConfigTest, APriceListKeepsTheFirstItemOfADuration) {
    ASSERT_TRUE(readTableOfRows(ItemConfig::TABLE_NAME, {speedUp(1, 300, 4), speedUp(2, 300, 9)}));
    ItemConfig::loadItemConfig();
    EXPECT_DOUBLE_EQ(ItemConfig::getSpeedUpItems().at(300).price, 4.0);
    // Not even a pushed row of the same item changes the list.
    ItemConfig::addItemConfig(speedUp(1, 300, 7));
    EXPECT_DOUBLE_EQ(ItemConfig::getItemConfig(1)->getPrice(), 7.0);
    // The item record now says 7, but 200 s is priced from the list, where the 300 s entry still
    // costs 4.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(200), 4.0);
    // A pushed row of a new duration extends the list.
    ItemConfig::addItemConfig(speedUp(3, 60, 1));
    // Before this push 30 s would have taken the 300 s item at 4. The new 60 s entry is the
    // shortest one that is longer than 30 s.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(30), 1.0);
}

// The lists are separate from the item map, so emptying the map alone would leave old prices in
// use. With the lists empty, even two hours cost nothing.
TEST_F(ItemConfigTest, TheEnginesResetEmptiesTheTableAndThePriceLists) {
    loadPriceLists();
    resetTablesWithTheEngine();
    EXPECT_TRUE(ItemConfig::getItemConfigs().empty());
    EXPECT_TRUE(ItemConfig::getSpeedUpItems().empty());
    EXPECT_TRUE(ItemConfig::getWoodItems().empty());
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(7200), 0.0);
}

// Goes through the real store instead of readTableOfRows: the file must be written first, then
// read by the ConfigController, and only then can the item table be loaded.
TEST_F(ItemConfigTest, TheLoadReadsTheStoresTable) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(
        "<database><table name=\"item\">"
        "<row id=\"1\" type=\"1\" para1=\"1\" para3=\"60\" price=\"1\"/>"
        "<row id=\"2\" type=\"2\" para1=\"100\" para2=\"1000\" price=\"10\" price_more=\"10;90\"/>"
        "</table></database>"));
    ConfigController::getInstance()->loadConfig();
    ItemConfig::loadItemConfig();
    EXPECT_EQ(ItemConfig::getItemConfigs().size(), 2u);
    EXPECT_EQ(ItemConfig::getItemConfig(2)->getItemsPrices(), (Pairs{{10, 90}}));
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(30), 1.0);
    // The single pack of 1000 covers the 500 wood, at a price of 10.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForWood(500), 10.0);
}

// The store is readable but has no item table. The load must then leave everything empty, and a
// price is 0 rather than an error.
TEST_F(ItemConfigTest, WithoutTheTableEveryPriceIsZero) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write("<database><table name=\"building\"/></database>"));
    ConfigController::getInstance()->loadConfig();
    ItemConfig::loadItemConfig();
    EXPECT_TRUE(ItemConfig::getItemConfigs().empty());
    EXPECT_EQ(ItemConfig::getItemConfig(1), nullptr);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(7200), 0.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(100, 100, 100, 100, 100, 100), 0.0);
}

// The time is divided by the longest item, and a rest above 0 takes one item, the shortest whose
// duration is strictly greater. For 3601 s that is one item at 40 and, for the last second, the 60
// s item at 1: 41. A rest of exactly 60 s skips the 60 s item and costs 4.
TEST_F(ItemConfigTest, TimeIsPaidInWholeLongestItemsAndOneItemOverTheRest) {
    loadPriceLists();
    const struct {
        double seconds;
        double diamonds;
    } cases[] = {
        {7200, 80},     // two longest items, nothing left
        {7500, 120},    // rest 300 is not shorter than the 300 s item: the 3600 s item covers it
        {59.5, 1},      {60, 4},  {61, 4}, {299, 4}, {300, 40}, {3599, 40}, {3600, 40}, {3601, 41},
        {0, 0},         {-5, 0},  {-7200, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        // Far more longest items than an int counts.
        {1e16, 111111111111120.0},
    };
    // In the last case 1e16 s hold 2777777777777 longest items and leave 2800 s, which take one
    // more. That makes 2777777777778 * 40, so the item count must not pass through an int.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(c.seconds), c.diamonds);
    }
    // Infinite time has an infinite price, unlike NaN, which costs nothing.
    EXPECT_TRUE(std::isinf(ItemConfig::diamondsForSpeedUp(std::numeric_limits<double>::infinity())));
}

// The table is loaded and has a pack, but no speed-up. The empty list must be noticed before its
// longest item is looked up, even for a huge time.
TEST_F(ItemConfigTest, WithoutSpeedUpItemsTimeIsFree) {
    ASSERT_TRUE(readTableOfRows(ItemConfig::TABLE_NAME, {pack(10, 100, 1000, 10)}));
    ItemConfig::loadItemConfig();
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(7200), 0.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForSpeedUp(1e300), 0.0);
}

// Packs follow the rule for time, after the fraction is cut off. 20999.99 becomes 20999: two large
// packs at 160 and a rest of 999 for a small pack at 10, so 170. 21000.5 leaves a rest of 1000,
// which needs a large pack: 240.
TEST_F(ItemConfigTest, AnAmountIsTruncatedAndPaidInPacks) {
    loadPriceLists();
    const struct {
        double amount;
        double diamonds;
    } cases[] = {
        {25500.7, 240},  // 25500: two large packs (160), the rest by a large pack (80)
        {999, 10},       {1, 10},       {1000, 80},  // a rest equal to a pack takes the next larger one
        {10000, 80},     {20000, 160},  {20999.99, 170},  {21000.5, 240},
        {0.9, 0},        {0, 0},        {-500, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e15, 8e12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_DOUBLE_EQ(ItemConfig::diamondsForWood(c.amount), c.diamonds);
    }
    // The other resources have no packs here.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForIron(500), 0.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForStone(500), 0.0);
}

// The arguments are wood, iron, food, gold, stone and seconds. The prices are powers of two, so a
// sum shows which lists were used, and a swapped pair of arguments gives another number.
TEST_F(ItemConfigTest, EachResourceIsPricedFromItsOwnList) {
    ASSERT_TRUE(
        readTableOfRows(ItemConfig::TABLE_NAME, {pack(1, 100, 100, 1), pack(2, 101, 100, 2), pack(3, 102, 100, 4),
                                                 pack(4, 103, 100, 8), pack(5, 110, 100, 16), speedUp(6, 60, 32)}));
    ItemConfig::loadItemConfig();
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(50, 0, 0, 0, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(0, 50, 0, 0, 0, 0), 2.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(0, 0, 50, 0, 0, 0), 4.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(0, 0, 0, 50, 0, 0), 8.0);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(0, 0, 0, 0, 50, 0), 16.0);
    // One pack of each kind and one speed-up: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(50, 50, 50, 50, 50, 30), 63.0);
}

// The stock is rounded down first, then subtracted from the need, and the shortfall is cut to a
// whole number before packs are counted.
TEST_F(ItemConfigTest, OnlyWhatTheFlooredStockLacksIsPriced) {
    loadPriceLists();
    // The fraction matters: with 99.9 unrounded, a need of 100 would be short by 0.1, which
    // truncates to 0 and would be free instead of costing 10.
    village().setUserWood(99.9);
    const struct {
        double need;
        double diamonds;
    } cases[] = {
        {100, 10},   // the stock counts as 99: a shortfall of 1
        {99, 0},     {50, 0}, {-10, 0},
        {99.5, 0},   // a shortfall of 0.5 truncates to nothing
        {1099, 80},  // 1000 short: a rest equal to the small pack takes the large one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.need);
        EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(c.need, 0, 0, 0, 0, 0), c.diamonds);
    }
}

TEST_F(ItemConfigTest, GoldAndTimeArePricedTogether) {
    ASSERT_TRUE(
        readTableOfRows(ItemConfig::TABLE_NAME, {speedUp(1, 60, 1), pack(2, 103, 100, 5), pack(3, 103, 1000, 30)}));
    ItemConfig::loadItemConfig();
    // Counts as 500, so a need of 1000 is short by 500 and takes the pack of 1000 at 30. The pack
    // of 100 is too small for the rest.
    village().setUserGold(500.5);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForGoldAndTime(1000, 30), 30.0 + 1.0);  // 500 short
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForGoldAndTime(500, 0), 0.0);
    // 50 gold short take the pack of 100 at 5, and 120 s are exactly two items of 60 s at 1 each.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForGoldAndTime(550, 120), 5.0 + 2.0);
}

// The 500 wood take the small pack at 10. The 300 s are below the free time of 600, but are still
// charged, at 40, since a rest of 300 s needs the 3600 s item.
TEST_F(ItemConfigTest, AResearchLevelPaysItsCostsAndItsWholeTime) {
    loadPriceLists();
    GameUser::getInstance()->setFreeTime(600);
    ScienceConfig level;
    level.fromValueMap({{"id", "5000"}, {"wood", "500"}, {"time", "300"}});
    // No free-time rule for research.
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(level), 10.0 + 40.0);
}

// The costs are multiplied by the count before they are priced. Pricing each unit alone would
// charge a whole pack and speed-up per unit: 50 units would cost 50 * 11 = 550 instead of 50. A
// count of 0 or less costs nothing.
TEST_F(ItemConfigTest, TrainingPaysPerUnitCostsAndTimeTimesTheCount) {
    loadPriceLists();
    ArmConfig unit;
    unit.fromValueMap({{"id", "1"}, {"type", "1"}, {"wood", "10"}, {"time_train", "30"}});
    const struct {
        int count;
        double diamonds;
    } cases[] = {
        {50, 10 + 40},   // 500 wood, 1500 s
        {1, 10 + 1},     // 10 wood, 30 s
        {240, 80 + 80},  // 2400 wood, 7200 s
        {0, 0},          {-3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_DOUBLE_EQ(ItemConfig::diamondsForTraining(unit, c.count), c.diamonds);
    }
}

// A build time up to and including the free time costs a flat 1 in place of speed-ups. For 100 s
// the price is 10 for wood plus 4 for the 300 s item at a free time of 99, but 10 plus 1 at 100.
TEST_F(ItemConfigTest, ABuildWithinTheFreeTimeCostsItsResourcesAndOne) {
    loadPriceLists();
    ASSERT_TRUE(
        readTableOfRows(BuildingConfig::TABLE_NAME, {buildingLevel(100400, 1, {{"wood", "500"}, {"time", "100"}}),
                                                     buildingLevel(100400, 2, {{"wood", "500"}, {"time", "130"}})}));
    BuildingConfig::loadBuildingConfig();
    const auto level1 = BuildingConfig::getBuildingConfig(100400, 1);
    const struct {
        int freeTime;
        double diamonds;
    } cases[] = {{0, 10 + 4}, {99, 10 + 4}, {100, 10 + 1}, {500, 10 + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeTime);
        GameUser::getInstance()->setFreeTime(c.freeTime);
        EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(*level1), c.diamonds);
    }
    // The rule weighs the time after the player's effects: 130 s less 30 s.
    EffectDataManager::getInstance()->addEffectData(
        {{"id", 2001}, {"uid", "u"}, {"effect_id", 2001}, {"effect_value", 30}, {"effect_percent", 0.0}});
    GameUser::getInstance()->setFreeTime(100);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(*BuildingConfig::getBuildingConfig(100400, 2)), 11.0);
    GameUser::getInstance()->setFreeTime(99);
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(*BuildingConfig::getBuildingConfig(100400, 2)), 14.0);
}

// The missing count is multiplied by the item's own price: with one of three held, two at 10 cost
// 20. The 10 s lie within the free time and add 1.
TEST_F(ItemConfigTest, MissingPreItemsArePricedAtTheirItemPrice) {
    ASSERT_TRUE(readTableOfRows(ItemConfig::TABLE_NAME, {plainItem(31, 10), plainItem(32, 0)}));
    ItemConfig::loadItemConfig();
    // Item 33 has no row; item 32 costs nothing: neither is ever priced.
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME,
                                {buildingLevel(102900, 1, {{"item", "31;3|32;1|33;5"}, {"time", "10"}})}));
    BuildingConfig::loadBuildingConfig();
    const auto level = BuildingConfig::getBuildingConfig(102900, 1);
    GameUser::getInstance()->setFreeTime(300);
    const struct {
        int held31;
        double diamonds;
    } cases[] = {{0, 1 + 30}, {1, 1 + 20}, {3, 1}, {9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held31);
        // The held count stays from case to case, so the case with nothing held must come first.
        if (c.held31 > 0) holdItem(31, c.held31);
        // Holding 9 where 3 are needed gives no credit: the price stays at 1.
        EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(*level), c.diamonds);
    }
}

// Counts of 0 and -4 are not shortfalls and must not lower the price. The row has no time either,
// so what remains is the flat 1.
TEST_F(ItemConfigTest, APreItemAskingForNoneCostsNothing) {
    ASSERT_TRUE(readTableOfRows(ItemConfig::TABLE_NAME, {plainItem(31, 10)}));
    ItemConfig::loadItemConfig();
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME, {buildingLevel(102900, 1, {{"item", "31;0|31;-4"}})}));
    BuildingConfig::loadBuildingConfig();
    EXPECT_DOUBLE_EQ(ItemConfig::diamondsForResourceAndTime(*BuildingConfig::getBuildingConfig(102900, 1)), 1.0);
}

// This check needs just the building rows and the held items; the item table is not loaded here.
TEST_F(ItemConfigTest, PreItemsAreValidWhenEveryOneIsHeld) {
    ASSERT_TRUE(readTableOfRows(BuildingConfig::TABLE_NAME, {buildingLevel(102900, 1, {{"item", "31;2|32;1"}}),
                                                             buildingLevel(102900, 2, {{"item", ""}})}));
    BuildingConfig::loadBuildingConfig();
    EXPECT_FALSE(ItemConfig::isPreItemsValid(102900, 1));
    holdItem(31, 2);
    // Item 31 is now held in full, but one satisfied condition is not enough while item 32 is
    // missing.
    EXPECT_FALSE(ItemConfig::isPreItemsValid(102900, 1));
    holdItem(32, 1);
    EXPECT_TRUE(ItemConfig::isPreItemsValid(102900, 1));
    // Sets the count of item 31 back from 2 to 1, below the 2 needed, so the answer follows the
    // present count and is not remembered.
    holdItem(31, 1);
    EXPECT_FALSE(ItemConfig::isPreItemsValid(102900, 1));
    // A level without conditions, or without a row, needs nothing.
    EXPECT_TRUE(ItemConfig::isPreItemsValid(102900, 2));
    EXPECT_TRUE(ItemConfig::isPreItemsValid(102900, 3));
}
