// The item controller names, draws and colours an id by the table that
// holds it, tells whether the player holds an item, and opens the city buff
// screens on top.
#include "Controller/ItemController.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "ControllerWindowStage.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GameUser.h"
#include "View/Item/Buff/CityBuffItemListLayer.h"
#include "View/Item/Buff/CityBuffLayer.h"

namespace {

class ItemControllerTest : public ControllerWindowStage {
protected:
    void SetUp() override {
        ControllerWindowStage::SetUp();
        // 1: item and material; 2: material only; 3: gem; 4: equipment;
        // 5: an equipment item rule; 6: an item with empty fields and a gem row.
        ItemDesc::addItemDesc({{"id", 1}, {"name", "item_1"}, {"icon", "item_icon_1"}});
        MaterialDesc::addMaterialDesc({{"id", 1}, {"name", "mat_1"}, {"icon", "mat_icon_1"}, {"color", 3}});
        MaterialDesc::addMaterialDesc({{"id", 2}, {"name", "mat_2"}, {"icon", "mat_icon_2"}, {"color", 2}});
        GemConfig::addGemConfig({{"id", 3}, {"name", "gem_3"}, {"icon", "gem_icon_3"}, {"color", 4}});
        EquipmentConfig::addEquipmentConfig({{"id", 4}, {"name", "eq_4"}, {"icon", "eq_icon_4"}});
        ItemConfig::addItemConfig({{"id", 5}, {"type", 6}, {"para2", 5}});
        ItemConfig::addItemConfig({{"id", 7}, {"type", 3}, {"para2", 9}});
        ItemDesc::addItemDesc({{"id", 6}, {"name", ""}, {"icon", ""}});
        GemConfig::addGemConfig({{"id", 6}, {"name", "gem_6"}, {"icon", "gem_icon_6"}, {"color", 1}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        GameUser::getInstance()->resetAllData();
        ControllerWindowStage::TearDown();
    }
    static ItemController* items() { return ItemController::getInstance(); }
};

}  // namespace

TEST_F(ItemControllerTest, AnIdIsNamedDrawnAndColouredByTheTableThatHoldsIt) {
    struct Case {
        int id;
        bool item, material, gem, equipment, equipmentItem;
        const char* icon;
        const char* name;
        int color;
        ItemController::Table table;
    };
    using T = ItemController::Table;
    const Case cases[] = {
        // The item's look, the material's colour.
        {1, true, true, false, false, false, "item_icon_1", "item_1", 3, T::Item},
        {2, false, true, false, false, false, "mat_icon_2", "mat_2", 2, T::Material},
        {3, false, false, true, false, false, "gem_icon_3", "gem_3", 4, T::Gem},
        {4, false, false, false, true, false, "eq_icon_4", "eq_4", -1, T::Equipment},
        {5, false, false, false, false, true, "", "", 5, T::None},
        {6, true, false, true, false, false, "", "", 1, T::Item},  // the item table wins even with empty fields
        {7, false, false, false, false, false, "", "", -1, T::None},  // a city buff rule is no equipment item
        {99, false, false, false, false, false, "", "", -1, T::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(items()->isItem(c.id), c.item);
        EXPECT_EQ(items()->isMaterial(c.id), c.material);
        EXPECT_EQ(items()->isGem(c.id), c.gem);
        EXPECT_EQ(items()->isEquipment(c.id), c.equipment);
        EXPECT_EQ(items()->isEquipmentItem(c.id), c.equipmentItem);
        EXPECT_EQ(items()->getItemIcon(c.id), c.icon);
        EXPECT_EQ(items()->getItemName(c.id), c.name);
        EXPECT_EQ(items()->getItemColor(c.id), c.color);
        EXPECT_EQ(items()->tableOf(c.id), c.table);
    }
}

TEST_F(ItemControllerTest, AnItemIsHeldWithAStackAboveZero) {
    GameUser* user = GameUser::getInstance();
    user->addItem({{"id", 11}, {"uid", "u"}, {"item_id", 1}, {"item_nums", 2}});
    user->addItem({{"id", 12}, {"uid", "u"}, {"item_id", 2}, {"item_nums", 0}});
    EXPECT_TRUE(items()->hasItem(1));
    EXPECT_FALSE(items()->hasItem(2));
    EXPECT_FALSE(items()->hasItem(3));
}

TEST_F(ItemControllerTest, TheCityBuffScreensOpenOnTop) {
    items()->openCityBuffLayer();
    CityBuffLayer* found = opened<CityBuffLayer>();
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->getRootWidget(), nullptr);  // its frame is read
    // Opened with its update: once the item sheet is in, the list is built.
    EXPECT_EQ(found->getListLayer(), nullptr);
    step(1.0f / 60, 3);
    EXPECT_NE(found->getListLayer(), nullptr);
    EXPECT_TRUE(found->isVisible());
    EXPECT_EQ(opened<CityBuffItemListLayer>(), nullptr);

    items()->openCityBuffItemListLayer(nullptr);
    EXPECT_EQ(opened<CityBuffItemListLayer>(), nullptr);
    CityBuffDesc::addCityBuffDesc({{"id", 1300}, {"content", "1|2"}});
    items()->openCityBuffItemListLayer(CityBuffDesc::getCityBuffDesc(1300));
    CityBuffItemListLayer* list = opened<CityBuffItemListLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCityBuffDesc(), CityBuffDesc::getCityBuffDesc(1300));
}
