/*
 * Checks the common base of popup windows whose height follows their text: the choice of button
 * panel, growth with content, key lookup, button slots, required layout parts and taps. A small
 * subclass supplies the two answers that the base asks for through virtual calls, the arrangement
 * and the bookmark. Most tests create such a window, find its parts by name under the root widget
 * and compare them after one call. Where world positions or touches matter, the window is first
 * added to the scene and placed.
 */
#include "View/Window/BaseAdaptiveWindowWidget.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "WindowStage.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// A window of a chosen arrangement that shows its bookmark when asked to.
class ArrangedWindow : public BaseAdaptiveWindowWidget {
public:
    // Both fields are set before initAutoreleased because initialisation already asks for them;
    // set later, a window would be built with arrangement 1 and no bookmark. The result is null
    // when initialisation fails, as it does for arrangement 3.
    static ArrangedWindow* create(int arrangement, bool bookmark = false) {
        auto* window = new (std::nothrow) ArrangedWindow();
        window->arrangement_ = arrangement;
        window->bookmark_ = bookmark;
        return engine::initAutoreleased(window);
    }
    int getButtonsLayout() override { return arrangement_; }
    bool canShowBookmarkIcon() override { return bookmark_; }

private:
    int arrangement_ = 1;
    bool bookmark_ = false;
};

// 580 points wide at 24 points: 48 characters a line, 30 points a line.
std::string linesOfText(int lines) {
    // Each word has 47 letters, and with its space it fills the 48 characters of a line. No two
    // words fit side by side, so wrapping gives exactly one line per word. The space goes only
    // between words, so the last line gets no trailing one.
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += ' ';
        text += std::string(47, 'a' + i % 26);
    }
    return text;
}

class BaseAdaptiveWindowTest : public WindowStage {
protected:
    engine::Widget* child(BaseAdaptiveWindowWidget* window, const char* name) {
        return ui_get_child_widget(window->getRootWidget(), name);
    }
    // Height of the root before any content is set; the expected heights below are counted from
    // it.
    static constexpr float kLayoutHeight = 340;
    static constexpr float kLabelHeight = 140;
};

}  // namespace

