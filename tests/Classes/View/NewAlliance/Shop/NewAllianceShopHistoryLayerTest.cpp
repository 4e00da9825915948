// The shop history over the shipped layouts: the two tabs and their captions,
// one list request per tab chosen, the answer of the tab left dropped, every
// end of a wait (answer, refusal, 30 s time-out) and the rows of both lists,
// names shown raw.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "Config/Item/ItemDesc.h"
#include "Logic/Alliance/Handler/GetAllianceMemberPointsSummaryHandler.h"
#include "Logic/Alliance/Handler/GetAllianceShopPurchaseHistoryHandler.h"
#include "ShopHistoryStage.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryTableViewLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryWidget.h"
#include "core/Clock.h"
#include "ui/TableView.h"

namespace comment_test {
namespace {

// One line of the purchase answer. The age is given in seconds before now and turned into a point
// in time when the answer is built.
struct Purchase {
    std::string nickname;
    int itemId;
    int pieces;
    int64_t secondsAgo;
};

// One member of the contribution answer; both numbers are sent as plain integers and get their
// separators only in the row.
struct Contribution {
    std::string nickname;
    int earned;
    int spent;
};

// Hands the answer straight to the handler, as if the server had replied. The tests take one
// director step before they look at the table. The clock may move forward by up to 999 ms: at 400
// ms past the second it advances by 600.
void answerPurchases(const std::vector<Purchase>& purchases) {
    // On a whole second, so the times shown are exact.
    if (const int64_t part = GameUser::correctedNow() % 1000) engine::Clock::advance(1000 - part);
    engine::ValueVector list;
    // Read after the clock was moved, so the age shown is exactly secondsAgo. The clock counts
    // milliseconds and the answer carries seconds.
    const int64_t nowSeconds = GameUser::correctedNow() / 1000;
    for (const Purchase& p : purchases) {
        list.push_back(engine::ValueMap{{"nickname", p.nickname},
                                        {"item_id", p.itemId},
                                        {"item_nums", p.pieces},
                                        {"updatetime", static_cast<long long>(nowSeconds - p.secondsAgo)}});
    }
    GetAllianceShopPurchaseHistoryHandler::getInstance()->handle({{"history", list}});
}

// The counterpart for the contributions tab. No time is involved, so the clock stays where it is.
void answerContributions(const std::vector<Contribution>& members) {
    engine::ValueVector list;
    for (const Contribution& c : members) {
        list.push_back(engine::ValueMap{{"nickname", c.nickname},
                                        {"valid_add_contribution", c.earned},
                                        {"valid_consume_contribution", c.spent}});
    }
    GetAllianceMemberPointsSummaryHandler::getInstance()->handle({{"points_summary", list}});
}

// Opens the history over the stage that records the requests. Answers come from the two functions
// above, and the helpers read tabs, captions and rows back from the screen.
class NewAllianceShopHistoryLayerTest : public ShopHistoryStage {
protected:
    void SetUp() override {
        ShopHistoryStage::SetUp();
        // Runs once the stage is up, and in TearDown before the stage goes, so it has the stage
        // around it both times.
        emptyTablesAtTheEngineReset();
        // Describes the one item that the purchase answers refer to.
        ItemDesc::addItemDesc({{"id", 7001}, {"name", "item_name_7001"}, {"icon", "item_icon_7001"}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        ShopHistoryStage::TearDown();
    }
    NewAllianceShopHistoryLayer* open() {
        screen = NewAllianceShopHistoryLayer::create();
        // An EXPECT, because a fatal assertion can only be used in a function that returns void.
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen, 1230);
        return screen;
    }
    NewAllianceShopHistoryTableViewLayer* table() const { return screen->getTableView(); }
    engine::Widget* panel(const char* name) const { return ui_get_child_widget(screen->getTabsWidget(), name); }
    bool tapTab(const char* name) {
        return tapOn(panel(name), [this](engine::Touch* t) { return screen->onClick(t); });
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const char* name : {"Label_4", "Label_5", "Label_6", "Label_7"}) {
            out.push_back(textOf(screen->getHeaderWidget(), name));
        }
        return out;
    }
    // The rows the table view draws, top down.
    std::vector<NewAllianceShopHistoryWidget*> rows() {
        std::vector<NewAllianceShopHistoryWidget*> out;
        engine::TableView* view = table()->getTableView();
        for (int i = 0; i < table()->getRowCount(); ++i) {
            // Each cell is asked for directly by index, so rows outside the visible part are
            // included. The row widget is the child tagged 100; a child of another class gives a
            // null entry, while the count still matches.
            engine::TableCell* cell = table()->tableCellAtIndex(view, i);
            out.push_back(dynamic_cast<NewAllianceShopHistoryWidget*>(cell->getChildByTag(100)));
        }
        return out;
    }

