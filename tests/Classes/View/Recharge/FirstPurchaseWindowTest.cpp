// The first-purchase window: its progress and countdown, the shop while the
// offer runs, and the claim, which ends on its answer, its refusal or the
// spinner's time-out.

#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Controller/WindowController.h"
#include "Data/User/UserDataManager.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ShopStage.h"
#include "View/Main/PopupLayer.h"
#include "View/Recharge/FirstPurchaseWindowWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/LoadingBar.h"

namespace recharge_test {
namespace {

// Drives the first-purchase window with stored offer data, a simulated clock and simulated taps. A
// test writes an offer into the UserDataManager singleton, opens the window, whose widgets are
// built only on the image-loaded notice, and then reads labels, bar and list from its root. Taps
// go to two handlers, one for taps that leave the window open and one for taps that close it.
// Claims are counted by the requests sent, and are ended by posting notices or by moving the
// clock.
class FirstPurchaseWindowTest : public ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // The offer lives in a singleton that outlasts a test, so it is cleared before and after;
        // otherwise an offer from an earlier test could show up here.
        UserDataManager::getInstance()->resetAllData();
        popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        scene_->addChild(popup, 10000);
    }
    void TearDown() override {
        UserDataManager::getInstance()->resetAllData();
        ShopStage::TearDown();
    }
    // Status 1 makes a running offer, status 2 one ready to be claimed. The expiry is in
    // milliseconds and goes in as a double, which holds values of that size exactly. With lines at
    // 0 the reward key is left out; otherwise item 5000 + i comes with a count of i + 1.
    static void offer(int status, int gems, int goal, int64_t expiry, int lines = 0) {
        engine::ValueMap record{{"first_purchase_status", status},
                                {"first_purchase_diamond", gems},
                                {"first_purchase_diamond_max", goal},
                                {"first_purchase_expired_time", static_cast<double>(expiry)}};
        if (lines > 0) {
            std::vector<std::pair<int, int>> list;
            for (int i = 0; i < lines; ++i) {
                item(5000 + i, "N33000");
                list.emplace_back(5000 + i, i + 1);
            }
            record["first_purchase_reward"] = engine::Value(items(list));
        }
        UserDataManager::getInstance()->addFirstPurchaseGiftData(record);
    }
    // Hands back a window that is already built, so callers may read its root at once. The checks
    // are EXPECT_ because ASSERT_ cannot be used in a function that returns a value.
    FirstPurchaseWindowWidget* open() {
        FirstPurchaseWindowWidget* window = FirstPurchaseWindowWidget::create();
        EXPECT_NE(window, nullptr);
        WindowController::getInstance()->showWindowInMiddle(window);
        // Built once the shop sheet has loaded.
        EXPECT_EQ(window->getRootWidget(), nullptr);
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        EXPECT_NE(window->getRootWidget(), nullptr);
        return window;
    }
    PopupLayer* popup = nullptr;
};

TEST_F(FirstPurchaseWindowTest, ProgressGoalAndCountdownOfARunningOffer) {
    const int64_t expiry = client_timestamp() + 3600000;
    offer(1, 120, 300, expiry);
    FirstPurchaseWindowWidget* window = open();
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(textOf(root, "Label_nm"), "Gems bought: 120/300");
    EXPECT_EQ(textOf(root, "Label_text1"), "The gift comes with your first 300 gems bought");
    EXPECT_EQ(textOf(root, "Label_buy"), text("B100265"));
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, "ProgressBar_1"));
    ASSERT_NE(bar, nullptr);
    // 120 * 100 / 300 = 40.
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(textOf(root, "Label_time2"), "01:00:00");
    EXPECT_FLOAT_EQ(window->getContentSize().height, 505);
    // The countdown is rebuilt on the first frame, then every tenth.
    engine::Clock::advance(2000);
    frames(1);
    EXPECT_EQ(textOf(root, "Label_time2"), getTimestampDeviationString(expiry, true));
    const std::string shown = textOf(root, "Label_time2");
    // Five seconds pass on the clock while only nine frames run, so a label rebuilt too early
    // would differ from the kept text.
    engine::Clock::advance(5000);
    frames(9);
    EXPECT_EQ(textOf(root, "Label_time2"), shown);
    frames(1);
    EXPECT_EQ(textOf(root, "Label_time2"), getTimestampDeviationString(expiry, true));
}

