// The window controller puts the common windows on the main scene's popup
// host, where taps through the touch chain answer them.
#include "Controller/WindowController.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <cmath>
#include <string>
#include <vector>

#include "../View/Window/HostedWindowStage.h"
#include "AlertWindows.h"
#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Config/Item/ItemConfig.h"
#include "core/Touch.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Exercises the common windows from the controller call to the answering tap. The controller
// builds a window and hands it to the popup host, which stacks it, shows the mask and hides the
// window beneath. A tap goes through the touch chain to the window, whose callback runs and which
// then leaves the stack. Tests read the host's stack for what is open and a shared list of names
// for which callbacks ran. The price checks use the same host to show the out-of-coins window.
class WindowControllerTest : public HostedWindowStage {
protected:
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        HostedWindowStage::TearDown();
    }
    static WindowController* windows() { return WindowController::getInstance(); }
    // Makes a callback that appends its name to ran. The name is copied into the closure, but the
    // fixture is held by pointer, so the callback may not run after the test has ended.
    engine::Call* recorder(const std::string& name) {
        return engine::Call::create([this, name] { ran.push_back(name); });
    }
    template <typename W>
    W* top() {
        return stack().empty() ? nullptr : dynamic_cast<W*>(stack().back());
    }
    // The host has no such window until it is first needed, and afterwards it may exist while
    // hidden. Both states count as not shown.
    bool outOfCoinsShown() const {
        return popup->getConfirmWindow() != nullptr && popup->getConfirmWindow()->isVisible();
    }

    // Callbacks in the order they ran. Comparing the whole list also catches one that ran twice or
    // should have stayed silent.
    std::vector<std::string> ran;
};

}  // namespace

