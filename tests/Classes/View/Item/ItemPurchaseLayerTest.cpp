// The buy-what-is-missing screen: the offers of each kind, its list wait,
// and the hero's energy and experience above the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "ItemStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopItemsLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/UIManager.h"
#include "View/MainScene.h"
#include "ui/Text.h"

namespace item_test {
namespace {

class ItemPurchaseLayerTest : public ItemStage {
protected:
    // The screen is shown before its kind is set, and setting the kind is what asks for the item
    // list. The returned screen is therefore still waiting until answer() or a refusal comes.
    ItemPurchaseLayer* open(int kind) {
        ItemPurchaseLayer* screen = scene->getItemPurchaseLayer();
        scene->showItemPurchaseLayer();
        screen->updatePurchaseItems(kind);
        step();
        return screen;
    }
    // Both events are needed before rows can be read: the first ends the list wait, the second
    // says that the images are loaded. With the list alone getItemList() stays null.
    void answer() {
        post("ui_item_list_updated");
        post(UI_IMAGE_LOADED_EVENT);
        step();
    }
    // Writes each row as "item id:mode". In the cases below mode 2 goes with an owned item and
    // mode 3 with one that is only for sale. A screen without a list gives no rows, the same
    // result as an empty list.
    static std::vector<std::string> rows(ItemPurchaseLayer* screen) {
        std::vector<std::string> out;
        if (screen->getItemList() == nullptr) return out;
        for (const auto& info : screen->getItemList()->getItemInfos())
            out.push_back(std::to_string(info->itemId) + ":" + std::to_string(static_cast<int>(info->mode)));
        return out;
    }
    static std::string text(engine::Widget* root, const char* panel, const char* name) {
        engine::Text* label = ui_get_child_text(ui_get_child_widget(root, panel), name);
        return label != nullptr ? label->getString() : "<none>";
    }
};

TEST_F(ItemPurchaseLayerTest, EachKindOffersItsItemsOwnedOrWithinTheStrongholdsLevel) {
    stronghold(3);
    // id, tab, order, use, use all, type, para1, price, view type, para3, sale level
    items({{1000100, 0, 0, 1, 0, 1, 0, 10, 0, 0, 5},
           {1035000, 0, 1, 1, 0, 1, 0, 10, 0, 0, 3},
           {1035001, 0, 0, 1, 0, 1, 0, 10, 0, 0, 4},
           {7, 0, 0, 1, 0, 1, 0, 10, 3, 0, 1},
           {8, 0, 1, 1, 0, 1, 0, 10, 3, 0, 9}});
    struct Case {
        const char* label;
        int kind;
        int owned;  // of the first item, 0 for none
        std::vector<std::string> rows;
    };
    // In the hero experience case item 7 is for sale (7:3), and item 8 is listed only because it
    // is held (8:2), since its sale level 9 is above 3. The queue case leaves out 1035001, whose
    // level 4 is just one too high.
    const Case cases[] = {
        {"slots not owned and out of reach", ItemPurchaseLayer::InventorySlots, 0, {}},
        {"slots owned", ItemPurchaseLayer::InventorySlots, 1000100, {"1000100:2"}},
        {"a queue: the sale level equal to the stronghold's", ItemPurchaseLayer::BuildingQueue, 0, {"1035000:3"}},
        {"hero experience by view type", ItemPurchaseLayer::HeroExp, 8, {"7:3", "8:2"}},
        {"an unknown kind", 42, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops what the case before held, so an owned item cannot show up in the next one. The
        // user id has to be set again because hold() files items under "me".
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        stronghold(3);
        if (c.owned != 0) hold(c.owned, 1);
        ItemPurchaseLayer* screen = open(c.kind);
        EXPECT_EQ(screen->getTitle(), ItemPurchaseLayer::titleOf(c.kind));
        answer();
        EXPECT_EQ(rows(screen), c.rows);
        scene->closeItemPurchaseLayer();
        // Lets the closing finish before the next case opens the screen again.
        step(1.0f / 60, 2);
    }
}

TEST_F(ItemPurchaseLayerTest, ASecondOpeningWhileWaitingKeepsTheKindAndAPushWaitsForTheSheet) {
    stronghold(3);
    items({{1035000, 0, 0, 1, 0, 1, 0, 10, 0, 0, 1}});
    ItemPurchaseLayer* screen = open(ItemPurchaseLayer::BuildingQueue);
    // The screen still waits for its first list, so this call must neither change the kind nor
    // send a second "gil".
    screen->updatePurchaseItems(ItemPurchaseLayer::ResearchQueue);
    EXPECT_EQ(screen->getPurchaseKind(), ItemPurchaseLayer::BuildingQueue);
    EXPECT_EQ(commands(), std::vector<std::string>{"gil"});
    // A pushed list ends the wait just as the direct answer does, but no rows are built until the
    // images are loaded.
    post("ui_push_item_list");
    step();
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getItemList(), nullptr);
    post(UI_IMAGE_LOADED_EVENT);
    step();
    EXPECT_EQ(rows(screen), std::vector<std::string>{"1035000:3"});
}

TEST_F(ItemPurchaseLayerTest, TheListWaitEndsOnItsRefusal) {
    ItemPurchaseLayer* screen = open(ItemPurchaseLayer::InventorySlots);
    ASSERT_TRUE(screen->isWaiting());
    refuse("gil");
    step();
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_FALSE(screen->getDimLayer()->isVisible());
}

TEST_F(ItemPurchaseLayerTest, AHeroAtFullEnergyShowsItFullWithoutACountdown) {
    GameUser::getInstance()->addGeneral(
        {{"target_id", "me"}, {"physical", 50}, {"physical_max", 50}, {"exp", 30}, {"exp_max", 120}, {"level", 4}});
    ItemPurchaseLayer* screen = open(ItemPurchaseLayer::HeroEnergy);
    answer();
    ASSERT_NE(screen->getTopWidget(), nullptr);
    EXPECT_EQ(text(screen->getTopWidget(), "Panel_2", "Label_7"), textOf("160501", {"50", "50"}));
    EXPECT_EQ(text(screen->getTopWidget(), "Panel_2", "Label_8"), game::ui::getText("160504"));
    EXPECT_FALSE(screen->isCountingDown());
    EXPECT_FALSE(ui_get_child_widget(screen->getTopWidget(), "Panel_1")->isVisible());
}

// The shop of the item an upgrade needs: its bundles, a purchase and the close once enough are owned.
TEST_F(ItemPurchaseLayerTest, TheUpgradeShopSellsBundlesUntilEnoughAreOwned) {
    // Bundles are split by "|" and each one is written as quantity;price, so "1;100|10;900" gives
    // row 0 with 1 item for 100 and row 1 with 10 items for 900.
    ItemConfig::addItemConfig({{"id", 60}, {"type", 1}, {"price", 10.0}, {"price_more", "1;100|10;900"}});
    ItemDesc::addItemDesc({{"id", 60}, {"name", "name_60"}, {"use", 1}});
    hold(60, 1);
    setGems(5000);
    // Five of item 60 are needed and one is held, so the shop has a reason to stay open.
    UIManager::getInstance()->showUpgradeBuildingShopLayer(60, 5);
    step();
    auto* shop = dynamic_cast<UpgradeBuildingShopLayer*>(scene->getChildByTag(710));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isWaiting());
    EXPECT_EQ(commands(), std::vector<std::string>{"gil"});
    post("ui_item_list_updated");
    step();
    EXPECT_FALSE(shop->isWaiting());
    UpgradeBuildingShopItemsLayer* bundles = shop->getItemsLayer();
    ASSERT_EQ(bundles->getRows().size(), 2u);
    EXPECT_EQ(bundles->getRows()[1].quantity, 10);
    EXPECT_EQ(bundles->getRows()[1].price, 900);
    // The button is looked up from the current rows at each call, so no widget is kept between
    // purchases.
    auto buy = [&](std::size_t row) {
        engine::Widget* panel = ui_get_child_widget(bundles->getRows()[row].widget->getRootWidget(), "Panel_11");
        tapOn(ui_get_child_widget(panel, "Button_9"));
        step();
    };
    // A refusal frees the buttons; a second tap while one waits sends nothing.
    buy(0);
    EXPECT_TRUE(bundles->isWaiting());
    buy(1);
    // The two commands are the opening "gil" and the first "bi"; the tap on row 1 added none.
    EXPECT_EQ(commands().size(), 2u);
    EXPECT_EQ(lastParams("bi").at("item_nums").asInt(), 1);
    refuse("bi");
    EXPECT_FALSE(bundles->isWaiting());
    // Enough after the answer: the shop closes.
    buy(1);
    ASSERT_EQ(commands().size(), 3u);
    EXPECT_EQ(lastParams("bi").at("item_nums").asInt(), 10);
    // Eleven is the one held at the start plus the bundle of ten, which is above the five needed.
    // The shop sees this when the pushed list arrives, and after that it is looked up by tag only,
    // since the old pointers may no longer be valid.
    hold(60, 11);
    post("ui_push_item_list");
    step(1.0f / 60, 2);
    EXPECT_EQ(scene->getChildByTag(710), nullptr);
}

}  // namespace
}  // namespace item_test
