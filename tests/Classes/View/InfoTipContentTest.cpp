/*
 * Checks how a tip's text and icon are put together from amounts of resources and items, and how
 * using an item picks its tip. The adders of InfoTipContent append one line per positive amount;
 * the lines are joined by ", " and the first one's icon stands for the whole tip. getUseItemTip
 * starts from the item's tips key and fills the text with the item's name or, for a chest, with
 * its reward lines. The item, material and language tables are shared by all tests, so each test
 * adds the rows it needs and the one that swaps the language puts it back.
 */
#include "View/InfoTipContent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Reward/RewardContent.h"
#include "UIStage.h"

namespace {
using engine::Value;
using engine::ValueMap;

class InfoTipContentTest : public UIStage {};

TEST_F(InfoTipContentTest, OnlyPositiveAmountsMakeLinesInTheOrderOfAdding) {
    InfoTipContent empty;
    empty.addWood(0);
    empty.addFood(-5);
    empty.addDiamond(0);
    EXPECT_FALSE(empty.isValid());

    // Amounts are grouped by thousands, 1500 becoming "1,500", and the icon is that of the wood
    // because it was added first, until setIcon replaces it.
    InfoTipContent tips;
    tips.addWood(1500);
    tips.addFood(200);
    ASSERT_TRUE(tips.isValid());
    EXPECT_EQ(tips.getString(), "1,500 Wood, 200 Food");
    EXPECT_EQ(tips.getIcon(), "icon_reward_wood");
    tips.setIcon("quest_city_icon");
    EXPECT_EQ(tips.getIcon(), "quest_city_icon");
}

TEST_F(InfoTipContentTest, EachAdderHasItsIconAndName) {
    struct Case {
        void (InfoTipContent::*add)(int);
        const char* icon;
        const char* text;
    };
    // Two things are easily mixed up: addDiamond uses "gold_icon" while addGold has
    // "icon_reward_gold", and both alliance adders share "glory_icon".
    const Case cases[] = {
        {&InfoTipContent::addWood, "icon_reward_wood", "1 Wood"},
        {&InfoTipContent::addStone, "icon_reward_stone", "1 Stone"},
        {&InfoTipContent::addIron, "icon_reward_iron", "1 Iron"},
        {&InfoTipContent::addFood, "icon_reward_food", "1 Food"},
        {&InfoTipContent::addGold, "icon_reward_gold", "1 Gold"},
        {&InfoTipContent::addDiamond, "gold_icon", "1 Gems"},
        {&InfoTipContent::addExp, "icon_reward_exp", "1 Experience"},
        {&InfoTipContent::addPower, "icon_reward_power", "1 Power"},
        {&InfoTipContent::addAllianceContribution, "glory_icon", "1 Contribution"},
        {&InfoTipContent::addAlliancePoint, "glory_icon", "1 Alliance points"},
        {&InfoTipContent::addVipPoint, "icon_vip_point", "1 VIP points"},
    };
    for (const Case& c : cases) {
        // A fresh object for each adder, since lines pile up and getIcon would keep giving the
        // first one's icon.
        InfoTipContent tips;
        (tips.*c.add)(1);
        EXPECT_EQ(tips.getIcon(), c.icon);
        EXPECT_EQ(tips.getString(), c.text);
    }
}

TEST_F(InfoTipContentTest, ItemsAreItemsMaterialsOrGemsAndUnknownIdsAddNothing) {
    ItemDesc::addItemDesc({{"id", 881001}, {"name", "item_sword"}, {"icon", "sword_icon"}});
    MaterialDesc::addMaterialDesc({{"id", 881002}, {"name", "item_gift"}, {"icon", "rose_icon"}, {"color", 2}});
    InfoTipContent unknown;
    // Two ways to add nothing: an id in neither table, and a known item with amount 0.
    unknown.addItem(881999, 3);
    unknown.addItem(881001, 0);
    EXPECT_FALSE(unknown.isValid());

    InfoTipContent tips;
    tips.addItem(881001, 1200);
    tips.addItem(881002, 2);
    EXPECT_EQ(tips.getString(), "1,200 Sword, 2 Rose");
    // One icon for each line, in the same order, whichever table the id was found in.
    EXPECT_EQ(tips.icons, (std::vector<std::string>{"sword_icon", "rose_icon"}));
}

TEST_F(InfoTipContentTest, UseItemTipByTipsTextAndChestReward) {
    ItemDesc::addItemDesc({{"id", 882001}, {"name", "item_sword"}, {"icon", "i1"}, {"tips", "tips_plain"}});
    ItemConfig::addItemConfig({{"id", 882001}});
    ItemDesc::addItemDesc({{"id", 882002}, {"name", "item_sword"}, {"icon", "i2"}, {"tips", "tips_named"}});
    ItemConfig::addItemConfig({{"id", 882002}});
    ItemDesc::addItemDesc({{"id", 882003}, {"name", "item_chest"}, {"icon", "i3"}, {"tips", "tips_chest"}});
    // Only this item has the chest type, which is what makes the reward fill its text.
    ItemConfig::addItemConfig({{"id", 882003}, {"type", ItemConfig::TYPE_CHEST}});
    ItemDesc::addItemDesc({{"id", 882004}, {"name", "item_sword"}, {"icon", "i4"}});
    ItemConfig::addItemConfig({{"id", 882004}});
    // Has a tips key but no ItemConfig row, the reverse of 882004 above; either gap alone is
    // enough for no tip.
    ItemDesc::addItemDesc({{"id", 882005}, {"name", "item_sword"}, {"icon", "i5"}, {"tips", "tips_plain"}});

    const auto reward = RewardContent::getRewardContent({{"wood", 1500}});
    struct Case {
        int id;
        std::shared_ptr<RewardContent> reward;
        bool show;
        const char* icon;
        const char* text;
    };
    // A tip that is not shown must also come back with empty icon and text, even where the item
    // has an icon, as 882004 and 882005 do.
    const Case cases[] = {
        {882001, nullptr, true, "i1", "tips_plain"},          // the host translates the key
        {882002, nullptr, true, "i2", "You used Sword"},
        {882003, reward, true, "i3", "You opened: 1,500 Wood"},
        {882003, nullptr, true, "i3", "You opened: Chest"},   // no reward: the name fills {0}
        {882004, nullptr, false, "", ""},                     // no tips key
        {882005, nullptr, false, "", ""},                     // no configuration
        {882999, nullptr, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const UseItemTip tip = getUseItemTip(c.id, c.reward);
        EXPECT_EQ(tip.show, c.show);
        EXPECT_EQ(tip.icon, c.icon);
        EXPECT_EQ(tip.text, c.text);
    }
}

// Two empty lines still give one separator: "" + ", " + "" makes ", ", so {0} turns "You opened:
// {0}" into "You opened: , ". A join that adds the comma only once the text is no longer empty
// would lose it; a single line gets none.
TEST_F(InfoTipContentTest, AChestsLinesAreJoinedWithTheirCommasEvenWhenTheFirstIsEmpty) {
    ItemDesc::addItemDesc({{"id", 882003}, {"name", "item_chest"}, {"icon", "i3"}, {"tips", "tips_chest"}});
    ItemConfig::addItemConfig({{"id", 882003}, {"type", ItemConfig::TYPE_CHEST}});
    // A language whose resource line is empty: every resource line describes as "".
    const std::string fixture = std::string(KC_TEST_FIXTURES) + "/f18c/texts.properties";
    const std::string path = ::testing::TempDir() + "empty_resource_line.properties";
    {
        // The inner block closes the stream, so the text is on disk before loadPath reads it.
        std::ofstream out(path, std::ios::binary);
        out << "900303=\ntips_chest=You opened: {0}\n";
    }
    LanguageConfig* language = LanguageConfig::getInstance();
    // A key already loaded is kept by a later load, so the old texts must go first and the short
    // file must come before the fixture; the other way round 900303 would keep its usual text.
    language->clearStringMap();
    language->loadPath(path);
    language->loadPath(fixture);  // the rest as before; the lines above stay

    const auto two = RewardContent::getRewardContent({{"wood", 1500}, {"food", 200}});
    ASSERT_EQ(two->getRewardInfos().size(), 2u);
    // Makes sure the empty resource line took effect; otherwise the joined text below would test
    // something else.
    ASSERT_EQ(two->getRewardInfos()[0].getDescription(), "");
    EXPECT_EQ(getUseItemTip(882003, two).text, "You opened: , ");
    EXPECT_EQ(getUseItemTip(882003, RewardContent::getRewardContent({{"wood", 1500}})).text, "You opened: ");

    // The language object is a singleton, so the empty line would otherwise reach the tests that
    // run later in the same process.
    language->clearStringMap();
    language->loadPath(fixture);
    std::remove(path.c_str());
}

}  // namespace
