/*
 * Checks the forging rules of equipment: reading the recipe rows, whether a piece can be forged,
 * how long it takes, and the chance of each quality. The rules join several sources held in static
 * tables and managers: material rows give an owned piece its kind and colour, the hero gives the
 * level, the player's effects change the time, and rate rows give the chances. The fixture loads
 * the material rows for each test; a test adds the rest through the small helpers below. Clearing
 * before and after keeps tests independent of their order.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "Config/ConfigController.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "LogCapture.h"

namespace {
// Material kinds 5 and 7 in every colour: id = kind * 100 + colour.
int materialId(int kind, int color) { return kind * 100 + color; }

// Gives the player one effect. A second call with the same id takes the place of the first, which
// the forge time test uses to raise a reduction from 400 to 3000.
void giveEffect(int effectId, int value, double percent) {
    EffectDataManager::getInstance()->addEffectData(
        {{"id", effectId}, {"uid", "u"}, {"effect_id", effectId}, {"effect_value", value}, {"effect_percent", percent}});
}

// Sets the player's hero, replacing an earlier one. Until this is called there is no hero, and no
// recipe can be forged.
void giveHero(int level) {
    auto general = std::make_shared<General>();
    general->setLevel(level);
    GameUser::getInstance()->setGeneral(general);
}

// Adds a stack of owned pieces. The id must have a material row for the stack to count, since the
// kind is found through that row.
void giveMaterial(int id, int nums) {
    EquipmentDataManager::getInstance()->addMaterialData({{"material_id", id}, {"material_nums", nums}});
}

// Makes one rate row with the columns num1 to num6 and rate1 to rate6. Both lists must hold at
// least six entries, as they are indexed without a check. The numbers are turned into texts, the
// form in which a table file gives them.
engine::ValueMap rateRow(int id, std::vector<int> nums, std::vector<double> rates) {
    engine::ValueMap row{{"id", std::to_string(id)}};
    for (int n = 1; n <= 6; ++n) {
        row["num" + std::to_string(n)] = std::to_string(nums[n - 1]);
        row["rate" + std::to_string(n)] = std::to_string(rates[n - 1]);
    }
    return row;
}

using Rates = std::map<int, float>;

// Collects the result by plain quality number, so a comparison checks which chance belongs to
// which quality and not the order in which the result lists them.
Rates ratesOf(const std::map<int, int>& counts) {
    Rates rates;
    for (const auto& entry : EquipmentConfig::getEquipmentRates(counts)) rates[entry.first] = entry.second;
    return rates;
}

// The answer when no chances are found: all six qualities are present with 0, so callers can look
// up each one without finding it missing.
const Rates kZeroRates{{0, 0.f}, {1, 0.f}, {2, 0.f}, {3, 0.f}, {4, 0.f}, {5, 0.f}};

class EquipmentConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears first too, since the tables are static and other tests of the same program may
        // have filled them.
        clearTables();
        std::vector<std::vector<std::pair<std::string, std::string>>> rows;
        // Twelve rows, 500 to 505 and 700 to 705. Ids outside these, such as 1 or 999, serve as
        // unknown materials in the tests.
        for (int kind : {5, 7}) {
            for (int color = 0; color <= 5; ++color) {
                rows.push_back({{"id", std::to_string(materialId(kind, color))},
                                {"type", std::to_string(kind)},
                                {"color", std::to_string(color)}});
            }
        }
        ASSERT_TRUE(readTables({tableXml(MaterialDesc::TABLE_NAME, rows)}));
        MaterialDesc::loadMaterialDesc();
    }
    void TearDown() override { clearTables(); }

    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }

    // The forge-time row "max_num_2" with k6 and k7 (k1..k5 before them).
    void writeForgeTimeRow(double perLevel, double shortest) {
        const std::string xml = "<database><table name=\"data_config\"><row id=\"max_num_2\" k1=\"1\" k2=\"1\" "
                                "k3=\"1\" k4=\"1\" k5=\"1\" k6=\"" +
                                std::to_string(perLevel) + "\" k7=\"" + std::to_string(shortest) +
                                "\"/></table></database>";
        // The file must be written before loadConfig runs, because the forge time looks up its row
        // in the loaded configuration and gives 0 when there is none.
        ASSERT_TRUE(database.write(xml));
        ConfigController::getInstance()->loadConfig();
    }

    // A member and not a local of writeForgeTimeRow, so it lives as long as the test that uses the
    // written table.
    TableDatabaseFile database;
};

// Builds a recipe outside the table. The material text holds kinds, not material ids, and the num
// text holds the count for the kind at the same position.
EquipmentConfig recipe(const std::string& material, const std::string& num, int level = 10) {
    EquipmentConfig config;
    config.fromValueMap({{"id", 1}, {"level", level}, {"material", material}, {"num", num}});
    return config;
}
}  // namespace

TEST_F(EquipmentConfigTest, ReadsEveryField) {
    ASSERT_TRUE(readTableOfRows(EquipmentConfig::TABLE_NAME, {{{"id", "70002"},
                                                               {"type", "2"},
                                                               {"level", "5"},
                                                               {"gold", "5000"},
                                                               {"effect", "3010|3030"},
                                                               {"material", "1|2"},
                                                               {"num", "2|1"},
                                                               {"time", "30|60"},
                                                               {"value1", "10|1"},
                                                               {"value6", "40|6"},
                                                               {"name", "n"},
                                                               {"description", "d"},
                                                               {"icon", "i"},
                                                               {"type_tab1", "2"},
                                                               {"name_tab1", "tn"},
                                                               {"icon_tab1", "ti"},
                                                               {"type_name", "kn"},
                                                               {"type_icon", "ki"}}}));
    EquipmentConfig::loadEquipmentConfig();
    const auto config = EquipmentConfig::getEquipmentConfig(70002);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getType(), 2);
    EXPECT_EQ(config->getLevel(), 5);
    EXPECT_EQ(config->getGold(), 5000);
    // With no effect given to the player, the actual price equals the price of the row.
    EXPECT_EQ(config->getActualGold(), 5000.0);
    EXPECT_EQ(config->getEffect(), (std::vector<int>{3010, 3030}));
    EXPECT_EQ(config->getMaterial(), (std::vector<int>{1, 2}));
    EXPECT_EQ(config->getNum(), (std::vector<int>{2, 1}));
    EXPECT_EQ(config->getTime(), (std::vector<int>{30, 60}));
    EXPECT_EQ(config->getValue1(), (std::vector<double>{10, 1}));
    // A value column that the row lacks stays empty and adds nothing to the joined list. Here
    // value6 follows directly after value1, giving four values. The position of a quality in that
    // list can therefore be computed only when the columns before it are present.
    EXPECT_TRUE(config->getValue2().empty());
    EXPECT_EQ(config->getValue6(), (std::vector<double>{40, 6}));
    EXPECT_EQ(config->getValueIds(), (std::vector<double>{10, 1, 40, 6}));
    EXPECT_EQ(config->getName(), "n");
    EXPECT_EQ(config->getDescription(), "d");
    EXPECT_EQ(config->getIcon(), "i");
    EXPECT_EQ(config->getTabType(), 2);
    EXPECT_EQ(config->getTabName(), "tn");
    EXPECT_EQ(config->getTabIcon(), "ti");
    EXPECT_EQ(config->getTypeName(), "kn");
    EXPECT_EQ(config->getTypeIcon(), "ki");
    EXPECT_EQ(EquipmentConfig::getEquipmentConfig(70003), nullptr);
}

TEST_F(EquipmentConfigTest, ListColumnsFollowTheTextRules) {
    EquipmentConfig config;
    // A column need not be a text: num is given as a list that mixes a text and a number, and time
    // as one plain number. Both are read into the same kind of list.
    config.fromValueMap({{"effect", ""},
                         {"material", "5||x"},
                         {"num", engine::ValueVector{engine::Value("3"), engine::Value(4)}},
                         {"time", 7},
                         {"value1", "1.5|"}});
    // An empty text gives one 0, empty and non-numeric pieces 0, a missing column nothing.
    EXPECT_EQ(config.getEffect(), (std::vector<int>{0}));
    EXPECT_EQ(config.getMaterial(), (std::vector<int>{5, 0, 0}));
    EXPECT_EQ(config.getNum(), (std::vector<int>{3, 4}));
    EXPECT_EQ(config.getTime(), (std::vector<int>{7}));
    EXPECT_EQ(config.getValue1(), (std::vector<double>{1.5, 0}));
    EXPECT_TRUE(config.getValue2().empty());
    EXPECT_EQ(config.getValueIds(), (std::vector<double>{1.5, 0}));
    EXPECT_EQ(config.getLevel(), 0);
    EXPECT_EQ(config.getTypeIcon(), "");
}

TEST_F(EquipmentConfigTest, ValueIdsHoldEachQualityAfterTheOther) {
    EquipmentConfig config;
    config.fromValueMap({{"effect", "3010|3030"}, {"value1", "10|20"}, {"value2", "15|25"}});
    ASSERT_EQ(config.getValueIds(), (std::vector<double>{10, 20, 15, 25}));
    // The second effect at quality 1.
    EXPECT_EQ(config.getValueIds()[1 * config.getEffect().size() + 1], 25);
}

TEST_F(EquipmentConfigTest, LoadKeepsTheFirstRowOfAnIdAndAPushReplacesIt) {
    ASSERT_TRUE(readTableOfRows(EquipmentConfig::TABLE_NAME,
                                {{{"id", "4"}, {"name", "a"}}, {{"id", "4"}, {"name", "b"}}, {{"id", "2"}}}));
    EquipmentConfig::loadEquipmentConfig();
    EXPECT_EQ(EquipmentConfig::getEquipmentConfig(4)->getName(), "a");

    // Loading and pushing differ here: of two loaded rows with id 4 the first is kept, but a push
    // overwrites the record held.
    EquipmentConfig::addEquipmentConfig({{"id", 4}, {"name", "pushed"}});
    EXPECT_EQ(EquipmentConfig::getEquipmentConfig(4)->getName(), "pushed");
    std::vector<int> ids;
    for (const auto& entry : EquipmentConfig::getEquipmentConfigs()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int>{2, 4}));
}

TEST_F(EquipmentConfigTest, MissingTableLoadsNothing) {
    EquipmentConfig::loadEquipmentConfig();
    EXPECT_TRUE(EquipmentConfig::getEquipmentConfigs().empty());
}

TEST_F(EquipmentConfigTest, ForgingNeedsTheHeroLevelAnIdleQueueAndTheMaterials) {
    // Needs hero level 10, two pieces of kind 5 and one of kind 7. The stacks 500 and 504 hold one
    // piece each and together meet the count for kind 5.
    EquipmentConfig config = recipe("5|7", "2|1", 10);
    giveMaterial(materialId(5, 0), 1);
    giveMaterial(materialId(5, 4), 1);
    giveMaterial(materialId(7, 2), 1);

    // No hero: no level to reach.
    EXPECT_FALSE(config.canForge());
    giveHero(9);
    EXPECT_FALSE(config.canForge());
    giveHero(10);
    // Pieces of any colour of a kind count together.
    EXPECT_TRUE(config.canForge());
    giveHero(11);
    EXPECT_TRUE(config.canForge());

    // Materials and level still suffice, so only the queue decides: status 1 blocks forging and
    // status 2 does not.
    EquipmentDataManager::getInstance()->getEquipmentForgeQueue()->setStatus(1);
    EXPECT_FALSE(config.canForge());
    EquipmentDataManager::getInstance()->getEquipmentForgeQueue()->setStatus(2);
    EXPECT_TRUE(config.canForge());
}

TEST_F(EquipmentConfigTest, MaterialCountsDecideTheForge) {
    giveHero(10);
    // Only the owned materials and the recipe texts vary; the hero stays at the level needed and
    // the queue idle. An empty recipe text reads as kind 0 with count 0, which asks for nothing.
    // In the case with a missing count the owned pieces would be plenty, so the refusal comes from
    // the missing count alone.
    const struct {
        const char* name;
        const char* material;
        const char* num;
        std::vector<std::pair<int, int>> owned;  // material id, pieces
        bool canForge;
    } cases[] = {
        {"enough of both kinds", "5|7", "2|1", {{500, 2}, {702, 1}}, true},
        {"one short of the first kind", "5|7", "2|1", {{500, 1}, {702, 1}}, false},
        {"second kind missing", "5|7", "2|1", {{500, 5}}, false},
        {"wrong kind does not count", "5", "2", {{700, 5}}, false},
        {"unknown material counts nothing", "5", "1", {{999, 5}}, false},
        // One stack counts for every position naming its kind.
        {"same kind twice", "5|5", "2|2", {{503, 2}}, true},
        {"empty recipe texts", "", "", {}, true},
        {"zero needed", "5", "0", {}, true},
        // A needed kind without a count is refused, never read past the list.
        {"count missing for a kind", "5|7", "1", {{500, 9}, {700, 9}}, false},
        {"extra counts ignored", "5", "1|9", {{500, 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stacks left from the case before would add to the counts, so they are dropped first.
        EquipmentDataManager::getInstance()->getMaterialDatas().clear();
        for (const auto& owned : c.owned) giveMaterial(owned.first, owned.second);
        EquipmentConfig config = recipe(c.material, c.num, 10);
        EXPECT_EQ(config.canForge(), c.canForge);
    }
}

TEST_F(EquipmentConfigTest, AnyPieceForgeable) {
    // With neither hero nor recipes there is nothing to forge.
    EXPECT_FALSE(EquipmentConfig::canForgeAny());
    giveHero(5);
    // Recipe 1 is out of reach for a hero of level 5 whatever he owns. Recipe 2 lacks only its
    // three pieces of kind 5, so giving them turns the answer.
    EquipmentConfig::addEquipmentConfig({{"id", 1}, {"level", 10}});
    EquipmentConfig::addEquipmentConfig({{"id", 2}, {"level", 1}, {"material", "5"}, {"num", "3"}});
    EXPECT_FALSE(EquipmentConfig::canForgeAny());
    giveMaterial(materialId(5, 1), 3);
    EXPECT_TRUE(EquipmentConfig::canForgeAny());
}

TEST_F(EquipmentConfigTest, ForgeTimeGrowsWithEveryPieceButTheHighest) {
    // 60 seconds per level and a shortest time of 300 seconds.
    writeForgeTimeRow(60, 300);
    // Time = seconds per level * level * (colour + 1) of each piece except one of the highest
    // colour, but at least the shortest time. Colours 1, 3, 1 leave out the 3 and give 60 * 10 * 2
    // * 2 = 2400. With colours 2, 2 only one of them is left out, giving 1800. One piece of colour
    // 0 at level 4 gives 240, which is raised to 300.
    const struct {
        const char* name;
        std::vector<int> colors;
        int level;
        double seconds;
    } cases[] = {
        {"colours 3, 1, 1", {1, 3, 1}, 10, 60.0 * 2 * 2 * 10},
        {"one piece", {0}, 10, 600},
        {"two of the highest colour", {2, 2}, 10, 60.0 * 3 * 10},
        {"level 0 takes the shortest time", {3, 1, 1}, 0, 300},
        {"below the shortest time", {0}, 4, 300},
        {"high colours", {5, 5, 5}, 1, 60.0 * 6 * 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> ids;
        for (int color : c.colors) ids.push_back(materialId(5, color));
        EXPECT_DOUBLE_EQ(recipe("5", "1", c.level).getActualTime(ids), c.seconds);
    }
}

TEST_F(EquipmentConfigTest, ForgeTimeWithoutKnownPiecesOrRowIsZero) {
    const EquipmentConfig config = recipe("5", "1", 10);
    // The recipe and piece are valid, but without the row there is neither a time per level nor a
    // shortest time.
    EXPECT_EQ(config.getActualTime({materialId(5, 0)}), 0.0);  // no "max_num_2" yet
    writeForgeTimeRow(60, 300);
    EXPECT_EQ(config.getActualTime({}), 0.0);
    // When no id is known the result is 0 and not the shortest time of 300.
    EXPECT_EQ(config.getActualTime({1, 2}), 0.0);
    // Unknown ids are left out of the others.
    EXPECT_DOUBLE_EQ(config.getActualTime({1, materialId(5, 3), 2, materialId(7, 1)}), 60.0 * 2 * 10);
}

TEST_F(EquipmentConfigTest, ForgeTimeEffectsReduceAndSpeedUp) {
    writeForgeTimeRow(60, 300);
    const EquipmentConfig config = recipe("5", "1", 10);
    const std::vector<int> ids{materialId(5, 3), materialId(5, 1), materialId(5, 1)};  // 2,400 s
    // The reduction is taken off in seconds: 2400 - 400 = 2000.
    giveEffect(EquipmentConfig::EFFECT_FORGE_TIME_REDUCTION, 400, 0);
    EXPECT_DOUBLE_EQ(config.getActualTime(ids), 2000);
    // The speedup then divides by 1 + 25 / 100, so 2000 becomes 1600. The order matters: dividing
    // first would give 2400 / 1.25 - 400 = 1520.
    giveEffect(EquipmentConfig::EFFECT_FORGE_SPEEDUP, 0, 25);
    EXPECT_DOUBLE_EQ(config.getActualTime(ids), 1600);
    // A reduction beyond the time is returned as it is.
    giveEffect(EquipmentConfig::EFFECT_FORGE_TIME_REDUCTION, 3000, 0);
    // 2400 - 3000 = -600, divided by 1.25 gives -480. The shortest time applies before the effects
    // and not to the final result, so callers must be ready for a time below it, even a negative
    // one.
    EXPECT_DOUBLE_EQ(config.getActualTime(ids), -600 / 1.25);
}

TEST_F(EquipmentConfigTest, RatesComeFromTheRowOfTheRotatedPattern) {
    ASSERT_TRUE(readTableOfRows(
        RateEquipmentConfig::TABLE_NAME,
        {rateRow(4, {2, 1, 0, 0, 0, 0}, {60, 40, 0, 0, 0, 0}), rateRow(3, {3, 0, 0, 0, 0, 0}, {10, 20, 30, 25, 10, 5}),
         rateRow(9, {3, 0, 0, 0, 0, 0}, {99, 1, 0, 0, 0, 0})}));
    RateEquipmentConfig::loadRateEquipmentConfig();
    // The counts are turned so that the lowest quality with a piece comes first. Three pieces of
    // quality 2 become 3, 0, 0, 0, 0, 0, which matches row 3. Its rates are then dealt out from
    // quality 2: 10 to 2, 20 to 3, 30 to 4, 25 to 5, and after the wrap 10 to 0 and 5 to 1.
    const struct {
        const char* name;
        std::map<int, int> counts;
        Rates rates;
    } cases[] = {
        {"lowest quality used first", {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
         {{0, 60.f}, {1, 40.f}, {2, 0.f}, {3, 0.f}, {4, 0.f}, {5, 0.f}}},
        // Rates go from quality 2 upwards and on past 5 to 0; row 3 comes before row 9.
        {"rotated past quality 5", {{0, 0}, {1, 0}, {2, 3}, {3, 0}, {4, 0}, {5, 0}},
         {{2, 10.f}, {3, 20.f}, {4, 30.f}, {5, 25.f}, {0, 10.f}, {1, 5.f}}},
        {"pattern without a row", {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, kZeroRates},
        {"no pieces and no zero row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, kZeroRates},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ratesOf(c.counts), c.rates);
    }
}

TEST_F(EquipmentConfigTest, NoPiecesMatchAZeroRow) {
    // With no pieces there is no lowest quality to start from, so the counts are not turned and
    // the first rate goes to quality 0. Six different rates make a shift visible.
    ASSERT_TRUE(readTableOfRows(RateEquipmentConfig::TABLE_NAME, {rateRow(1, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6})}));
    RateEquipmentConfig::loadRateEquipmentConfig();
    EXPECT_EQ(ratesOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}),
              (Rates{{0, 1.f}, {1, 2.f}, {2, 3.f}, {3, 4.f}, {4, 5.f}, {5, 6.f}}));
}

TEST_F(EquipmentConfigTest, CountsOfOtherQualitiesLogAndGiveZeroChances) {
    ASSERT_TRUE(readTableOfRows(
        RateEquipmentConfig::TABLE_NAME,
        {rateRow(1, {1, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0}), rateRow(2, {0, 0, 0, 0, 0, 0}, {50, 50, 0, 0, 0, 0})}));
    RateEquipmentConfig::loadRateEquipmentConfig();
    // Having six entries is not enough: the last case has six, but its keys run from 1 to 6, so
    // quality 0 is missing.
    const struct {
        const char* name;
        std::map<int, int> counts;
    } cases[] = {
        {"five entries", {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"seven entries", {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        {"no entries", {}},
        {"six entries, one outside 0..5", {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the check for exactly one line is not upset by the lines
        // of the case before.
        LogCapture log;
        EXPECT_EQ(ratesOf(c.counts), kZeroRates);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("function:getEquipmentRates"), std::string::npos);
    }
}

TEST_F(EquipmentConfigTest, PackingNeedsARowAndSixPairs) {
    auto rate = std::make_shared<RateEquipmentConfig>();
    // Only the first and last rates are set, as they are enough to show that the rates follow the
    // order of the pairs.
    rate->setRate1(12.5);
    rate->setRate6(0.1);
    using P = EquipmentConfig::ColorCount;
    // The pairs are already turned to start at quality 3, so packing gives rate1 to quality 3 and
    // rate6 to quality 2, the last pair. Packing goes by position, not by quality number.
    const std::vector<P> six{P{EquipmentConfig::COLOR_3, 1}, P{EquipmentConfig::COLOR_4, 0},
                             P{EquipmentConfig::COLOR_5, 0}, P{EquipmentConfig::COLOR_0, 0},
                             P{EquipmentConfig::COLOR_1, 0}, P{EquipmentConfig::COLOR_2, 0}};
    const auto packed = EquipmentConfig::packEquipmentRates(six, rate);
    ASSERT_EQ(packed.size(), 6u);
    EXPECT_EQ(packed.at(EquipmentConfig::COLOR_3), 12.5f);
    // The rate is a double in the row and a float in the result, hence the comparison with 0.1f.
    EXPECT_EQ(packed.at(EquipmentConfig::COLOR_2), 0.1f);

    // One pair short. Neither this list nor a null row can be matched up with six rates, and both
    // still give six entries of 0.
    const std::vector<P> five(six.begin(), six.end() - 1);
    for (const auto& result : {EquipmentConfig::packEquipmentRates(six, nullptr),
                               EquipmentConfig::packEquipmentRates(five, rate)}) {
        ASSERT_EQ(result.size(), 6u);
        for (const auto& entry : result) EXPECT_EQ(entry.second, 0.f);
    }
}
