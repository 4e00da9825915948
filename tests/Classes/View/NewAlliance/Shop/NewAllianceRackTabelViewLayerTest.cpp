// The rack table over the shipped row layouts: how sections become rows in
// each mode, what an item cell shows, the row sizes, and the tap on a cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "ShopStage.h"
#include "View/NewAlliance/Shop/NewAllianceRackTabelViewLayer.h"
#include "View/UIPoolManager.h"
#include "View/Widget/Alliance/NewAllianceShopListItemWidget.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace shop_test {
namespace {

using Row = NewAllianceShopListItemWidget::ShowInfo;
using Section = NewAllianceRackTabelViewLayer::ItemSection;

// A row as text: "T:key", "X:key" or "I:id,id".
std::vector<std::string> shape(const std::vector<Row>& rows) {
    // Rows keep their table order, one string each, so a whole table compares as one vector. A row
    // that is neither a title nor a text counts as an item row.
    std::vector<std::string> out;
    for (const Row& row : rows) {
        if (row.type == Row::kTitle) out.push_back("T:" + row.title);
        else if (row.type == Row::kText) out.push_back("X:" + row.text);
        else {
            // The comma goes before every id but the first. An item row without items therefore
            // reads "I:", which the case with unknown items below relies on.
            std::string ids;
            for (const auto& item : row.items) ids += (ids.empty() ? "" : ",") + std::to_string(item.itemId);
            out.push_back("I:" + ids);
        }
    }
    return out;
}

// Puts one table over a small item set into the scene. Each test fills it through updateItems and
// then reads either the row list or the row widgets drawn from it.
class RackTableTest : public ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // The third value decides about stock: items 1 to 3 have 0, and item 1 is expected as
        // unlimited, while 4 to 7 have 1 and show a stock count. Item 7 has a fractional price to
        // show the rounding, and item 8 carries a false flag that makes the table refuse it.
        items({{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {4, 40, 1}, {5, 50, 1}, {6, 60, 1}, {7, 70.9, 1},
               {8, 80, 1, 0, 0, false}});
        table = NewAllianceRackTabelViewLayer::create();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a null
        // table.
        ASSERT_NE(table, nullptr);
        scene_->addChild(table);
    }
    std::string text(engine::Widget* root, const char* name) const {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<none>";
    }
    // Looks only among the rows the table has drawn. The result is null when that index is not
    // drawn or holds another kind of widget.
    NewAllianceShopListItemWidget* rowAt(int index) const {
        const auto found = table->getVisibleItems().find(index);
        return found != table->getVisibleItems().end() ? dynamic_cast<NewAllianceShopListItemWidget*>(found->second)
                                                       : nullptr;
    }
    NewAllianceRackTabelViewLayer* table = nullptr;
};

