// The bounty window over the main scene's popup host: the amount runs from
// the minimum bounty to the player's whole gold with the slider, a typed
// amount is held within the same bounds, too little gold dims the buttons
// and stops the slider, and the hero confirmation's yes sends the amount as
// "bfc".

#include "View/Lord/BountyWindowWidget.h"

#include <gtest/gtest.h>

#include <string>

#include "../../Config/TableDatabaseFile.h"
#include "../Chat/ChatStage.h"
#include "Config/ConfigController.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/Widget/EditBoxInputRows.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace chat_test {
namespace {

// Fixture for the bounty window on the chat stage. A test first puts the minimum bounty and the
// player's gold in place and opens the window last, so both numbers stand when the window is
// built. It then drives the window through its own handlers and reads the result back from the
// labels.
class BountyWindowWidgetTest : public ChatStage {
protected:
    // The minimum bounty is the tenth value (k10) of the data constant "max_num_1"
    // (a row's numbered columns end at the first one it lacks).
    static void minimum(int value) {
        // The row is written before loadConfig() reads it. A failed ASSERT leaves just this
        // helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        TableDatabaseFile file;
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">"
                               "<row id=\"max_num_1\" k1=\"0\" k2=\"0\" k3=\"0\" k4=\"0\" k5=\"0\" "
                               "k6=\"0\" k7=\"0\" k8=\"0\" k9=\"0\" k10=\"" +
                               std::to_string(value) + "\"/></table></database>"));
        ConfigController::getInstance()->loadConfig();
    }
    static void gold(double value) { GameUser::getInstance()->getVillage()->setUserGold(value); }
    // Looks at the host's direct children and keeps the last one of type W. Null means that there
    // is no host or no such child.
    template <typename W>
    static W* onPopup() {
        CommonPopupLayer* host = CommonPopupLayer::getPopupLayer();
        if (host == nullptr) return nullptr;
        W* found = nullptr;
        for (engine::Node* child : host->getChildren())
            if (auto* w = dynamic_cast<W*>(child)) found = w;
        return found;
    }
    // Null when the window did not appear, so each caller asserts on the result before using it.
    BountyWindowWidget* open() {
        CommonPopupLayer::showBounty();
        step();
        return onPopup<BountyWindowWidget>();
    }
    static std::string text(BountyWindowWidget* window, const char* name) {
        engine::Text* shown = ui_get_child_text(window->getRootWidget(), name);
        return shown != nullptr ? shown->getString() : "<none>";
    }
    // Sets the slider and then calls the change handler by hand, which is the call that works out
    // the new amount.
    static void slide(BountyWindowWidget* window, int percent) {
        window->getSlider()->setPercent(percent);
        window->onSliderPercentChanged();
    }
};

TEST_F(BountyWindowWidgetTest, TheSliderRunsFromTheMinimumToTheWholeGold) {
    ASSERT_NO_FATAL_FAILURE(minimum(1000));
    gold(5000);
    BountyWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    struct Case {
        int percent;
        const char* bounty;
        const char* kept;
    };
    // The range is 5,000 - 1,000 = 4,000 wide, so 50 percent gives 1,000 + 2,000 = 3,000 and
    // leaves 2,000 of the gold.
    const Case cases[] = {{0, "1,000", "4,000"}, {50, "3,000", "2,000"}, {100, "5,000", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        slide(window, c.percent);
        EXPECT_EQ(text(window, "Label_7"), c.bounty);
        EXPECT_EQ(text(window, "Label_2"), c.kept);
    }
    EXPECT_TRUE(ui_get_child_button(window->getRootWidget(), "Button_2")->isBright());
    EXPECT_EQ(text(window, "Label_top"), game::ui::getText("161300"));
}

TEST_F(BountyWindowWidgetTest, TooLittleGoldDimsTheButtonsAndHoldsTheSlider) {
    ASSERT_NO_FATAL_FAILURE(minimum(1000));
    gold(800);
    BountyWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(ui_get_child_button(window->getRootWidget(), "Button_1")->isBright());
    EXPECT_FALSE(ui_get_child_button(window->getRootWidget(), "Button_2")->isBright());
    EXPECT_FALSE(window->getSlider()->isEnabled());
    // The slider is moved in code although it is disabled: the handler has to put it back to 0.
    slide(window, 60);
    EXPECT_EQ(window->getSlider()->getPercent(), 0);
    // The minimum stays on show although 800 gold cannot pay it, and the rest reads 0, not 800 -
    // 1,000 = -200.
    EXPECT_EQ(text(window, "Label_7"), "1,000");
    EXPECT_EQ(text(window, "Label_2"), "0");
    stagefixture::Touches touches(kViewHeight);
    EXPECT_FALSE(window->onClick(touches.on(window->getRootWidget(), "Button_2")));
}

TEST_F(BountyWindowWidgetTest, WithoutTheConstantTheMinimumIsZero) {
    TableDatabaseFile file;
    // The table loads but has no "max_num_1" row, so the lookup finds nothing and the minimum
    // falls back to 0.
    ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">"
                           "<row id=\"max_num_2\" k1=\"5\"/></table></database>"));
    ConfigController::getInstance()->loadConfig();
    gold(5000);
    BountyWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(BountyWindowWidget::getMinimumBounty(), 0);
    EXPECT_EQ(window->getBounty(), 0);
}

TEST_F(BountyWindowWidgetTest, ATypedAmountIsHeldWithinTheBoundsAndConfirmedAsSent) {
    ASSERT_NO_FATAL_FAILURE(minimum(1000));
    gold(5000);
    BountyWindowWidget* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getNumberInput(), nullptr);
    // 500 lies under the minimum and is raised to 1,000, while 4,000 lies within 1,000 to 5,000
    // and is kept.
    window->onCompleteEdit(500);
    EXPECT_EQ(window->getBounty(), 1000);
    window->onCompleteEdit(4000);
    EXPECT_EQ(window->getBounty(), 4000);
    // The label drops the fraction but the window keeps it: the request further down still carries
    // 2500.75.
    window->onCompleteEdit(2500.75);
    EXPECT_EQ(text(window, "Label_7"), "2,500");

    stagefixture::Touches touches(kViewHeight);
    // The click hides the bounty window and hands over to the confirmation, and nothing is
    // expected to be sent before its yes.
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_2")));
    EXPECT_FALSE(window->isVisible());
    step();
    HeroPopupWindowWidget* confirm = onPopup<HeroPopupWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->onClicked(touches.on(confirm->getRootWidget(), "Button_right")));
    ASSERT_EQ(sent("bfc").size(), 1u);
    EXPECT_NE(sent("bfc")[0].find("add_bounty=2500.75"), std::string::npos) << sent("bfc")[0];
}

TEST_F(BountyWindowWidgetTest, ClampdSwapsReversedBounds) {
    // The bounds 10 and 0 are read as 0 to 10, so 5 lies inside and comes back unchanged.
    EXPECT_EQ(clampd(5, 10, 0), 5);
    EXPECT_EQ(clampd(-1, 0, 10), 0);
    EXPECT_EQ(clampd(10, 0, 10), 10);
    EXPECT_EQ(clampd(11, 0, 10), 10);
}

}  // namespace
}  // namespace chat_test
