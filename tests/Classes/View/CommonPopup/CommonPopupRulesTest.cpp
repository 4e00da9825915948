#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "2d/ColorLayer.h"
#include "CommonPopupStage.h"
#include "Constants/ui/ui.h"
#include "core/Touch.h"
#include "ui/Widget.h"

using common_popup_test::OpenLayer;
using common_popup_test::place;

namespace {

// The click rules of the widget windows, driven with each window's own
// buttons. The windows are put in their slots as their workers do.
class CommonPopupRulesTest : public common_popup_test::Stage {
protected:
    // A touch on the middle of the named widget below the window.
    static void touchOn(engine::Touch& touch, engine::Widget* window, const char* name) {
        engine::Widget* widget = ui_get_child_widget(window, name);
        ASSERT_NE(widget, nullptr) << name;
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        place(touch, at.x, at.y);
    }
};

TEST_F(CommonPopupRulesTest, EachRuleClosesOnlyWhereItShould) {
    struct Case {
        const char* label;
        std::function<engine::Widget*(OpenLayer*)> show;
        const char* button;
        bool handled;
        bool closes;
    };
    int confirms = 0;
    const Case cases[] = {
        // Closable: its close button closes; its other taps are not handled.
        {"closable close", [](OpenLayer* l) { return l->place(l->bindEmailSuccessSlot(), 25); }, "Button_yes", true,
         true},
        {"closable other", [](OpenLayer* l) { return l->place(l->bindEmailSuccessSlot(), 25); }, "Label_text1", false,
         false},
        // Close or pass on: the close button closes; the window's own answer
        // is returned without a close.
        {"pass on confirm",
         [&confirms](OpenLayer* l) {
             HeroPopupWindowWidget* w = l->place(l->heroPopupSlot(), 11);
             w->updateConfirm(
                 "info_title", "info_text", [&confirms] { ++confirms; }, "B100002");
             return w;
         },
         "Button_1", true, false},
        {"pass on close", [](OpenLayer* l) { return l->place(l->heroPopupSlot(), 11); }, "Button_close", true, true},
        // Pass on and close: the window's own answer closes.
        {"pass on and close", [](OpenLayer* l) { return l->place(l->forgetPasswordSlot(), 27); }, "Button_6_0", true,
         true},
        // Pass on: the answer only.
        {"pass on", [](OpenLayer* l) { return l->place(l->lawsInfoConfirmSlot(), 22); }, "Button_yes", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenLayer* layer = installOpen();
        engine::Widget* window = c.show(layer);
        ASSERT_NE(window, nullptr);
        engine::Touch touch;
        touchOn(touch, window, c.button);
        EXPECT_EQ(layer->onClick(&touch), c.handled);
        EXPECT_EQ(layer->isClosePending(), c.closes);
        layer->closeLayer();
        step();
        ASSERT_EQ(host(), nullptr);
    }
    EXPECT_EQ(confirms, 1);
}

TEST_F(CommonPopupRulesTest, AHiddenWidgetWindowTakesNoTap) {
    OpenLayer* layer = installOpen();
    engine::Widget* window = layer->place(layer->bindEmailSuccessSlot(), 25);
    ASSERT_NE(window, nullptr);
    engine::Touch touch;
    touchOn(touch, window, "Button_yes");
    window->setVisible(false);
    EXPECT_FALSE(layer->onClick(&touch));
    EXPECT_FALSE(layer->isClosePending());
}

TEST_F(CommonPopupRulesTest, TheBountyWindowAloneShowsWithoutTheMask) {
    OpenLayer* layer = installOpen();
    BountyWindowWidget* bounty = layer->place(layer->bountySlot(), 12);
    ASSERT_NE(bounty, nullptr);
    layer->getMask()->setVisible(true);
    step();
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_TRUE(layer->isWindowShowing());
    // With another window beside it the mask stays.
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    step();
    EXPECT_TRUE(layer->getMask()->isVisible());
    // Only the current kind's window takes taps: the bounty window's close
    // button does nothing under the info kind beyond the info rule.
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
}

}  // namespace
