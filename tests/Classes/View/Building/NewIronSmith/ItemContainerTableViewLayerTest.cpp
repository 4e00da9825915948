// The smithy's item grid over the ingredient cell: rows of four cut from the
// records, reused rows hiding the cells they do not need, taps reaching the
// screen's handler only on a shown cell, the in-place reload a handler asks
// for, the tip, scrolling turned off; and the ingredient cell's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmithyStage.h"
#include "View/Building/NewIronSmith/IngredientWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using Grid = ItemContainerTableViewLayer<IngredientWidget>;
using Row = ItemsContainerWidget<IngredientWidget>;
using Info = IngredientWidget::Info;

// Puts a grid of ingredient cells on the stage, fills it with made-up records, and checks rows,
// taps and redrawing. updateItems stores the records and the table shows them in rows of up to
// four cells, each cell pointing at its record. Taps are passed straight to the grid's onClick,
// whose result says whether a cell took them, and the handler set in SetUp collects the cells in
// clicked. Cells write through to the grid's own records, so a change made in a handler shows once
// the table is reloaded.
class ItemContainerTableViewLayerTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        smithy_test::Stage::SetUp();
        // The grid needs a working stage, and a fatal failure in the base SetUp does not stop this
        // function by itself.
        if (HasFatalFailure()) return;
        grid = Grid::create();
        ASSERT_NE(grid, nullptr);
        grid->setItemHeight(200);
        grid->onItemClicked = [this](IngredientWidget* cell) { clicked.push_back(cell); };
        scene->addChild(grid, 5000);
    }
    void TearDown() override {
        // The grid leaves the scene before the stage is torn down. It is null when SetUp gave up
        // before creating it.
        if (grid != nullptr) grid->removeFromParent();
        smithy_test::Stage::TearDown();
    }
    static std::vector<Info> records(int n) {
        std::vector<Info> list;
        // Record 4 is named M4, with colour 4, count 5 and id 104. The remainder keeps colours
        // within 0 to 5, so record 6 has colour 0 again.
        for (int i = 0; i < n; ++i) list.push_back(Info{1, "M" + std::to_string(i), "icon_m", i % 6, i + 1, 100 + i, false});
        return list;
    }
    // Only rows on display are in the map; an index that is scrolled away or past the end gives
    // null.
    Row* rowAt(int index) const {
        auto it = grid->getVisibleItems().find(index);
        return it != grid->getVisibleItems().end() ? dynamic_cast<Row*>(it->second) : nullptr;
    }
    static int shownCells(Row* row) {
        int shown = 0;
        for (IngredientWidget* cell : row->getItems()) shown += cell->isVisible() ? 1 : 0;
        return shown;
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<missing>";
    }

    Grid* grid = nullptr;
    std::vector<IngredientWidget*> clicked;
};

TEST_F(ItemContainerTableViewLayerTest, RecordsAreCutIntoRowsOfFour) {
    // The row count is the number of records divided by four and rounded up: 8 records fill 2 rows
    // and a ninth starts a third.
    for (const auto& c : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}}) {
        grid->updateItems(records(c.first), false);
        EXPECT_EQ(grid->numberOfCellsInTableView(grid->getTableView()), c.second) << c.first << " records";
    }
    grid->updateItems(records(5), false);
    EXPECT_EQ(grid->getInfos().size(), 5u);
    // Asking by row gives that row's records only. Row 1 of five records holds just the fifth, id
    // 104, and a row past the end gives an empty list.
    ASSERT_EQ(grid->getInfos(1).size(), 1u);
    EXPECT_EQ(grid->getInfos(1)[0]->id, 104);
    EXPECT_TRUE(grid->getInfos(2).empty());
    ASSERT_NE(rowAt(0), nullptr);
    ASSERT_NE(rowAt(1), nullptr);
    EXPECT_EQ(shownCells(rowAt(0)), 4);
    EXPECT_EQ(shownCells(rowAt(1)), 1);
    // The cells stand side by side at their own width.
    const auto& cells = rowAt(0)->getItems();
    EXPECT_FLOAT_EQ(cells[1]->getPositionX() - cells[0]->getPositionX(), cells[0]->getContentSize().width);
}

TEST_F(ItemContainerTableViewLayerTest, AReusedRowHidesTheCellsItNoLongerNeedsAndTheyTakeNoTap) {
    grid->updateItems(records(4), false);
    Row* row = rowAt(0);
    ASSERT_NE(row, nullptr);
    // Taken while four records are shown, so that the same cell can be tapped after the list has
    // shrunk.
    IngredientWidget* last = row->getItems().at(3);
    grid->updateItems(records(1), true);
    // The row object has to be the same one, or the checks on its hidden cells would say nothing
    // about reuse.
    ASSERT_EQ(rowAt(0), row);
    EXPECT_EQ(row->getItems().size(), 4u);
    EXPECT_EQ(shownCells(row), 1);
    // The cell still exists and has a place in the row, but being hidden it must refuse the tap
    // and leave the handler uncalled.
    EXPECT_FALSE(grid->onClick(touches.onNode(last)));
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(grid->onClick(touches.onNode(row->getItems().at(0))));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0]->getInfo()->id, 100);
}

