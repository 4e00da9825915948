// The speed-up chooser over a building, research and timed-task queue: the
// list waits for the item list and the sheet, the free-finish row counts
// down, items are used or bought and used, every row waits while one request
// is out, and the chooser closes at the queue's end.
#include <gtest/gtest.h>

#include <string>

#include "BoostStage.h"
#include "Config/LanguageConfig.h"
#include "Data/LocalDataManager.h"
#include "PictureFile.h"
#include "View/Main/PopupLayer.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"

namespace {

// Drives the speed-up chooser from opening to closing and checks what it shows and which requests
// it sends. A test opens it through the stage's helpers, which post the sheet's notification and
// answer the item list, or plays those two steps itself to look at the waiting in between. Taps,
// answers and clock advances then move it on, and sentOf reads the outgoing requests back. Rows
// are looked up anew by index, because a refill or a closing changes what stands there. A building
// queue puts the free-finish row at index 0, so its items start at 1; a research queue's items
// start at 0.
class BoostLayerTest : public boost_test::Stage {
protected:
    // The alert level lives in a singleton that outlasts the test, so the old value is kept here
    // and put back in TearDown.
    void SetUp() override {
        boost_test::Stage::SetUp();
        alert_ = LocalDataManager::getInstance()->getDiamondCostAlert();
        // Every gem price is confirmed.
        LocalDataManager::getInstance()->setDiamondCostAlert(2);
    }
    void TearDown() override {
        LocalDataManager::getInstance()->setDiamondCostAlert(alert_);
        boost_test::Stage::TearDown();
    }
    // The popup may hold a window that is hidden, so null here means that nothing is being asked,
    // whether or not a window exists.
    engine::Widget* gemConfirm() const {
        engine::Widget* window = popup->getConfirmWindow();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    // Yes taps the confirm button inside the cost panel, no the window's close button. The
    // assertion only leaves this helper, not the calling test.
    void gemConfirm(bool yes) {
        ASSERT_NE(gemConfirm(), nullptr);
        if (yes) {
            tapOn(ui_get_child_widget(gemConfirm(), PopupLayer::kCostPanel), PopupLayer::kConfirmButton);
        } else {
            tapOn(gemConfirm(), PopupLayer::kCloseButton);
        }
        step(2);
    }
    int alert_ = 0;
    // A waiting button carries the requesting sprite even where its spinner is hidden. The two
    // helpers tell the tapped row, which shows the spinner, from the rows that merely wait with
    // it.
    static bool waits(engine::Widget* button) { return RequestingSprite::hasRequestingSprite(button); }
    static bool spinnerShown(engine::Widget* button) {
        engine::Node* spinner = button != nullptr ? button->getChildByTag(RequestingSprite::kTag) : nullptr;
        return spinner != nullptr && spinner->isVisible();
    }
};

TEST_F(BoostLayerTest, TheListWaitsForTheItemListAndTheSheetWhicheverComesLast) {
    // Uses openChooser, not openListed, so that neither the sheet nor the item list has arrived
    // yet.
    BoostLayer* shown = openChooser(builderQueue(), BoostLayer::BUILDING);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(sentOf("gil").size(), 1u);
    EXPECT_EQ(sentOf("gil")[0].getParams().at("type").asInt(), -1);
    EXPECT_TRUE(shown->isWaitingForItems());
    EXPECT_NE(shown->getWaitSpinner(), nullptr);
    shown->updateBoostLayer(builderQueue(), BoostLayer::BUILDING, "201800", false);
    EXPECT_EQ(sentOf("gil").size(), 1u) << "a second call while the list is awaited is ignored";

    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    step(3);
    EXPECT_FALSE(shown->isLoadingSheet());
    EXPECT_EQ(shown->getListLayer(), nullptr) << "the item list is still awaited";
    // Both conditions are now met, the sheet first and the answer second, and only this last step
    // may build the list and remove the spinner.
    answer("egil", itemList());
    EXPECT_EQ(shown->getWaitSpinner(), nullptr);
    ASSERT_NE(shown->getListLayer(), nullptr);
    EXPECT_EQ(shown->getListLayer()->getItemIds(), (std::vector<int>{200001, 200002}));
}

TEST_F(BoostLayerTest, OnlyABuildingQueueGetsTheFreeFinishRow) {
    struct Case {
        int kind;
        std::vector<int> modes;
    } cases[] = {{BoostLayer::BUILDING, {BoostTableViewWidget::FREE_FINISH, BoostTableViewWidget::ITEM,
                                         BoostTableViewWidget::ITEM}},
                 {BoostLayer::RESEARCH, {BoostTableViewWidget::ITEM, BoostTableViewWidget::ITEM}}};
    // The same builder queue is opened under both kinds, so the difference in rows comes from the
    // kind alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BoostLayer* shown = openListed(builderQueue(), c.kind);
        ASSERT_NE(shown, nullptr);
        std::vector<int> modes;
        // row returns null past the last visible row, which ends the loop.
        for (int i = 0; row(i) != nullptr; ++i) modes.push_back(row(i)->getRowMode());
        EXPECT_EQ(modes, c.modes);
        // Closes the chooser so that the next kind starts from a new opening.
        scene->closeBoostLayer();
        step(2);
    }
}

TEST_F(BoostLayerTest, AnOwnedItemIsUsedAtOnceAndEveryRowWaitsUntilTheSpinnerTimesOut) {
    openListed(builderQueue(), BoostLayer::BUILDING);
    // Row 0 is the free-finish row, so row 1 is the first item. Panel_10 is the panel for using an
    // owned item or finishing for free, Panel_11 the one for buying.
    BoostTableViewWidget* item = row(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getItemId(), 200001);
    EXPECT_TRUE(WidgetQueries::shown(item->getRowWidget(), "Panel_10"));
    EXPECT_FALSE(WidgetQueries::shown(item->getRowWidget(), "Panel_11"));
    EXPECT_EQ(WidgetQueries::textOf(item->getRowWidget(), "Label_4"), "Owned: 15");
    EXPECT_EQ(WidgetQueries::textOf(item->getRowWidget(), "Label_32"), "1-Minute Speed-up");

    tapButton(item, "Panel_10");
    const auto used = sentOf("ui");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].getParams().at("item_id").asInt(), 200001);
    const engine::ValueMap& target = used[0].getParams().at("item_params").asValueMap();
    // The request must name the queue to shorten as well as the item; 12 is the stage's builder.
    EXPECT_EQ(target.at("queue_id").asInt(), 12);

    EXPECT_TRUE(waits(button(row(1), "Panel_10")));
    EXPECT_TRUE(spinnerShown(button(row(1), "Panel_10")));
    EXPECT_TRUE(waits(button(row(2), "Panel_10"))) << "the other rows wait too";
    EXPECT_FALSE(spinnerShown(button(row(2), "Panel_10")));
    EXPECT_TRUE(waits(button(row(0), "Panel_10")));

    // Taps the row that sent the request and another one, since the lock has to hold for both.
    tapButton(row(1), "Panel_10");
    tapButton(row(2), "Panel_10");
    EXPECT_EQ(sentOf("ui").size(), 1u) << "no second request while one is out";

    // The timeout is in milliseconds and the clock moves in seconds; the added second puts it past
    // the limit.
    advance((RequestWait::kTimeoutMs / 1000) + 1);
    EXPECT_FALSE(waits(button(row(2), "Panel_10")));
    EXPECT_TRUE(button(row(2), "Panel_10")->isBright());
    tapButton(row(2), "Panel_10");
    EXPECT_EQ(sentOf("ui").size(), 2u);
}

