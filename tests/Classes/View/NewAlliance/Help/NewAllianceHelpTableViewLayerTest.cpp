// The alliance help list and its rows: the player's own requests first and
// the others in the server's order, the help button only on others' rows,
// the helps against their maximum (the bar within 0 and 100), what each
// queue is for, the empty tip, and the help for one request with every end
// of its wait: the answer, a refusal and the 30 s time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "HelpStage.h"
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpWidget.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace help_test {
namespace {

// Rows are found by request id and not by position, so the tests do not depend on how the table
// lays out its cells. The helpers for texts and buttons take a row widget that is not null, so
// tests check what row() returned before using it.
class NewAllianceHelpTableViewLayerTest : public HelpStage {
protected:
    // These ids come from the list's data. Whether a request also has a widget on screen is a
    // separate question, which row() answers.
    static std::vector<int> order(NewAllianceHelpTableViewLayer* list) {
        std::vector<int> ids;
        for (const auto& help : list->getRows()) ids.push_back(help->getId());
        return ids;
    }
    // The row widget showing the request, or null.
    static NewAllianceHelpWidget* row(NewAllianceHelpTableViewLayer* list, int id) {
        // Just the visible cells are searched, so a request scrolled out of view gives null as an
        // unknown one does. Cells of another type or without a layout are passed over.
        for (const auto& entry : list->getVisibleItems()) {
            auto* widget = dynamic_cast<NewAllianceHelpWidget*>(entry.second);
            if (widget != nullptr && widget->getRowLayout() != nullptr &&
                widget->getRowLayout()->getDataIndex() == id) {
                return widget;
            }
        }
        return nullptr;
    }
    static std::string text(NewAllianceHelpWidget* widget, const char* name) {
        return ui_get_child_text(widget->getRowLayout(), name)->getString();
    }
    static engine::Button* helpButton(NewAllianceHelpWidget* widget) {
        return ui_get_child_button(widget->getRowLayout(), "Button_10");
    }
    bool tapHelp(NewAllianceHelpTableViewLayer* list, int id) {
        NewAllianceHelpWidget* widget = row(list, id);
        // A failed EXPECT does not leave the function, hence the return on null below. An ASSERT
        // cannot stand here, because it needs a function that returns void.
        EXPECT_NE(widget, nullptr);
        if (widget == nullptr) return false;
        return tapOn(helpButton(widget), [list](engine::Touch* t) { return list->onClick(t); });
    }
};

// The own requests move to the front and both groups keep the order they came in. From 5, 3, 9, 4,
// 7, 1 with 3 and 7 the player's own, the list becomes 3, 7, 5, 9, 4, 1; neither the ids nor the
// nicknames are sorted.
TEST_F(NewAllianceHelpTableViewLayerTest, OwnRequestsComeFirstAndOthersKeepTheServersOrder) {
    NewAllianceHelpLayer* layer =
        shown({{5, "b"}, {3, kPlayer}, {9, "a"}, {4, "c"}, {7, kPlayer}, {1, "d"}});
    NewAllianceHelpTableViewLayer* list = layer->getListLayer();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(order(list), (std::vector<int>{3, 7, 5, 9, 4, 1}));
    EXPECT_FALSE(list->getEmptyTip()->isVisible());
    for (int id : {3, 7, 5, 9, 4, 1}) {
        SCOPED_TRACE(id);
        NewAllianceHelpWidget* widget = row(list, id);
        ASSERT_NE(widget, nullptr);
        // The button is hidden on the own rows but still there, so its title can be checked on all
        // six.
        EXPECT_EQ(helpButton(widget)->isVisible(), id != 3 && id != 7);
        EXPECT_EQ(helpButton(widget)->getTitleText(), "Help");
        EXPECT_EQ(widget->getContentSize().height, 125);
    }
}

// The label shows the numbers as they came, while the bar is held between 0 and 100: 12 of 10
// reads "12/10" with a full bar, and -2 of 10 reads "-2/10" with an empty one.
TEST_F(NewAllianceHelpTableViewLayerTest, ARowShowsWhoAsksAndHowFarTheHelpsHaveCome) {
    struct Case {
        const char* name;
        Request request;
        float percent;
        const char* count;
        const char* queue;
        const char* nickname;
    };
    // The healing text adds up the soldiers of all types, 1000 + 500 = 1,500. A maximum of 0 has
    // no share to work out and gives 0 percent. The last nickname has the form of a text key and
    // must not be looked up as one.
    const Case cases[] = {
        {"hospital total", {1, "p1", 3, 10, 4, "{\"1001\":1000,\"1002\":500}"}, 30, "3/10", "Heal 1,500 soldiers",
         "@p1"},
        {"no maximum", {2, "p2", 0, 0, 4, "{\"1001\":7}"}, 0, "0/0", "Heal 7 soldiers", "@p2"},
        // The bar stays full however many helps the server counts.
        {"over the maximum", {3, "p3", 12, 10, 4, "{\"1001\":7}"}, 100, "12/10", "Heal 7 soldiers", "@p3"},
        {"below nothing", {4, "p4", -2, 10, 4, "{\"1001\":7}"}, 0, "-2/10", "Heal 7 soldiers", "@p4"},
        {"nickname shown raw", {5, "B100008", 1, 4, 4, "{\"1001\":1}"}, 25, "1/4", "Heal 1 soldiers", "@B100008"},
    };
    // All cases go into one list and each row is found again by its request id, so every case
    // needs an id of its own.
    std::vector<Request> requests;
    for (const Case& c : cases) requests.push_back(c.request);
    NewAllianceHelpTableViewLayer* list = shown(requests)->getListLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewAllianceHelpWidget* widget = row(list, c.request.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_FLOAT_EQ(ui_get_child_loadingbar(widget->getRowLayout(), "ProgressBar_7")->getPercent(), c.percent);
        EXPECT_EQ(text(widget, "Label_8"), c.count);
        EXPECT_EQ(text(widget, "Label_5"), c.queue);
        EXPECT_EQ(text(widget, "Label_4"), c.nickname);
    }
}

// Two requests name an id that is taken to have no record, and the third has kind 9 with no fields
// at all. The line for the queue stays empty, yet the helps are still drawn, so a missing record
// must not stop the rest of the row.
TEST_F(NewAllianceHelpTableViewLayerTest, AQueueWithoutItsRecordKeepsTheRowsText) {
    NewAllianceHelpTableViewLayer* list =
        shown({{1, "p1", 0, 5, 1, "{\"building_id\":999999,\"building_lv\":3}"},
               {2, "p2", 0, 5, 2, "{\"tech_id\":999999,\"tech_lv\":2}"},
               {3, "p3", 0, 5, 9, "{}"}})
            ->getListLayer();
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        NewAllianceHelpWidget* widget = row(list, id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(text(widget, "Label_5"), "");
        EXPECT_EQ(text(widget, "Label_8"), "0/5");
    }
}

// The list starts with one row, so the later empty page has to take that row away and switch the
// tip on, not merely leave a fresh list as it was.
TEST_F(NewAllianceHelpTableViewLayerTest, AnEmptyPageShowsTheTip) {
    NewAllianceHelpLayer* layer = shown({{1, "other"}});
    answerList({});
    NewAllianceHelpTableViewLayer* list = layer->getListLayer();
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_TRUE(list->getEmptyTip()->isVisible());
    EXPECT_EQ(ui_get_child_text(list->getEmptyTip(), "Label_4")->getString(), "No member needs help right now.");
    // The table view asks for its cells by this number, so it has to agree with the emptied rows.
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), 0);
}

