// The common alert, confirm and event-confirm windows answered by taps on
// their buttons, their close button and their body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Call.h"
#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "WindowStage.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Builds the alert, confirm and event-confirm windows straight into a scene and hands touches to
// their onClickAndClose and onClickAndStay, with no window host in between. A true from
// onClickAndClose means the tap answered the window; a true from onClickAndStay means the tap was
// the window's but leaves it open. The callback windows report through recorder(), which fills
// ran, and the event windows through observe(), which fills posted, so a test taps and then
// compares the vector. Event answers need a step() before they show up. Tests that loop over cases
// clear the vector at the start of each round.
class CommonWindowsTest : public WindowStage {
protected:
    void TearDown() override {
        // The observers' lambdas capture this fixture, so they have to go before it is destroyed;
        // a later post would write into a dead vector.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        WindowStage::TearDown();
    }

    // A callback that records its name.
    engine::Call* recorder(const std::string& name) {
        // The name is captured by value and so outlives the argument. The new call is held by the
        // pool only until the next frame: a test that looks at it after a step() has to retain it
        // first.
        return engine::Call::create([this, name] { ran.push_back(name); });
    }
    // Placed as the window host places a window.
    template <typename W>
    W* placed(W* window) {
        // Passing null through lets the test's own ASSERT_NE report a window that was not made,
        // instead of crashing here.
        if (window == nullptr) return nullptr;
        scene->addChild(window);
        // With the anchor at (0, 1) the position is that of the top left corner, so the window
        // hangs down from y = 1136 - 170 = 966.
        window->setAnchorPoint(engine::Vec2(0, 1));
        window->setPosition(0, 1136 - 170);
        return window;
    }
    engine::Touch* onChild(BaseAdaptiveWindowWidget* window, const char* name) {
        return touchOn(ui_get_child_widget(window->getRootWidget(), name));
    }
    // A touch on the named answer of a two-button window: "right", "left"
    // or "close".
    template <typename W>
    engine::Touch* onAnswer(W* window, const std::string& tap) {
        if (tap == "right") return touchOn(window->getRightButton());
        if (tap == "left") return touchOn(window->getLeftButton());
        // Any word other than "right" and "left" ends up here, so a misspelt tap in a case table
        // would press the close button.
        return onChild(window, "Button_close");
    }
    void observe(const std::string& name) {
        // Registering under this fixture is what lets TearDown remove every observer in one call.
        // A notice that carries an object is recorded as "e_yes+object", so a comparison with
        // plain "e_yes" also proves that none was attached.
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) { posted.push_back(name + (!object.empty() ? "+object" : "")); },
            name);
    }

    std::vector<std::string> ran;
    std::vector<std::string> posted;
};

std::string textOf(BaseAdaptiveWindowWidget* window, const char* name) {
    return ui_get_child_text(window->getRootWidget(), name)->getString();
}

}  // namespace