TEST_F(BoostLayerTest, AnItemNotOwnedIsBoughtAndUsedOnlyAfterTheConfirmation) {
    // The list: the owned 200001 and 200002, 200003 on sale, one 200099 owned.
    const engine::ValueMap items = itemList({{200099, 1}}, {200003});
    openListed(builderQueue(), BoostLayer::RESEARCH, items);
    BoostLayer* shown = chooser();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getListLayer()->getItemIds(), (std::vector<int>{200001, 200002, 200003, 200099}));
    // A research queue has no free-finish row, so index 2 is the third id, the item on sale.
    BoostTableViewWidget* item = row(2);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(WidgetQueries::shown(item->getRowWidget(), "Panel_11"));
    EXPECT_FALSE(WidgetQueries::shown(item->getRowWidget(), "Panel_10"));
    EXPECT_EQ(WidgetQueries::textOf(ui_get_child_widget(item->getRowWidget(), "Panel_11"), "Label_18"), "40");

    tapButton(item, "Panel_11");
    EXPECT_TRUE(sentOf("bi").empty());
    // Declining must leave the row usable: the same button is tapped again right below and asks
    // again.
    gemConfirm(false);
    EXPECT_TRUE(sentOf("bi").empty());

    tapButton(row(2), "Panel_11");
    gemConfirm(true);
    const auto bought = sentOf("bi");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].getParams().at("item_id").asInt(), 200003);
    // One request both buys and uses the item, so no separate use request has to follow.
    EXPECT_TRUE(bought[0].getParams().at("use").asBool());
    EXPECT_TRUE(waits(button(row(2), "Panel_11")));

    // A refill ends the wait.
    answer("egil", items);
    EXPECT_FALSE(waits(button(row(2), "Panel_11")));
    // The last 200099 goes elsewhere while its row still offers it: the item
    // has no price, so the tap takes nothing and sends nothing.
    GameUser::getInstance()->addItem({{"id", 200099}, {"uid", "u"}, {"item_id", 200099}, {"item_nums", 0}});
    // Counts every request sent, whatever its name, so a use or a purchase slipping out would both
    // show.
    const std::size_t before = transport.sent().size();
    tapButton(row(3), "Panel_10");
    EXPECT_EQ(gemConfirm(), nullptr);
    EXPECT_EQ(transport.sent().size(), before);
    EXPECT_FALSE(waits(button(row(3), "Panel_10")));
}

