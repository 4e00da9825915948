/*
 * Checks the chest of the first purchase offer: hidden without an offer, closed with a countdown
 * while the offer runs, open once it can be claimed, and leading to a window when tapped. offer()
 * writes the status and expiry to the shared user data and then posts the notice, so it serves
 * both a widget made afterwards and one already on the stage. The animation and the popup layer
 * have to be in place first, since the widget builds its chest from the one and its window goes
 * into the other.
 */
#include "View/Menu/Side/FirstPurchaseGiftWidget.h"

#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/User/UserDataManager.h"
#include "SideStage.h"
#include "Logic/Notices.h"
#include "View/Main/PopupLayer.h"
#include "View/Recharge/FirstPurchaseWindowWidget.h"
#include "core/Director.h"
#include "ui/Text.h"

namespace {

using side_test::SideStage;

class FirstPurchaseGiftWidgetTest : public SideStage {
protected:
    void SetUp() override {
        SideStage::SetUp();
        registerAnimation(FirstPurchaseGiftWidget::kAnimation);
        // The offer lives in a singleton, so it is cleared before and after each test.
        UserDataManager::getInstance()->resetAllData();
        popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        WindowController::getInstance()->setPopupLayer(popup);
    }
    void TearDown() override {
        // The controller lets go of the popup layer before the stage that holds it is torn down.
        WindowController::getInstance()->setPopupLayer(nullptr);
        UserDataManager::getInstance()->resetAllData();
        SideStage::TearDown();
    }
    static void offer(int status, int64_t expiry) {
        UserDataManager::getInstance()->addFirstPurchaseGiftData(
            {{"first_purchase_status", engine::Value(status)},
             {"first_purchase_expired_time", engine::Value(expiry)}});
        engine::NotificationCenter::getInstance().postNotification(notice::kUiFirstPurchaseStatusUpdated);
    }
    FirstPurchaseGiftWidget* make() {
        FirstPurchaseGiftWidget* widget = add<FirstPurchaseGiftWidget>();
        // ASSERT cannot be used in a function that returns a value, so callers check the pointer
        // again themselves.
        EXPECT_NE(widget, nullptr);
        if (widget != nullptr) { EXPECT_NE(widget->getGiftArmature(), nullptr); }
        return widget;
    }
    static std::string movement(FirstPurchaseGiftWidget* widget) {
        return widget->getGiftArmature()->getAnimator()->getCurrentMovementId();
    }
    static std::string label(FirstPurchaseGiftWidget* widget) {
        return ui_get_child_text(widget->getCountdownPanel(), "Label_12")->getString();
    }

    PopupLayer* popup = nullptr;
};

TEST_F(FirstPurchaseGiftWidgetTest, WithoutAnOfferTheChestIsHiddenAndATapIsNotTaken) {
    FirstPurchaseGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->getGiftArmature()->isVisible());
    EXPECT_FALSE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    EXPECT_TRUE(popup->getWindows().empty());
}

TEST_F(FirstPurchaseGiftWidgetTest, ARunningOfferCountsDownAndItsPanelHidesOnceItExpires) {
    // An expiry 2000 ms ahead, which the ten one-second steps below go well past.
    const int64_t expiry = now() + 2000;
    offer(1, expiry);
    FirstPurchaseGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->getGiftArmature()->isVisible());
    EXPECT_EQ(movement(widget), "box_close");
    step();
    EXPECT_TRUE(widget->getCountdownPanel()->isVisible());
    EXPECT_EQ(label(widget), getTimestampDeviationString(expiry, true));
    const std::string last = label(widget);
    step(1.0f, 10);
    EXPECT_FALSE(widget->getCountdownPanel()->isVisible());
    // Expiry hides the panel but leaves its last text as it was.
    EXPECT_EQ(label(widget), last);
    EXPECT_EQ(movement(widget), "box_close");
}

TEST_F(FirstPurchaseGiftWidgetTest, AClaimableOfferShowsItsChestOpenAndATapOpensTheWindowCentred) {
    offer(1, now() + 60000);
    FirstPurchaseGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    // Sent to a widget that already exists, so the chest has to open through the notice alone.
    offer(2, now() + 60000);
    EXPECT_EQ(movement(widget), "box_get");
    // The countdown is refreshed on every tenth frame, so eleven frames are sure to include a
    // refresh.
    step(1.0f / 60, 11);
    EXPECT_FALSE(widget->getCountdownPanel()->isVisible());
    EXPECT_FALSE(widget->onClick(touchAt(engine::Vec2(600, 1100))));
    EXPECT_TRUE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    ASSERT_EQ(popup->getWindows().size(), 1u);
    auto* window = dynamic_cast<FirstPurchaseWindowWidget*>(popup->getWindows()[0]);
    ASSERT_NE(window, nullptr);
    // The offer data names no rewards, and the window has to open all the same.
    EXPECT_TRUE(window->getRewardItems().empty());
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    EXPECT_FLOAT_EQ(window->getPositionX(), visible.width / 2);
    EXPECT_FLOAT_EQ(window->getPositionY(), visible.height / 2);
    // The offer goes away after the chest showed: the tap is taken and opens nothing.
    UserDataManager::getInstance()->resetAllData();
    // The data was cleared without a notice, so the chest still shows and takes the tap, but no
    // second window joins the first.
    EXPECT_TRUE(widget->onClick(touches.onNode(widget->getGiftArmature())));
    EXPECT_EQ(popup->getWindows().size(), 1u);
}

TEST_F(FirstPurchaseGiftWidgetTest, EveryTenthFrameRefreshesAlsoWhereTheFrameCountWraps) {
    // The offer has to outlast all 10030 frames, as an expired one would keep the countdown
    // hidden.
    offer(1, now() + 600000);
    FirstPurchaseGiftWidget* widget = make();
    ASSERT_NE(widget, nullptr);
    // A refresh shows the hidden countdown again; the frame count wraps at 10000.
    std::vector<int> refreshed;
    // Runs 30 frames past the wrap, enough for several refreshes on its far side.
    for (int frame = 0; frame < 10030; ++frame) {
        widget->getCountdownPanel()->setVisible(false);
        step();
        if (widget->getCountdownPanel()->isVisible()) refreshed.push_back(frame);
    }
    // One refresh in ten frames makes 10030 / 10 = 1003.
    ASSERT_EQ(refreshed.size(), 1003u);
    // The first refresh may fall on any of the first ten frames; after it, each gap has to be
    // exactly ten, the one across the wrap included.
    EXPECT_LT(refreshed.front(), 10);
    for (std::size_t i = 1; i < refreshed.size(); ++i) {
        ASSERT_EQ(refreshed[i] - refreshed[i - 1], 10) << "after frame " << refreshed[i - 1];
    }
}

}  // namespace
