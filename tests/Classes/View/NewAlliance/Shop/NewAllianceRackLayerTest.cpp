// The alliance shop rack over the shipped layouts: its three modes, the
// sections it lays out, the command panel opened by a tap on an item, the
// buy, stock and star requests with their answers and toasts, and every end
// of every wait (answer, refusal, 30 s time-out) after which the rack takes
// taps again and its command panel works again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ui/ui.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ShopStage.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackTabelViewLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopCommandWidget.h"
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"
#include "View/Widget/Alliance/NewAllianceShopListItemWidget.h"
#include "core/Clock.h"
#include "ui/Text.h"
#include "PictureFile.h"

namespace shop_test {
namespace {

// Drives the rack without a server: open() builds it in a mode, stocked() or starred() answers its
// first list request, tapItem() opens the command panel, and the request handlers are then called
// directly with made-up answers. A director step follows each answer before the result is checked.
class RackLayerTest : public ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // 1 and 2 always sold, 3 to 6 stocked first, 7 never stockable, 8 without a description.
        items({{1, 10, 0, 0, 5}, {2, 20, 0, 0, 1}, {3, 100, 1, 1, 9}, {4, 40, 1, 1, 2}, {5, 50, 1, 2, 0},
               {6, 0, 1, 2, 0}, {7, 70, 2, 0, 0}, {8, 80, 1, 3, 0, false}, {9, 90, 1, 7, 0}});
    }
    // updateRack() comes before the sheet notification because the rack finishes building when the
    // sheet arrives; the step then lets that work run. The scene holds the node, and the loops
    // below remove it and call open() again, which replaces the pointer.
    NewAllianceRackLayer* open(AllianceShopMode mode) {
        screen = NewAllianceRackLayer::create();
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen, NewAllianceRackLayer::kTag);
        screen->updateRack(mode);
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        director().step(0.0f);
        return screen;
    }
    std::string headerText(const char* name) const { return ui_get_child_text(screen->getHeaderWidget(), name)->getString(); }
    static std::string language(const char* key) { return LanguageConfig::getInstance()->getString(key); }
    // The cell of the item among the drawn rows.
    engine::Widget* cellOf(int itemId) const {
        // Only the rows drawn at the moment are searched, so an item scrolled out of sight gives
        // null. A cell without a parent is skipped even if its index matches, as it is not on the
        // screen.
        for (const auto& [index, widget] : screen->getTableView()->getVisibleItems()) {
            auto* row = dynamic_cast<NewAllianceShopListItemWidget*>(widget);
            if (row == nullptr) continue;
            for (engine::Widget* cell : row->getCellWidgets()) {
                if (cell->getDataIndex() == itemId && cell->getParent() != nullptr) return cell;
            }
        }
        return nullptr;
    }
    // Item taps go straight to the table's own onClick, while the header, panel and window taps go
    // through the screen's. A missing cell ends only this helper; the calling test goes on.
    void tapItem(int itemId) {
        engine::Widget* cell = cellOf(itemId);
        ASSERT_NE(cell, nullptr) << itemId;
        NewAllianceRackTabelViewLayer* table = screen->getTableView();
        tapOn(cell, [table](engine::Touch* t) { return table->onClick(t); });
    }
    engine::Widget* command(const char* name) const {
        return ui_get_child_widget(screen->getCommandWidget()->getRootWidget(), name);
    }
    // Returns what the screen's onClick returned, that is, whether the tap was taken.
    bool tapScreen(engine::Node* node) {
        return tapOn(node, [this](engine::Touch* t) { return screen->onClick(t); });
    }
    bool tapOutside() {
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(320, 1000), engine::Vec2(320, 136));
        return screen->onClick(&touch);
    }
    // Opened in the purchase mode with item 4 in stock, its command panel showing.
    void buying(int itemId = 4, int inStock = 5) {
        // The stock has to be answered before the tap: item 4 is not among the always sold items,
        // so it has no cell until the stock lists it.
        open(ALLIANCE_SHOP_MODE_PURCHASE);
        stocked({{itemId, inStock}});
        tapItem(itemId);
    }

    NewAllianceRackLayer* screen = nullptr;
};

