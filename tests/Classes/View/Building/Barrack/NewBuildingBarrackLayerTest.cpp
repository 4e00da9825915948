// The barracks' child layer: its unit grid in list order with lock and
// shortage marks, the running order's bar with collection, cancel and
// speed-up over the recorded server (answered, refused, unanswered), and the
// training chooser it opens and closes.

#include "Data/GameUser.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"

#include <gtest/gtest.h>

#include "TroopScreenStage.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrainingQueue.h"
#include "ui/ScrollView.h"
#include "Data/Building/Building.h"
#include "View/Building/Barrack/TrainingSelectLayer.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "2d/Sprite.h"
#include "ui/LoadingBar.h"

namespace {

using engine::ValueMap;

// Holds the barracks layer on the stage of TroopScreenStage. After SetUp the layer exists but its
// sheet has not loaded, so a test either calls show() or walks the loading steps itself. The layer
// pointer does not keep the layer alive: a test that takes the layer off the scene must replace or
// clear the pointer before the next use.
class NewBuildingBarrackLayerTest : public TroopScreenStage {
protected:
    void SetUp() override {
        TroopScreenStage::SetUp();
        layer = NewBuildingBarrackLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        stagefixture::step(0.0f);
    }
    // The layer made, its sheet loaded and shown for the barracks.
    void show() {
        // The sheet is reported loaded before the building is given, so the grid is drawn as soon
        // as updateBuilding runs. The grid test takes the two steps the other way round.
        sheetLoaded();
        layer->updateBuilding(std::make_shared<Building>());
        stagefixture::step(0.0f);
    }
    // Queue 21, the default one, runs with 10 of 1001 for the seconds.
    static void runTraining(int64_t secondsLeft) { user()->addTrainingQueue(queue(21, 1, secondsLeft)); }
    engine::Widget* bar() const { return ui_get_child_widget(layer->getQueueBarWidget(), "Panel_1"); }
    // The index is the place in the sorted list, not the order in which the kinds were added to
    // the player's data.
    engine::Widget* cell(int i) const { return layer->getSoldierItems().at(i); }

    NewBuildingBarrackLayer* layer = nullptr;
};

}  // namespace

TEST_F(NewBuildingBarrackLayerTest, KindsAreOrderedByTheLastDigitOfTheirIdFirst) {
    struct Case {
        int id;
        int key;
    };
    // The key is the last digit times 10000 plus the id without that digit: 1001 gives 1 * 10000 +
    // 100 = 10100, 992 gives 2 * 10000 + 99 = 20099, and 5000 ends in 0, so only its 500 is left.
    for (const Case& c : std::vector<Case>{{1001, 10100}, {2001, 10200}, {992, 20099}, {5000, 500}, {0, 0}}) {
        EXPECT_EQ(NewBuildingBarrackLayer::listKey(c.id), c.key) << c.id;
    }
    // Added out of order on purpose: the keys are 10100, 20100, 20099 and 10200. 992 must
    // therefore come before 1002 by a single point, and 2001 must move ahead of both.
    user()->addBarrackDatas(
        engine::ValueVector{soldiers(1001, 50, 1), soldiers(1002, 0, 0), soldiers(992, 1, 1), soldiers(2001, 1, 1)});
    show();
    std::vector<int> ids;
    for (const auto& kind : layer->getBarrackDatas()) ids.push_back(kind->getSoldierId());
    EXPECT_EQ(ids, (std::vector<int>{1001, 2001, 992, 1002}));
}

