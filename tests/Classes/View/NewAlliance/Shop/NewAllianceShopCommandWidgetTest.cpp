// The shop command panel over its shipped layout: the count range the slider
// offers for what the player (or the alliance) can afford and the stock
// holds, the price shown for the chosen count, the parts shown by mode, and
// which taps reach the owner's callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "ShopStage.h"
#include "View/NewAlliance/Shop/NewAllianceShopCommandWidget.h"
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace shop_test {
namespace {

// Records each callback as a line of text in calls, so one comparison covers which callback ran,
// with what arguments and in what order. Taps and slider moves go straight to the widget's
// handlers.
class ShopCommandWidgetTest : public ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        widget = NewAllianceShopCommandWidget::create();
        ASSERT_NE(widget, nullptr);
        scene_->addChild(widget);
        widget->onBuyItemsClicked = [this](engine::Widget*, int id, int count) {
            calls.push_back("buy " + std::to_string(id) + " x" + std::to_string(count));
        };
        widget->onStockItemsClicked = [this](engine::Widget*, int id, int count) {
            calls.push_back("stock " + std::to_string(id) + " x" + std::to_string(count));
        };
        // The flag tells the state before the tap: true means the player has starred the item
        // already, so the tap asks to take the star away.
        widget->onStarItemClicked = [this](engine::Widget*, int id, bool starred) {
            calls.push_back(std::string(starred ? "unstar " : "star ") + std::to_string(id));
        };
        // This callback carries no count; it is reached by Button_6 in stock mode.
        widget->onStarClicked = [this](int id) { calls.push_back("members " + std::to_string(id)); };
    }
    std::string text(const char* name) const {
        engine::Text* label = ui_get_child_text(widget->getRootWidget(), name);
        return label != nullptr ? label->getString() : "<none>";
    }
    bool visible(const char* name) const { return ui_get_child_widget(widget->getRootWidget(), name)->isVisible(); }
    float panelHeight() const { return ui_get_child_widget(widget->getRootWidget(), "Panel_1")->getContentSize().height; }
    engine::Widget* button(const char* name) const { return ui_get_child_widget(widget->getRootWidget(), name); }
    // The result tells whether the panel kept the tap, not whether a command was sent. A tap on a
    // dim button is kept and still reports nothing.
    bool tap(engine::Node* node) {
        return tapOn(node, [this](engine::Touch* touch) { return widget->onClick(touch); });
    }
    // Sets the percent and then calls the change handler by hand, which recomputes the count, the
    // price and the text field without a real drag.
    void slide(int percent) {
        widget->getCountSlider()->setPercent(percent);
        widget->onSliderPercentChanged(widget->getCountSlider());
    }

    NewAllianceShopCommandWidget* widget = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ShopCommandWidgetTest, TheCountRangeFollowsWhatIsAffordableAndInStock) {
    struct Case {
        const char* name;
        AllianceShopMode mode;
        double price;
        int stockFlag;
        int inStock;
        int contribution;
        int points;
        // For purchases this is already cut by the stock, for stock orders it is what the points
        // allow. The -1 of the favourite case is not compared with anything.
        int affordable;
        std::pair<int, int> range;
        int priceShown;  // for the start count
    };
    // The top of the range is money over price, cut down: 250 / 100 gives 2, 1000 / 30 gives 33,
    // 10 / 2.5 gives 4. A purchase of a limited item is cut again by the stock, so 1000 / 10 = 100
    // becomes 3. Stocking pays from the points instead, 950 / 100 = 9, and neither the
    // contribution nor the stock held counts. A price of 0 gives 0 pieces, and the range starts at
    // 1 only if at least one piece is possible.
    const Case cases[] = {
        {"limited by contribution", ALLIANCE_SHOP_MODE_PURCHASE, 100, 1, 5, 250, 0, 2, {1, 2}, 100},
        {"limited by stock", ALLIANCE_SHOP_MODE_PURCHASE, 10, 1, 3, 1000, 0, 3, {1, 3}, 10},
        {"not stocked", ALLIANCE_SHOP_MODE_PURCHASE, 10, 1, 0, 1000, 0, 0, {0, 0}, 10},
        {"unlimited item", ALLIANCE_SHOP_MODE_PURCHASE, 30, 0, 0, 1000, 0, 33, {1, 33}, 30},
        {"exactly one", ALLIANCE_SHOP_MODE_PURCHASE, 100, 0, 0, 199, 0, 1, {1, 1}, 100},
        {"no price", ALLIANCE_SHOP_MODE_PURCHASE, 0, 0, 0, 1000, 0, 0, {0, 0}, 0},
        {"fractional price", ALLIANCE_SHOP_MODE_PURCHASE, 2.5, 0, 0, 10, 0, 4, {1, 4}, 2},
        {"stock ignores the stock held", ALLIANCE_SHOP_MODE_STOCK, 100, 1, 2, 0, 950, 9, {1, 9}, 100},
        {"stock without points", ALLIANCE_SHOP_MODE_STOCK, 100, 1, 0, 5000, 99, 0, {0, 0}, 100},
        {"favourite has no count", ALLIANCE_SHOP_MODE_FAVORITE, 100, 1, 5, 5000, 5000, -1, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items({{700, c.price, c.stockFlag}});
        // No stock is set up as an empty list rather than as an entry of 0, so the case checks an
        // item that has no stock entry at all.
        stocked(c.inStock > 0 ? std::vector<std::pair<int, int>>{{700, c.inStock}} : std::vector<std::pair<int, int>>{},
                c.points);
        contribution(c.contribution);
        widget->setCommandEnabled(true);
        // Item, stock and money must be in place before this call, because the checks below read
        // the range worked out from them.
        widget->updateCommand(700, c.mode);
        if (c.mode == ALLIANCE_SHOP_MODE_PURCHASE) { EXPECT_EQ(widget->getAffordableItemCount(), c.affordable); }
        if (c.mode == ALLIANCE_SHOP_MODE_STOCK) { EXPECT_EQ(widget->getAffordableStockItemCount(), c.affordable); }
        EXPECT_EQ(widget->getItemCountRange(), c.range);
        // The favourite mode offers no count, so there is no slider, price or button state to
        // compare.
        if (c.priceShown < 0) continue;
        // An update starts at the low end of the range, with the slider at 0 percent.
        EXPECT_EQ(widget->getItemCount(), c.range.first);
        EXPECT_EQ(widget->getCountSlider()->getPercent(), 0);
        EXPECT_EQ(widget->getCountTextField()->getString(), std::to_string(c.range.first));
        // With a count of 0 the label still shows the price of one piece: the item not in stock
        // shows 10, not 0. The fractional 2.5 is shown as 2.
        EXPECT_EQ(text("Label_20"), std::to_string(c.priceShown));
        EXPECT_EQ(button("Button_5")->isBright(), c.range.second > 0);
    }
}

TEST_F(ShopCommandWidgetTest, TheSliderChoosesTheCountAndSnapsToIt) {
    struct Case {
        double price;
        int stockFlag;
        int inStock;
        int contribution;
        int percent;
        int count;
        int snapped;
        const char* price_shown;
    };
    // The numbers fit a straight line over the range: with 1 to 33, 50 percent is 1 + 0.5 * 32 =
    // 17, which costs 17 * 30 = 510. At 3 percent it is 1.96, cut to 1, and the slider goes back
    // to 0. With a range of 1 to 1 the slider always returns to 0, a case where a division by the
    // width of the range would fail.
    const Case cases[] = {
        {100, 1, 5, 250, 100, 2, 100, "200"},
        {100, 1, 5, 250, 40, 1, 0, "100"},
        {30, 0, 0, 1000, 50, 17, 50, "510"},
        {30, 0, 0, 1000, 100, 33, 100, "990"},
        {30, 0, 0, 1000, 3, 1, 0, "30"},
        {100, 0, 0, 199, 100, 1, 0, "100"},
        {1, 0, 0, 2500, 100, 2500, 100, "2,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " at " + std::to_string(c.percent) + "%");
        items({{700, c.price, c.stockFlag}});
        // The unlimited items get an entry of 0 here, and their count must not be held down by it.
        stocked({{700, c.inStock}});
        contribution(c.contribution);
        widget->updateCommand(700, ALLIANCE_SHOP_MODE_PURCHASE);
        slide(c.percent);
        EXPECT_EQ(widget->getItemCount(), c.count);
        // The slider is set back to the percent that belongs to the whole count: 40 percent over 1
        // to 2 gives count 1, so it lands on 0.
        EXPECT_EQ(widget->getCountSlider()->getPercent(), c.snapped);
        EXPECT_EQ(text("Label_20"), c.price_shown);
        // The field shows the count with separators, as the price label does; only the last case,
        // 2,500, is large enough to tell.
        EXPECT_EQ(widget->getCountTextField()->getString(), toThousandSeparatorString(c.count));
    }
}

TEST_F(ShopCommandWidgetTest, EachModeShowsItsOwnParts) {
    items({{700, 100, 1}, {701, 30, 0}});
    stocked({{700, 4}});
    // The player's own name is one of the two, so the item counts as starred by the player and the
    // star mode shows Image_24 in place of Image_23.
    starred({{700, {"Ann", kName}}});
    struct Case {
        const char* name;
        int item;
        AllianceShopMode mode;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
        float height;
    };
    // The panel's height follows its parts: an unlimited item loses the stock text and 20 of
    // height, from 200 to 180, and the star mode with its member list is the tallest at 320.
    const Case cases[] = {
        {"buy, limited", 700, ALLIANCE_SHOP_MODE_PURCHASE, {"Panel_button1", "Panel_001", "Panel_10", "Panel_text1", "Label_7"},
         {"Panel_002", "Panel_button2", "Panel_35", "Label_9", "Label_10"}, 200},
        {"buy, unlimited", 701, ALLIANCE_SHOP_MODE_PURCHASE, {"Panel_button1", "Panel_001", "Panel_10"},
         {"Panel_text1", "Label_7", "Panel_002", "Panel_button2", "Panel_35"}, 180},
        {"star", 700, ALLIANCE_SHOP_MODE_FAVORITE,
         {"Panel_button1", "Panel_002", "Panel_text1", "Panel_35", "Label_7", "Label_9", "Label_10", "Image_24"},
         {"Panel_001", "Panel_10", "Panel_button2", "Image_23"}, 320},
        {"stock", 700, ALLIANCE_SHOP_MODE_STOCK,
         {"Panel_button1", "Panel_001", "Panel_button2", "Panel_text1", "Panel_10", "Label_10"},
         {"Panel_002", "Panel_35", "Label_7", "Label_9"}, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases run on one widget, so each update must also bring back what the one before
        // hid. Panel_text1, for example, goes away for the unlimited item and has to return for
        // the star mode.
        widget->updateCommand(c.item, c.mode);
        for (const char* name : c.shown) EXPECT_TRUE(visible(name)) << name;
        for (const char* name : c.hidden) EXPECT_FALSE(visible(name)) << name;
        EXPECT_EQ(panelHeight(), c.height);
    }
    widget->updateCommand(700, ALLIANCE_SHOP_MODE_FAVORITE);
    // The 2 is the number of members who starred the item and the 4 is the stock set up above.
    EXPECT_EQ(text("Label_9"), ui_get_string_with_arg_1("135143", "2"));
    EXPECT_EQ(text("Label_7"), ui_get_string_with_arg_1("135136", "4"));
    ASSERT_NE(widget->getStaredMembersWidget(), nullptr);
    EXPECT_EQ(widget->getStaredMembersWidget()->getMembers().size(), 2u);
    widget->updateCommand(700, ALLIANCE_SHOP_MODE_STOCK);
    // In stock mode the same number of stars moves to Label_35.
    EXPECT_EQ(text("Label_35"), "2");
}

TEST_F(ShopCommandWidgetTest, OnlyARealCommandReachesTheOwner) {
    items({{700, 100, 1}});
    stocked({{700, 5}});
    contribution(250);
    widget->updateCommand(700, ALLIANCE_SHOP_MODE_PURCHASE);
    // The count starts at 1, so a tap without touching the slider buys one piece. The full slider
    // then gives 250 / 100 = 2.
    EXPECT_TRUE(tap(button("Button_5")));
    slide(100);
    EXPECT_TRUE(tap(button("Button_5")));
    EXPECT_EQ(calls, std::vector<std::string>({"buy 700 x1", "buy 700 x2"}));

    // Unaffordable: the dim button is no button; the panel's body still keeps the tap.
    calls.clear();
    contribution(50);
    // The count is worked out again for the new contribution: 50 does not pay for one piece at
    // 100, so it drops to 0.
    widget->updateCommand(700, ALLIANCE_SHOP_MODE_PURCHASE);
    EXPECT_EQ(widget->getItemCount(), 0);
    EXPECT_TRUE(tap(button("Button_5")));
    EXPECT_TRUE(calls.empty());
    engine::Touch outside;
    outside.setTouchInfo(0, engine::Vec2(600, 1100), engine::Vec2(600, 36));
    // A touch off the panel's body is not kept, so the owner can pass it on to something else.
    EXPECT_FALSE(widget->onClick(&outside));

    // Stock: the members button opens the list of who starred.
    loyalty(900);
    widget->updateCommand(700, ALLIANCE_SHOP_MODE_STOCK);
    EXPECT_TRUE(tap(button("Button_6")));
    EXPECT_TRUE(tap(button("Button_5")));
    EXPECT_EQ(calls, std::vector<std::string>({"members 700", "stock 700 x1"}));

    // Enabled, only the slider takes touches of its own: the panel and its
    // buttons leave their taps to the owner's touch chain.
    widget->setCommandEnabled(true);
    EXPECT_TRUE(widget->getCountSlider()->isTouchEnabled());
    for (engine::Widget* part : {static_cast<engine::Widget*>(widget), widget->getRootWidget(), button("Button_5"),
                                 button("Button_6")}) {
        EXPECT_FALSE(part->isTouchEnabled()) << part->getName();
    }

    // A disabled panel passes nothing on.
    calls.clear();
    widget->setCommandEnabled(false);
    // The result of the tap is left open here; what counts is that no callback runs.
    tap(button("Button_5"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ShopCommandWidgetTest, TheStarButtonReadsTheStarredStateAtTheTap) {
    items({{700, 100, 1}});
    starred({{700, {"Ann"}}});
    widget->updateCommand(700, ALLIANCE_SHOP_MODE_FAVORITE);
    // With only another member's star the item is not starred for the player, so the tap that
    // follows asks for a star.
    EXPECT_FALSE(widget->hasStaredItem());
    tap(button("Button_5"));
    starred({{700, {"Ann", kName}}});
    // Without arguments the panel redraws for the item and mode it already has. Image_24 needs
    // this; hasStaredItem does not, as the last check shows.
    widget->updateCommand();
    EXPECT_TRUE(widget->hasStaredItem());
    EXPECT_TRUE(visible("Image_24"));
    tap(button("Button_5"));
    // Names are compared exactly.
    starred({{700, {"lord"}}});
    // No update comes before this, so the answer has to come from the stars as they are now and
    // not from the last drawing.
    EXPECT_FALSE(widget->hasStaredItem());
    EXPECT_EQ(calls, std::vector<std::string>({"star 700", "unstar 700"}));
}

TEST_F(ShopCommandWidgetTest, WithoutAnItemNothingIsCommanded) {
    // Nothing has been updated yet. The getters must work in this state and give the no-item id,
    // zero and an empty range.
    EXPECT_EQ(widget->getItemId(), NewAllianceShopCommandWidget::kNoItem);
    EXPECT_EQ(widget->getInventoryItemCount(), 0);
    EXPECT_EQ(widget->getItemCountRange(), std::make_pair(0, 0));
    // An item nobody configured behaves like one that cannot be afforded: count 0, a dim button
    // and no callback.
    widget->updateCommand(999, ALLIANCE_SHOP_MODE_PURCHASE);  // no config, no description
    EXPECT_EQ(widget->getItemCount(), 0);
    EXPECT_FALSE(button("Button_5")->isBright());
    tap(button("Button_5"));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace shop_test