TEST_F(RackLayerTest, EachModeHasItsHeaderAndList) {
    struct Case {
        const char* name;
        AllianceShopMode mode;
        const char* request;
        const char* caption;
        std::string value;
    };
    // The favourite and stock modes share one request, one caption and the loyalty balance; the
    // purchase mode shows the contribution. Balances are grouped by thousands, so 1250 reads
    // "1,250".
    const Case cases[] = {
        {"purchase", ALLIANCE_SHOP_MODE_PURCHASE, "gasi", "135129", "1,250"},
        {"favourite", ALLIANCE_SHOP_MODE_FAVORITE, "gfail", "135137", "12,900"},
        {"stock", ALLIANCE_SHOP_MODE_STOCK, "gfail", "135137", "12,900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sent commands are compared as a whole list, so those of the previous mode must be
        // cleared first.
        transport_.clear();
        // Both balances are set before opening, and they differ, so a header that reads the wrong
        // one is noticed.
        contribution(1250);
        loyalty(12900);
        open(c.mode);
        EXPECT_EQ(transport_.sentCommands(), std::vector<std::string>({c.request}));
        EXPECT_EQ(headerText("Label_4"), language(c.caption));
        EXPECT_EQ(headerText("Label_5"), c.value);
        EXPECT_TRUE(screen->isSelfRequesting());
        // The list request has its own spinner for each kind: inventory in the purchase mode,
        // favourite in the other two.
        EXPECT_NE(c.mode == ALLIANCE_SHOP_MODE_PURCHASE ? screen->getInventorySpinner() : screen->getFavoriteSpinner(),
                  nullptr);
        EXPECT_TRUE(screen->getMaskLayer()->isVisible());
        EXPECT_TRUE(tapOutside());  // swallowed while waiting
        screen->removeFromParent();
    }
    // A mode outside the three builds the widgets and asks for nothing.
    transport_.clear();
    // The value 5 matches none of the modes. The command panel is still built, but with no request
    // there is no wait either, so the rack does not block taps.
    open(5);
    EXPECT_TRUE(transport_.sentCommands().empty());
    EXPECT_NE(screen->getCommandWidget(), nullptr);
    EXPECT_FALSE(screen->isSelfRequesting());
}

TEST_F(RackLayerTest, ASecondUpdateOnlyChangesTheMode) {
    open(ALLIANCE_SHOP_MODE_PURCHASE);
    auto loader = screen->getAtlasLoader();
    // Only the stored mode moves. The loader is kept, no "gfail" follows the first "gasi", and the
    // header keeps the purchase caption 135129 instead of 135137.
    screen->updateRack(ALLIANCE_SHOP_MODE_STOCK);
    director().step(0.0f);
    EXPECT_EQ(screen->getShopMode(), ALLIANCE_SHOP_MODE_STOCK);
    EXPECT_EQ(screen->getAtlasLoader(), loader);
    EXPECT_EQ(transport_.sentCommands(), std::vector<std::string>({"gasi"}));
    EXPECT_EQ(headerText("Label_4"), language("135129"));
}

TEST_F(RackLayerTest, ThePurchaseListHoldsTheAlwaysSoldItemsThenTheStock) {
    open(ALLIANCE_SHOP_MODE_PURCHASE);
    // The last number of an item is its bag order, lowest first. The stock arrives as 3, 7, 4 with
    // orders 9, 0 and 2, so it is listed as 7, 4, 3. The always sold items 1 and 2 have orders 5
    // and 1, hence 2 before 1.
    stocked({{3, 2}, {7, 1}, {4, 9}});
    std::vector<std::string> rows;
    for (const auto& row : screen->getTableView()->getShowInfos()) {
        // Flattens a row into one string to compare the whole list at once: "T:" for a title (type
        // 0), "X:" for a text (type 2), "I:" followed by the item ids for the rest.
        std::string line = row.type == 0 ? "T:" + row.title : row.type == 2 ? "X:" + row.text : "I:";
        for (const auto& item : row.items) line += std::to_string(item.itemId) + ",";
        rows.push_back(line);
    }
    // By bag order; the never-stockable item 7 only through the stock.
    EXPECT_EQ(rows, std::vector<std::string>({"X:135133", "T:135134", "I:2,1,", "T:135135", "I:7,4,3,"}));
    // The inventory answer ends the wait that opening began, so the flag, the spinner and the mask
    // all go together.
    EXPECT_FALSE(screen->isSelfRequesting());
    EXPECT_EQ(screen->getInventorySpinner(), nullptr);
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
}

TEST_F(RackLayerTest, TheWishAndStockListsGroupTheStockableItemsByTab) {
    open(ALLIANCE_SHOP_MODE_STOCK);
    // One name for item 4 gives it a star count of 1. Items nobody starred are still listed, with
    // 0.
    starred({{4, {"Ann"}}});
    std::vector<std::string> rows;
    for (const auto& row : screen->getTableView()->getShowInfos()) {
        std::string line = row.type == 0 ? "T:" + row.title : row.type == 2 ? "X:" + row.text : "I:";
        // Written as id*stars. Tab 1 comes out as "4*1,3*0," because item 4 has bag order 2 and
        // item 3 has 9; the stars do not affect the order.
        for (const auto& item : row.items) line += std::to_string(item.itemId) + "*" + std::to_string(item.starCount) + ",";
        rows.push_back(line);
    }
    // Tab 2 holds 5 (6 has no price); tab 7 has an empty title; 8 has no description.
    EXPECT_EQ(rows, std::vector<std::string>({"X:135138", "T:200704", "I:4*1,3*0,", "T:200705", "I:5*0,", "T:", "I:9*0,"}));
    // Titles run on from tab 1 at 200704, so tab 4 gives 200704 + 3 = 200707. An index outside the
    // known tabs, such as -1, gives an empty title.
    EXPECT_EQ(NewAllianceRackLayer::get_shop_tab_title(4), "200707");
    EXPECT_EQ(NewAllianceRackLayer::get_shop_tab_title(-1), "");
}

TEST_F(RackLayerTest, ATapOnAnItemOpensItsCommandAndATapOutsideClosesIt) {
    buying();
    NewAllianceShopCommandWidget* panel = screen->getCommandWidget();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getItemId(), 4);
    EXPECT_EQ(panel->getShopMode(), ALLIANCE_SHOP_MODE_PURCHASE);
    // The table stops taking touches while the panel is open, so a tap cannot choose another item
    // beneath it. Closing the panel has to turn this on again.
    EXPECT_FALSE(screen->getTableView()->isTouchChainEnabled());
    // Image_10 marks the chosen cell; it shows and hides together with the panel.
    EXPECT_TRUE(ui_get_child_widget(cellOf(4), "Image_10")->isVisible());
    // The info button lies under the panel's turn: the tap goes to the panel.
    EXPECT_TRUE(tapScreen(screen->getInfoButton()));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(ui_get_child_widget(cellOf(4), "Image_10")->isVisible());
    EXPECT_TRUE(screen->getTableView()->isTouchChainEnabled());
}