// A refill with fewer rows leaves cells waiting for reuse whose rows showed
// the item now shown again: only the row shown buys it.
TEST_F(BoostLayerTest, AfterARefillWithFewerRowsOneConfirmationBuysOnce) {
    openListed(builderQueue(), BoostLayer::RESEARCH, itemList({{200099, 1}}, {200003}));
    BoostLayer* shown = chooser();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getListLayer()->getItemIds(), (std::vector<int>{200001, 200002, 200003, 200099}));
    // The bag emptied: only the item on sale is left.
    answer("egil", {{"response_status", 200}, {"item_list", engine::ValueVector{}},
                    {"on_sale_ids", engine::ValueVector{engine::Value(200003)}}});
    ASSERT_EQ(shown->getListLayer()->getItemIds(), std::vector<int>{200003});
    // Checks the premise: without cells waiting for reuse, the single purchase below would prove
    // nothing about them.
    ASSERT_GT(shown->getListLayer()->getTableView()->getRecycledCellCount(), 0u);
    ASSERT_NE(row(0), nullptr);
    ASSERT_EQ(row(0)->getItemId(), 200003);

    tapButton(row(0), "Panel_11");
    gemConfirm(true);
    const auto bought = sentOf("bi");
    // A recycled cell that still acted on the confirmation would send a second purchase here.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].getParams().at("item_id").asInt(), 200003);
}

TEST_F(BoostLayerTest, WithoutTheGemsThePurchaseAsksNothingAndSendsNothing) {
    // 10 gems against the price of 40 for 200003.
    setGems(10);
    openListed(builderQueue(), BoostLayer::RESEARCH, itemList({}, {200003}));
    ASSERT_NE(row(2), nullptr);
    EXPECT_EQ(row(2)->getItemId(), 200003);
    tapButton(row(2), "Panel_11");
    // The shared out-of-gems window, not the purchase's confirmation.
    ASSERT_NE(gemConfirm(), nullptr);
    EXPECT_NE(WidgetQueries::textOf(gemConfirm(), PopupLayer::kBodyText), "");
    gemConfirm(false);
    EXPECT_TRUE(sentOf("bi").empty());
    // No request went out, so no answer would come to end a wait; the button must not have entered
    // one.
    EXPECT_FALSE(waits(button(row(2), "Panel_11")));
}

TEST_F(BoostLayerTest, TheFreeFinishRowCountsDownToTheFreeWindowThenFinishesForFree) {
    // The builder has 600 s left and the free time is 300 s, so the row starts at 600 - 300 = 300
    // s, shown as 05:00.
    openListed(builderQueue(), BoostLayer::BUILDING);
    BoostTableViewWidget* free = row(0);
    ASSERT_NE(free, nullptr);
    engine::Widget* action = button(free, "Panel_10");
    EXPECT_FALSE(action->isBright());
    EXPECT_EQ(WidgetQueries::textOf(free->getRowWidget(), "Label_7"), "Free in: 05:00\nBuildings can be finished for free in their last minutes.");
    // A tap on the dimmed button must send nothing while the countdown runs.
    tapButton(free, "Panel_10");
    EXPECT_TRUE(sentOf("bf").empty());

    // Exactly 300 s remain now, so the boundary itself already counts as free and the time in the
    // text goes empty.
    advance(300);
    EXPECT_TRUE(action->isBright());
    EXPECT_EQ(WidgetQueries::textOf(free->getRowWidget(), "Label_7"), "Free in: \nBuildings can be finished for free in their last minutes.");
    tapButton(free, "Panel_10");
    const auto freed = sentOf("bf");
    ASSERT_EQ(freed.size(), 1u);
    // This request carries the queue as queueid at the top level, while the item request nests it
    // as queue_id inside item_params.
    EXPECT_EQ(freed[0].getParams().at("queueid").asInt(), 12);
    EXPECT_TRUE(spinnerShown(action));
    EXPECT_FALSE(spinnerShown(button(row(1), "Panel_10")));
}

