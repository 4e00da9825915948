/*
 * Checks how RewardContent turns a server-style reward map into scalar amounts, item entries and
 * the lines shown to the player. getRewardContent parses the map, getItemInfos gives the parsed
 * items, and getRewardInfos builds the lines for resources and items, leaving out amounts that are
 * not above zero. An item's kind, icon, name and quality come from shared configuration tables,
 * which a test must fill before it asks for the lines. Line texts are then looked up through
 * LanguageConfig.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "platform/FileUtils.h"

namespace {
class RewardContentTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The item, equipment, gem, material and gift records added by these tests are shared, so
        // they must not reach the next test.
        emptyTablesAtTheEngineReset();
    }

    // Writes the texts as key=value lines to a file in the writable path and loads that, since the
    // texts are taken from a path.
    static void loadTexts(const std::string& text) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "reward_test.properties";
        ASSERT_TRUE(files.writeStringToFile(text, path));
        LanguageConfig::getInstance()->loadPath(path);
    }

    // A well-formed element of "item_array": it has both keys, and an element without "nums" is
    // dropped by the parser.
    static engine::ValueMap item(int id, int nums) { return {{"id", id}, {"nums", nums}}; }
};
}  // namespace

TEST_F(RewardContentTest, ResourceLinesComeInFixedOrderAboveZero) {
    // The expected order is stone, wood, iron, food, gold, whatever the map holds: food with stone
    // still gives stone first. Diamond, exp, power and alliance points make no line, and neither
    // do -5 or "0".
    const struct {
        engine::ValueMap map;
        std::vector<std::string> icons;
    } cases[] = {
        {{{"gold", 500}}, {"silver_icon"}},
        {{{"food", 10}, {"stone", 20}}, {"stone_icon", "food_icon"}},
        {{{"gold", 1}, {"food", 1}, {"iron", 1}, {"wood", 1}, {"stone", 1}},
         {"stone_icon", "wood_icon", "iron_icon", "food_icon", "silver_icon"}},
        {{{"diamond", 100}, {"exp", 50}, {"power", 9}, {"alliance_point", 3}}, {}},
        {{{"wood", -5}, {"iron", "0"}}, {}},
    };
    for (const auto& c : cases) {
        const auto lines = RewardContent::getRewardContent(c.map)->getRewardInfos();
        std::vector<std::string> icons;
        for (const auto& line : lines) {
            icons.push_back(line.icon);
            // Type 0 and id 0 mark a resource line; the item lines tested below have types from 1
            // up.
            EXPECT_EQ(line.type, 0);
            EXPECT_EQ(line.id, 0);
        }
        EXPECT_EQ(icons, c.icons);
    }
}

TEST_F(RewardContentTest, ScalarsAreReadWithDefaults) {
    // The power of 5000000000 does not fit into 32 bits, and the contribution arrives as text but
    // is read as a number.
    const auto reward = RewardContent::getRewardContent(
        {{"diamond", 100}, {"exp", 50}, {"power", int64_t{5000000000}}, {"alliance_contribution", "7"}});
    EXPECT_EQ(reward->getDiamond(), 100.0);
    EXPECT_EQ(reward->getEXP(), 50);
    EXPECT_EQ(reward->getPower(), 5000000000);
    EXPECT_EQ(reward->getAllianceContribution(), 7);
    EXPECT_EQ(reward->getAlliancePoint(), 0);
    EXPECT_EQ(reward->getGold(), 0.0);
}

TEST_F(RewardContentTest, MalformedItemElementsAreSkippedAndZeroAmountsGiveNoLine) {
    // Of the five elements, the one without "nums" and the bare 4 are dropped. Ids 1, 5 and 6
    // remain as items, but only id 1 with its amount of 2 gives a line.
    const auto reward = RewardContent::getRewardContent(
        {{"item_array", engine::ValueVector{item(1, 2), engine::ValueMap{{"id", 3}}, engine::Value(4),
                                            item(5, 0), item(6, -1)}}});
    ASSERT_EQ(reward->getItemInfos().size(), 3u);
    // Id 5 directly follows id 1, so the skipped elements leave no gap.
    EXPECT_EQ(reward->getItemInfos()[1].id, 5);
    EXPECT_EQ(reward->getRewardInfos().size(), 1u);
    // A value of the wrong type under the key counts as no items.
    EXPECT_TRUE(RewardContent::getRewardContent({{"item_array", "not a list"}})->getItemInfos().empty());
}

TEST_F(RewardContentTest, ItemKindIsTheFirstTableThatKnowsTheId) {
    ItemDesc::addItemDesc({{"id", 10}, {"name", "item10"}, {"icon", "i10"}});
    ItemConfig::addItemConfig({{"id", 10}, {"para1", 0}});
    ItemDesc::addItemDesc({{"id", 11}, {"name", "equip11"}, {"icon", "e11"}});
    // Its para1 names equipment 300, added next, which makes id 11 equipment; para2 gives the
    // quality 4. Id 10 has 0 there and stays a plain item.
    ItemConfig::addItemConfig({{"id", 11}, {"para1", 300}, {"para2", 4}});
    EquipmentConfig::addEquipmentConfig({{"id", 300}});
    ItemDesc::addItemDesc({{"id", 12}, {"name", "desc_only"}});  // no configuration: not an item
    MaterialDesc::addMaterialDesc({{"id", 12}, {"name", "mat12"}, {"icon", "m12"}, {"color", 3}});
    GemConfig::addGemConfig({{"id", 13}, {"name", "gem13"}, {"icon", "g13"}, {"color", 2}});
    // The gift is found by its type 14, not by its own id 1.
    AllianceGiftDesc::addAllianceGiftDesc({{"id", 1}, {"type", 14}, {"name", "gift"}, {"icon", "gift_icon"}});

    // Id 12 has an item description but comes out as material, with the material's name. Id 15 is
    // in none of the tables and falls back to the material kind with a default icon and name.
    const struct {
        int id;
        int type;
        const char* icon;
        const char* name;
        int quality;
    } cases[] = {
        {10, 1, "i10", "item10", 0},
        {11, 4, "e11", "equip11", 4},
        {12, 2, "m12", "mat12", 3},
        {13, 3, "g13", "gem13", 2},
        {14, 5, "gift_icon", "gift", 0},
        {15, 2, "icon_material_0000", "901401", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto lines = RewardContent::getRewardContent({{"item_array", engine::ValueVector{item(c.id, 3)}}})
                               ->getRewardInfos();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].id, c.id);
        EXPECT_EQ(lines[0].type, c.type);
        EXPECT_EQ(lines[0].icon, c.icon);
        EXPECT_EQ(lines[0].name, c.name);
        EXPECT_EQ(lines[0].count, 3);
        EXPECT_EQ(lines[0].quality, c.quality);
    }
}

TEST_F(RewardContentTest, LineTextsFillInAmountGradeAndName) {
    loadTexts("900303=got {0} x {1}\n900308=got {0} grade {1} {2}\n900404=Silver\ngem_name=Ruby\n");
    GemConfig::addGemConfig({{"id", 13}, {"name", "gem_name"}, {"color", 2}});

    const auto gold = RewardContent::getRewardContent({{"gold", 500}})->getRewardInfos();
    ASSERT_EQ(gold.size(), 1u);
    // The line keeps the text key; the word "Silver" is put in only when the description is built.
    EXPECT_EQ(gold[0].name, "900404");
    EXPECT_EQ(gold[0].getDescription(), "got 500 x Silver");

    const auto gem = RewardContent::getRewardContent({{"item_array", engine::ValueVector{item(13, 1234)}}})
                         ->getRewardInfos();
    ASSERT_EQ(gem.size(), 1u);
    // The stored color 2 is shown as grade 3, one higher, and the amount gets a thousands
    // separator.
    EXPECT_EQ(gem[0].getDescription(), "got 1,234 grade 3 Ruby");
}