TEST_F(RackLayerTest, ABuyIsSentOnceAndItsSuccessPostsTheToast) {
    buying();
    contribution(250);
    // The balance changed after the panel was opened, so the panel is refreshed by hand before its
    // button is used.
    screen->getCommandWidget()->updateCommand();
    NewAllianceShopCommandWidget* panel = screen->getCommandWidget();
    tapScreen(command("Button_5"));
    tapScreen(command("Button_5"));
    // Two taps and one direct call to the handler give a single request. The direct call goes
    // round the touch path, so the handler itself has to turn down a second purchase while the
    // first is waiting.
    screen->onBuyItemsClicked(command("Button_5"), 4, 1);
    EXPECT_EQ(sent("puai"), std::vector<std::string>({"item_id=4 item_nums=1 "}));
    EXPECT_TRUE(screen->isSelfRequesting());
    ASSERT_NE(screen->getPurchaseSpinner(), nullptr);
    // The spinner is placed beside the button, under the same parent, and not inside it.
    EXPECT_EQ(screen->getPurchaseSpinner()->getParent(), command("Button_5")->getParent());
    EXPECT_FALSE(command("Button_5")->isBright());

    // The answer carries the new stock of item 4, down from 5 to 4. The item id and count are
    // added separately because the toast is made from them.
    engine::ValueMap answer = stockAnswer({{4, 4}});
    answer["item_id"] = 4;
    answer["item_nums"] = 1;
    // The new balance is in place before the answer is handled, so the header refresh that follows
    // the answer reads 150 and not 250.
    contribution(150);
    PurchaseAllianceItemHandler::getInstance()->handle(answer);
    director().step(0.0f);
    deliverToasts();
    EXPECT_FALSE(screen->isSelfRequesting());
    EXPECT_EQ(screen->getPurchaseSpinner(), nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(headerText("Label_5"), "150");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].at("name").asString(), "ui_alliance_purchase_ok");
    const engine::ValueMap& data = toasts[0].at("data").asValueMap();
    EXPECT_EQ(data.at("item_icon").asString(), "icon_4");
    EXPECT_EQ(data.at("item_nums").asInt(), 1);
    EXPECT_EQ(data.at("item_name").asString(), "name_4");
    // Item 4 is the only stocked item, so it is the last item of the last row.
    EXPECT_EQ(screen->getTableView()->getShowInfos().back().items.back().stock, 4);

    // A late second success is ignored.
    PurchaseAllianceItemHandler::getInstance()->handle(answer);
    director().step(0.0f);
    deliverToasts();
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(RackLayerTest, AStockSuccessPostsItsToastWithoutACount) {
    open(ALLIANCE_SHOP_MODE_STOCK);
    // An empty list of stars still ends the opening wait, and item 4 is listed without any, so it
    // can be tapped.
    starred({});
    loyalty(900);
    tapItem(4);
    tapScreen(command("Button_5"));
    EXPECT_EQ(sent("alsi"), std::vector<std::string>({"item_id=4 item_nums=1 "}));
    // The second argument is the loyalty left after the request: 900 less the 40 of item 4 is 860,
    // which the header must show.
    engine::ValueMap answer = stockAnswer({{4, 1}}, 860);
    answer["item_id"] = 4;
    answer["item_nums"] = 1;
    AddAllianceShopInventoryHandler::getInstance()->handle(answer);
    director().step(0.0f);
    deliverToasts();
    EXPECT_FALSE(screen->isSelfRequesting());
    EXPECT_EQ(headerText("Label_5"), "860");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].at("name").asString(), "ui_alliance_stock_success");
    const engine::ValueMap& data = toasts[0].at("data").asValueMap();
    // The answer does hold item_nums, but the stock toast leaves it out, unlike the purchase
    // toast.
    EXPECT_EQ(data.count("item_nums"), 0u);
    EXPECT_EQ(data.at("item_name").asString(), "name_4");

    // A success without the item posts no toast.
    tapItem(4);
    tapScreen(command("Button_5"));
    // Without item_id and item_nums the wait still ends, but there is nothing to name in a toast,
    // so the count stays at 1.
    AddAllianceShopInventoryHandler::getInstance()->handle(stockAnswer({{4, 2}}, 820));
    director().step(0.0f);
    deliverToasts();
    EXPECT_FALSE(screen->isSelfRequesting());
    EXPECT_EQ(toasts.size(), 1u);
}