// One wait covers the whole list: while a help for one row is out, the other rows send nothing
// either, though their taps are still taken.
TEST_F(NewAllianceHelpTableViewLayerTest, HelpingOneSendsOnceAndEveryEndOfItsWaitFreesTheButtons) {
    // The answer case returns these same requests, so rows 8 and 9 are still there to be tapped
    // after the wait.
    const std::vector<Request> requests = {{3, kPlayer}, {8, "other", 1, 10}, {9, "another", 2, 10}};
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"answer", [&requests] { answerHelp(requests); }},
        {"refusal", [] { refuseHelp(); }},
        {"time-out",
         [] {
             // The time-out is reached in two moves, all but one millisecond and then the last
             // one, each with a frame for the list to read the clock.
             engine::Clock::advance(RequestWait::kTimeoutMs - 1);
             frames(1);
             engine::Clock::advance(1);
             frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport_.clear();
        NewAllianceHelpLayer* layer = shown(requests);
        NewAllianceHelpTableViewLayer* list = layer->getListLayer();
        EXPECT_TRUE(tapHelp(list, 8));
        EXPECT_TRUE(list->isHelpRequesting());
        ASSERT_NE(list->getHelpWaitingSprite(), nullptr);
        frames(1);
        // The sprite starts at angle 0 and turns by 30 degrees a frame.
        EXPECT_FLOAT_EQ(list->getHelpWaitingSprite()->getRotation(), 30);
        // A second tap on any row sends nothing while the help is out.
        EXPECT_TRUE(tapHelp(list, 9));
        EXPECT_TRUE(tapHelp(list, 8));
        // Of the three taps only the first was sent: request 8, with 0 because it is not the help
        // for all.
        EXPECT_EQ(helpsSent(), std::vector<std::string>{"8:0"});
        c.end();
        EXPECT_FALSE(list->isHelpRequesting());
        EXPECT_EQ(list->getHelpWaitingSprite(), nullptr);
        EXPECT_TRUE(tapHelp(list, 9));
        // Row 9 was refused during the wait and is sent now, so the end of the wait frees the
        // other rows as well as the one first tapped.
        EXPECT_EQ(helpsSent(), (std::vector<std::string>{"8:0", "9:0"}));
        layer->removeFromParent();
    }
}

// Two ways in which a tap must not send: on a row of the player's own, and on a row whose request
// is no longer in the stored page.
TEST_F(NewAllianceHelpTableViewLayerTest, OwnRowsAndGoneRequestsSendNothing) {
    NewAllianceHelpLayer* layer = shown({{3, kPlayer}, {8, "other"}});
    NewAllianceHelpTableViewLayer* list = layer->getListLayer();
    NewAllianceHelpWidget* own = row(list, 3);
    ASSERT_NE(own, nullptr);
    // A tap on the own row is taken, but its hidden button sends nothing.
    EXPECT_TRUE(tapOn(own, [list](engine::Touch* t) { return list->onClick(t); }));
    // The request left page 0 while its row stays on screen.
    NewAllianceHelpWidget* other = row(list, 8);
    ASSERT_NE(other, nullptr);
    // The page is changed in the store alone and the list is not told, so the widget of request 8
    // stays while its request is gone. The tap then finds nothing to help and is not taken.
    AllianceDataManager::getInstance()->getHelpPageData()->fromValueMap(page({{3, kPlayer}, {4, "x"}}, {}));
    EXPECT_FALSE(tapOn(helpButton(other), [list](engine::Touch* t) { return list->onClick(t); }));
    // Checked once at the end, for both taps; neither may have opened a wait.
    EXPECT_TRUE(helpsSent().empty());
    EXPECT_FALSE(list->isHelpRequesting());
}

}  // namespace
}  // namespace help_test