TEST_F(BaseAdaptiveWindowTest, EachArrangementShowsItsButtonsPanel) {
    struct Case {
        int arrangement;
        bool down, down0;
        const char* panel;
        bool one, two;  // only read for arrangements 1 and 2
    };
    // Arrangement 0 swaps the whole lower panel and leaves Panel_one and Panel_two flagged as
    // visible, even though Panel_down is hidden. Arrangements 1 and 2 share Panel_down and show
    // one of the two.
    const Case cases[] = {
        {0, false, true, "Panel_down_0", true, true},
        {1, true, false, "Panel_down", true, false},
        {2, true, false, "Panel_down", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        ArrangedWindow* window = ArrangedWindow::create(c.arrangement);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(child(window, "Panel_down")->isVisible(), c.down);
        EXPECT_EQ(child(window, "Panel_down_0")->isVisible(), c.down0);
        EXPECT_EQ(window->getButtonsPanel(), child(window, c.panel));
        EXPECT_EQ(child(window, "Panel_one")->isVisible(), c.one);
        EXPECT_EQ(child(window, "Panel_two")->isVisible(), c.two);
        EXPECT_FALSE(child(window, "Image_left")->isVisible());
        // Hung from its top-left corner at the window's origin.
        EXPECT_EQ(window->getRootWidget()->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(window->getRootWidget()->getPosition(), engine::Vec2(0, 0));
    }
    // Values on either side of the range 0 to 2 make creation fail; there is no fallback
    // arrangement.
    EXPECT_EQ(ArrangedWindow::create(3), nullptr);
    EXPECT_EQ(ArrangedWindow::create(-1), nullptr);
    EXPECT_TRUE(child(ArrangedWindow::create(1, true), "Image_left")->isVisible());
}

TEST_F(BaseAdaptiveWindowTest, ContentGrowsTheWindowFromItsLayoutHeightOnly) {
    ArrangedWindow* window = ArrangedWindow::create(1);
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    window->setPosition(0, 966);
    engine::Widget* root = window->getRootWidget();
    engine::Widget* title = child(window, "Label_Title");
    // Both tops are noted in world space before the first update, since local heights change as
    // the root grows.
    const float titleTop = title->convertToWorldSpace(engine::Vec2(0, title->getContentSize().height)).y;
    const float rootTop = root->convertToWorldSpace(engine::Vec2(0, kLayoutHeight)).y;

    struct Step {
        int lines;
        float height;  // of the root afterwards
    };
    // The rows run in this order on one window. Growth is counted from the layout height each
    // time: 7 lines give 340 + 70 = 410, then 5 lines give 340 + 10 = 350 and not 420. The last
    // row depends on the one before, as 2 lines fit and leave the root at 350 instead of taking it
    // back to 340.
    const Step steps[] = {
        {4, kLayoutHeight},                // 120 points fit in 140
        {7, kLayoutHeight + 210 - 140},    // N = 70 more
        {5, kLayoutHeight + 150 - 140},    // M = 10 more: not added to N
        {2, kLayoutHeight + 150 - 140},    // fits: the root keeps its height
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.lines);
        window->doUpdateContent(linesOfText(s.lines), true);
        auto* label = static_cast<engine::Text*>(child(window, "Label_text"));
        EXPECT_EQ(label->getContentSize().width, 580);
        // The label shrinks to its text as well: 4 lines make it 120 high, less than the 140 it
        // has room for.
        EXPECT_EQ(label->getContentSize().height, s.lines * 30);
        EXPECT_EQ(root->getContentSize(), engine::Size(640, s.height));
        // The top edge and the title stay; the window lengthens downwards.
        EXPECT_FLOAT_EQ(root->convertToWorldSpace(engine::Vec2(0, root->getContentSize().height)).y, rootTop);
        // The root hangs from its top, so growing by 70 moves its lower edge, the origin of its
        // children, 70 down. The title keeps its place only if it is raised by the same amount
        // within the root.
        EXPECT_FLOAT_EQ(title->convertToWorldSpace(engine::Vec2(0, title->getContentSize().height)).y, titleTop);
    }
}

TEST_F(BaseAdaptiveWindowTest, ContentIsAKeyUnlessRaw) {
    ArrangedWindow* window = ArrangedWindow::create(2);
    ASSERT_NE(window, nullptr);
    auto* label = static_cast<engine::Text*>(child(window, "Label_text"));
    window->doUpdateContent("T_SHORT", false);
    EXPECT_EQ(label->getString(), "Short text.");
    // An unknown key is shown as it is.
    window->doUpdateContent("NO_SUCH_KEY", false);
    EXPECT_EQ(label->getString(), "NO_SUCH_KEY");
    // A player's own text is never looked up, even when it is a key.
    window->doUpdateContent("T_SHORT", true);
    EXPECT_EQ(label->getString(), "T_SHORT");
    // Bars and braces in raw text have to come through untouched, with no splitting and no filling
    // in of arguments.
    window->doUpdateContent("Ann|Bob {0}", true);
    EXPECT_EQ(label->getString(), "Ann|Bob {0}");
}

TEST_F(BaseAdaptiveWindowTest, ButtonSlotsShowTheirVariantIconAndText) {
    struct Case {
        int buttonKind;
        int iconKind;
        const char* shown;  // the button returned; "" for none
        bool r, g, b;       // visibility afterwards (all start shown)
        bool icon1, icon2;  // (both start shown)
    };
    // Button kinds 0, 1 and 2 pick the b, r and g variants and hide the others. Kind 3 is unknown:
    // no button is returned and the variants stay as they were, yet icons and text are still set.
    // Icon kind 0 hides both icons, 1 and 2 show one, and 7 touches neither.
    const Case cases[] = {
        {0, 0, "Button_b", false, false, true, false, false},
        {1, 1, "Button_r", true, false, false, true, false},
        {2, 2, "Button_g", false, true, false, false, true},
        {3, 0, "", true, true, true, false, false},
        {0, 7, "Button_b", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttonKind) + "/" + std::to_string(c.iconKind));
        // A new window for each row, because the expected values assume that all variants and
        // icons start out visible.
        ArrangedWindow* window = ArrangedWindow::create(1);
        ASSERT_NE(window, nullptr);
        engine::Widget* slot = child(window, "Panel_one");
        ButtonInfo info("B100033");
        info.buttonKind = c.buttonKind;
        info.iconKind = c.iconKind;
        info.iconImage = "icon_gem";
        engine::Button* button = window->buildButton(slot, info);
        // An empty name has the terminator as its first character, which selects the null
        // expectation.
        EXPECT_EQ(button, c.shown[0] ? ui_get_child_widget(slot, c.shown) : nullptr);
        EXPECT_EQ(ui_get_child_widget(slot, "Button_r")->isVisible(), c.r);
        EXPECT_EQ(ui_get_child_widget(slot, "Button_g")->isVisible(), c.g);
        EXPECT_EQ(ui_get_child_widget(slot, "Button_b")->isVisible(), c.b);
        EXPECT_EQ(ui_get_child_widget(slot, "icon_1")->isVisible(), c.icon1);
        EXPECT_EQ(ui_get_child_widget(slot, "icon_2")->isVisible(), c.icon2);
        EXPECT_EQ(ui_get_child_text(slot, "Label")->getString(), "OK");
    }
}