TEST_F(ItemContainerTableViewLayerTest, AHandlerThatChangedRecordsGetsThemRedrawnAfterItReturns) {
    // Rows take the handler when they are filled.
    grid->onItemClicked = [this](IngredientWidget* cell) {
        // The pointers lead to the grid's own records. All are cleared before the tapped one is
        // set; in the other order the new selection would be wiped too.
        for (Info* info : grid->getInfos()) info->selected = false;
        cell->getInfo()->selected = true;
        // Not yet redrawn: the reload comes after the handler.
        EXPECT_FALSE(ui_get_child_widget(cell->getRootWidget(), "Image_line")->isVisible());
        // This only raises a flag. The grid reloads after the handler has returned, so the cell
        // being handled is not refilled in the middle of the call.
        grid->setNeedResetTableView();
    };
    grid->updateItems(records(3), false);
    IngredientWidget* second = rowAt(0)->getItems().at(1);
    EXPECT_TRUE(grid->onClick(touches.onNode(second)));
    // The click that did the reload has also lowered the flag, so the same request is not served
    // twice.
    EXPECT_FALSE(grid->isNeedResetTableView());
    EXPECT_TRUE(grid->getRecords()[1].selected);
    // The cells are fetched from the row again, because the reload may have put other objects in
    // their place.
    EXPECT_TRUE(ui_get_child_widget(rowAt(0)->getItems().at(1)->getRootWidget(), "Image_line")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(rowAt(0)->getItems().at(0)->getRootWidget(), "Image_line")->isVisible());

    // A tap no row takes leaves a pending reset standing.
    grid->setNeedResetTableView();
    // The pending reload is served only after a click that a row took, so this one returns false
    // and the flag stays up.
    EXPECT_FALSE(grid->onClick(touches.nowhere()));
    EXPECT_TRUE(grid->isNeedResetTableView());
}

TEST_F(ItemContainerTableViewLayerTest, TheTipMovesBelowTheOriginAndClearsBack) {
    engine::Widget* tip = grid->getTipWidget();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(textOf(tip, "Label_up"), "");
    // The second argument is a distance downwards: 200 puts the tip at y = -200, and clearTip
    // brings it back to 0.
    grid->setTip("141901", 200);
    EXPECT_EQ(textOf(tip, "Label_up"), LanguageConfig::getInstance()->getString("141901"));
    EXPECT_TRUE(ui_get_child_widget(tip, "Label_up")->isVisible());
    EXPECT_FLOAT_EQ(tip->getPositionY(), -200);
    grid->clearTip();
    EXPECT_EQ(textOf(tip, "Label_up"), "");
    EXPECT_FLOAT_EQ(tip->getPositionY(), 0);
}

TEST_F(ItemContainerTableViewLayerTest, WithScrollingOffTheListStaysButCellsStillTakeTaps) {
    grid->updateItems(records(2), false);
    grid->setScrollEnabled(false);
    // A few frames pass so that the check shows the setting lasting, not just its value right
    // after the call.
    step(3);
    EXPECT_FALSE(grid->getTableView()->isTouchEnabled());
    // Taps come through the grid's onClick, so they do not depend on the table view's own touch
    // switch.
    EXPECT_TRUE(grid->onClick(touches.onNode(rowAt(0)->getItems().at(1))));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0]->getInfo()->id, 101);
    grid->setScrollEnabled(true);
    step(3);
    EXPECT_TRUE(grid->getTableView()->isTouchEnabled());
}

TEST_F(ItemContainerTableViewLayerTest, AnIngredientCellShowsItsLevelCountAndTheMaterialFrame) {
    // The frame of colour 0, as the smithy's sheet gives it.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(engine::Texture::createWithSize("frames", 8, 8), engine::Rect(0, 0, 8, 8)),
        "icon_bg1.png");
    // Holds a record and what its cell should show: whether the frame is visible, the level and
    // the count as text.
    struct Case {
        Info info;
        bool framed;
        std::string level;
        std::string count;
    };
    // The level shown is the colour plus one, so colour 2 gives "3" and colour 0 gives "1". Counts
    // are grouped by thousands. Only a material with a colour inside the scale is framed; the gem
    // is not, though its colour is valid.
    for (const Case& c : {Case{{IngredientWidget::kGem, "G1", "icon_g", 2, 7, 1, false}, false, "3", "7"},
                          Case{{IngredientWidget::kMaterial, "M1", "icon_m", 0, 1234567, 2, true}, true, "1", "1,234,567"},
                          // A colour outside the scale has no frame.
                          Case{{IngredientWidget::kMaterial, "M9", "icon_m", 9, 3, 4, false}, false, "10", "3"}}) {
        SCOPED_TRACE(c.info.name);
        IngredientWidget* cell = IngredientWidget::create();
        ASSERT_NE(cell, nullptr);
        // The cell keeps a pointer to the record and writes to it, so it gets a local copy that
        // can be changed and lives as long as the checks.
        Info info = c.info;
        cell->updateItem(&info);
        engine::Widget* root = cell->getRootWidget();
        EXPECT_EQ(cell->getInfo(), &info);
        EXPECT_EQ(ui_get_child_widget(root, "Image_lv")->isVisible(), c.framed);
        if (c.framed) {
            EXPECT_NE(ui_get_child_imageview(root, "Image_lv")->getImage().describe().find("icon_bg1"), std::string::npos);
        }
        // The expected text is the pattern 142207 with its three characters "{0}" replaced by the
        // level.
        EXPECT_EQ(textOf(root, "Label_left"), LanguageConfig::getInstance()->getString("142207").replace(
                                                  LanguageConfig::getInstance()->getString("142207").find("{0}"), 3, c.level));
        EXPECT_EQ(textOf(root, "Label_right"), c.count);
        EXPECT_EQ(textOf(root, "Label_center"), c.info.name);
        EXPECT_EQ(ui_get_child_widget(root, "Image_line")->isVisible(), c.info.selected);
        cell->setSelected(false);
        // Deselecting changes the record as well as the line on the cell, so a later refill from
        // the same record stays deselected.
        EXPECT_FALSE(info.selected);
        EXPECT_FALSE(ui_get_child_widget(root, "Image_line")->isVisible());
        // A null record changes nothing.
        cell->updateItem(nullptr);
        EXPECT_EQ(cell->getInfo(), &info);
    }
}

}  // namespace
