// The resource items screen: which items each resource tab lists, its list
// wait, the tabs by taps and the amounts on the tabs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "Data/Village.h"
#include "ItemStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/Item/ResourceShopLayer.h"
#include "View/MainScene.h"
#include "View/Widget/ItemWidget.h"
#include "core/Clock.h"
#include "ui/Text.h"

namespace item_test {
namespace {

class ItemResourceLayerTest : public ItemStage {
protected:
    // The base set-up resets the user and prepares the tables' surroundings, so it has to run
    // before the stronghold and the items are added.
    void SetUp() override {
        ItemStage::SetUp();
        stronghold(4);
        // id, tab, order, use, use all, type, para1, price, view type, para3, sale level
        items({{1, 0, 2, 1, 0, 1, 0, 10, 10, 0, 1},
               {2, 0, 1, 1, 0, 1, 0, 10, 10, 0, 9},
               {3, 0, 0, 1, 0, 1, 0, 10, 10, 0, 4},
               {4, 0, 0, 1, 0, 1, 0, 10, 11, 0, 1},
               {5, 0, 0, 1, 0, 1, 0, 10, 14, 0, 1}});
    }
    // The resource is set before the screen is shown, and that call is what starts the list wait.
    // The screen comes back still waiting, so a test calls answer() before it reads rows.
    ItemResourceLayer* open(ResourceType type) {
        MainScene* main = scene;
        ItemResourceLayer* screen = main->getItemResourceLayer();
        screen->updateResource(type);
        main->showItemResourceLayer();
        step();
        return screen;
    }
    // Needs the table layer to exist, so call it after answer(). Each row is written as "item
    // id:mode", with mode 2 for an owned item and 3 for one that is for sale.
    static std::vector<std::string> rows(ItemResourceLayer* screen) {
        std::vector<std::string> out;
        for (const auto& info : screen->getTableLayer()->getItemInfos())
            out.push_back(std::to_string(info->itemId) + ":" + std::to_string(static_cast<int>(info->mode)));
        return out;
    }
    // The item of every "ui" sent, in order.
    std::vector<int> uses() const {
        std::vector<int> ids;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() == "ui") ids.push_back(try_get_int_value(request.getParams(), "item_id", 0));
        }
        return ids;
    }
    // The list answer ends the wait and the image event lets the rows be built, so both are posted
    // before the frame.
    void answer() {
        post("ui_item_list_updated");
        post(UI_IMAGE_LOADED_EVENT);
        step();
    }
};

TEST_F(ItemResourceLayerTest, EachTabListsItsOwnedAndReachableItems) {
    hold(2, 1);
    ItemResourceLayer* screen = open(STONE);
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_EQ(commands(), std::vector<std::string>{"gil"});
    // A second opener for another resource while the first waits keeps the first.
    screen->updateResource(WOOD);
    EXPECT_EQ(commands().size(), 1u);
    answer();
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    ASSERT_NE(screen->getTableLayer(), nullptr);
    EXPECT_EQ(screen->getSelectedResourceTab(), STONE);
    // Rows follow the bag order 0, 1, 2, hence items 3, 2, 1. Item 3 is for sale because its level
    // 4 equals the stronghold's, and item 2, with level 9, is there only because one is owned.
    EXPECT_EQ(rows(screen), (std::vector<std::string>{"3:3", "2:2", "1:3"}));
    struct Case {
        ResourceType tab;
        std::vector<std::string> rows;
    };
    // No item has a view type for iron or food, so those tabs must come up empty and not keep the
    // rows of the tab before.
    for (const Case& c : {Case{WOOD, {"4:3"}}, Case{GOLD, {"5:3"}}, Case{IRON, {}}, Case{FOOD, {}}}) {
        SCOPED_TRACE(c.tab);
        tapOn(screen->getResourceTab(c.tab));
        EXPECT_EQ(screen->getSelectedResourceTab(), c.tab);
        EXPECT_EQ(rows(screen), c.rows);
        EXPECT_TRUE(ui_get_child_widget(screen->getResourceTab(c.tab), "Image_4")->isVisible());
        // Stone was the first tab selected, so its highlight has to be gone after every switch.
        EXPECT_FALSE(ui_get_child_widget(screen->getResourceTab(STONE), "Image_4")->isVisible());
    }
}

TEST_F(ItemResourceLayerTest, WithoutAStrongholdNothingIsListed) {
    BuildingDataManager::getInstance()->resetAllData();
    // Even an owned item is not listed when there is no stronghold to compare levels with.
    hold(1, 1);
    ItemResourceLayer* screen = open(STONE);
    answer();
    EXPECT_TRUE(rows(screen).empty());
}

