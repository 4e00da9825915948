/*
 * Checks look-ups that try several config tables in turn, and the switches read from the global
 * settings. The fixture fills four tables with partly shared ids, so the name or icon that comes
 * back tells which table answered. The plain tests do without those tables; the one for the
 * switches points the file search at a fixture folder and drops the loaded settings before each
 * reading.
 */
#include "Constants/GameLookupUtils.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <utility>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GlobalData.h"
#include "platform/FileUtils.h"

namespace {
// Id 10 is an item and a gift, 12 an item and a material, 13 a material and a gem. Id 14 is only a
// gem, 2 only a gift, and 99 is in no table. Changing an id here changes which order of tables the
// tests prove.
class GameLookupUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemDesc::addItemDesc({{"id", "10"}, {"name", "item10"}, {"icon", "i10"}, {"icon_num", "n10"}});
        // Has no icon_num on purpose: the reward case for 12 expects an empty iconNum.
        ItemDesc::addItemDesc({{"id", "12"}, {"name", "item12"}, {"icon", "i12"}});
        MaterialDesc::addMaterialDesc({{"id", "12"}, {"name", "mat12"}, {"icon", "m12"}, {"color", "3"}});
        MaterialDesc::addMaterialDesc({{"id", "13"}, {"name", "mat13"}, {"icon", "m13"}, {"color", "2"}});
        GemConfig::addGemConfig({{"id", "13"}, {"name", "gem13"}, {"icon", "g13"}, {"color", "5"}});
        GemConfig::addGemConfig({{"id", "14"}, {"name", "gem14"}, {"icon", "g14"}, {"color", "4"}});
        AllianceGiftDesc::addAllianceGiftDesc({{"id", "10"}, {"name", "gift10"}, {"icon", "a10"}});
        AllianceGiftDesc::addAllianceGiftDesc({{"id", "2"}, {"name", "gift2"}, {"icon", "a2"}});
    }
    void TearDown() override {
        // The rows were added through static calls and do not go away with the fixture object, so
        // they are emptied before another test can find them.
        emptyTablesAtTheEngineReset();
    }
};
}  // namespace

TEST_F(GameLookupUtilsTest, ARewardIsDescribedByTheFirstTableThatKnowsIt) {
    // A hit carries the count passed in, 7, and the id asked for. A miss leaves count 0, color -1
    // and id 0, so color -1 alone does not mean a miss: the items have it too.
    const struct {
        int id;
        bool found;
        const char* icon;
        const char* iconNum;
        const char* name;
        int count;
        int color;
        int resultId;
    } cases[] = {
        {10, true, "i10", "n10", "item10", 7, -1, 10},
        {12, true, "i12", "", "item12", 7, -1, 12},  // an item before a material
        {13, true, "m13", "", "mat13", 7, 2, 13},    // a material before a gem
        {14, true, "g14", "", "gem14", 7, 4, 14},
        {2, false, "", "", "", 0, -1, 0},            // alliance gifts are no reward lines
        {99, false, "", "", "", 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::pair<bool, RewardItemDesc> result = get_reward_item_desc(c.id, 7);
        EXPECT_EQ(result.first, c.found);
        EXPECT_EQ(result.second.icon, c.icon);
        EXPECT_EQ(result.second.iconNum, c.iconNum);
        EXPECT_EQ(result.second.name, c.name);
        EXPECT_EQ(result.second.count, c.count);
        EXPECT_EQ(result.second.color, c.color);
        EXPECT_EQ(result.second.id, c.resultId);
    }
}

TEST_F(GameLookupUtilsTest, ItemInfoFallsBackToTheAllianceGift) {
    // Both tables know id 10, and the item wins; only id 2, which is no item, reaches the gift.
    EXPECT_EQ(getItemInfo(10), std::make_pair(std::string("i10"), std::string("item10")));
    EXPECT_EQ(getItemInfo(2), std::make_pair(std::string("a2"), std::string("gift2")));
    EXPECT_EQ(getItemInfo(13), std::make_pair(std::string(), std::string()));  // a material is neither
    EXPECT_EQ(getItemInfo(99), std::make_pair(std::string(), std::string()));
}

TEST_F(GameLookupUtilsTest, MaterialTextsHaveFallBacks) {
    EXPECT_EQ(getMaterialName(12), "mat12");
    EXPECT_EQ(getMaterialIcon(12), "m12");
    EXPECT_EQ(getMaterialColor(12), 3);
    // Id 14 exists as a gem with color 4, so these fallbacks also show that the gem table does not
    // stand in for a missing material.
    EXPECT_EQ(getMaterialName(14), "901401");
    EXPECT_EQ(getMaterialIcon(14), "icon_material_0000");
    EXPECT_EQ(getMaterialColor(14), 0);
}

TEST(GameLookupUtilsPlainTest, ResourceTilesHaveTheirIcons) {
    // Icons exist for 4 to 9 only. The neighbours 3 and 10, zero and a negative number give an
    // empty text.
    const std::pair<int, const char*> cases[] = {
        {3, ""},           {4, "wood_icon"}, {5, "iron_icon"},  {6, "food_icon"}, {7, "silver_icon"},
        {8, "gold_icon"},  {9, "stone_icon"}, {10, ""},         {0, ""},          {-4, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(get_resource_icon(c.first), c.second) << c.first;
}

TEST(GameLookupUtilsPlainTest, NoHolidayIsOn) {
    EXPECT_FALSE(isHoliday());
    EXPECT_FALSE(isHalloween());
}

TEST(GameLookupUtilsPlainTest, AllianceSwitchesFollowTheGlobalSettings) {
    const struct {
        const char* folder;
        // A plain function pointer lets one loop call all six getters. The key beside it only
        // labels a failure and is not passed on.
        bool (*getter)();
        const char* key;
        bool expected;
    } cases[] = {
        {"switches_on", isNewJoinAlliance, "new_join_alliance", true},
        {"switches_on", isNewAllianceList, "new_alliance_list", true},
        {"switches_on", isNewAllianceNews, "new_alliance_news", true},
        {"switches_on", isNewAllianceCard, "new_alliance_card", true},
        {"switches_on", isNewAllianceNewsAnnouncement, "new_alliance_news_announcement", true},
        {"switches_on", isNewJoinAllianceProcess, "new_join_alliance_process", true},  // "FALSE" is not "false"
        {"switches_off", isNewJoinAlliance, "new_join_alliance", false},
        {"switches_off", isNewAllianceList, "new_alliance_list", false},
        {"switches_off", isNewAllianceNews, "new_alliance_news", false},
        {"switches_off", isNewAllianceCard, "new_alliance_card", false},  // missing
        {"switches_off", isNewAllianceNewsAnnouncement, "new_alliance_news_announcement", false},
        {"switches_off", isNewJoinAllianceProcess, "new_join_alliance_process", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " " + c.key);
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/config/" + c.folder + "/"});
        // Purged after the search path is set and before the getter runs, so that the settings
        // come from this case's folder and not from the one before.
        GlobalData::purge();
        EXPECT_EQ(c.getter(), c.expected);
    }
    // Keeps the settings of the last fixture folder from reaching later tests.
    GlobalData::purge();
}