TEST_F(CommonWindowsTest, AnAlertShowsItsTextsAndOneBlueButton) {
    auto* alert = placed(CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", nullptr, "B100033"));
    ASSERT_NE(alert, nullptr);
    // Layout 1 goes with Panel_one shown and Panel_two hidden; the two-button windows below report
    // 2 and hide Panel_one.
    EXPECT_EQ(alert->getButtonsLayout(), 1);
    EXPECT_EQ(textOf(alert, "Label_Title"), "Notice");
    EXPECT_EQ(textOf(alert, "Label_text"), "Short text.");
    engine::Widget* one = ui_get_child_widget(alert->getRootWidget(), "Panel_one");
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(ui_get_child_widget(alert->getRootWidget(), "Panel_two")->isVisible());
    // The search starts at Panel_one because the button of each answer panel is called "Button_b";
    // started at the root it could find another panel's button.
    EXPECT_EQ(alert->getOkButton(), ui_get_child_widget(one, "Button_b"));
    EXPECT_EQ(ui_get_child_text(one, "Label")->getString(), "OK");
    EXPECT_FALSE(ui_get_child_widget(alert->getRootWidget(), "Image_left")->isVisible());
    EXPECT_FLOAT_EQ(alert->getMaskOpacity(), 127.5f);
    EXPECT_TRUE(alert->isAutoHide());
}

TEST_F(CommonWindowsTest, AnAlertRunsItsCallbackOnceAndNeverOnClose) {
    auto* closed = placed(CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", recorder("ok"), "B100033"));
    ASSERT_NE(closed, nullptr);
    // Closing counts as an answer for the window but not for the callback: the tap returns true
    // and ran stays empty.
    EXPECT_TRUE(closed->onClickAndClose(onChild(closed, "Button_close")));
    EXPECT_TRUE(ran.empty());

    auto* answered = placed(CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", recorder("ok"), "B100033"));
    ASSERT_NE(answered, nullptr);
    engine::Touch* onOk = touchOn(answered->getOkButton());
    EXPECT_TRUE(answered->onClickAndClose(onOk));
    // Nothing has taken the window out of the scene, so the same touch reaches it again. It is
    // still accepted, but the callback is already spent, which leaves one "ok" in ran and not two.
    EXPECT_TRUE(answered->onClickAndClose(onOk));
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
}

TEST_F(CommonWindowsTest, ATapOnTheBodyStaysAndOneOutsideIsNotTheWindows) {
    auto* alert = placed(CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", recorder("ok"), "B100033"));
    ASSERT_NE(alert, nullptr);
    engine::Touch* body = onChild(alert, "Panel_up");
    // A body tap is refused by the closing handler and claimed by the staying one; both results
    // together make a tap that is consumed without closing.
    EXPECT_FALSE(alert->onClickAndClose(body));
    EXPECT_TRUE(alert->onClickAndStay(body));
    // The window hangs from y = 966 and its layout is 340 high, so it ends near y = 626, far from
    // this point. Both handlers have to refuse the touch.
    engine::Touch* outside = touchAt(engine::Vec2(320, 40));
    EXPECT_FALSE(alert->onClickAndClose(outside));
    EXPECT_FALSE(alert->onClickAndStay(outside));
    // A greyed button is never hit.
    alert->getOkButton()->setBright(false);
    EXPECT_FALSE(alert->onClickAndClose(touchOn(alert->getOkButton())));
    EXPECT_TRUE(ran.empty());
}

TEST_F(CommonWindowsTest, AConfirmAnswersOnceWithTheCallbackOfTheTappedButton) {
    struct Case {
        const char* tap;  // "right", "left", "close"
        bool withCancel;
        bool withClose;
        std::vector<std::string> ran;
    };
    // The close button runs its own callback if it has one, else the cancel callback, else
    // nothing: the fourth case has no close callback and records "cancel", the fifth has neither
    // and records nothing. The fallback does not work the other way, as the last case shows: a
    // left tap without a cancel callback does not run "close". The window accepts the tap in each
    // case.
    const Case cases[] = {
        {"right", true, true, {"confirm"}},
        {"left", true, true, {"cancel"}},
        {"close", true, true, {"close"}},
        {"close", true, false, {"cancel"}},
        {"close", false, false, {}},
        {"left", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + (c.withCancel ? " cancel" : "") + (c.withClose ? " close" : ""));
        ran.clear();
        // The callbacks and the labels are not passed side by side: confirm and cancel come first,
        // then their two texts, and the optional close callback comes last.
        auto* window = placed(CommonConfirmWindowWidget::create(
            "T_TITLE", "T_SHORT", recorder("confirm"), c.withCancel ? recorder("cancel") : nullptr, "B100033",
            "B100034", c.withClose ? recorder("close") : nullptr));
        ASSERT_NE(window, nullptr);
        engine::Touch* touch = onAnswer(window, c.tap);
        EXPECT_TRUE(window->onClickAndClose(touch));
        EXPECT_EQ(ran, c.ran);
        // Answered: every callback is let go of.
        EXPECT_TRUE(window->onClickAndClose(touchOn(window->getRightButton())));
        EXPECT_TRUE(window->onClickAndClose(touchOn(window->getLeftButton())));
        // Both answers were tapped again after the first one, so a confirm or cancel callback
        // still held would have added a second entry.
        EXPECT_EQ(ran, c.ran);
        // Each case makes its own window at the same place, so the old one leaves the scene first.
        window->removeFromParent();
    }
}

TEST_F(CommonWindowsTest, AConfirmPutsTheFirstAnswerOnTheRight) {
    auto* window = placed(CommonConfirmWindowWidget::create("T_TITLE", "NOT_A_KEY", nullptr, nullptr, "B100033",
                                                            "B100034", nullptr));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getButtonsLayout(), 2);
    engine::Widget* root = window->getRootWidget();
    // Both answer buttons share the name "Button_b" and differ only by the panel they sit in,
    // hence the lookup in two stages.
    EXPECT_EQ(window->getRightButton(), ui_get_child_widget(ui_get_child_widget(root, "Panel_right"), "Button_b"));
    EXPECT_EQ(window->getLeftButton(), ui_get_child_widget(ui_get_child_widget(root, "Panel_left"), "Button_b"));
    EXPECT_EQ(ui_get_child_text(ui_get_child_widget(root, "Panel_right"), "Label")->getString(), "OK");
    EXPECT_EQ(ui_get_child_text(ui_get_child_widget(root, "Panel_left"), "Label")->getString(), "Cancel");
    // A content that is no key of the text table is shown as it was given.
    EXPECT_EQ(textOf(window, "Label_text"), "NOT_A_KEY");
    EXPECT_FALSE(ui_get_child_widget(root, "Panel_one")->isVisible());
    // All callbacks empty: each answer still closes.
    EXPECT_TRUE(window->onClickAndClose(touchOn(window->getRightButton())));
    EXPECT_TRUE(window->onClickAndClose(onChild(window, "Button_close")));
    EXPECT_FALSE(window->onClickAndClose(onChild(window, "Panel_up")));
    EXPECT_TRUE(window->onClickAndStay(onChild(window, "Panel_up")));
}

TEST_F(CommonWindowsTest, CallbacksNeverRunAreLetGoOfWithTheWindow) {
    engine::Call* confirm = recorder("confirm");
    engine::Call* close = recorder("close");
    // These references keep both calls alive beyond the pool and the window, so the counts below
    // are read from live objects.
    confirm->retain();
    close->retain();
    {
        auto* window = CommonConfirmWindowWidget::create("T_TITLE", "T_SHORT", confirm, nullptr, "B100033",
                                                         "B100034", close);
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
        // Until this frame the pool's references would be counted too. Afterwards two are left on
        // confirm, the test's and the window's, and the scene alone keeps the window, so removing
        // it destroys it and brings the count down to 1.
        step(0.016f);  // the pool lets go of its references
        EXPECT_EQ(confirm->getReferenceCount(), 2u);
        window->removeFromParent();
    }
    EXPECT_EQ(confirm->getReferenceCount(), 1u);
    EXPECT_EQ(close->getReferenceCount(), 1u);
    EXPECT_TRUE(ran.empty());
    confirm->release();
    close->release();
}

TEST_F(CommonWindowsTest, AReadyMadeContentIsShownUnchangedAndGrowsTheWindow) {
    // 48 characters a line: six lines need 40 points more than the 140 laid out.
    std::string text;
    // Each round adds 47 letters and a space, 48 characters in all, and the space gives the
    // wrapping a place to break. Six lines at 30 points need 180, which is 40 over the 140 of the
    // layout, so the root grows from 340 to 380.
    for (int i = 0; i < 6; ++i) text += std::string(47, 'x') + " ";
    auto* alert = placed(CommonAlertWindowWidget::create("T_TITLE", text, nullptr, "B100033"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(textOf(alert, "Label_text"), text);
    EXPECT_EQ(alert->getRootWidget()->getContentSize().height, 340 + 40);
}

TEST_F(CommonWindowsTest, AnEventWindowPostsItsAnswerOnTheNextTick) {
    struct Case {
        const char* tap;
        const char* confirm;
        const char* cancel;
        const char* close;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"right", "e_yes", "e_no", "e_closed", {"e_yes"}},
        {"left", "e_yes", "e_no", "e_closed", {"e_no"}},
        {"close", "e_yes", "e_no", "e_closed", {"e_closed"}},
        {"close", "", "e_no", "", {"e_no"}},
        {"close", "", "", "", {}},
        {"right", "", "", "", {}},
        {"left", "", "", "", {}},
    };
    // Registered once for all cases; doing this inside the loop would add observers and record the
    // same post several times.
    for (const char* name : {"e_yes", "e_no", "e_closed"}) observe(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + " " + c.confirm + "/" + c.cancel + "/" + c.close);
        posted.clear();
        auto* window = placed(CommonConfirmEventWindow::create("T_TITLE", "T_SHORT", c.confirm, c.cancel, "B100033",
                                                               "B100034", c.close));
        ASSERT_NE(window, nullptr);
        engine::Touch* touch = onAnswer(window, c.tap);
        EXPECT_TRUE(window->onClickAndClose(touch));
        // The tap only schedules the post. The window is then removed before the step, which shows
        // that the answer still arrives when its window has already left the scene.
        EXPECT_TRUE(posted.empty());
        window->removeFromParent();
        step(0.016f);
        EXPECT_EQ(posted, c.posted);
    }
}

TEST_F(CommonWindowsTest, AnEventWindowShowsTheConfirmLayout) {
    auto* window = placed(
        CommonConfirmEventWindow::create("T_TITLE", "T_SHORT", "e_yes", "e_no", "B100033", "B100034", ""));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getButtonsLayout(), 2);
    EXPECT_EQ(textOf(window, "Label_Title"), "Notice");
    EXPECT_NE(window->getRightButton(), nullptr);
    EXPECT_NE(window->getLeftButton(), nullptr);
    // The body behaves as in the callback windows: the tap is consumed without answering.
    EXPECT_FALSE(window->onClickAndClose(onChild(window, "Panel_up")));
    EXPECT_TRUE(window->onClickAndStay(onChild(window, "Panel_up")));
}

TEST_F(CommonWindowsTest, WindowsWithoutTheirRequiredPartsAreNotMade) {
    struct Case {
        const char* missing;
        bool alert, confirm, event;  // made
    };
    // All three windows need the title, while the two answer panels are needed only by the windows
    // with two buttons, so the alert is still made without them. The second case expects an alert
    // again, so each round has to start from the whole layout less one part, not from the layout
    // the round before left.
    const Case cases[] = {
        {"Label_Title", false, false, false},
        {"Panel_right", true, false, false},
        {"Panel_left", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        useLayoutWithout("new/Popup_window_new_10_1", c.missing);
        // Created after the layout was exchanged and anew for each case, so it holds only what
        // this case's three create calls log.
        LogCapture log;
        EXPECT_EQ(CommonAlertWindowWidget::create("T_TITLE", "T_SHORT", nullptr, "B100033") != nullptr, c.alert);
        EXPECT_EQ(CommonConfirmWindowWidget::create("T_TITLE", "T_SHORT", nullptr, nullptr, "B100033", "B100034",
                                                    nullptr) != nullptr,
                  c.confirm);
        EXPECT_EQ(CommonConfirmEventWindow::create("T_TITLE", "T_SHORT", "", "", "B100033", "B100034", "") !=
                      nullptr,
                  c.event);
        if (std::string(c.missing) == "Label_Title") {
            EXPECT_TRUE(log.contains("function:applyTitle line:"));
        }
    }
}

TEST_F(CommonWindowsTest, AFailedWindowLetsGoOfTheCallbacksItTook) {
    useLayoutWithout("new/Popup_window_new_10_1", "Panel_left");
    engine::Call* confirm = recorder("confirm");
    confirm->retain();
    EXPECT_EQ(CommonConfirmWindowWidget::create("T_TITLE", "T_SHORT", confirm, nullptr, "B100033", "B100034",
                                                nullptr),
              nullptr);
    // The step clears the pool's references. If the failed window had kept the one it took, the
    // count would be 2 here instead of the test's own 1.
    step(0.016f);
    EXPECT_EQ(confirm->getReferenceCount(), 1u);
    confirm->release();
}