    NewAllianceShopHistoryLayer* screen = nullptr;
};

TEST_F(NewAllianceShopHistoryLayerTest, OpensOnTheContributionsAndAsksOnceForThem) {
    open();
    // gamps is the request for the contributions and gasph the one for the purchases. Opening asks
    // only for the list of the tab shown.
    EXPECT_EQ(sent("gamps").size(), 1u);
    EXPECT_TRUE(sent("gasph").empty());
    EXPECT_EQ(textOf(screen->getTabsWidget(), "Label_17"), "Member");
    EXPECT_EQ(textOf(screen->getTabsWidget(), "Label_18"), "Purchases");
    EXPECT_EQ(captions(), (std::vector<std::string>{"Member", "Details", "Earned", "Spent"}));
    // Image_5 is the picture of the chosen tab in both panels. The tab not chosen shows Image_6 in
    // Panel_4 and Image_10 in Panel_5.
    EXPECT_TRUE(shown(panel("Panel_4"), "Image_5"));
    EXPECT_FALSE(shown(panel("Panel_4"), "Image_6"));
    EXPECT_TRUE(shown(panel("Panel_5"), "Image_10"));
    EXPECT_FALSE(shown(panel("Panel_5"), "Image_5"));
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->isRequestingList());
    EXPECT_NE(table()->getSpinner(), nullptr);
    EXPECT_TRUE(screen->isSelfRequesting());
    // The tip about an empty list must not show during the wait, although there are no rows yet.
    EXPECT_FALSE(table()->getEmptyTipWidget()->isVisible());