TEST_F(NewBuildingBarrackLayerTest, TheGridIsDrawnOnlyOnceTheSheetHasLoadedWithLockAndShortageMarks) {
    // The building arrives while the sheet is still loading. The layer has to remember it, because
    // the later sheetLoaded() passes no building and must still produce the cells.
    layer->updateBuilding(std::make_shared<Building>());
    EXPECT_TRUE(layer->isLoadingPlist());
    EXPECT_TRUE(layer->getSoldierItems().empty());
    // Food for no unit of 1001: short; 1002 is locked whatever the stock.
    setResources(10000, 10000, 0, 10000, 10000, 100);
    sheetLoaded();
    ASSERT_EQ(layer->getSoldierItems().size(), 2u);
    EXPECT_EQ(textOf(layer->getListTitleWidget(), "Label_2"), "140700");
    EXPECT_FALSE(visible(layer->getListTitleWidget(), "Label_4"));
    EXPECT_EQ(textOf(cell(0), "Label_4"), "Archer");
    EXPECT_EQ(textOf(cell(0), "Label_8"), "50");
    // Image_6 is the shortage mark and Image_9 the lock. They exclude each other here: the locked
    // kind in cell 1 shows no shortage although there is no food for it either.
    EXPECT_TRUE(visible(cell(0), "Image_6"));
    EXPECT_FALSE(visible(cell(0), "Image_9"));
    EXPECT_FALSE(visible(cell(1), "Image_6"));
    EXPECT_TRUE(visible(cell(1), "Image_9"));

    setResources(10000, 10000, 10000, 10000, 10000, 100);
    // Changing the stock does not redraw by itself in this test; the notification does, and at
    // once, since no frame is stepped before the marks are checked.
    engine::NotificationCenter::getInstance().postNotification("ui_soldier_data_updated");
    EXPECT_FALSE(visible(cell(0), "Image_6"));
    EXPECT_EQ(layer->getSoldierItems().size(), 2u);  // cells reused

    // No order runs: the bar is hidden and the list starts right under the top border.
    const float top = getBuildingChildLayerTopBorder();
    EXPECT_FALSE(layer->getQueueBarWidget()->isVisible());
    EXPECT_FLOAT_EQ(layer->getTopBorder(), top);
    // Below the top border come fixed parts of 150 and 40, then 240 for each row of cells. Two
    // kinds fit into one row, so 240 is added once.
    EXPECT_FLOAT_EQ(layer->getContentHeight(), top + 150 + 40 + 240);
    const std::string dump = layer->dump();
    EXPECT_NE(dump.find("army_build_new_3_1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Archer"), std::string::npos) << dump;
}

TEST_F(NewBuildingBarrackLayerTest, NineKindsFillThreeRows) {
    engine::ValueVector more{engine::Value(soldiers(1001, 50, 1)), engine::Value(soldiers(1002, 0, 0))};
    // Ids 1003 to 1009 end in different digits, so sorting by the last digit keeps them in id
    // order behind 1001 and 1002.
    for (int id = 1003; id <= 1009; ++id) more.push_back(engine::Value(soldiers(id, 1, 0)));
    user()->addBarrackDatas(more);
    show();
    ASSERT_EQ(layer->getSoldierItems().size(), 9u);
    const float top = getBuildingChildLayerTopBorder();
    const float visibleHeight = layer->getContentSize().height;
    EXPECT_FLOAT_EQ(visibleHeight, layer->getContentSize().height);
    // Four cells go in a row, 152 apart from x = 20, and rows are 240 apart. Cell 8 opens the
    // third row at x = 20, y = -280 - 2 * 240 = -760 from the top; cell 5 is second in the second
    // row, at x = 20 + 152 = 172 and y = -520.
    EXPECT_EQ(cell(8)->getPosition(), engine::Vec2(20, visibleHeight - 760));
    EXPECT_EQ(cell(5)->getPosition(), engine::Vec2(172, visibleHeight - 520));
    EXPECT_FLOAT_EQ(layer->getContentHeight(), top + 150 + 40 + 720);
}