TEST_F(BaseAdaptiveWindowTest, AButtonInfoOfAKeyAloneIsTheBlueButtonWithoutIcon) {
    const ButtonInfo info("B100034");
    EXPECT_EQ(info.buttonKind, 0);
    EXPECT_EQ(info.iconKind, 0);
    EXPECT_EQ(info.textKey, "B100034");
    EXPECT_EQ(info.iconImage, "");
}

TEST_F(BaseAdaptiveWindowTest, AnIncompleteSlotYieldsNoButtonAndChangesNothing) {
    ArrangedWindow* window = ArrangedWindow::create(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->buildButton(nullptr, ButtonInfo("B100033")), nullptr);
    // The right slot alone, with its "icon_2" taken away.
    engine::Widget* slot = child(window, "Panel_right");
    ui_get_child_widget(slot, "icon_2")->removeFromParent();
    EXPECT_EQ(window->buildButton(slot, ButtonInfo("B100033")), nullptr);
    // Kind 0 would hide Button_r and both icons in a complete slot. That they still show means
    // every part is looked up before the first one is changed.
    EXPECT_TRUE(ui_get_child_widget(slot, "Button_r")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(slot, "icon_1")->isVisible());
    EXPECT_EQ(ui_get_child_text(slot, "Label")->getString(), "OK");
}

TEST_F(BaseAdaptiveWindowTest, ALayoutWithoutARequiredPartGivesNoWindow) {
    struct Case {
        const char* missing;
        bool logged;
    };
    // Each missing part gives null. The flag tells whether the init message is logged too: not for
    // Panel_up and Label_text, but for the other five.
    const Case cases[] = {
        {"Panel_up", false},   {"Label_text", false}, {"Panel_down", true},
        {"Panel_down_0", true}, {"Panel_one", true},  {"Panel_two", true},
        {"Image_left", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        useLayoutWithout("new/Popup_window_new_10_1", c.missing);
        // Made anew in each round, so it holds only what this creation logs.
        LogCapture log;
        EXPECT_EQ(ArrangedWindow::create(1), nullptr);
        EXPECT_EQ(log.contains("function:init line:"), c.logged);
    }
}

TEST_F(BaseAdaptiveWindowTest, TapsCloseOnTheCloseButtonAndStayOnTheWindow) {
    ArrangedWindow* window = ArrangedWindow::create(1);
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    // Place the window before making the touches, as their points come from where its parts stand
    // at that moment.
    window->setPosition(0, 966);
    engine::Touch* onClose = touchOn(child(window, "Button_close"));
    engine::Touch* onBody = touchOn(child(window, "Panel_up"));
    // The window hangs from y 966 and is 340 high, so it ends at 626 and a touch at 100 is well
    // below it.
    engine::Touch* outside = touchAt(engine::Vec2(320, 100));
    EXPECT_TRUE(window->onClickAndClose(onClose));
    // The two calls split the work: the first answers true for the close button, the second for a
    // touch on the body, and neither takes one outside.
    EXPECT_FALSE(window->onClickAndClose(onBody));
    EXPECT_TRUE(window->onClickAndStay(onBody));
    EXPECT_FALSE(window->onClickAndClose(outside));
    EXPECT_FALSE(window->onClickAndStay(outside));
    // A greyed close button is no hit.
    static_cast<engine::Widget*>(child(window, "Button_close"))->setBright(false);
    EXPECT_FALSE(window->onClickAndClose(onClose));
}