// Runs each of the four waits against each of the four endings, 16 rounds in all. Every round must
// leave no waiting flag, no spinner and no mask, whichever way the wait ended.
TEST_F(RackLayerTest, EveryEndOfEveryWaitFreesTheRack) {
    enum Kind { Inventory, Favorite, Purchase, Stock };
    struct End {
        const char* name;
        std::function<void(Kind)> run;
    };
    const End ends[] = {
        {"answer",
         [](Kind kind) {
             // One answer suits the three handlers that deal in stock; the favourite list has its
             // own form. Each handler is called only for its own kind of wait.
             engine::ValueMap answer = stockAnswer({{4, 3}});
             answer["item_id"] = 4;
             answer["item_nums"] = 1;
             if (kind == Inventory) GetAllianceShopInventoryHandler::getInstance()->handle(answer);
             if (kind == Favorite) GetFavoriteAllianceItemListHandler::getInstance()->handle(favoriteAnswer({}));
             if (kind == Purchase) PurchaseAllianceItemHandler::getInstance()->handle(answer);
             if (kind == Stock) AddAllianceShopInventoryHandler::getInstance()->handle(answer);
             director().step(0.0f);
         }},
        {"refusal",
         [](Kind kind) {
             if (kind == Inventory) GetAllianceShopInventoryHandler::getInstance()->handle(kRefusal);
             if (kind == Favorite) GetFavoriteAllianceItemListHandler::getInstance()->handle(kRefusal);
             if (kind == Purchase) PurchaseAllianceItemHandler::getInstance()->handle(kRefusal);
             if (kind == Stock) AddAllianceShopInventoryHandler::getInstance()->handle(kRefusal);
             director().step(0.0f);
         }},
        {"answer without stock",
         [](Kind kind) {
             // Names the item but gives neither stock nor favourites.
             const engine::ValueMap bare{{"item_id", 4}, {"item_nums", 1}};
             if (kind == Inventory) GetAllianceShopInventoryHandler::getInstance()->handle(bare);
             if (kind == Favorite) GetFavoriteAllianceItemListHandler::getInstance()->handle(bare);
             if (kind == Purchase) PurchaseAllianceItemHandler::getInstance()->handle(bare);
             if (kind == Stock) AddAllianceShopInventoryHandler::getInstance()->handle(bare);
             director().step(0.0f);
             // The clock is run past the limit after the bare answer, so this ending asks only
             // that the rack is free once the time-out has passed, not that the answer itself
             // freed it.
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames(1);
         }},
        {"time-out", [](Kind) {}},  // run below, with the check just before 30 s
    };
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"inventory", Inventory}, {"favourite", Favorite}, {"purchase", Purchase}, {"stock", Stock}};
    for (const auto& k : kinds) {
        for (const End& end : ends) {
            SCOPED_TRACE(std::string(k.name) + " / " + end.name);
            transport_.clear();
            // Both balances are 900, well above the 40 of item 4, so the panel's button is not
            // held back by a lack of funds.
            loyalty(900);
            contribution(900);
            // Opening the rack already starts the inventory or favourite wait. The purchase and
            // stock waits need more steps: end the opening wait, choose an item, press the button.
            if (k.kind == Inventory || k.kind == Purchase) open(ALLIANCE_SHOP_MODE_PURCHASE);
            else open(ALLIANCE_SHOP_MODE_STOCK);
            if (k.kind == Purchase || k.kind == Stock) {
                if (k.kind == Purchase) stocked({{4, 3}});
                else starred({});
                tapItem(4);
                tapScreen(command("Button_5"));
                // The list request was sent first, so only the last command is compared.
                ASSERT_EQ(transport_.sentCommands().back(), k.kind == Purchase ? "puai" : "alsi");
            }
            ASSERT_TRUE(screen->isSelfRequesting());
            if (std::string(end.name) == "time-out") {
                // A frame moves the clock on too: a second short of 30 s is still a wait.
                engine::Clock::advance(RequestWait::kTimeoutMs - 1000);
                frames(1);
                EXPECT_TRUE(screen->isSelfRequesting()) << "still waiting just before 30 s";
                // The second left out above is added here: 29 s and 1 s, with the time of the
                // frames on top, reach the 30 s limit.
                engine::Clock::advance(1000);
                frames(1);
            } else {
                end.run(k.kind);
            }
            frames(1);
            EXPECT_FALSE(screen->isSelfRequesting());
            EXPECT_EQ(screen->getInventorySpinner(), nullptr);
            EXPECT_EQ(screen->getFavoriteSpinner(), nullptr);
            EXPECT_EQ(screen->getPurchaseSpinner(), nullptr);
            EXPECT_EQ(screen->getStockSpinner(), nullptr);
            EXPECT_FALSE(screen->getMaskLayer()->isVisible());
            if (k.kind == Purchase || k.kind == Stock) {
                // Only the full answer counts as a success and closes the panel. The answer
                // without stock counts as a failure here, so the panel must stay open and usable.
                const bool succeeded = std::string(end.name) == "answer";
                EXPECT_EQ(screen->getCommandWidget()->isVisible(), !succeeded);
                if (!succeeded) {
                    // The panel works again: a second tap sends again.
                    EXPECT_TRUE(command("Button_5")->isBright());
                    tapScreen(command("Button_5"));
                    EXPECT_EQ(transport_.sentCommands().back(), k.kind == Purchase ? "puai" : "alsi");
                    EXPECT_TRUE(screen->isSelfRequesting());
                }
            }
            // After a failed round the rack is removed while its second request is still waiting;
            // the next round begins with a new rack and a cleared transport.
            screen->removeFromParent();
        }
    }
}