TEST_F(NewBuildingBarrackLayerTest, TheRunningOrderShowsItsBarAndIsCollectedOnceWhenItsTimeIsUp) {
    runTraining(2);
    show();
    ASSERT_TRUE(layer->getQueueBarWidget()->isVisible());
    // A visible bar pushes the list down by 60, so the top border depends on whether an order
    // runs.
    EXPECT_FLOAT_EQ(layer->getTopBorder(), getBuildingChildLayerTopBorder() + 60);
    EXPECT_EQ(textOf(bar(), "Label_10"), "140405");
    EXPECT_EQ(textOf(bar(), "Label_11"), getTimestampDeviationString(kNow + 2000, true));
    EXPECT_TRUE(visible(bar(), "Button_3"));
    EXPECT_FALSE(visible(bar(), "Button_5"));

    // The order had 2 seconds left, so 3000 ms puts it one second past its end. Three frames
    // follow, and only the first that finds it due may send the collection.
    engine::Clock::advance(3000);
    stagefixture::step(0.016f, 3);
    EXPECT_EQ(commands(), std::vector<std::string>{"stc"});
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"queueid", 21}}));
    // The end is now in the past, and the label reads the same as for kNow, which lies further
    // back: the countdown stops instead of running on below zero.
    EXPECT_EQ(textOf(bar(), "Label_11"), getTimestampDeviationString(kNow, true));
    ASSERT_TRUE(layer->isWaitingResponse());
    ASSERT_NE(layer->getWaitingSprite(), nullptr);
    // The collection has no button of its own to spin on, so its spinner hangs on the layer
    // itself, at a z-order far above the cells. A cancel puts it on the cancel button instead.
    EXPECT_EQ(layer->getWaitingSprite()->getParent(), layer);
    EXPECT_EQ(layer->getWaitingSprite()->getLocalZOrder(), 2147473647);
    EXPECT_NE(layer->dump().find("33567.png"), std::string::npos);

    // The answer carries both the emptied queue and the new unit count. The first hides the bar,
    // the second refreshes the cell and the stored record, and the spinner must go in the same
    // pass.
    answer("estc", {{"queue", queue(21, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}});
    EXPECT_FALSE(layer->isWaitingResponse());
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_FALSE(layer->getQueueBarWidget()->isVisible());
    EXPECT_EQ(textOf(cell(0), "Label_8"), "60");
    EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 60);
    EXPECT_EQ(layer->dump().find("33567.png"), std::string::npos);
}