TEST_F(BoostLayerTest, TheChooserClosesOnTheFirstFrameAfterTheQueuesEnd) {
    openListed(builderQueue(), BoostLayer::BUILDING);
    // One second of the 600 is left, so the chooser must still be there; two more seconds pass the
    // end.
    advance(599);
    ASSERT_NE(chooser(), nullptr);
    advance(2);
    step(2);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(BoostLayerTest, KeptOpenTheChooserStaysPastTheEndUntilTheTaskCompletes) {
    // The last argument keeps the chooser open. 700 s is 100 s past the queue's end, so only the
    // completion notification can be what closes it below.
    openListed(builderQueue(), BoostLayer::TIMED_QUEST, true);
    advance(700);
    step(2);
    ASSERT_NE(chooser(), nullptr) << "kept open past the end";
    engine::NotificationCenter::getInstance().postNotification("ui_tick_task_completed");
    step(2);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(BoostLayerTest, WithoutAQueueTheChooserClosesAtTheFirstFill) {
    // The chooser may be gone after the fill, so the test looks it up again in the scene and
    // ignores the returned pointer.
    openListed(nullptr, BoostLayer::BUILDING);
    step(2);
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(BoostLayerTest, AnItemListThatNeverComesEndsTheWaitAfterItsTimeOut) {
    BoostLayer* shown = openChooser(builderQueue(), BoostLayer::RESEARCH);
    // The sheet is reported as loaded, which leaves the item list as the only thing awaited.
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    step();
    // Stops one second short of the timeout, where the wait must still hold; the two seconds
    // further down go one past it.
    advance(RequestWait::kTimeoutMs / 1000 - 1);
    ASSERT_EQ(chooser(), shown);
    EXPECT_TRUE(shown->isWaitingForItems());
    advance(2);
    EXPECT_FALSE(shown->isWaitingForItems());
    EXPECT_EQ(shown->getWaitSpinner(), nullptr);
    ASSERT_NE(shown->getListLayer(), nullptr);
    // Without an answer the list is built from the bag the stage filled, which holds these two
    // items.
    EXPECT_EQ(shown->getListLayer()->getItemIds(), (std::vector<int>{200001, 200002}));
}

// A refused item list ends the wait at once and lists the bag as it is;
// another request's refusal leaves it waiting. A new opening asks again.
TEST_F(BoostLayerTest, ARefusedItemListEndsTheWaitAtOnce) {
    BoostLayer* shown = openChooser(builderQueue(), BoostLayer::RESEARCH);
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    step();
    // The refusal of a purchase must not be taken for the item list's; only the one named egil
    // ends this wait.
    answer("ebi", {{"response_status", 400}});
    EXPECT_TRUE(shown->isWaitingForItems());
    EXPECT_NE(shown->getWaitSpinner(), nullptr);
    answer("egil", {{"response_status", 400}});
    EXPECT_FALSE(shown->isWaitingForItems());
    EXPECT_EQ(shown->getWaitSpinner(), nullptr);
    ASSERT_NE(shown->getListLayer(), nullptr);
    EXPECT_EQ(shown->getListLayer()->getItemIds(), (std::vector<int>{200001, 200002}));
    // The wait is over, so this call sends a second request, unlike a call made while the list is
    // still awaited.
    shown->updateBoostLayer(builderQueue(), BoostLayer::RESEARCH, "201801", false);
    EXPECT_EQ(sentOf("gil").size(), 2u);
}

TEST_F(BoostLayerTest, TheProgressAndTimeLeftFollowTheQueue) {
    BoostLayer* shown = openListed(builderQueue(), BoostLayer::BUILDING);
    step(3);
    EXPECT_EQ(WidgetQueries::textOf(shown->getProgressPanel(), "Label_4"), "10:00");
    // 600 s less 60 leaves 540 s, shown as 09:00. The steps alone left the display at 10:00; it is
    // the clock that moves it.
    advance(60);
    step(2);
    EXPECT_EQ(WidgetQueries::textOf(shown->getProgressPanel(), "Label_4"), "09:00");
}

TEST_F(BoostLayerTest, TheChooserIsDumpedAndDrawn) {
    openListed(builderQueue(), BoostLayer::BUILDING);
    step(3);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("BoostLayer"), std::string::npos);
    EXPECT_NE(dump.find("Owned: 15"), std::string::npos) << dump;
    // The rows show the game's texts, never a text key.
    EXPECT_NE(dump.find("1-Minute Speed-up"), std::string::npos) << dump;
    EXPECT_NE(dump.find("5-Minute Speed-up"), std::string::npos) << dump;
    // The stage's name and description keys begin with 6100, so a quoted text starting that way
    // would be a key shown in place of its text.
    EXPECT_EQ(dump.find("\"6100"), std::string::npos) << dump;
    picture_file::write(scene, "KC_BOOST_CHOOSER_PICTURE", "boost_chooser");
}

}  // namespace