TEST_F(WindowControllerTest, TheHostRegistersItselfAndWithoutItNothingShows) {
    EXPECT_EQ(windows()->getPopupLayer(), popup);
    // Without a host each of the calls below must come to nothing instead of failing.
    windows()->setPopupLayer(nullptr);
    windows()->showAlertWindow("T_TITLE", "T_SHORT", recorder("ok"), "B100033");
    windows()->showConfirmWindow("T_TITLE", "T_SHORT", nullptr, nullptr, "B100033", "B100034", nullptr);
    windows()->showConfirmWindow("T_TITLE", "T_SHORT", "e_yes", "", "B100033", "B100034", "");
    windows()->showWindow(CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", nullptr, "B100033"));
    setGems(100);
    // The 100 gems would cover a price of 1, but without a host the answer is still no.
    EXPECT_FALSE(windows()->isGoldEnoughOrShowRecharge(1));
    // The host is put back before the stack is read, and it also lets the next call show that a
    // null window is ignored by itself.
    windows()->setPopupLayer(popup);
    EXPECT_TRUE(stack().empty());
    windows()->showWindow(nullptr);
    EXPECT_TRUE(stack().empty());
}

TEST_F(WindowControllerTest, AnAlertStacksOverTheMaskAndItsButtonRunsTheCallbackAndCloses) {
    windows()->showAlertWindow("T_TITLE", "T_SHORT", recorder("ok"), "B100033");
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    // Tag and z order both start at 10000 for the first window on the stack; a second window gets
    // tag 10001.
    EXPECT_EQ(alert->getTag(), 10000);
    EXPECT_EQ(alert->getLocalZOrder(), 10000);
    EXPECT_EQ(alert->getPosition(), engine::Vec2(0, 1136 - 170));
    // The title is given as a key and looked up, so "T_TITLE" appears as "Notice".
    EXPECT_EQ(ui_get_child_text(alert->getRootWidget(), "Label_Title")->getString(), "Notice");
    EXPECT_TRUE(popup->getMaskLayer()->isVisible());
    EXPECT_EQ(popup->getMaskLayer()->getOpacity(), 127);
    EXPECT_TRUE(popup->isWindowShowing());

    // A tap on its body is swallowed; one on its button answers.
    tapChild(alert, "Panel_up");
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_TRUE(ran.empty());
    tapOn(alert->getOkButton());
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(popup->getMaskLayer()->isVisible());
}

TEST_F(WindowControllerTest, ASecondWindowHidesTheFirstUntilItCloses) {
    windows()->showAlertWindow("T_TITLE", "first", nullptr, "B100033");
    windows()->showConfirmWindow("T_TITLE", "second", recorder("confirm"), recorder("cancel"), "B100033", "B100034",
                                 nullptr);
    ASSERT_EQ(stack().size(), 2u);
    auto* alert = dynamic_cast<CommonAlertWindowWidget*>(stack()[0]);
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(alert, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTag(), 10001);
    // The lower window stays on the stack but is hidden, and it is shown again when the upper one
    // closes.
    EXPECT_FALSE(alert->isVisible());
    // The close button without a close callback is the cancel answer.
    tapChild(confirm, "Button_close");
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_TRUE(alert->isVisible());
    // The mask belongs to the stack as a whole: it stays at the same opacity while one window is
    // left and goes away with the last.
    EXPECT_TRUE(popup->getMaskLayer()->isVisible());
    EXPECT_EQ(popup->getMaskLayer()->getOpacity(), 127);
    // The alert was made with a null callback, so this tap simply closes it.
    tapChild(alert, "Button_close");
    EXPECT_TRUE(stack().empty());
}

TEST_F(WindowControllerTest, AConfirmAnswersThroughTheHostWithTheTappedButton) {
    struct Case {
        const char* tap;
        std::vector<std::string> ran;
    };
    // With a close callback given, the close button runs that one and not the cancel callback as
    // well.
    const Case cases[] = {{"right", {"confirm"}}, {"left", {"cancel"}}, {"close", {"close"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        // The list is shared by the rows, so an earlier row's answer must be cleared away first.
        ran.clear();
        windows()->showConfirmWindow("T_TITLE", "T_SHORT", recorder("confirm"), recorder("cancel"), "B100033",
                                     "B100034", recorder("close"));
        auto* confirm = top<CommonConfirmWindowWidget>();
        ASSERT_NE(confirm, nullptr);
        const std::string tap = c.tap;
        if (tap == "right") tapOn(confirm->getRightButton());
        if (tap == "left") tapOn(confirm->getLeftButton());
        if (tap == "close") tapChild(confirm, "Button_close");
        EXPECT_EQ(ran, c.ran);
        EXPECT_TRUE(stack().empty());
    }
}

TEST_F(WindowControllerTest, AnEventConfirmPostsAfterTheHostTookItAway) {
    observe("e_yes");
    observe("e_no");
    // The close event is empty, so the close button falls back to the cancel event, "e_no".
    windows()->showConfirmWindow("T_TITLE", "T_SHORT", "e_yes", "e_no", "B100033", "B100034", "");
    auto* confirm = top<CommonConfirmEventWindow>();
    ASSERT_NE(confirm, nullptr);
    tapChild(confirm, "Button_close");
    EXPECT_TRUE(stack().empty());
    // The window is gone at once, but the event waits for the next step. A listener therefore
    // finds the stack already free and may open another window.
    EXPECT_TRUE(posted.empty());
    step();
    EXPECT_EQ(posted, std::vector<std::string>{"e_no"});
}

TEST_F(WindowControllerTest, ATapBesideTheWindowIsNotTheWindows) {
    windows()->showAlertWindow("T_TITLE", "T_SHORT", recorder("ok"), "B100033");
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    engine::Touch touch;
    // The same point in both vertical directions of a screen 1136 high: 60 from one edge is 1076
    // from the other.
    touch.setTouchInfo(0, engine::Vec2(320, 60), engine::Vec2(320, 1136 - 60));
    // The window's own hooks pass it on; the host then decides for the mask.
    EXPECT_FALSE(alert->onClickAndClose(&touch));
    EXPECT_FALSE(alert->onClickAndStay(&touch));
    tap(320, 60);
    // The tap beside the window neither closes it nor counts as an answer.
    EXPECT_EQ(stack().size(), 1u);
    EXPECT_TRUE(ran.empty());
}

TEST_F(WindowControllerTest, ClosingByTagTakesTheWindowAwayBeforeTheCallReturns) {
    windows()->showAlertWindow("T_TITLE", "T_SHORT", nullptr, "B100033");
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    // No step follows, so the window has to be off the stack when this call returns.
    alert->doCloseWindow();
    EXPECT_TRUE(stack().empty());
}

TEST_F(WindowControllerTest, ShownInTheMiddleTheWindowIsCentred) {
    auto* alert = CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", nullptr, "B100033");
    windows()->showWindowInMiddle(alert);
    ASSERT_EQ(top<CommonAlertWindowWidget>(), alert);
    // With the anchor in the window's middle, its position is its centre: (320, 568) is the middle
    // of a 640 by 1136 screen.
    EXPECT_EQ(alert->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(alert->getPosition(), engine::Vec2(320, 568));
}

TEST_F(WindowControllerTest, GemsCoverAPriceUpToTheirBalance) {
    struct Case {
        double gems;
        int price;
        bool enough;
    };
    // A balance equal to the price is enough, and a negative price is covered. Gems are not
    // rounded up, so 0.5 does not pay for 1.
    const Case cases[] = {{50, 50, true}, {50, 51, false}, {0, 0, true}, {50, -3, true}, {0.5, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " for " + std::to_string(c.price));
        setGems(c.gems);
        // A window left open by an earlier row would make the next one look short of gems, so it
        // is hidden first.
        if (popup->getConfirmWindow() != nullptr) popup->getConfirmWindow()->setVisible(false);
        EXPECT_EQ(windows()->isGoldEnoughOrShowRecharge(c.price), c.enough);
        EXPECT_EQ(outOfCoinsShown(), !c.enough);
    }
}

TEST_F(WindowControllerTest, ItemPricesCountTheWholeGemsOfTheProduct) {
    ItemConfig::addItemConfig({{"id", 70001}, {"price", 12.5}});
    setGems(37);
    EXPECT_TRUE(windows()->isGoldEnoughToBuyItemsOrShowRecharge(70001, 3));  // 37.5 counts as 37
    // The fraction is cut from the product, not from the single price: 12.5 times 3 gives 37, so
    // 36 gems fall short. Cutting each price first would give 12 times 3, and 36 would pass.
    setGems(36);
    EXPECT_FALSE(windows()->isGoldEnoughToBuyItemsOrShowRecharge(70001, 3));
    EXPECT_TRUE(outOfCoinsShown());
    setGems(1000);
    // No item 70002 was added, so even 1000 gems buy nothing.
    EXPECT_FALSE(windows()->isGoldEnoughToBuyItemsOrShowRecharge(70002, 1));
}

TEST_F(WindowControllerTest, ARawAlertShowsItsMessageAsItIsEvenWhenItIsAKey) {
    windows()->showAlertWindow("T_TITLE", "T_SHORT", nullptr, "B100033");
    windows()->showRawAlertWindow("T_TITLE", "T_SHORT", recorder("ok"), "B100033");
    ASSERT_EQ(stack().size(), 2u);
    auto* looked = dynamic_cast<CommonAlertWindowWidget*>(stack()[0]);
    auto* raw = top<CommonAlertWindowWidget>();
    ASSERT_NE(looked, nullptr);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(ui_get_child_text(looked->getRootWidget(), "Label_text")->getString(), "Short text.");
    EXPECT_EQ(ui_get_child_text(raw->getRootWidget(), "Label_text")->getString(), "T_SHORT");
    // Raw applies to the message alone; the title is still looked up as a key.
    EXPECT_EQ(ui_get_child_text(raw->getRootWidget(), "Label_Title")->getString(), "Notice");
    tapOn(raw->getOkButton());
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_EQ(stack().size(), 1u);
}

TEST_F(WindowControllerTest, AnItemPriceThatIsNoNumberBuysNothing) {
    // A comparison with NaN is false, so a price that is no number could slip through a check
    // written the wrong way round.
    ItemConfig::addItemConfig({{"id", 70003}, {"price", std::nan("")}});
    setGems(1000);
    EXPECT_FALSE(windows()->isGoldEnoughToBuyItemsOrShowRecharge(70003, 2));
    // The purchase is refused without offering a recharge, since more gems would not help.
    EXPECT_FALSE(outOfCoinsShown());
}

TEST_F(WindowControllerTest, AnAlertsDumpNamesItsKeysItsRawMarkAndWhetherItsButtonActs) {
    windows()->showAlertWindow("T_TITLE", "T_SHORT", recorder("ok"), "B100033");
    windows()->showRawAlertWindow("T_TITLE", "Lord \"Bob\"\nof the hills", nullptr, "B100034");
    ASSERT_EQ(stack().size(), 2u);
    const std::string looked = stack()[0]->dump();
    // The first line of the dump describes the window itself, so the search cannot match something
    // further down.
    const std::string line = looked.substr(0, looked.find('\n'));
    EXPECT_NE(line.find(" title=\"T_TITLE\" message=\"T_SHORT\" button=\"B100033\" action=true"), std::string::npos)
        << line;
    const std::string raw = stack()[1]->dump();
    // Quotes and line breaks in the message are escaped, which keeps the description on one line.
    // The raw mark is written between button and action, where the looked-up alert had nothing.
    EXPECT_NE(raw.find(" message=\"Lord \\\"Bob\\\"\\nof the hills\" button=\"B100034\" raw=true action=false"),
              std::string::npos)
        << raw.substr(0, raw.find('\n'));

    AlertWindows alerts;
    const std::vector<AlertWindows::Shown> shown = alerts.all();
    ASSERT_EQ(shown.size(), 2u);
    // Read back through the helper, the message has its real quotes and line break again.
    EXPECT_EQ(shown[1].message, "Lord \"Bob\"\nof the hills");
    EXPECT_TRUE(shown[1].raw);
    EXPECT_FALSE(shown[1].action);
    EXPECT_EQ(alerts.texts(), (std::vector<std::string>{"T_TITLE/T_SHORT/B100033",
                                                        "T_TITLE/Lord \"Bob\"\nof the hills/B100034"}));
    ASSERT_TRUE(alerts.pressTop());
    // The raw alert on top has no callback: pressing it runs nothing but still closes it, which
    // leaves the first alert on top.
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(alerts.top().action);
    EXPECT_FALSE(alerts.top().raw);
    ASSERT_TRUE(alerts.pressTop());
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_TRUE(stack().empty());
    // With no alert left there is nothing to press, and the helper reports false.
    EXPECT_FALSE(alerts.pressTop());
}

TEST_F(WindowControllerTest, AWindowOpenedByAnAnswerStaysWhenTheAnsweredOneCloses) {
    // The callback opens a confirm window while the alert is still being answered. The host must
    // take away the alert itself; removing whatever is on top could take the new window instead.
    windows()->showAlertWindow("T_TITLE", "first", engine::Call::create([this] {
        windows()->showConfirmWindow("T_TITLE", "second", recorder("confirm"), nullptr, "B100033", "B100034",
                                     nullptr);
    }), "B100033");
    auto* alert = top<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    tapOn(alert->getOkButton());
    ASSERT_EQ(stack().size(), 1u);
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    // The new window must be visible, and the mask must stay up for it although the answered alert
    // has just closed.
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_TRUE(popup->getMaskLayer()->isVisible());
    tapOn(confirm->getRightButton());
    EXPECT_EQ(ran, std::vector<std::string>{"confirm"});
    EXPECT_TRUE(stack().empty());
}
