// The stronghold's level-up chest in the owned items: the chest of the
// current level shows without a button even when none is owned; at the
// highest level no chest qualifies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Building/BuildingStage.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "View/Item/ItemTableViewLayer.h"

namespace {

class LevelUpChestTest : public building_test::Stage {};

TEST_F(LevelUpChestTest, TheChestOfTheStrongholdsLevelIsListedUnowned) {
    // The stronghold's rewards are 10, 20 and 30 by level; 20 and 30 made chests here.
    for (int id : {20, 30}) {
        ItemConfig::addItemConfig({{"id", id}, {"type", 4}, {"price", 1.0}});
        ItemDesc::addItemDesc({{"id", id}, {"name", "chest"}, {"tab", 0}, {"use", 1}});
    }
    ItemTableViewLayer* table = ItemTableViewLayer::create();
    ASSERT_NE(table, nullptr);
    scene->addChild(table);
    struct Case {
        int level;
        bool chest20;
        bool chest30;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.level);
        store()->addBuilding(building(1, 100000, c.level, 0, 1));
        EXPECT_EQ(ItemTableViewLayer::isLevelUpChest(ItemConfig::getItemConfig(20)), c.chest20);
        EXPECT_EQ(ItemTableViewLayer::isLevelUpChest(ItemConfig::getItemConfig(30)), c.chest30);
        table->updateShopItems(0, true);
        std::vector<std::string> rows;
        for (const auto& info : table->getItemInfos())
            rows.push_back(std::to_string(info->itemId) + ":" + std::to_string(static_cast<int>(info->mode)));
        std::vector<std::string> expected;
        if (c.chest20) expected.push_back("20:4");
        if (c.chest30) expected.push_back("30:4");
        EXPECT_EQ(rows, expected);
    }
    EXPECT_FALSE(ItemTableViewLayer::isLevelUpChest(nullptr));
}

}  // namespace
