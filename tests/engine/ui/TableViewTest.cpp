/*
 * Checks a table view against a data source that logs what it is asked and told. Rows serves as
 * both data source and delegate: the table asks it for counts, sizes and cells, and it writes down
 * the rows asked for and the cell events. The fixture works out from the content offset which rows
 * should be live and compares them with the cells the table holds. A test changes the fields of
 * Rows and then calls reloadData, which reads them again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ViewStage.h"
#include "ui/TableView.h"

using engine::Size;
using engine::TableCell;
using engine::TableView;
using engine::Vec2;

namespace {

constexpr int kRowTag = 100;

// Rows 300 wide and `height` high, each cell holding a row node (tag 100);
// cells are reused whenever the table has one.
struct Rows : engine::TableViewDataSource, engine::TableViewDelegate {
    // With heights empty, rows share one height; otherwise heights needs an entry for each index
    // below count, since the lookup is unchecked.
    Size tableCellSizeForIndex(TableView*, ssize_t idx) override {
        return Size(300, heights.empty() ? height : heights[static_cast<std::size_t>(idx)]);
    }
    // A row is logged before it can be refused, so asked also holds refused rows, and a refusal
    // takes no cell out of reuse. created grows only when the table has no cell to give back,
    // which makes it the measure of reuse.
    TableCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        asked.push_back(idx);
        if (refuse && refuse(idx)) return nullptr;
        TableCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableCell::create();
            cell->addChild(engine::Node::create(), 0, kRowTag);
            ++created;
        }
        // A reused cell still carries the name of its former row, so the name is set on each
        // request.
        cell->getChildByTag(kRowTag)->setName("row " + std::to_string(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }

    void tableCellTouched(TableView*, TableCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableCell* cell) override { note("unhighlight", cell); }
    void tableCellWillRecycle(TableView*, TableCell* cell) override {
        // The cell still shows its row when it is told.
        EXPECT_NE(cell->getChildByTag(kRowTag), nullptr);
        note("recycle", cell);
    }
    void note(const char* what, TableCell* cell) { events.push_back(std::string(what) + " " + std::to_string(cell->getIdx())); }
    std::size_t countOf(const std::string& what) const {
        std::size_t n = 0;
        // rfind from position 0 can match only at the start, so this counts prefixes: "highlight"
        // does not count "unhighlight 2". The comparison adds 0 or 1.
        for (const auto& e : events) n += e.rfind(what, 0) == 0;
        return n;
    }

    ssize_t count = 1000;
    float height = 50;
    std::vector<float> heights;
    // Left empty, it refuses no row.
    std::function<bool(ssize_t)> refuse;
    std::vector<ssize_t> asked;
    std::vector<std::string> events;
    int created = 0;
};

// A 300 x 400 table whose lower-left corner stands at (0, 100) on the screen.
class TableViewTest : public ::testing::Test {
protected:
    // Leaves reloadData to the caller, who can set up rows first.
    TableView* addTable() {
        TableView* table = TableView::create(&rows, Size(300, 400));
        table->setPosition(Vec2(0, 100));
        table->setDelegate(&rows);
        stage.scene->addChild(table);
        return table;
    }
    // Rows whose screen band overlaps the view's (100 to 500), from the
    // offset, for 50-high rows filled from the top.
    std::set<ssize_t> rowsInView(const TableView* table) const {
        std::set<ssize_t> in;
        const double total = 50.0 * static_cast<double>(rows.count);
        for (ssize_t i = 0; i < rows.count; ++i) {
            // The bottom of row i lies i + 1 row heights below the top of the content. With 1000
            // rows at offset -49600, row 0 has its bottom at 450 and row 8 at 50. Row 8 merely
            // touches the view's lower edge at 100, and the strict comparisons leave it out.
            const double bottom = 100 + table->getContentOffset().y + total - 50.0 * static_cast<double>(i + 1);
            if (bottom < 500 && bottom + 50 > 100) in.insert(i);
        }
        return in;
    }
    static std::set<ssize_t> liveRows(const TableView* table) {
        std::set<ssize_t> live;
        for (const engine::Node* child : table->getContainer()->getChildren()) {
            // The cast relies on the container holding nothing but cells, so a test must not add
            // other children to it.
            live.insert(static_cast<const TableCell*>(child)->getIdx());
        }
        return live;
    }

    ViewStage stage;
    Rows rows;
};

TEST_F(TableViewTest, OnlyRowsInViewAreAskedForAndCellsAreReusedWhileScrolling) {
    TableView* table = addTable();
    table->reloadData();
    // 400 / 50 = 8 rows fill the view exactly; a ninth request would fail here.
    EXPECT_EQ(rows.asked, (std::vector<ssize_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Row 0 at the top of the view.
    TableCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->convertToWorldSpace(Vec2(0, 50)).y, 500);
    EXPECT_EQ(table->getContentSize(), Size(300, 50000));

    const float lowest = table->minContainerOffset().y;
    // Steps of 37 do not line up with rows of 50, so rows stand partly in view at the edges, and
    // 400 points then overlap at most 9 rows. A step is shorter than a row, so no row is passed
    // over.
    for (float y = lowest; y <= 0; y += 37) {
        table->setContentOffset(Vec2(0, y));
        ASSERT_EQ(liveRows(table), rowsInView(table)) << "offset " << y;
        ASSERT_EQ(table->getLiveCellCount(), table->getContainer()->getChildrenCount());
        ASSERT_LE(table->getLiveCellCount(), 9u);
    }
    EXPECT_EQ(std::set<ssize_t>(rows.asked.begin(), rows.asked.end()).size(), 1000u);
    EXPECT_LE(rows.created, 10);
    // Each request produced a live cell, so requests minus live cells is the number of cells that
    // must have been recycled.
    EXPECT_EQ(rows.countOf("recycle"), rows.asked.size() - table->getLiveCellCount());

    // A fling through real touches keeps the same bound every frame.
    table->setContentOffset(Vec2(0, lowest));
    stage.view->drag(stage.at(150, 200), stage.at(150, 400), 5, 1.0f / 60);
    ASSERT_TRUE(table->isDeaccelerateScrollingScheduled());
    for (int frame = 0; frame < 200 && table->isDeaccelerateScrollingScheduled(); ++frame) {
        stage.frames(1);
        ASSERT_EQ(liveRows(table), rowsInView(table));
    }
    // The drag itself covers 200 points; going further shows that the glide moved the table while
    // its rows were being checked.
    EXPECT_GT(table->getContentOffset().y, lowest + 200);
    EXPECT_LE(rows.created, 10);
}

TEST_F(TableViewTest, TheFillOrderPutsRowZeroAtTheTopOrTheBottomOfTheView) {
    struct Case {
        TableView::VerticalFillOrder order;
        ssize_t count;
        float rowZeroBottom;  // on the screen
        std::set<ssize_t> shown;
    };
    // Filled from the top, row 0 has its bottom at 100 + 400 - 50 = 450; filled from the bottom,
    // at 100. Three rows are just 150 high, yet row 0 still belongs at 450.
    const Case cases[] = {
        {TableView::VerticalFillOrder::TopDown, 1000, 450, {0, 1, 2, 3, 4, 5, 6, 7}},
        {TableView::VerticalFillOrder::BottomUp, 1000, 100, {0, 1, 2, 3, 4, 5, 6, 7}},
        // Fewer rows than the view holds stay at its top.
        {TableView::VerticalFillOrder::TopDown, 3, 450, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        rows.count = c.count;
        TableView* table = addTable();
        table->reloadData();
        table->setVerticalFillOrder(c.order);  // lays the rows out again
        EXPECT_EQ(liveRows(table), c.shown);
        ASSERT_NE(table->cellAtIndex(0), nullptr);
        EXPECT_FLOAT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2()).y, c.rowZeroBottom) << c.count;
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ATapTouchesItsCellADragOnlyHighlightsIt) {
    TableView* table = addTable();
    table->reloadData();
    stage.view->tap(stage.at(150, 375));  // row 2 spans 350 to 400
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 2", "unhighlight 2", "touched 2"}));

    rows.events.clear();
    // Row 1 spans 400 to 450. Moving up 70 lifts the bottom of row 0 from 450 to 520, beyond the
    // upper edge at 500, so its cell is recycled.
    stage.view->drag(stage.at(150, 425), stage.at(150, 495), 5, 0);  // from row 1, up past row 0
    ASSERT_GE(rows.events.size(), 2u);
    EXPECT_EQ(rows.events[0], "highlight 1");
    EXPECT_EQ(rows.events[1], "unhighlight 1");
    EXPECT_EQ(rows.countOf("touched"), 0u);
    EXPECT_GE(rows.countOf("recycle"), 1u);

    rows.events.clear();
    stage.view->tap(stage.at(150, 50));  // below the table
    EXPECT_TRUE(rows.events.empty());

    // Touch switched off under a finger: the highlight goes, no tap follows.
    table->setContentOffset(table->minContainerOffset());
    // Cleared after the jump back to the top, because cells recycled by the jump are logged too.
    rows.events.clear();
    const intptr_t id = 0;
    const engine::ViewPoint p = stage.at(150, 475);
    stage.view->handleTouchesBegin(1, &id, &p.x, &p.y);
    table->setTouchEnabled(false);
    stage.view->handleTouchesEnd(1, &id, &p.x, &p.y);
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));
}

TEST_F(TableViewTest, ReloadRecyclesEveryCellAndAsksForTheRowsAgain) {
    // One frame drains the release pool, so nodes waiting there since the stage opened do not
    // count in nodesBefore.
    stage.frames(1);
    const std::size_t nodesBefore = engine::Node::liveNodeCount();
    TableView* table = addTable();
    rows.count = 5;
    table->reloadData();
    EXPECT_EQ(table->getLiveCellCount(), 5u);
    rows.count = 0;
    table->reloadData();
    EXPECT_EQ(table->getLiveCellCount(), 0u);
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(rows.countOf("recycle"), 5u);
    rows.count = 4;
    table->reloadData();
    EXPECT_EQ(table->getLiveCellCount(), 4u);
    // The first load made five cells and four rows now use four of them, which leaves one for
    // dequeueCell below.
    EXPECT_EQ(rows.created, 5);  // the recycled cells came back
    EXPECT_EQ(table->getCellCount(), 4);

    // Live, recycled and dequeued cells all go with the table.
    EXPECT_NE(table->dequeueCell(), nullptr);
    table->removeFromParent();
    // The dequeued cell has no parent to go with; draining the pool is what lets it go before the
    // count.
    stage.frames(1);
    EXPECT_EQ(engine::Node::liveNodeCount(), nodesBefore);
}

TEST_F(TableViewTest, AFaultyDataSourceCostsOnlyItsOwnRows) {
    LogCapture log;
    TableView* table = addTable();
    rows.refuse = [](ssize_t idx) { return idx % 2 == 1; };
    table->reloadData();
    // Of the eight rows in view the odd ones got no cell, and the rows around them are laid out
    // all the same.
    EXPECT_EQ(liveRows(table), (std::set<ssize_t>{0, 2, 4, 6}));
    EXPECT_TRUE(log.contains("table data source gave no cell"));

    rows.refuse = nullptr;
    // A negative count is taken as no rows.
    rows.count = -3;
    table->reloadData();
    EXPECT_EQ(table->getCellCount(), 0);

    rows.count = 4;
    // NAN and -20 count as no height, so the content is 50 + 0 + 0 + 50 = 100 high, but all four
    // rows still get a cell.
    rows.heights = {50, NAN, -20, 50};
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(300, 100));
    EXPECT_EQ(table->getLiveCellCount(), 4u);
}

}  // namespace
