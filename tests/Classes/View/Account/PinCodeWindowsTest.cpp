// The pin code's setting menu and expiry choice, tapped as the player does.

#include <string>
#include <vector>

#include "AccountRequestStage.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/PinCodeFrequencyWindow.h"
#include "View/Account/PinCodeSettingWindow.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

class PinCodeWindowsTest : public AccountStage {
protected:
    static bool marked(PinCodeFrequencyWindow* window, const char* panel) {
        return ui_get_child_widget(ui_get_child_widget(window->getRootWidget(), panel), "Image_r")->isVisible();
    }
    static bool okBright(PinCodeFrequencyWindow* window) {
        return ui_get_child_widget(window->getRootWidget(), "Button_ok")->isBright();
    }
};

TEST_F(PinCodeWindowsTest, EveryWidgetNameResolvesToItsKind) {
    auto* setting = add<PinCodeSettingWindow>();
    auto* expiry = add<PinCodeFrequencyWindow>();
    ASSERT_TRUE(setting && expiry);
    EXPECT_NE(ui_get_child_text(setting->getRootWidget(), "Label_table"), nullptr);
    for (const char* name : {"Button_1", "Button_2", "Button_3", "Button_close"}) {
        EXPECT_NE(ui_get_child_button(setting->getRootWidget(), name), nullptr) << name;
    }
    for (const char* name : {"Label_table", "Label_text"}) {
        EXPECT_NE(ui_get_child_text(expiry->getRootWidget(), name), nullptr);
    }
    EXPECT_NE(ui_get_child_button(expiry->getRootWidget(), "Button_ok"), nullptr);
    for (const char* panel : {"Panel_1", "Panel_2", "Panel_3"}) {
        engine::Widget* p = ui_get_child_layout(expiry->getRootWidget(), panel);
        ASSERT_NE(p, nullptr) << panel;
        EXPECT_NE(ui_get_child_text(p, "Label_n"), nullptr);
        EXPECT_NE(ui_get_child_imageview(p, "Image_r"), nullptr);
    }
}

TEST_F(PinCodeWindowsTest, TheExpiryStartsUnchosenAndTapsMoveTheMark) {
    auto* window = add<PinCodeFrequencyWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(okBright(window));
    for (const char* p : {"Panel_1", "Panel_2", "Panel_3"}) EXPECT_FALSE(marked(window, p));
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_ok")));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Panel_2")));
    EXPECT_EQ(window->getSelectedMode(), PinCodeFrequencyWindow::Mode::Second);
    EXPECT_TRUE(marked(window, "Panel_2"));
    EXPECT_FALSE(marked(window, "Panel_1"));
    EXPECT_TRUE(okBright(window));
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Panel_3")));
    EXPECT_TRUE(marked(window, "Panel_3"));
    EXPECT_FALSE(marked(window, "Panel_2"));
    // Elsewhere changes nothing, and nothing closes the window.
    EXPECT_FALSE(window->onClicked(tapNowhere()));
    EXPECT_FALSE(window->canBeClosed(tapNowhere()));
    EXPECT_EQ(window->getSelectedMode(), PinCodeFrequencyWindow::Mode::Third);
}

// The alert's button closing the pin screen on the main scene is
// PinCodeSceneTest's.
TEST_F(PinCodeWindowsTest, AnAcceptedChoiceIsConfirmedAndItsButtonClosesThePinScreen) {
    auto* window = add<PinCodeFrequencyWindow>();
    ASSERT_NE(window, nullptr);
    window->onClicked(tapOn(window->getRootWidget(), "Panel_1"));
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_ok")));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].getCommand(), "spet");
    EXPECT_EQ(sent()[0].getParams(), (engine::ValueMap{{"expire_time_type", engine::Value(0)}}));
    // A second tap while the request waits sends nothing.
    window->onClicked(tapOn(window->getRootWidget(), "Button_ok"));
    EXPECT_EQ(sent().size(), 1u);

    deliver("espet", {{"status", engine::Value(0)}});
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W300078");
    EXPECT_EQ(alerts_[0].message, "W300079");
    ASSERT_TRUE(alerts_[0].action);
    alerts_[0].action();
    frames();
}

TEST_F(PinCodeWindowsTest, ARefusedChoiceKeepsTheWindowAndItsSelection) {
    auto* window = add<PinCodeFrequencyWindow>();
    ASSERT_NE(window, nullptr);
    window->onClicked(tapOn(window->getRootWidget(), "Panel_3"));
    window->onClicked(tapOn(window->getRootWidget(), "Button_ok"));
    deliver("espet", {{"status", engine::Value(4)}});
    EXPECT_TRUE(alerts_.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getSelectedMode(), PinCodeFrequencyWindow::Mode::Third);
}

// The opening of the pin screen on the main scene is PinCodeSceneTest's.
TEST_F(PinCodeWindowsTest, TheSettingMenuAnswersItsFirstButtonAndItsClose) {
    auto* window = add<PinCodeSettingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->onClicked(tapNowhere()));
    EXPECT_TRUE(window->canBeClosed(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_1")));
    frames();
}

TEST_F(PinCodeWindowsTest, TheOtherMenuButtonsHideTheMenuAndAnswerFalse) {
    for (const char* button : {"Button_2", "Button_3"}) {
        SCOPED_TRACE(button);
        auto* window = add<PinCodeSettingWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), button)));
        EXPECT_FALSE(window->isVisible());
        frames();  // the next window's opening finds no popup layer here and does nothing
        window->removeFromParent();
    }
}

}  // namespace