// Guards the retry rule. A collection that failed is still due on the next frame, so without a
// pause the layer would send a request on every frame.
TEST_F(NewBuildingBarrackLayerTest, AFailedOrUnansweredCollectionEndsTheWaitAndGoesAgainOnlyAfterTheTimeOut) {
    struct Case {
        const char* what;
        std::function<void()> after;
    };
    const std::vector<Case> cases = {
        {"refused", [this] { answer("estc", {{"response_status", 400}, {"error_code", 1203}}); }},
        {"no answer", [] {
             engine::Clock::advance(30 * 1000);
             stagefixture::step(0.016f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case moves the clock by more than half a minute, so clock, server time difference
        // and recorded requests are set back before the order is added anew.
        engine::Clock::setMillis(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        transport.clear();
        runTraining(1);
        // A fresh layer for each case: the wait and the retry pause are kept by the layer and
        // would otherwise carry over from the case before.
        layer->removeFromParent();
        layer = NewBuildingBarrackLayer::create();
        scene->addChild(layer);
        show();
        // The order has 1 second left, so after 2000 ms it is due, and the frames below send the
        // first collection.
        engine::Clock::advance(2000);
        stagefixture::step(0.016f, 3);
                ASSERT_EQ(commands().size(), 1u);
        posts.clear();
        c.after();
        stagefixture::step(0.016f);
        EXPECT_FALSE(layer->isWaitingResponse());
        EXPECT_EQ(layer->getWaitingSprite(), nullptr);
        // Given back, still due: sent again only once the time-out has passed since.
        engine::Clock::advance(29 * 1000);
        stagefixture::step(0.016f, 2);
        EXPECT_EQ(commands().size(), 1u);
        // 29 seconds after the failure nothing more may have gone out; this last second makes it
        // 30, and the second collection follows. In the unanswered case these 30 seconds come on
        // top of the 30 already spent waiting.
        engine::Clock::advance(1000);
        stagefixture::step(0.016f, 2);
        EXPECT_EQ(commands(), (std::vector<std::string>{"stc", "stc"}));
        // Frees queue 21 again, so the next case does not start with a collection still out.
        answer("estc", {{"queue", queue(21, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}});
    }
}

TEST_F(NewBuildingBarrackLayerTest, CancelAsksFirstThenSpinsOnItsButtonUntilTheAnswerAnErrorOrTheTimeOut) {
    runTraining(600);
    show();
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    ASSERT_EQ(opened(), std::vector<std::string>{"confirm A200080 | A200081"});
    EXPECT_TRUE(commands().empty());
    // The request leaves only when the question is accepted; opening it has sent nothing.
    accept();
    EXPECT_EQ(commands(), std::vector<std::string>{"cst"});
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"queueid", 21}}));
    ASSERT_NE(layer->getWaitingSprite(), nullptr);
    EXPECT_EQ(layer->getWaitingSprite()->getParent(), ui_get_child_widget(bar(), "Button_4"));
    // A second tap while it spins is used and does nothing.
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    EXPECT_TRUE(opened().empty()) << "no second question while it waits";

    // A refusal ends the wait but leaves the order running, so the same button must ask its
    // question again. The time-out further down has to lead to the same state.
    answer("ecst", {{"response_status", 400}, {"error_code", 1}});
    EXPECT_FALSE(layer->isWaitingResponse());
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    accept();
    // Counts all cancels so far: the refused one and this one, which is left without an answer.
    EXPECT_EQ(commands().size(), 2u);
    engine::Clock::advance(30 * 1000);
    stagefixture::step(0.016f);
    EXPECT_FALSE(layer->isWaitingResponse());

    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    accept();
    answer("ecst", {{"queue", queue(21, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}});
    EXPECT_FALSE(layer->isWaitingResponse());
    EXPECT_FALSE(layer->getQueueBarWidget()->isVisible());
    EXPECT_FALSE(user()->getTrainingQueue(21)->isBusy());
}

TEST_F(NewBuildingBarrackLayerTest, SpeedUpOpensTheTrainingChooserOfTheRunningQueue) {
    runTraining(600);
    show();
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_3")));
    // The chooser gets the id of the running queue, 21, as its first value.
    EXPECT_EQ(opened(), std::vector<std::string>{"boost 21 3 201803"});
    // Only the chooser's own item list goes out.
    EXPECT_EQ(commands(), std::vector<std::string>{"gil"});
}

TEST_F(NewBuildingBarrackLayerTest, ACellOpensTheChooserAndATapOutsideItsPanelClosesIt) {
    show();
    EXPECT_TRUE(layer->onClick(touches.onNode(cell(0))));
    TrainingSelectLayer* chooser = layer->getTrainingSelectLayer();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getTag(), 99998);
    EXPECT_EQ(chooser->getLocalZOrder(), 500);
    EXPECT_EQ(chooser->getBarrackData()->getSoldierId(), 1001);
    EXPECT_TRUE(visible(cell(0), "Image_11"));
    EXPECT_FALSE(visible(cell(1), "Image_11"));
    // The list behind is frozen while the chooser is open, so a drag on the chooser does not
    // scroll the cells under it. Closing has to unfreeze it, as checked below.
    EXPECT_FALSE(layer->getScrollView()->isEnabled());

    // The tap closes the chooser but is reported as not used, unlike the tap on a cell.
    EXPECT_FALSE(layer->onClick(touches.at(engine::Vec2(639, 1135))));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(visible(cell(0), "Image_11"));
    EXPECT_TRUE(layer->getScrollView()->isEnabled());

    // Reopened, then closed by the troop data update.
    EXPECT_TRUE(layer->onClick(touches.onNode(cell(1))));
    // Closing only hides the chooser. The same object is shown again for the next cell, so state
    // left in it must be renewed on each opening.
    EXPECT_EQ(layer->getTrainingSelectLayer(), chooser);
    engine::NotificationCenter::getInstance().postNotification("ui_soldier_data_updated");
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(NewBuildingBarrackLayerTest, TheFactoryMakesTheBarracksLayerForItsType) {
    auto barracks = std::make_shared<Building>();
    // The factory picks the layer from the building's item id; 100400 is the barracks.
    barracks->setItemId(100400);
    BuildingChildLayer* made = BuildingChildLayerFactory::getBuildingChildLayer(barracks);
    ASSERT_NE(made, nullptr);
    // The factory returns the base type, so only the cast shows which layer was really made.
    EXPECT_NE(dynamic_cast<NewBuildingBarrackLayer*>(made), nullptr);
}

TEST_F(NewBuildingBarrackLayerTest, ACancelConfirmedAfterTheLayerWentSendsNothing) {
    runTraining(600);
    show();
    EXPECT_TRUE(layer->onClick(touches.on(bar(), "Button_4")));
    // The question lives outside the layer and stays open after the layer is gone. Accepting it
    // must then find no layer to act for and send nothing.
    layer->removeFromParent();
    layer = nullptr;
    stagefixture::step(0.0f);
    accept();
    EXPECT_TRUE(commands().empty());
}