TEST_F(RackTableTest, SectionsBecomeRowsByMode) {
    struct Case {
        const char* name;
        AllianceShopMode mode;
        std::vector<Section> sections;
        std::vector<std::string> rows;
    };
    // Ids wrap at three to a row, so seven ids give 1,2,3 then 4,5,6 then 7. They are cut into
    // threes before the lookup: 8, 90, 91 fill the first row and all fail, so it stays as an empty
    // row, and 2 still stands in the second. An empty section keeps its title plus a text row in
    // purchase mode, and loses both in the other modes.
    const Case cases[] = {
        {"seven ids, three rows", ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", {1, 2, 3, 4, 5, 6, 7}}},
         {"X:135133", "T:135134", "I:1,2,3", "I:4,5,6", "I:7"}},
        {"purchase keeps an empty section", ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", {1}}, {"135135", {}}},
         {"X:135133", "T:135134", "I:1", "T:135135", "X:135300"}},
        {"favourite drops it", ALLIANCE_SHOP_MODE_FAVORITE, {{"200703", {}}, {"200704", {4}}},
         {"X:135139", "T:200704", "I:4"}},
        {"stock drops it", ALLIANCE_SHOP_MODE_STOCK, {{"200703", {4}}, {"200704", {}}},
         {"X:135138", "T:200703", "I:4"}},
        {"unknown items leave an empty row", ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", {8, 90, 91, 2}}},
         {"X:135133", "T:135134", "I:", "I:2"}},
        {"another mode has no header and drops it", 7, {{"135134", {1}}, {"x", {}}}, {"T:135134", "I:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One table serves all the cases, so a row left over from the case before would show up in
        // the comparison.
        table->updateItems(c.mode, c.sections, true, false);
        EXPECT_EQ(shape(table->getShowInfos()), c.rows);
        EXPECT_EQ(table->numberOfCellsInTableView(nullptr), static_cast<ssize_t>(c.rows.size()));
    }
    // The cells of another mode are no purchase cells.
    EXPECT_FALSE(table->getShowInfos()[1].items[0].isPurchase);
}

TEST_F(RackTableTest, AnItemCellShowsPriceStockAndStars) {
    // Only item 4 gets stock and stars. Items 5 and 7 are limited but have no stock entry, and
    // must come out as 0 rather than as unlimited.
    stocked({{4, 1500}});
    starred({{4, {"Ann", "Bob", "Cy"}}});
    struct Case {
        int id;
        AllianceShopMode mode;
        int stock;
        int price;
        int stars;
    };
    // The price of item 7 is cut, not rounded: 70.9 becomes 70.
    const Case cases[] = {
        {1, ALLIANCE_SHOP_MODE_PURCHASE, NewAllianceShopListItemWidget::kUnlimited, 10, 0},
        {4, ALLIANCE_SHOP_MODE_PURCHASE, 1500, 40, 3},
        {5, ALLIANCE_SHOP_MODE_STOCK, 0, 50, 0},
        {7, ALLIANCE_SHOP_MODE_FAVORITE, 0, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh info for each case, so a field that getItemInfo leaves alone cannot pass with
        // the value of the case before.
        NewAllianceShopListItemWidget::ItemInfo info;
        ASSERT_TRUE(NewAllianceRackTabelViewLayer::getItemInfo(c.mode, c.id, &info));
        EXPECT_EQ(info.stock, c.stock);
        EXPECT_EQ(info.price, c.price);
        EXPECT_EQ(info.starCount, c.stars);
        EXPECT_EQ(info.isPurchase, c.mode == ALLIANCE_SHOP_MODE_PURCHASE);
        EXPECT_EQ(info.icon, "icon_" + std::to_string(c.id));
    }
    NewAllianceShopListItemWidget::ItemInfo none;
    EXPECT_FALSE(NewAllianceRackTabelViewLayer::getItemInfo(ALLIANCE_SHOP_MODE_PURCHASE, 8, &none));

    // Drawn: stock shown, stars hidden, cells 185 apart from x = 45.
    table->updateItems(ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", {1, 4, 5, 7}}}, true, false);
    // Row 0 is the header text and row 1 the title, so the first three items are in row 2 and the
    // fourth, item 7, is alone in row 3.
    NewAllianceShopListItemWidget* row = rowAt(2);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getCellWidgets().size(), 3u);
    const float xs[] = {45, 230, 415};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(row->getCellWidgets()[k]->getPositionX(), xs[k]);
    engine::Widget* unlimited = row->getCellWidgets()[0];
    // The expected text takes the same way through the language table, so the check holds whether
    // or not the sign has an entry there.
    EXPECT_EQ(text(unlimited, "Label_10"), LanguageConfig::getInstance()->getString("∞"));
    EXPECT_EQ(text(row->getCellWidgets()[1], "Label_10"), "1.5K");
    EXPECT_EQ(text(row->getCellWidgets()[1], "Label_7"), "40");
    EXPECT_TRUE(ui_get_child_widget(unlimited, "Image_61")->isVisible());
    // Image_6 and Label_13 belong to the stars. They stay hidden in this fill and are shown by the
    // stock fill further down.
    EXPECT_FALSE(ui_get_child_widget(unlimited, "Image_6")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(unlimited, "Label_13")->isVisible());
    ASSERT_NE(rowAt(3), nullptr);
    ASSERT_EQ(rowAt(3)->getCellWidgets().size(), 1u);
    // A short row starts at the left edge like a full one; its single cell is not centred.
    EXPECT_EQ(rowAt(3)->getCellWidgets()[0]->getPositionX(), 45);

    // The stock mode shows stars and no stock.
    table->updateItems(ALLIANCE_SHOP_MODE_STOCK, {{"200703", {4}}}, false, true);
    // The refill draws the rows anew, so the row is looked up again instead of using the earlier
    // pointer.
    row = rowAt(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->getCellWidgets()[0], "Label_13"), "3");
    EXPECT_FALSE(ui_get_child_widget(row->getCellWidgets()[0], "Label_10")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(row->getCellWidgets()[0], "Image_6")->isVisible());
}

TEST_F(RackTableTest, RowSizesByKind) {
    table->updateItems(ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", {1}}, {"135135", {}}}, true, false);
    // The fill gives five rows: header text, title, items, title and the text of the empty
    // section. The sixth height belongs to index 5, one past the end, which gets the item height
    // of 240.
    const float heights[] = {75, 75, 240, 75, 75, 240};
    for (int i = 0; i < 6; ++i) {
        const engine::Size size = table->tableCellSizeForIndex(nullptr, i);
        EXPECT_EQ(size.width, 640) << i;
        EXPECT_EQ(size.height, heights[i]) << i;
    }
    // Past the last row there is a size but no cell: index 5 with five rows gives null.
    EXPECT_EQ(table->tableCellAtIndex(table->getTableView(), 5), nullptr);
}

TEST_F(RackTableTest, ATapMarksTheCellAndReportsItsItem) {
    std::vector<int> tapped;
    table->setItemOnClickCallFunc([&tapped](int id) { tapped.push_back(id); });
    table->updateItems(ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", {1, 2, 3}}}, true, false);
    NewAllianceShopListItemWidget* row = rowAt(2);
    ASSERT_NE(row, nullptr);
    engine::Widget* second = row->getCellWidgets()[1];
    // The result is what onClick returns: true when the table took the tap, false when it is left
    // for others.
    EXPECT_TRUE(tapOn(second, [this](engine::Touch* t) { return table->onClick(t); }));
    EXPECT_EQ(tapped, std::vector<int>({2}));
    EXPECT_TRUE(ui_get_child_widget(second, "Image_10")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(row->getCellWidgets()[0], "Image_10")->isVisible());
    // Clears the mark without another tap; the callback is not involved.
    table->unselectItems();
    EXPECT_FALSE(ui_get_child_widget(second, "Image_10")->isVisible());
    // A tap on a title row is nobody's.
    EXPECT_FALSE(tapOn(rowAt(1)->getTitleWidget(), [this](engine::Touch* t) { return table->onClick(t); }));
}

TEST_F(RackTableTest, ARefillKeepsTheScrollPositionAndReusesPooledLayouts) {
    std::vector<int> many;
    // Seven times three ids make seven item rows. With header and title the content is 75 + 75 + 7
    // * 240 = 1830 high, long enough to be scrolled.
    for (int i = 0; i < 7; ++i) many.insert(many.end(), {1, 2, 3});
    table->updateItems(ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", many}}, true, false);
    engine::TableView* view = table->getTableView();
    const engine::Vec2 top = view->getContentOffset();
    view->setContentOffset(engine::Vec2(top.x, top.y + 300), false);
    // The position is read back after the move and not computed as top.y + 300, so the test holds
    // even if the view corrects the offset it is given.
    const engine::Vec2 scrolled = view->getContentOffset();
    table->updateItems(ALLIANCE_SHOP_MODE_PURCHASE, {{"135134", many}}, true, false);
    EXPECT_EQ(view->getContentOffset().y, scrolled.y);
    // Redrawn rows hand their cells back and take them again from the pool.
    EXPECT_EQ(UIPoolManager::getInstance()->waitingCount(NewAllianceShopListItemWidget::kCellLayout), 0u);
    // The table leaves the scene inside the test, and the fixture's pointer is cleared with it so
    // that nothing can reach it afterwards.
    table->removeFromParent();
    table = nullptr;
}

}  // namespace
}  // namespace shop_test