TEST_F(RackLayerTest, StarringSendsByTheStateAndConfirms) {
    open(ALLIANCE_SHOP_MODE_FAVORITE);
    starred({{4, {"Ann"}}});
    tapItem(4);
    // The star list holds only Ann, so the button subscribes. Once the answer adds kName, the same
    // button on the same open panel sends the opposite request, "ufai".
    tapScreen(command("Button_5"));
    EXPECT_EQ(sent("sfai"), std::vector<std::string>({"item_id=4 "}));
    // Unlike a purchase or a stock request, starring does not put the rack into its waiting state.
    EXPECT_FALSE(screen->isSelfRequesting());
    SubscribeFavoriteAllianceItemHandler::getInstance()->handle(favoriteAnswer({{4, {"Ann", kName}}}));
    director().step(0.0f);
    // The open panel redraws with the new list.
    EXPECT_TRUE(ui_get_child_widget(command("Panel_002"), "Image_24")->isVisible());
    tapScreen(command("Button_5"));
    EXPECT_EQ(sent("ufai"), std::vector<std::string>({"item_id=4 "}));
    // A refused star changes nothing.
    UnsubscribeFavoriteAllianceItemHandler::getInstance()->handle(kRefusal);
    director().step(0.0f);
    EXPECT_TRUE(screen->getCommandWidget()->isVisible());
    EXPECT_FALSE(screen->isSelfRequesting());
}

