/*
 * Runs a table layer with scripted rows inside a stage scene and checks which rows it builds, how
 * it lays itself out and when a touch counts as a click. The table view asks the subclass for the
 * row count and the cells, and the subclass records each question, so tests can limit the work
 * done and detect a reload. Touches arrive through the stage's tap and drag or directly at
 * touchesEnded, and reach onClick only if bands, scrolling and tutorial allow it. Open windows of
 * the registered main scene switch the table's touches off as frames run.
 */
#include "View/TableViewLayer.h"

#include <gtest/gtest.h>

#include <new>
#include <set>

#include "ScrollStage.h"
#include "View/MainScene.h"
#include "View/UIManager.h"

namespace scroll_test {
namespace {

// A table of rows of 100 points in a 1000-point window: a top band of 100
// and a bottom band of 36.
class RowTable : public TableViewLayer {
public:
    static RowTable* create(int rows) {
        auto* table = new (std::nothrow) RowTable();
        if (table == nullptr || !table->init()) {
            delete table;
            return nullptr;
        }
        table->autorelease();
        table->rows = rows;
        // The bands come off a full height of 1136: with 100 above and 36 below, the view is 1000
        // points high and shows ten rows of 100.
        table->topBorder = 100;
        table->bottomBorder = 36;
        table->cellWidth = 640;
        table->cellHeight = 100;
        table->itemTemplate = row(640, 100);
        // The table keeps the template for as long as it lives, and this reference is the one the
        // destructor releases.
        table->itemTemplate->retain();
        return table;
    }
    ~RowTable() override {
        // A table whose init() failed is deleted before the template is set, hence the check.
        if (itemTemplate != nullptr) itemTemplate->release();
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        // Laying the table out anew asks for the count again, so a rise in this number is how the
        // tests notice a reload.
        ++countAsked;
        return rows;
    }
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        // The set is sorted and free of duplicates: its ends give the lowest and highest row asked
        // for, its size the number of different rows.
        asked.insert(static_cast<int>(idx));
        return cellWithItem(table, idx, nullptr);
    }
    bool onClick(engine::Touch*) override {
        ++clicks;
        return guideAnswers.handles;
    }
    bool isInGuide() override { return guideAnswers.inGuide; }
    bool isGuide() override { return guideAnswers.guide; }
    bool onGuideClick(engine::Touch*) override { return guideAnswers.onButton; }

