#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>

#include "../TableDatabaseFile.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigController.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"

namespace {
class ItemSampleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.loadSample());
        ItemConfig::loadItemConfig();
        ItemDesc::loadItemDesc();
        BuildingConfig::loadBuildingConfig();
        CityBuffDesc::loadCityBuffDesc();
        if (ItemConfig::getItemConfigs().empty()) GTEST_SKIP() << "the sample database has no item rows";
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
    }

    TableDatabaseFile file;
};
}  // namespace

// Every item has both sides, and the prices have items to work with.
TEST_F(ItemSampleTablesTest, ItemsHaveTextsAndFillThePriceLists) {
    for (const auto& entry : ItemConfig::getItemConfigs()) EXPECT_NE(ItemDesc::getItemDesc(entry.first), nullptr);
    EXPECT_FALSE(ItemConfig::getSpeedUpItems().empty());
    for (const auto* list : {&ItemConfig::getWoodItems(), &ItemConfig::getIronItems(), &ItemConfig::getFoodItems(),
                             &ItemConfig::getGoldItems(), &ItemConfig::getStoneItems()}) {
        EXPECT_FALSE(list->empty());
    }
}

// The items that building levels and city buffs name are items of the table.
TEST_F(ItemSampleTablesTest, NamedItemsExist) {
    for (const auto& entry : BuildingConfig::getBuildingConfigs()) {
        for (const auto& condition : entry.second->getPreItemConditions()) {
            EXPECT_NE(ItemConfig::getItemConfig(condition.itemId), nullptr) << entry.first << " " << condition.itemId;
        }
    }
    for (const auto& entry : CityBuffDesc::getCityBuffDescs()) {
        for (int itemId : entry.second->getItemIds()) {
            EXPECT_NE(ItemDesc::getItemDesc(itemId), nullptr) << entry.first << " " << itemId;
        }
    }
}

// The revive window prices the revival by the item's own id, in gems and in
// alliance loyalty: the item is a row of the table with both prices and an
// English name.
TEST_F(ItemSampleTablesTest, TheRevivalItemHasItsPricesAndName) {
    LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(ReviveHeroWindowWidget::kReviveItem);
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(ReviveHeroWindowWidget::kReviveItem);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(desc, nullptr);
    EXPECT_GT(config->getPrice(), 0);
    EXPECT_GT(config->getPriceAlliance(), 0);
    EXPECT_TRUE(LanguageConfig::getInstance()->hasString(desc->getName())) << desc->getName();
}
