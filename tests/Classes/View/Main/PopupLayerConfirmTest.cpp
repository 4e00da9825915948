/*
 * Drives the popup layer's confirm window through showConfirm, showOutOfCoins and taps, and checks
 * whether a window, the recharge screen or an immediate start comes of it. The tests hand over
 * actions that append a word to ran, so what was run, and how often, can be compared as a list.
 * Actions run in later frames, so settle has to come before ran is read. The gem balance and the
 * cost setting must be in place before the window is asked for, because the choice is made inside
 * that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Data/LocalDataManager.h"
#include "PopupStage.h"
#include "View/Main/PopupLayer.h"
#include "View/UIManager.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using popup_test::PopupStage;
using popup_test::TestWindow;

class PopupLayerConfirmTest : public PopupStage {
public:
    // The word is captured by value because the action runs frames later, when the argument is
    // gone. The fixture itself is captured by pointer, so the action must not outlive the test.
    engine::Call* record(const std::string& what) {
        return engine::Call::create([this, what] { ran.push_back(what); });
    }
    static void setSetting(int value) { LocalDataManager::getInstance()->setDiamondCostAlert(value); }

    engine::Widget* window() const { return popup->getConfirmWindow(); }
    // A window that has not been built counts as not shown, so this may be asked before the first
    // confirmation has opened one.
    bool windowShown() const { return window() != nullptr && window()->isVisible(); }
    bool shown(const char* name) const { return ui_get_child_widget(window(), name)->isVisible(); }
    std::string text(const char* name) const { return ui_get_child_text(window(), name)->getString(); }
    engine::Widget* panel(const char* name) const { return ui_get_child_widget(window(), name); }
    // The priced and the one-button panel each hold a button of this same name, so the search
    // starts at the panel. A search from the window could return the button of the hidden panel.
    engine::Button* confirmButtonOf(const char* panelName) const {
        return ui_get_child_button(panel(panelName), PopupLayer::kConfirmButton);
    }
    // Runs the actions started on the layer.
    void settle() { step(1.0f / 60, 2); }

    std::vector<std::string> ran;
};

TEST_F(PopupLayerConfirmTest, TheSettingAndThePriceDecideBetweenTheWindowAndStartingAtOnce) {
    struct Case {
        const char* label;
        int setting;  // -1: never set
        double price;
        bool window;
    };
    // With nothing stored, 9999 starts at once and 10000 opens the window, so the threshold itself
    // already asks. A price of 0 also asks by default, but not under settings 0 and 1. The two
    // rows with setting 0 show that it wins over both a large price and a missing one.
    const Case cases[] = {
        {"default, below the threshold", -1, 9999, false},
        {"default, at the threshold", -1, 10000, true},
        {"default, no price", -1, 0, true},
        {"large only, small price", 1, 1, false},
        {"never ask, large price", 0, 50000, false},
        {"never ask, no price", 0, 0, false},
        {"always ask, one gem", 2, 1, true},
        {"an unknown setting asks", 7, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        // The rows with -1 have to stay first: the setting is kept from row to row, so after a row
        // that stores one they would test that value instead of the default.
        if (c.setting >= 0) setSetting(c.setting);
        // More than the highest price in the table, 50000, so no row is diverted to the shortage
        // window.
        setGems(100000);
        popup->showConfirm("W100", c.price, record("confirm"), record("cancel"));
        EXPECT_EQ(windowShown(), c.window);
        EXPECT_EQ(popup->getMaskLayer()->isVisible(), c.window);
        // Both paths need these frames: an immediate start reaches ran only now, and an open
        // window has to show that it still ran nothing.
        settle();
        if (c.window) {
            EXPECT_TRUE(ran.empty());
            EXPECT_NE(popup->getConfirmAction(), nullptr);
            tap(10, 10);  // outside: cancelled
            settle();
            EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        } else {
            EXPECT_EQ(ran, std::vector<std::string>{"confirm"});
            EXPECT_EQ(popup->getConfirmAction(), nullptr);
        }
        EXPECT_FALSE(windowShown());
    }
}

// No setting is stored here, so 12345 opens the window by passing the default threshold of 10000,
// and 20000 gems cover it.
TEST_F(PopupLayerConfirmTest, APricedWindowShowsTheGroupedPriceAndAPricelessOneTheOneButtonPanel) {
    setGems(20000);
    popup->showConfirm("W100", 12345, nullptr, nullptr);
    ASSERT_TRUE(windowShown());
    EXPECT_EQ(window()->getLocalZOrder(), PopupLayer::kDialogZOrder);
    EXPECT_EQ(window()->getPosition(), engine::Vec2(320, 568));
    EXPECT_TRUE(shown(PopupLayer::kCostPanel));
    EXPECT_FALSE(shown(PopupLayer::kOneButtonPanel));
    EXPECT_FALSE(shown(PopupLayer::kTwoButtonPanel));
    EXPECT_TRUE(ui_get_child_widget(panel(PopupLayer::kCostPanel), PopupLayer::kCostGemsPanel)->isVisible());
    EXPECT_FALSE(ui_get_child_widget(panel(PopupLayer::kCostPanel), PopupLayer::kCostItemPanel)->isVisible());
    EXPECT_EQ(text(PopupLayer::kCostText), "12,345");
    EXPECT_EQ(text(PopupLayer::kTitleText), "Confirm");
    EXPECT_EQ(text(PopupLayer::kBodyText), "W100");
    EXPECT_EQ(confirmButtonOf(PopupLayer::kCostPanel)->getTitleText(), "OK");

    popup->showConfirm("B100034", 0, nullptr, nullptr);
    // The same window is filled again, so the panel of the earlier price has to be hidden as well
    // as the new one shown.
    EXPECT_FALSE(shown(PopupLayer::kCostPanel));
    EXPECT_TRUE(shown(PopupLayer::kOneButtonPanel));
    // The body goes through the text lookup: B100034 becomes its text, while W100 above came out
    // as the bare key.
    EXPECT_EQ(text(PopupLayer::kBodyText), "Cancel");
    EXPECT_EQ(confirmButtonOf(PopupLayer::kOneButtonPanel)->getTitleText(), "OK");
}

TEST_F(PopupLayerConfirmTest, TooFewGemsForThePriceRoundedUpShowTheShortageAndStartNothing) {
    struct Case {
        const char* label;
        double gems;
        double price;
        const char* asked;  // the out-of-gems amount, or null for the confirmation path
    };
    // The price is rounded up before it is compared: 250.5 becomes 251, which 250 gems do not
    // cover and 251 do. Holding exactly the price is enough.
    const Case cases[] = {
        {"whole price", 250, 300, "300"},
        {"a fraction above the gems held", 250, 250.5, "251"},
        {"a fraction covered", 251, 250.5, nullptr},
        {"exactly held", 300, 300, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        // Setting 2 asks at any price. Under the default, the covered prices here lie far below
        // 10000 and would start without a window.
        setSetting(2);
        setGems(c.gems);
        popup->showConfirm("W100", c.price, record("confirm"), record("cancel"));
        ASSERT_TRUE(windowShown());
        if (c.asked != nullptr) {
            EXPECT_EQ(text(PopupLayer::kTitleText), "Not enough gems");
            EXPECT_EQ(text(PopupLayer::kBodyText), "You need more gems.");
            EXPECT_EQ(text(PopupLayer::kCostText), c.asked);
            EXPECT_EQ(confirmButtonOf(PopupLayer::kCostPanel)->getTitleText(), "Get gems");
        } else {
            EXPECT_EQ(text(PopupLayer::kTitleText), "Confirm");
        }
        tap(10, 10);
        settle();
        // The shortage window runs neither action of the confirmation it replaced.
        EXPECT_EQ(ran, c.asked != nullptr ? std::vector<std::string>{} : std::vector<std::string>{"cancel"});
    }
}

TEST_F(PopupLayerConfirmTest, TheOutOfGemsWindowNeedsAShortageAndItsButtonOpensTheRecharge) {
    setGems(100);
    // With 100 gems held, zero and negative amounts, the exact balance and anything below it are
    // no shortage, so the call shows nothing.
    for (int amount : {0, -5, 100, 50}) {
        SCOPED_TRACE(amount);
        popup->showOutOfCoins(amount);
        EXPECT_FALSE(windowShown());
    }
    popup->showOutOfCoins(1500);
    ASSERT_TRUE(windowShown());
    // The amount shown is the whole price passed in, not the 1,400 gems missing from the 100 held.
    EXPECT_EQ(text(PopupLayer::kCostText), "1,500");
    EXPECT_TRUE(popup->getMaskLayer()->isVisible());
    tapOn(confirmButtonOf(PopupLayer::kCostPanel));
    // The window and its mask go away within the tap itself, while the recharge is checked only
    // after the frames that run its action.
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(popup->getMaskLayer()->isVisible());
    settle();
    EXPECT_EQ(scene->recharges, 1);
    EXPECT_EQ(static_cast<int>(LogController::getInstance()->getRechargeSource()), 3);
}

TEST_F(PopupLayerConfirmTest, TapsConfirmCancelOrDoNothingByWhereTheyLand) {
    setSetting(2);
    setGems(1000);
    struct Case {
        const char* label;
        // A function rather than a point, because the widgets can be measured only once
        // showConfirm has built and filled the window for the row.
        std::function<engine::Vec2(PopupLayerConfirmTest&)> where;
        std::vector<std::string> ran;
        bool staysOpen;
    };
    const Case cases[] = {
        {"the confirm button", [](PopupLayerConfirmTest& t) { return centreOf(t.confirmButtonOf(PopupLayer::kCostPanel)); },
         {"confirm"}, false},
        {"the close corner", [](PopupLayerConfirmTest& t) { return centreOf(ui_get_child_widget(t.window(), PopupLayer::kCloseButton)); },
         {"cancel"}, false},
        {"outside the window", [](PopupLayerConfirmTest&) { return engine::Vec2(320, 100); }, {"cancel"}, false},
        {"the window's body", [](PopupLayerConfirmTest& t) { return centreOf(ui_get_child_widget(t.window(), PopupLayer::kBodyText)); },
         {}, true},
        // The one-button panel's button lies under the priced one but is hidden.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        popup->showConfirm("W100", 10, record("confirm"), record("cancel"));
        const engine::Vec2 at = c.where(*this);
        tap(at.x, at.y);
        settle();
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(windowShown(), c.staysOpen);
        // Closes the window a body tap left open, so the next row starts without one. The cancel
        // this adds to ran is cleared at the top of the loop.
        if (c.staysOpen) {
            tap(320, 100);
            settle();
        }
    }
}

// Losing its brightness is enough to make the button inert. The tap still lands inside the window,
// so it does not count as a cancel either.
TEST_F(PopupLayerConfirmTest, AGreyedConfirmButtonIsNoConfirmation) {
    setSetting(2);
    setGems(1000);
    popup->showConfirm("W100", 0, record("confirm"), record("cancel"));
    engine::Button* button = confirmButtonOf(PopupLayer::kOneButtonPanel);
    button->setBright(false);
    tapOn(button);
    settle();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(windowShown());
}

TEST_F(PopupLayerConfirmTest, RefillingAShownWindowReplacesBothActions) {
    setSetting(2);
    setGems(1000);
    popup->showConfirm("W100", 10, record("first confirm"), record("first cancel"));
    // A null cancel has to overwrite the earlier one. If it were skipped, the tap outside would
    // run "first cancel" for a question no longer on screen.
    popup->showConfirm("W101", 20, record("second confirm"), nullptr);
    EXPECT_EQ(popup->getCancelAction(), nullptr);
    tap(320, 100);
    settle();
    EXPECT_TRUE(ran.empty());

    popup->showConfirm("W100", 10, record("first confirm"), record("first cancel"));
    // This refill also changes the panel, from priced to one-button, so the tap proves that the
    // new panel's button is tied to the new action.
    popup->showConfirm("W101", 0, record("second confirm"), record("second cancel"));
    tapOn(confirmButtonOf(PopupLayer::kOneButtonPanel));
    settle();
    EXPECT_EQ(ran, std::vector<std::string>{"second confirm"});
    EXPECT_EQ(popup->getConfirmAction(), nullptr);
    // Confirming drops the cancel action too, so it cannot run after the question has been
    // answered.
    EXPECT_EQ(popup->getCancelAction(), nullptr);
}

TEST_F(PopupLayerConfirmTest, TheShortageTitleReplacesAConfirmationsTitle) {
    setSetting(2);
    setGems(10);
    popup->showConfirm("W100", 5, nullptr, nullptr);
    EXPECT_EQ(text(PopupLayer::kTitleText), "Confirm");
    // 50 exceeds the 10 gems held, so the open confirmation is turned into the shortage window in
    // place. Its title has to be written again, not just its body.
    popup->showOutOfCoins(50);
    EXPECT_EQ(text(PopupLayer::kTitleText), "Not enough gems");
}

TEST_F(PopupLayerConfirmTest, ClosingHidesTheMaskUnderAStackedWindowThatIsDrawnAboveTheDialog) {
    setSetting(2);
    setGems(1000);
    TestWindow* stacked = TestWindow::create("stacked");
    popup->showWindow(stacked);
    popup->showConfirm("W100", 0, nullptr, nullptr);
    // Drawing order and tap order differ here: the stacked window lies on top, yet the confirm
    // window gets the tap.
    EXPECT_GT(stacked->getLocalZOrder(), window()->getLocalZOrder());
    // The confirm window comes first in the routing: the stacked window is not asked.
    tap(320, 100);
    EXPECT_EQ(stacked->closeAsks, 0);
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(popup->getMaskLayer()->isVisible());
    EXPECT_TRUE(stacked->isVisible());
}

TEST_F(PopupLayerConfirmTest, TheFacadeHandsItsCallbacksOnAsActions) {
    setSetting(2);
    setGems(1000);
    UIManager::getInstance()->showConfirm("W100", 0, [this] { ran.push_back("facade confirm"); }, nullptr);
    // A null callback arrives as a null action, not as an empty one wrapped in a call.
    EXPECT_EQ(popup->getCancelAction(), nullptr);
    tapOn(confirmButtonOf(PopupLayer::kOneButtonPanel));
    settle();
    EXPECT_EQ(ran, std::vector<std::string>{"facade confirm"});
    UIManager::getInstance()->showOutOfCoins(5000);
    EXPECT_TRUE(windowShown());
}

}  // namespace