    GuideAnswers guideAnswers;
    int rows = 0;
    int countAsked = 0;
    int clicks = 0;
    std::set<int> asked;
};

class TableViewLayerTest : public ScrollStage {
protected:
    RowTable* addTable(int rows) {
        RowTable* table = RowTable::create(rows);
        // The priority is set before the table joins the touch chain, and the same number later
        // serves to take it out again.
        table->setTouchChainPriority(100);
        scene->addChild(table, 100, 100);
        scene->addTouchChainNode(table);
        // This comes after the borders and cell sizes set in create(), from which the table view
        // is laid out.
        table->initTableView();
        frames(1);
        return table;
    }
    // Row widgets recorded for exactly the rows that have a live cell.
    static void expectItemsMatchCells(RowTable* table) {
        engine::TableView* view = table->getTableView();
        // Equal counts, together with a matching cell for each recorded item, rule out both stale
        // and missing entries.
        EXPECT_EQ(table->getVisibleItems().size(), view->getLiveCellCount());
        for (const auto& [index, item] : table->getVisibleItems()) {
            engine::TableCell* cell = view->cellAtIndex(index);
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_NE(cell, nullptr) << index;
            EXPECT_EQ(cell->getChildByTag(TableViewLayer::kItemTag), item);
        }
    }
};

TEST_F(TableViewLayerTest, AsksOnlyForTheRowsInViewAndForgetsRecycledOnes) {
    RowTable* table = addTable(1000);
    // Rows 0 to 9 fill the view, and row 10 may be asked for at its edge, which makes 11 at most.
    EXPECT_LE(*table->asked.rbegin(), 10);
    EXPECT_LE(table->asked.size(), 11u);
    expectItemsMatchCells(table);

    // Half-way down: only rows 500 to 509 are asked for, the rows above recycled.
    engine::TableView* view = table->getTableView();
    table->asked.clear();
    const float top = view->getContentOffset().y;
    // Raising the offset by 50000 points passes 500 rows of 100. The bounds below leave one spare
    // row at either edge, 499 and 510.
    view->setContentOffset(engine::Vec2(0, top + 50000), false);
    frames(1);
    // Reading the first or last element of an empty set would be undefined, so the test has to
    // stop here if nothing was asked for.
    ASSERT_FALSE(table->asked.empty());
    EXPECT_GE(*table->asked.begin(), 499);
    EXPECT_LE(*table->asked.rbegin(), 510);
    EXPECT_LE(table->asked.size(), 12u);
    expectItemsMatchCells(table);
    EXPECT_EQ(table->getVisibleItems().count(0), 0u);

    // Leaving the scene forgets every row.
    scene->removeTouchChainNode(100);
    // Removal drops the parent's reference; this one keeps the table alive so that its items can
    // still be read.
    table->retain();
    table->removeFromParent();
    EXPECT_TRUE(table->getVisibleItems().empty());
    table->release();
}

TEST_F(TableViewLayerTest, ASameBorderKeepsTheTableAndANewOneRelaysIt) {
    RowTable* table = addTable(30);
    const int reloads = table->countAsked;
    table->setTopBorder(100);
    EXPECT_EQ(table->countAsked, reloads);
    table->setTopBorder(200);
    EXPECT_GT(table->countAsked, reloads);
    // 1136 - 200 - 36 = 900.
    EXPECT_EQ(table->getTableView()->getViewSize(), engine::Size(640, 900));
    table->setBottomBorder(136);
    EXPECT_EQ(table->getTableView()->getPositionY(), 136);
}

TEST_F(TableViewLayerTest, HoldingThePositionKeepsTheRowsInViewWhenRowsAreAppended) {
    RowTable* table = addTable(30);
    engine::TableView* view = table->getTableView();
    // 700 points are seven rows, which puts row 8 inside the view, so its cell exists.
    view->setContentOffset(engine::Vec2(0, view->getContentOffset().y + 700), false);
    frames(1);
    // The row is compared by its place in the window and not by the offset, because 15 more rows
    // make the content 1500 points taller and the same offset would no longer mean the same rows.
    const engine::Vec2 before = view->cellAtIndex(8)->convertToWorldSpace(engine::Vec2());
    table->rows = 45;
    table->resetTableViewAndHoldPosition();
    ASSERT_NE(view->cellAtIndex(8), nullptr);
    EXPECT_EQ(view->cellAtIndex(8)->convertToWorldSpace(engine::Vec2()), before);
}

// Inside the table any release that ends no scroll is a tap; in the bands never.
TEST_F(TableViewLayerTest, TapsCountInsideTheTableOnly) {
    RowTable* table = addTable(30);
    // The table covers y from 36 to 1036, so 600 is on it while 20 and 1100 below lie in the
    // bands.
    tap(300, 600);
    EXPECT_EQ(table->clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
    tap(300, 20);    // bottom band
    tap(300, 1100);  // top band
    EXPECT_EQ(table->clicks, 1);

    // A drag that moves the table ends a scroll.
    drag(300, 400, 300, 700, 6);
    EXPECT_EQ(table->clicks, 1);
}

TEST_F(TableViewLayerTest, AWindowOfTheMainSceneFreezesTheTable) {
    RowTable* table = addTable(30);
    chain_test::RecordingNode* window = addNode("window", 50);
    window->window = true;
    // The table learns of the window while frames run, so frames have to pass after each change of
    // the flag.
    frames(3);
    EXPECT_FALSE(table->getTableView()->isTouchEnabled());
    window->window = false;
    frames(3);
    EXPECT_TRUE(table->getTableView()->isTouchEnabled());
}

// The windows that count are those of the registered main scene, whichever
// scene runs; with none registered the table keeps its state.
TEST_F(TableViewLayerTest, TheRegisteredMainSceneDecidesWithoutOneNothingChanges) {
    RowTable* table = addTable(30);
    MainScene* other = MainScene::create();
    ASSERT_NE(other, nullptr);
    // This scene is never run, so the test holds its own reference to keep it alive through the
    // frames.
    other->retain();
    // Creating a main scene has already registered it, in place of the stage's scene that is still
    // running.
    ASSERT_EQ(UIManager::getInstance()->getMainScene(), other);
    chain_test::RecordingNode* window = chain_test::RecordingNode::create("window", 50, &log);
    window->window = true;
    other->addChild(window, 50, 50);
    other->addTouchChainNode(window);
    frames(3);
    EXPECT_FALSE(table->getTableView()->isTouchEnabled());

    UIManager::getInstance()->setMainScene(nullptr);
    window->window = false;
    frames(3);
    // The window is closed by now, but with no main scene to ask, the table stays frozen as it
    // was.
    EXPECT_FALSE(table->getTableView()->isTouchEnabled());
    UIManager::getInstance()->setMainScene(scene);
    frames(3);
    EXPECT_TRUE(table->getTableView()->isTouchEnabled());
    // Released only now, when the manager points to the stage's scene again and no longer to this
    // one.
    other->release();
}

// Inside the table the tutorial decides as on a plain layer; no distance test.
TEST_F(TableViewLayerTest, TheTutorialFiltersTapsOnTheTable) {
    RowTable* table = addTable(30);
    for (const TutorialTapCase& c : tutorialTapCases()) {
        // The go-to step of the last case, or its next one, ends first.
        TutorialUIManager::getInstance()->finishTutorialGoTo();
        ASSERT_EQ(playingStep(), 0);
        playStep(7, "", false, 2);
        // Counter and step are set afresh for each case, so the expected numbers are per case and
        // not running totals.
        table->clicks = 0;
        table->guideAnswers = c.answers;
        const std::string where = ::testing::PrintToString(
            std::vector<bool>{c.answers.inGuide, c.answers.guide, c.answers.onButton, c.answers.handles});
        // The layer is called directly, as a tap through the engine would not hand back the return
        // value that the case expects.
        EXPECT_EQ(table->touchesEnded(touchAt(300, 600), nullptr), c.result) << where;
        EXPECT_EQ(table->clicks, c.clicks) << where;
        EXPECT_EQ(stepFinished(7), c.forceUpdates == 1) << where;
        EXPECT_EQ(goToEnded(), c.goToEnds == 1) << where;
    }
}

}  // namespace
}  // namespace scroll_test