TEST_F(ItemResourceLayerTest, TheListWaitEndsOnItsRefusalOrTimeOut) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    // The second case posts no answer and moves the clock by the full timeout, so the wait has to
    // end by itself. The lambdas can do without a capture because refuse() is static.
    const Case cases[] = {
        {"refused", [] { refuse("gil"); }},
        {"lost", [] { engine::Clock::advance(RequestWait::kTimeoutMs); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Opening again starts a new wait on the same screen, so the second case also shows that
        // the first one left nothing behind that blocks a request.
        ItemResourceLayer* screen = open(WOOD);
        ASSERT_TRUE(screen->isWaiting());
        c.end();
        step();
        EXPECT_FALSE(screen->isWaiting());
        EXPECT_EQ(screen->getLoadingSprite(), nullptr);
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    }
}

// The screen reports its list wait to its chain and keeps the taps while it
// waits: a row's use button under the mask does nothing, and once the answer
// ends the wait the same tap reaches the list.
TEST_F(ItemResourceLayerTest, ARowTapWhileTheListIsAskedForAgainIsKeptAndTakenAfterTheAnswer) {
    hold(2, 1);
    ItemResourceLayer* screen = open(STONE);
    answer();
    ItemTableViewLayer* list = screen->getTableLayer();
    ASSERT_NE(list, nullptr);
    // Item 2's use button, as the list shows it now.
    const auto useButton = [&]() -> engine::Widget* {
        engine::Clock::advance(25);
        ItemWidget* row = list->rowOf(2);
        return row != nullptr ? ui_get_child_widget(ui_get_child_widget(row->getRootWidget(), "Panel_10"), "Button_9")
                              : nullptr;
    };
    ASSERT_NE(useButton(), nullptr);

    // Asking for the same resource again puts the screen back into its wait while the rows of the
    // first answer are still there to be tapped.
    screen->updateResource(STONE);
    step();
    ASSERT_TRUE(screen->isWaiting());
    EXPECT_TRUE(screen->isRequesting());
    tapOn(useButton());
    step();
    EXPECT_TRUE(uses().empty());

    answer();
    EXPECT_FALSE(screen->isRequesting());
    ASSERT_NE(useButton(), nullptr);
    tapOn(useButton());
    step();
    EXPECT_EQ(uses(), std::vector<int>{2});
}

TEST_F(ItemResourceLayerTest, AnItemUsedHereWhileTheBagIsOpenIsTheOnlyOneUsed) {
    // The bag uses item 2 and is answered; it stays open under this screen.
    hold(2, 3);
    hold(4, 3);
    scene->showItemLayer();
    step();
    answer();
    ItemLayer* bag = scene->getItemLayer();
    ASSERT_NE(bag, nullptr);
    ItemTableViewLayer* bagList = bag->getItemTable();
    ASSERT_NE(bagList, nullptr);
    bagList->updateShopItems(0, true);
    engine::Clock::advance(25);
    ASSERT_NE(bagList->rowOf(2), nullptr);
    // The handler is called directly with the row and its item, so this part does not depend on
    // where the row is on the screen.
    bagList->useHandler(bagList->rowOf(2), 2);
    step();
    post("ui_use_item_ok");
    ASSERT_EQ(uses(), std::vector<int>{2});
    // The bag's list still remembers item 2 after its answer. That leftover is what the rest of
    // the test is about: a later use on another screen must not set it off again.
    EXPECT_EQ(bagList->getUsingItemId(), 2);

    ItemResourceLayer* screen = open(WOOD);
    answer();
    // The check means something only while the bag and its list still exist beside the resource
    // screen.
    ASSERT_EQ(scene->getItemLayer(), bag) << "both lists alive";
    ItemTableViewLayer* list = screen->getTableLayer();
    ASSERT_NE(list, nullptr);
    engine::Clock::advance(25);
    ASSERT_NE(list->rowOf(4), nullptr);
    list->useHandler(list->rowOf(4), 4);
    step();
    // If the bag's list reacted as well, a further 2 would appear in the record.
    EXPECT_EQ(uses(), (std::vector<int>{2, 4})) << "the bag's last item is not used again";
}

TEST_F(ItemResourceLayerTest, TheTabsFollowTheCitysAmounts) {
    GameUser::getInstance()->getVillage()->fromValueMap({{"stone", 8200.0}, {"wood", 950.0}});
    ItemResourceLayer* screen = open(STONE);
    answer();
    // The labels are read only after some frames, when the amounts have reached the tabs.
    step(1.0f / 60, 10);
    auto amount = [&](ResourceType type) { return ui_get_child_text(screen->getResourceTab(type), "Label_6")->getString(); };
    // Amounts from a thousand up are shortened, so 8200 reads 8.2K, while 950 is written out in
    // full.
    EXPECT_EQ(amount(STONE), "8.2K");
    EXPECT_EQ(amount(WOOD), "950");
}

TEST_F(ItemResourceLayerTest, TheResourceShopOffersItemsBelowTheStrongholdsLevel) {
    // Item 3 (stone) has the stronghold's own sale level 4: offered only when owned.
    hold(2, 1);
    scene->showResourceShopLayer(std::vector<ResourceType>{WOOD, STONE});
    step();
    auto* shop = dynamic_cast<ResourceShopLayer*>(scene->getChildByTag(470));
    ASSERT_NE(shop, nullptr);
    // This shop builds its rows once the images are loaded; no list answer is posted for it here.
    post(UI_IMAGE_LOADED_EVENT);
    step();
    ASSERT_NE(shop->getItemList(), nullptr);
    auto shopRows = [&] {
        std::vector<std::string> out;
        for (const auto& info : shop->getItemList()->getItemInfos())
            out.push_back(std::to_string(info->itemId) + ":" + std::to_string(static_cast<int>(info->mode)));
        return out;
    };
    // Unlike the resource screen, which lists item 3 at an equal level, the shop leaves it out.
    // Item 2 is above the level too but is held, so it appears with mode 2.
    EXPECT_EQ(shopRows(), (std::vector<std::string>{"4:3", "2:2", "1:3"}));
    // New types show at the next pushed list.
    shop->updateItems({GOLD});
    EXPECT_EQ(shopRows().size(), 3u);
    post("ui_push_item_list");
    EXPECT_EQ(shopRows(), std::vector<std::string>{"5:3"});
}

}  // namespace
}  // namespace item_test
