// The alliance help screen over the shipped layouts: the list asked for once
// the sprite sheet has loaded, the contribution panel (count or countdown,
// the bar always within 0 and 100), the rules alert, and the help for all
// with every end of its wait: the answer, a refusal and the 30 s time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "HelpStage.h"
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace help_test {
namespace {

// The helpers read the panel's own widgets rather than the layer's data, so a right number that is
// drawn wrongly still fails. They look the panel up on each call and need it to exist, which is
// the case only once the sheet has loaded.
class NewAllianceHelpLayerTest : public HelpStage {
protected:
    // One label serves both modes of the panel: it holds the count, such as "1,250/5,000", or the
    // time left, such as "01:15".
    static std::string amount(NewAllianceHelpLayer* layer) {
        return ui_get_child_text(layer->getContributionPanel(), "Label_7")->getString();
    }
    static float percent(NewAllianceHelpLayer* layer) {
        return ui_get_child_loadingbar(layer->getContributionPanel(), "ProgressBar_8")->getPercent();
    }
    // Passes on whether the tap was taken. A dimmed button gives false, while a tap swallowed
    // during a running wait gives true although nothing is sent.
    bool tapHelpAll(NewAllianceHelpLayer* layer) {
        return tapOn(layer->getHelpAllButton(), [layer](engine::Touch* t) { return layer->onClick(t); });
    }
};

TEST_F(NewAllianceHelpLayerTest, TheListIsAskedForOnceTheSheetHasLoaded) {
    NewAllianceHelpLayer* layer = open();
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(layer->getContributionPanel(), nullptr);
    // A refresh asked for before the sheet is there must not add a request of its own: exactly one
    // command goes out after the load.
    layer->updateHelp();
    sheetLoaded();
    ASSERT_EQ(commands(), std::vector<std::string>{"gahl"});
    EXPECT_EQ(transport_.sent()[0].getParams().at("page").asInt(), 0);
    EXPECT_TRUE(layer->isListLoading());
    ASSERT_NE(layer->getListWaitingSprite(), nullptr);
    const float before = layer->getListWaitingSprite()->getRotation();
    frames(2);
    // Two frames turn the sprite by 30 degrees each. The difference is compared, so the angle it
    // had by then does not matter.
    EXPECT_FLOAT_EQ(layer->getListWaitingSprite()->getRotation(), before + 60);
    // The panel and the button bar are built with the sheet but stay hidden until the list's wait
    // ends.
    ASSERT_NE(layer->getContributionPanel(), nullptr);
    EXPECT_FALSE(layer->getContributionPanel()->isVisible());
    EXPECT_FALSE(layer->getButtonBar()->isVisible());

    // Opening again while in the scene neither reloads nor asks again.
    layer->updateHelp();
    sheetLoaded();
    // The first request is still unanswered here, so this also shows that no second one goes out
    // beside it.
    EXPECT_EQ(commands().size(), 1u);

    // A request is written as id, nickname, helps so far and maximum: here request 1 of "other"
    // with 2 of 10 helps.
    answerList({{1, "other", 2, 10}});
    EXPECT_FALSE(layer->isListLoading());
    EXPECT_EQ(layer->getListWaitingSprite(), nullptr);
    EXPECT_TRUE(layer->getContributionPanel()->isVisible());
    EXPECT_TRUE(layer->getButtonBar()->isVisible());
    ASSERT_NE(layer->getListLayer(), nullptr);
    EXPECT_EQ(layer->getListLayer()->getRows().size(), 1u);
    EXPECT_EQ(ui_get_child_text(layer->getContributionPanel(), "Label_6")->getString(), "Contribution by helping");
    EXPECT_EQ(layer->getHelpAllButton()->getTitleText(), "Help All");
    EXPECT_EQ(layer->getRulesButton()->getTitleText(), "Info");

    // A later list keeps the same list layer.
    NewAllianceHelpTableViewLayer* list = layer->getListLayer();
    answerList({{1, "other", 3, 10}, {2, "another"}});
    // The pointers are compared because the rows have to change inside the existing list layer; a
    // new layer with the right rows would fail here.
    EXPECT_EQ(layer->getListLayer(), list);
    EXPECT_EQ(list->getRows().size(), 2u);
}

// The layer is removed while it still waits for the sheet, so the late load must find nobody who
// sends the request. The pointer is not used after the removal, as the layer may be gone by then.
TEST_F(NewAllianceHelpLayerTest, ClosingBeforeTheSheetLoadsAsksForNothing) {
    NewAllianceHelpLayer* layer = open();
    layer->removeFromParent();
    frames(1);
    sheetLoaded();
    EXPECT_TRUE(commands().empty());
}

// Without an answer the screen has to end up as it does after an empty one: no spinner, the button
// bar shown, and a list layer that exists and shows its empty tip.
TEST_F(NewAllianceHelpLayerTest, AListThatNeverComesEndsItsWait) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"refusal",
         [] {
             // The refusal goes straight to the handler, and the step that follows lasts no time,
             // so it is the refusal and not the clock that ends the wait.
             GetAllianceHelpListHandler::getInstance()->handle({{"response_status", 400}, {"response_c", 3}});
             director().step(0.0f);
         }},
        {"time-out",
         [] {
             // The 30 s are reached in two moves, 29 s and then 1 s, each followed by a frame in
             // which the layer can read the clock.
             engine::Clock::advance(29 * 1000);
             frames(1);
             engine::Clock::advance(1000);
             frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a layer of its own and removes it at the end, so no wait or list layer
        // is carried over into the next case.
        NewAllianceHelpLayer* layer = open();
        sheetLoaded();
        ASSERT_TRUE(layer->isListLoading());
        c.end();
        EXPECT_FALSE(layer->isListLoading());
        EXPECT_EQ(layer->getListWaitingSprite(), nullptr);
        EXPECT_TRUE(layer->getButtonBar()->isVisible());
        ASSERT_NE(layer->getListLayer(), nullptr);
        EXPECT_TRUE(layer->getListLayer()->getEmptyTip()->isVisible());
        layer->removeFromParent();
    }
}

// The panel has two modes. A contribution below the maximum shows the count, and its share fills
// the bar; one that has reached the maximum shows the time left, and the bar shows how much of the
// span from start to end has passed.
TEST_F(NewAllianceHelpLayerTest, ThePanelShowsTheCountOrTheTimeLeft) {
    // The times in the table are offsets from the stage's start time, so an end of now + 60000
    // reads "01:00".
    const int64_t now = kStartMs;
    struct Case {
        const char* name;
        Counters counters;
        float percent;
        const char* amount;
    };
    // The counters are contribution, maximum, start and end. 1250 of 5000 gives 25 percent. With
    // 100 of 100, a start 25 s ago and an end in 75 s, 25 of 100 s have passed, so the bar is at
    // 25 and the label says "01:15". A start equal to the end leaves a span of zero, for which the
    // bar stays at 0.
    const Case cases[] = {
        {"below the maximum", {1250, 5000, 0, 0}, 25, "1,250/5,000"},
        {"nothing of nothing counts down", {0, 0, now, now}, 0, "00:00:00"},
        {"start equal to end", {100, 100, now + 60000, now + 60000}, 0, "01:00"},
        {"a quarter of the countdown", {100, 100, now - 25000, now + 75000}, 25, "01:15"},
        {"hours left", {100, 100, now, now + 3723000}, 0, "01:02:03"},
        {"the end reached", {100, 100, now - 60000, now - 1}, 100, "00:00:00"},
        // The bar never leaves 0 to 100, whatever the server sends.
        {"over the maximum", {7000, 5000, now - 10, now - 10}, 0, "00:00:00"},
        {"a countdown not yet begun", {100, 100, now + 1000, now + 2000}, 0, "00:02"},
        {"long past the end", {100, 100, now - 4000, now - 2000}, 100, "00:00:00"},
        {"a negative contribution", {-50, 100, 0, 0}, 0, "-50/100"},
    };
    // One layer takes all the cases in turn, so the panel also has to change from count to
    // countdown and back without keeping anything of the case before.
    NewAllianceHelpLayer* layer = shown({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerList({}, c.counters);
        EXPECT_FLOAT_EQ(percent(layer), c.percent);
        EXPECT_EQ(amount(layer), c.amount);
        EXPECT_GE(percent(layer), 0);
        EXPECT_LE(percent(layer), 100);
    }
}

// The countdown runs on without a new list. Of its 10 s, 4 pass by the clock and 1 by the frame,
// which leaves 5: "00:05" and half the bar.
TEST_F(NewAllianceHelpLayerTest, TheCountdownMovesOnOnceASecond) {
    NewAllianceHelpLayer* layer = shown({}, {10, 10, kStartMs, kStartMs + 10000});
    EXPECT_EQ(amount(layer), "00:10");
    // The frame's second moves the clock too.
    engine::Clock::advance(4000);
    director().step(1.0f);
    EXPECT_EQ(amount(layer), "00:05");
    EXPECT_FLOAT_EQ(percent(layer), 50);
}

TEST_F(NewAllianceHelpLayerTest, TheRulesButtonShowsTheRules) {
    NewAllianceHelpLayer* layer = shown({});
    EXPECT_TRUE(tapOn(layer->getRulesButton(), [layer](engine::Touch* t) { return layer->onClick(t); }));
    // The whole list of alerts is compared, so a second alert from the same tap would fail too.
    EXPECT_EQ(alerts, std::vector<std::string>{"A200020/A200021/B100033"});
}

// Three things have to agree in each case: the button's brightness, whether the tap is taken, and
// whether a help is sent.
TEST_F(NewAllianceHelpLayerTest, HelpAllIsOfferedOnlyForOtherMembersBelowTheirMaximum) {
    struct Case {
        const char* name;
        std::vector<Request> requests;
        bool bright;
    };
    // The player's own request does not count, nor does one with 10 of 10 helps; 3 of 10 by
    // another member does. The one case that sends stands last, so no later case meets a help that
    // is still out.
    const std::vector<Case> cases = {
        {"none", {}, false},
        {"only the player's own", {{1, kPlayer, 0, 10}}, false},
        {"others all helped", {{1, "other", 10, 10}}, false},
        {"another member below the maximum", {{1, kPlayer}, {2, "other", 3, 10}}, true},
    };
    NewAllianceHelpLayer* layer = shown({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the transport makes the number of helps below belong to this case alone.
        transport_.clear();
        answerList(c.requests);
        EXPECT_EQ(layer->getHelpAllButton()->isBright(), c.bright);
        EXPECT_EQ(tapHelpAll(layer), c.bright);
        EXPECT_EQ(helpsSent().size(), c.bright ? 1u : 0u);
    }
}

// The button's look and the wait are separate: the button may be bright while a help is still out,
// so what stops a second request is the wait itself and not the dimming.
TEST_F(NewAllianceHelpLayerTest, HelpAllSendsOnceAndEveryEndOfItsWaitFreesTheButton) {
    // The answer case sends these same requests back. Both remain below their maximum, 3 of 10 and
    // 0 of 5, and that is why the button can be bright and send again after each end.
    const std::vector<Request> open = {{1, "other", 3, 10}, {2, "another", 0, 5}};
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"answer", [&open] { answerHelp(open); }},
        {"refusal", [] { refuseHelp(); }},
        {"time-out",
         [] {
             // The clock jumps by the whole time-out at once, and the single frame after it is
             // where the layer notices.
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport_.clear();
        NewAllianceHelpLayer* layer = shown(open);
        ASSERT_TRUE(tapHelpAll(layer));
        EXPECT_TRUE(layer->isHelpAllRequesting());
        EXPECT_FALSE(layer->getHelpAllButton()->isBright());
        ASSERT_NE(layer->getHelpAllWaitingSprite(), nullptr);
        EXPECT_FLOAT_EQ(layer->getHelpAllWaitingSprite()->getScaleX(), layer->getHelpAllButton()->getScaleX() / 2);
        // Bright again at the next refresh, yet taps stay swallowed.
        director().step(1.0f);
        EXPECT_TRUE(layer->getHelpAllButton()->isBright());
        EXPECT_TRUE(tapHelpAll(layer));
        // Two taps, one entry: id 0 with the flag 1 for all. The help for a single row goes out as
        // its id and 0, such as "8:0".
        EXPECT_EQ(helpsSent(), std::vector<std::string>{"0:1"});
        c.end();
        EXPECT_FALSE(layer->isHelpAllRequesting());
        EXPECT_EQ(layer->getHelpAllWaitingSprite(), nullptr);
        EXPECT_TRUE(layer->getHelpAllButton()->isBright());
        EXPECT_TRUE(tapHelpAll(layer));
        // A further send shows that the wait is really over, which the bright button alone would
        // not prove.
        EXPECT_EQ(helpsSent().size(), 2u);
        layer->removeFromParent();
    }
}

// The answer brings the new list, and the button is judged by it. With 10 of 10 helps nothing is
// left to help, so the button stays dim after the wait; judged by the old 3 of 10 it would light
// up again.
TEST_F(NewAllianceHelpLayerTest, AnAnsweredHelpRefreshesTheListBeforeTheWaitEnds) {
    NewAllianceHelpLayer* layer = shown({{1, "other", 3, 10}}, {10, 100});
    ASSERT_TRUE(tapHelpAll(layer));
    answerHelp({{1, "other", 10, 10}}, {11, 100});
    EXPECT_EQ(amount(layer), "11/100");
    EXPECT_FALSE(layer->getHelpAllButton()->isBright());
    EXPECT_EQ(layer->getListLayer()->getRows().at(0)->getHelp(), 10);
}

}  // namespace
}  // namespace help_test