    // The tab shown, tapped again while it waits or once it is filled, asks nothing.
    EXPECT_TRUE(tapTab("Panel_4"));
    answerContributions({{"Ann", 5, 1}});
    // A step of zero seconds lets the table take the answer without any time passing for the wait.
    director().step(0.0f);
    EXPECT_TRUE(tapTab("Panel_4"));
    EXPECT_EQ(sent("gamps").size(), 1u);
    EXPECT_EQ(table()->getRowCount(), 1);
}

TEST_F(NewAllianceShopHistoryLayerTest, TheAnswerOfTheTabLeftIsDroppedAndThePurchasesFillTheTable) {
    open();
    EXPECT_TRUE(tapTab("Panel_5"));
    EXPECT_EQ(sent("gasph").size(), 1u);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Member", "Details", "Item", "Time"}));
    EXPECT_TRUE(shown(panel("Panel_4"), "Image_6"));
    EXPECT_TRUE(shown(panel("Panel_5"), "Image_5"));

    // This answers the first tab while the second is shown. It must neither fill the table nor end
    // the wait for the purchases.
    answerContributions({{"Ann", 5, 1}, {"Bob", 3, 0}});
    director().step(0.0f);
    EXPECT_TRUE(table()->isRequestingList());
    EXPECT_EQ(table()->getRowCount(), 0);
    ASSERT_NE(table()->getSpinner(), nullptr);
    const float before = table()->getSpinner()->getRotation();
    frames(3);
    ASSERT_NE(table()->getSpinner(), nullptr);
    // Three frames turn the spinner by 90 degrees, 30 for each. The remainder covers the wrap at a
    // full turn: from 300 it would stand at 30, not 390.
    EXPECT_FLOAT_EQ(table()->getSpinner()->getRotation(), std::fmod(before + 90.0f, 360.0f));

    // A name that reads like a key is shown as it is.
    answerPurchases({{"135400", 7001, 1200, 90}, {"Cy", 7001, 3, 3 * 3600 + 5}});
    director().step(0.0f);
    EXPECT_FALSE(table()->isRequestingList());
    EXPECT_EQ(table()->getSpinner(), nullptr);
    EXPECT_FALSE(table()->getEmptyTipWidget()->isVisible());
    const std::vector<NewAllianceShopHistoryWidget*> drawn = rows();
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_NE(drawn[0], nullptr);
    EXPECT_EQ(textOf(drawn[0]->getRootWidget(), "Label_5"), "135400");
    // 90 seconds read as 01:30. The hours appear only once there are some, so 3 * 3600 + 5 seconds
    // read as 03:00:05.
    EXPECT_EQ(textOf(drawn[0]->getRootWidget(), "Label_7"), "01:30 ago");
    EXPECT_EQ(textOf(drawn[1]->getRootWidget(), "Label_5"), "Cy");
    EXPECT_EQ(textOf(drawn[1]->getRootWidget(), "Label_7"), "03:00:05 ago");
}

// Each list has a wait of its own: back on a list still out nothing is sent,
// and the other list's refusal leaves that wait standing.
TEST_F(NewAllianceShopHistoryLayerTest, BackOnAListStillOutSendsNothingAndTheOtherListsRefusalLeavesIt) {
    open();
    EXPECT_TRUE(tapTab("Panel_5"));
    EXPECT_TRUE(tapTab("Panel_4"));
    // Both lists are still waiting, so coming back to the first tab joins the wait already running
    // instead of starting a second one.
    EXPECT_EQ(sent("gamps").size(), 1u);
    EXPECT_EQ(sent("gasph").size(), 1u);
    EXPECT_TRUE(table()->isRequestingList());
    ASSERT_NE(table()->getSpinner(), nullptr);
    EXPECT_TRUE(table()->getSpinner()->isVisible());
    GetAllianceShopPurchaseHistoryHandler::getInstance()->handle(kRefusal);
    director().step(0.0f);
    EXPECT_TRUE(table()->isRequestingList());
    // The refusal belonged to the purchases, so the tab shown is not marked as failed.
    EXPECT_FALSE(table()->hasFailed());
    // The answer to the first request still counts, although the tab was left and chosen again in
    // between.
    answerContributions({{"Ann", 5, 1}});
    director().step(0.0f);
    EXPECT_FALSE(table()->isRequestingList());
    EXPECT_EQ(table()->getRowCount(), 1);
}

TEST_F(NewAllianceShopHistoryLayerTest, ContributionRowsShowEarnedAndSpentWithSeparators) {
    open();
    answerContributions({{"B100090", 1234567, 1000}, {"Dee", 0, 0}});
    director().step(0.0f);
    const std::vector<NewAllianceShopHistoryWidget*> drawn = rows();
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_NE(drawn[0], nullptr);
    EXPECT_EQ(textOf(drawn[0]->getRootWidget(), "Label_5"), "B100090");
    EXPECT_EQ(textOf(drawn[0]->getRootWidget(), "Label_6"), "1,234,567");
    EXPECT_EQ(textOf(drawn[0]->getRootWidget(), "Label_7"), "1,000");
    // A zero is written out and not left blank.
    EXPECT_EQ(textOf(drawn[1]->getRootWidget(), "Label_6"), "0");
}

TEST_F(NewAllianceShopHistoryLayerTest, EveryEndOfAWaitFreesTheListAndAFailedTabAsksAgain) {
    // end brings the wait to its end; rows and failed are what the table must then report.
    struct Case {
        const char* name;
        bool purchases;
        std::function<void()> end;
        int rows;
        bool failed;
    };
    // An empty answer and a failure both leave no rows and show the same tip. They differ in
    // hasFailed, and that alone decides whether a tap on the tab asks again.
    const Case cases[] = {
        {"contributions answered", false, [] { answerContributions({{"Ann", 1, 0}}); }, 1, false},
        {"contributions empty", false, [] { answerContributions({}); }, 0, false},
        {"contributions refused", false,
         [] { GetAllianceMemberPointsSummaryHandler::getInstance()->handle(kRefusal); }, 0, true},
        {"purchases answered", true, [] { answerPurchases({{"Ann", 7001, 1, 5}}); }, 1, false},
        {"purchases empty", true, [] { answerPurchases({}); }, 0, false},
        {"purchases refused", true,
         [] { GetAllianceShopPurchaseHistoryHandler::getInstance()->handle(kRefusal); }, 0, true},
        {"purchases timed out", true, [] {
             // Nothing answers here. The clock passes the limit, and the next frame notices it.
             engine::Clock::advance(30 * 1000);
             frames(1);
         }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the requests of earlier cases, so the counts below belong to this screen only.
        transport_.clear();
        open();
        // The screen opens on the contributions, so a purchases case also has a gamps request out.
        // Only the command under test is counted.
        if (c.purchases) tapTab("Panel_5");
        const char* command = c.purchases ? "gasph" : "gamps";
        ASSERT_EQ(sent(command).size(), 1u);
        c.end();
        director().step(0.0f);
        frames(1);
        EXPECT_FALSE(table()->isRequestingList());
        EXPECT_FALSE(screen->isSelfRequesting());
        EXPECT_EQ(table()->getSpinner(), nullptr);
        EXPECT_EQ(table()->getRowCount(), c.rows);
        EXPECT_EQ(table()->getEmptyTipWidget()->isVisible(), c.rows == 0);
        if (c.rows == 0) {
            EXPECT_EQ(textOf(table()->getEmptyTipWidget(), "Label_4"), "Nothing here yet.");
        }
        EXPECT_EQ(table()->hasFailed(), c.failed);
        // After a failure the tab shown works again; after an answer it stays as it is.
        tapTab(c.purchases ? "Panel_5" : "Panel_4");
        // The second request is the one sent by the tap just made; an answered list, even an empty
        // one, stays at one.
        EXPECT_EQ(sent(command).size(), c.failed ? 2u : 1u);
        // The next case opens a screen of its own, with no list, wait or failure carried over.
        screen->removeFromParent();
    }
}

// Pins the limit from both sides: at 29 seconds the list still waits, and one second later, at 30,
// the wait is over.
TEST_F(NewAllianceShopHistoryLayerTest, AWaitEndsOnlyAfterThirtySecondsOfServerTime) {
    open();
    engine::Clock::advance(29 * 1000);
    frames(1);
    EXPECT_TRUE(table()->isRequestingList());
    engine::Clock::advance(1000);
    frames(1);
    EXPECT_FALSE(table()->isRequestingList());
}

}  // namespace
}  // namespace comment_test