TEST_F(RackLayerTest, TheMembersWindowOpensFromTheStockCommand) {
    open(ALLIANCE_SHOP_MODE_STOCK);
    starred({{4, {"Ann", "Bob"}}});
    tapItem(4);
    tapScreen(command("Button_6"));
    ASSERT_NE(screen->getMembersWindow(), nullptr);
    EXPECT_TRUE(screen->getMembersWindow()->isVisible());
    EXPECT_TRUE(screen->getMaskLayer()->isVisible());
    // The window takes its members from the star list of the chosen item, here Ann and Bob.
    EXPECT_EQ(screen->getMembersWindow()->getStaredMembersWidget()->getMembers().size(), 2u);
    // A tap on the body keeps it; the close button closes it.
    engine::Widget* root = screen->getMembersWindow()->getRootWidget();
    // Both taps are taken by the window, so neither reaches the command panel below, which is
    // still open after the window has closed.
    EXPECT_TRUE(tapScreen(ui_get_child_widget(root, "Image_502")));
    EXPECT_TRUE(screen->getMembersWindow()->isVisible());
    EXPECT_TRUE(tapScreen(ui_get_child_widget(root, "Button_4")));
    EXPECT_FALSE(screen->getMembersWindow()->isVisible());
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    EXPECT_TRUE(screen->getCommandWidget()->isVisible());

    // A list request that ends hides the mask even with the window open.
    tapScreen(command("Button_6"));
    // Starts a new list request while the window is open. The window and the waits share one mask,
    // so the end of the wait hides it although the window still shows.
    screen->updateFavoriteItems();
    starred({{4, {"Ann"}}});
    EXPECT_TRUE(screen->getMembersWindow()->isVisible());
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
}

TEST_F(RackLayerTest, TheHeaderFollowsTheMembershipAndTheAlliance) {
    open(ALLIANCE_SHOP_MODE_PURCHASE);
    // Ends the opening wait with an empty stock before the header is looked at.
    stocked({});
    contribution(4321);
    // Announces the change of contribution; the notice carries no data, so the header reads the
    // balance anew.
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_member_info_updated", nullptr);
    EXPECT_EQ(headerText("Label_5"), "4,321");
    // Null and a map with only one of the two keys both give (false, 0, 0). The item id that was
    // present is not passed on, so a caller never sees half a result.
    EXPECT_EQ(NewAllianceRackLayer::get_item_id_and_nums(nullptr), std::make_tuple(false, 0, 0));
    const engine::ValueMap half{{"item_id", 4}};
    EXPECT_EQ(NewAllianceRackLayer::get_item_id_and_nums(&half), std::make_tuple(false, 0, 0));
    const engine::ValueMap whole{{"item_id", 4}, {"item_nums", 3}};
    EXPECT_EQ(NewAllianceRackLayer::get_item_id_and_nums(&whole), std::make_tuple(true, 4, 3));
}

// The rack in its purchase mode with the stock listed and an item's command
// panel open, drawn (to KC_ALLIANCE_SHOP_RACK_PICTURE when set, which is how
// the picture under docs/pictures is made).
TEST_F(RackLayerTest, ThePurchaseRackWithAnItemsCommandIsDrawn) {
    contribution(1250);
    open(ALLIANCE_SHOP_MODE_PURCHASE);
    stocked({{3, 2}, {4, 9}, {5, 1}});
    tapItem(4);
    ASSERT_TRUE(screen->getCommandWidget()->isVisible());
    // The dump holds the texts of the whole scene, so the captions and the balance are looked for
    // without naming their widgets. It is printed on failure to show what was drawn.
    const std::string dump = scene_->dump();
    for (const std::string& part : {language("135129"), std::string("1,250"), language("135134"), language("135135")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    EXPECT_EQ(picture_file::write(scene_, "KC_ALLIANCE_SHOP_RACK_PICTURE", "alliance_shop_rack").width, 640);
}

}  // namespace
}  // namespace shop_test