TEST_F(FirstPurchaseWindowTest, EdgesOfTheGoalTheLinesAndTheExpiry) {
    struct Case {
        int gems;
        int goal;
        float percent;
    };
    // A goal of 0 must give an empty bar although nothing can be divided by it, and 1 of 3 shows
    // that the percentage keeps its fraction.
    for (const Case& c : {Case{0, 0, 0}, Case{300, 300, 100}, Case{1, 3, 100.0f / 3}}) {
        offer(1, c.gems, c.goal, client_timestamp(), 9);
        FirstPurchaseWindowWidget* window = open();
        auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(window->getRootWidget(), "ProgressBar_1"));
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->getPercent(), c.percent, 0.001f) << c.gems << "/" << c.goal;
        // Nine lines show seven and scroll.
        EXPECT_FLOAT_EQ(window->getContentSize().height, 855);
        ASSERT_NE(window->getRewardList(), nullptr);
        EXPECT_FLOAT_EQ(window->getRewardList()->getContentSize().height, 350);
        // The list is as wide as the screen, and so is the window that holds it.
        EXPECT_LE(window->getRewardList()->getContentSize().width, window->getContentSize().width);
        EXPECT_EQ(window->getRewardList()->getItems().size(), 9u);
        // An expiry exactly now still shows the time.
        EXPECT_EQ(textOf(window->getRootWidget(), "Label_time2"), "00:00:00");
    }
}

TEST_F(FirstPurchaseWindowTest, WhileRunningTheButtonOpensTheShopAndCloses) {
    offer(1, 0, 300, client_timestamp() + 60000);
    FirstPurchaseWindowWidget* window = open();
    // The two handlers share out a tap: for a running offer the staying one must decline the
    // button, so that the closing one gets it.
    EXPECT_FALSE(window->onClickAndStay(tapOn(window->getRootWidget(), "Button_buy")));
    EXPECT_TRUE(window->onClickAndClose(tapOn(window->getRootWidget(), "Button_buy")));
    EXPECT_TRUE(window->onClickAndClose(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_EQ(sentCount("fpr"), 0u);
    // An offer gone by the tap: the button just closes.
    UserDataManager::getInstance()->resetAllData();
    // The widgets were built while the offer was held, so this tap shows that the handler goes by
    // the data of the moment.
    EXPECT_TRUE(window->onClickAndClose(tapOn(window->getRootWidget(), "Button_buy")));
}

TEST_F(FirstPurchaseWindowTest, AClaimIsSentOnceAndEndsOnItsAnswerRefusalOrTimeOut) {
    offer(2, 300, 300, client_timestamp() + 60000);
    FirstPurchaseWindowWidget* window = open();
    engine::Widget* button = ui_get_child_widget(window->getRootWidget(), "Button_buy");
    EXPECT_EQ(textOf(window->getRootWidget(), "Label_buy"), text("B100058"));
    // With the gift ready the same button must not close the window, which has to stay for the
    // answer.
    EXPECT_FALSE(window->onClickAndClose(tapOn(window->getRootWidget(), "Button_buy")));
    EXPECT_TRUE(window->onClickAndStay(tapOn(window->getRootWidget(), "Button_buy")));
    EXPECT_EQ(sentCount("fpr"), 1u);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(button));
    // A second tap on the dimmed button sends nothing.
    EXPECT_FALSE(window->onClickAndStay(tapOn(window->getRootWidget(), "Button_buy")));
    EXPECT_EQ(sentCount("fpr"), 1u);

    // Refused: the button works again.
    engine::ValueMap refusal{{"response_status", 400}, {error_answer::kAnswerCodeKey, "efpr"}};
    // The notice carries a pointer to the map, so the map has to live until the post returns.
    engine::NotificationCenter::getInstance().postNotification("logic_error_message", &refusal);
    frames(1);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));
    EXPECT_TRUE(window->onClickAndStay(tapOn(window->getRootWidget(), "Button_buy")));
    EXPECT_EQ(sentCount("fpr"), 2u);

    // No answer: the spinner gives up after 30 s.
    engine::Clock::advance(31000);
    // 31000 ms is one second past the limit; the spinner can notice that only when frames run
    // after the clock has moved.
    frames(3);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(button));

    // Claimed: every popup window closes.
    EXPECT_TRUE(window->onClickAndStay(tapOn(window->getRootWidget(), "Button_buy")));
    // Counting starts after the claim was sent, so the one close expected below can only come from
    // the claimed notice or the frame after it.
    int closes = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&](const engine::Notice&) { ++closes; }, "ui_close_all_window");
    engine::ValueMap claimed;
    engine::NotificationCenter::getInstance().postNotification(notice::kUiFirstPurchaseRewardClaimed, &claimed);
    frames(1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace recharge_test
