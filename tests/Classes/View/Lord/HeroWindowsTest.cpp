// The hero windows of the popup host: the two confirm modes with their
// buttons, the bounty window's confirm and close, the boosts list's source.

#include <string>

#include "../CommonPopup/HostedStage.h"
#include "View/Lord/BountyWindowWidget.h"
#include "View/Lord/HeroBoostsWindowWidget.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "ui/Text.h"

namespace {

class HeroWindowsTest : public HostedStage {};

// The three windows are checked as built, before any update call has given them a title, an action
// or rows.
TEST_F(HeroWindowsTest, FreshWindowsHaveTheirLayoutAndHarmlessDefaults) {
    auto* popup = add<HeroPopupWindowWidget>();
    auto* bounty = add<BountyWindowWidget>();
    auto* boosts = add<HeroBoostsWindowWidget>();
    ASSERT_TRUE(popup && bounty && boosts);
    for (engine::Widget* root : {popup->getRootWidget(), bounty->getRootWidget(), boosts->getRootWidget()}) {
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getParent()->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(root->getParent()->getContentSize(), root->getContentSize());
    }
    EXPECT_EQ(popup->getConfirmKind(), HeroPopupWindowWidget::ConfirmKind::Plain);
    // No action has been set yet, so confirming here has nothing to run and must simply return.
    popup->onConfirm();
    EXPECT_EQ(bounty->getBounty(), 0);
    EXPECT_TRUE(boosts->getInfos().empty());
    // The table pointer is null in both calls, so the answers have to come from the window's own
    // rows. Index 3 lies past the empty list and yields a default Size instead of a read out of
    // range.
    EXPECT_EQ(boosts->numberOfCellsInTableView(nullptr), 0);
    EXPECT_EQ(boosts->tableCellSizeForIndex(nullptr, 3), engine::Size());
}

TEST_F(HeroWindowsTest, BountyAmountShowsTruncatedWithSeparators) {
    auto* popup = add<HeroPopupWindowWidget>();
    ASSERT_NE(popup, nullptr);
    // The fraction is cut, not rounded: 1234567.99 shows as 1,234,567, where rounding would give
    // 1,234,568. 999 and 2500.75 lie on either side of the first separator.
    const struct {
        double amount;
        const char* shown;
    } rows[] = {{1234567.99, "1,234,567"}, {0, "0"}, {999, "999"}, {2500.75, "2,500"}};
    for (const auto& row : rows) {
        // The action may be null, as only the label matters here. One popup is refilled for each
        // row, so each amount has to replace the text before it.
        popup->updateConfirmBounty(row.amount, nullptr);
        EXPECT_EQ(ui_get_child_text(popup->getRootWidget(), "Label_51")->getString(), row.shown) << row.amount;
    }
    EXPECT_EQ(popup->getConfirmKind(), HeroPopupWindowWidget::ConfirmKind::Bounty);
}

TEST_F(HeroWindowsTest, PlainModeConfirmsOnButtonOneOnly) {
    auto* popup = add<HeroPopupWindowWidget>();
    ASSERT_NE(popup, nullptr);
    int runs = 0;
    popup->updateConfirm(
        "T1", "X1", [&runs] { ++runs; }, "B1");
    engine::Widget* root = popup->getRootWidget();
    EXPECT_EQ(ui_get_child_text(root, "Label_top")->getString(), "T1");
    EXPECT_EQ(ui_get_child_text(root, "Label_30")->getString(), "X1");
    // canBeClosed tells whether a tap closes the window, onClicked whether the tap was used.
    // Button_close closes without being used, Button_1 is used and runs the action, and
    // Button_left does neither in this mode.
    EXPECT_FALSE(popup->canBeClosed(tapOn(root, "Button_left")));
    EXPECT_FALSE(popup->onClicked(tapOn(root, "Button_left")));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(popup->canBeClosed(tapOn(root, "Button_close")));
    EXPECT_FALSE(popup->onClicked(tapOn(root, "Button_close")));
    EXPECT_TRUE(popup->onClicked(tapOn(root, "Button_1")));
    EXPECT_EQ(runs, 1);
}

TEST_F(HeroWindowsTest, BountyModeHidesButtonOneAndCancelsOnTheLeft) {
    auto* popup = add<HeroPopupWindowWidget>();
    ASSERT_NE(popup, nullptr);
    int runs = 0;
    popup->updateConfirmBounty(10, [&runs] { ++runs; });
    engine::Widget* root = popup->getRootWidget();
    EXPECT_FALSE(ui_get_child_widget(root, "Button_1")->isVisible());
    // Hiding the button is not enough: a tap aimed at Button_1 must also be refused while the
    // bounty mode is on.
    EXPECT_FALSE(popup->onClicked(tapOn(root, "Button_1")));
    EXPECT_TRUE(popup->canBeClosed(tapOn(root, "Button_left")));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(popup->onClicked(tapOn(root, "Button_right")));
    EXPECT_EQ(runs, 1);
    // Refilled, the window runs only the newest action.
    int plain = 0;
    // The same popup goes back from bounty to plain mode. Button_1 takes taps again, and runs
    // staying at 1 shows that the old action was replaced.
    popup->updateConfirm(
        "T", "X", [&plain] { ++plain; }, "B");
    EXPECT_TRUE(popup->onClicked(tapOn(root, "Button_1")));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(plain, 1);
}

TEST_F(HeroWindowsTest, BountyWindowClosesOnCloseAndUsesItsConfirm) {
    auto* bounty = add<BountyWindowWidget>();
    ASSERT_NE(bounty, nullptr);
    engine::Widget* root = bounty->getRootWidget();
    EXPECT_TRUE(bounty->canBeClosed(tapOn(root, "Button_close")));
    EXPECT_FALSE(bounty->canBeClosed(tapOn(root, "Button_2")));
    EXPECT_FALSE(bounty->onClick(tapNowhere()));
    // Without a popup host the confirm is used and changes nothing else.
    EXPECT_TRUE(bounty->onClick(tapOn(root, "Button_2")));
    EXPECT_TRUE(bounty->isVisible());
}

TEST_F(HeroWindowsTest, BoostsCloseOnTheCloseButton) {
    auto* boosts = add<HeroBoostsWindowWidget>();
    ASSERT_NE(boosts, nullptr);
    boosts->updateBoosts();
    EXPECT_TRUE(boosts->canBeClosed(tapOn(boosts->getRootWidget(), "Button_close")));
    EXPECT_FALSE(boosts->canBeClosed(tapNowhere()));
    // A null table has no old cell to hand back for reuse, so the window has to supply one itself.
    engine::TableCell* cell = boosts->tableCellAtIndex(nullptr, 0);
    EXPECT_NE(cell, nullptr);
}

}  // namespace
