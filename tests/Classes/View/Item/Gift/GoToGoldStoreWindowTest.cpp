// The window that sends the player to the gem shop: its texts per mode, the
// close button opening and logging nothing, and the shop button logging the
// window's source before the shop opens.
#include <gtest/gtest.h>

#include <string>

#include "../../../Controller/ControllerWindowStage.h"
#include "Constants/ui/text.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "View/Item/Gift/GoToGoldStoreWindow.h"
#include "ui/Text.h"

namespace {

// Shows the gem shop window in a chosen mode and checks its labels and what its two buttons do.
// show sets the mode before the window goes to WindowController and returns the one found on top
// after a step. The logged source lives in a singleton, so each check first resets it to kNoSource
// and then compares it after the tap.
class GoToGoldStoreWindowTest : public ControllerWindowStage {
protected:
    GoToGoldStoreWindow* show(int mode) {
        GoToGoldStoreWindow* window = GoToGoldStoreWindow::create();
        // EXPECT with a return of null, since the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        // Mode 0 calls neither update method and so tests the window as create leaves it.
        if (mode == 1) window->updateCasinoIntermediateMode();
        if (mode == 2) window->updateCasinoAdvancedMode();
        WindowController::getInstance()->showWindow(window);
        step();
        return top<GoToGoldStoreWindow>();
    }
    static std::string textOf(engine::Widget* root, const char* panel, const char* name) {
        // A label that is not found reads as "<hidden>" just like an invisible one, so a single
        // comparison covers both.
        engine::Text* text = ui_get_child_text(ui_get_child_widget(root, panel), name);
        return text != nullptr && text->isVisible() ? text->getString() : "<hidden>";
    }
};

TEST_F(GoToGoldStoreWindowTest, EachModeShowsItsTextsAndTheShopButtonLogsItsSource) {
    struct Case {
        int mode;
        const char* title;
        const char* message;
        int source;
    };
    for (const Case& c : {Case{0, "A200022", "A200023", 5}, Case{1, "W10003", "W60010", 6},
                          Case{2, "W10004", "W60011", 6}}) {
        SCOPED_TRACE(c.mode);
        // Modes 1 and 2 both expect source 6. Without this reset the third round would pass on the
        // value left by the second.
        LogController::getInstance()->logRecharge(LogController::kNoSource);
        // The scene's count runs on through the three rounds, so each round compares with its own
        // starting value.
        const int recharges = scene->recharges;
        GoToGoldStoreWindow* window = show(c.mode);
        ASSERT_NE(window, nullptr);
        engine::Widget* root = window->getRootWidget();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(textOf(root, "Panel_bg", "Label_3"), game::ui::getText(c.title));
        EXPECT_EQ(textOf(root, "Panel_t2", "Label_1"), game::ui::getText(c.message));
        EXPECT_EQ(textOf(root, "Panel_t2", "Label_2"), "<hidden>");
        // The frame's other contents, the two it shares with other windows too.
        for (const char* hidden : {"Panel_t1", "Panel_t3", "Panel_t4", "Panel_t5", "Panel_t6"}) {
            EXPECT_FALSE(ui_get_child_widget(root, hidden)->isVisible()) << hidden;
        }
        EXPECT_EQ(window->getRechargeSource(), c.source);
        tapOn(ui_get_child_widget(ui_get_child_widget(root, "Panel_t2"), "Button_8"));
        step();
        EXPECT_EQ(LogController::getInstance()->getRechargeSource(), c.source);
        EXPECT_EQ(scene->recharges, recharges + 1) << "the shop opens";
        EXPECT_EQ(top<GoToGoldStoreWindow>(), nullptr) << "the window closes";
    }
}

TEST_F(GoToGoldStoreWindowTest, TheCloseButtonOpensAndLogsNothing) {
    LogController::getInstance()->logRecharge(LogController::kNoSource);
    GoToGoldStoreWindow* window = show(0);
    ASSERT_NE(window, nullptr);
    tapOn(ui_get_child_widget(window->getRootWidget(), "Button_4"));
    step();
    EXPECT_EQ(top<GoToGoldStoreWindow>(), nullptr);
    EXPECT_EQ(LogController::getInstance()->getRechargeSource(), LogController::kNoSource);
    // Zero can be expected outright here, as this test taps no shop button.
    EXPECT_EQ(scene->recharges, 0);
}

}  // namespace
