// The shop windows of the popup host: pack and rich pack buttons, their
// callbacks, and the purchase score's weekly line, for packs the shop holds.

#include <string>

#include "../CommonPopup/HostedStage.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "View/Recharge/GoldStreakWindowWidget.h"
#include "View/Recharge/RechargeBagWindowWidget.h"
#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Recharge/RechargeRichBagWidget.h"

namespace {

// The stored packs have an id and nothing else, so the windows must also cope with records that
// lack name, price, contents and pictures.
class ShopWindowsTest : public HostedStage {
protected:
    void SetUp() override {
        HostedStage::SetUp();
        engine::ValueVector packs;
        for (int id : {9, 10, 42, 43}) packs.push_back(engine::Value(engine::ValueMap{{"id", engine::Value(id)}}));
        RechargeDataManager::getInstance()->addGiftBagDatas(packs);
    }
    // The packs live in a singleton and would be seen by later tests; they are cleared before the
    // base takes its stage down.
    void TearDown() override {
        RechargeDataManager::getInstance()->clearGiftBagDatas();
        HostedStage::TearDown();
    }
};

TEST_F(ShopWindowsTest, FreshWindowsCallHarmlessDefaults) {
    auto* bag = add<RechargeBagWindowWidget>();
    auto* rich = add<RechargeRichBagWidget>();
    auto* streak = add<GoldStreakWindowWidget>();
    ASSERT_TRUE(bag && rich && streak);
    EXPECT_EQ(bag->getGiftBagId(), 0);
    // No callback has been set here. The defaults must be callable, since calling an empty
    // std::function throws.
    bag->onConfirm();
    rich->onMoreClicked(RechargeContainerItemWidget::ItemInfo());
    rich->onBuyClicked(7);
    EXPECT_EQ(rich->getGiftBagId(), 0);
    EXPECT_FALSE(rich->isWindowFilled());
    EXPECT_FALSE(streak->isWeekly());
    // Before its fill the rich pack has no buttons and takes no tap.
    EXPECT_FALSE(rich->canBeClosed(tapNowhere()));
    EXPECT_FALSE(rich->onClick(tapNowhere()));
    const RechargeContainerItemWidget::ItemInfo info;
    // A fresh record is the total score: kind GoldStreak, no pack and not weekly. Code that fills
    // in just some of the fields relies on this.
    EXPECT_EQ(info.type, RechargeContainerItemWidget::ItemType::GoldStreak);
    EXPECT_EQ(info.giftBagId, 0);
    EXPECT_TRUE(info.productId.empty());
    EXPECT_FALSE(info.isWeekly);
}

TEST_F(ShopWindowsTest, PackBuysThroughTheGivenCallback) {
    auto* bag = add<RechargeBagWindowWidget>();
    ASSERT_NE(bag, nullptr);
    int buys = 0;
    // The buy callback is handed over with the fill, unlike the rich pack's, which are public
    // members set apart from it.
    bag->updateBag(42, [&buys] { ++buys; });
    EXPECT_EQ(bag->getGiftBagId(), 42);
    engine::Widget* root = bag->getRootWidget();
    // The two questions split the buttons: canBeClosed answers for the close button and onClick
    // for the buy button. Neither takes the other's tap, so closing can never buy.
    EXPECT_TRUE(bag->canBeClosed(tapOn(root, "Button_close")));
    EXPECT_FALSE(bag->canBeClosed(tapOn(root, "Button_buy")));
    EXPECT_FALSE(bag->onClick(tapOn(root, "Button_close")));
    EXPECT_TRUE(bag->onClick(tapOn(root, "Button_buy")));
    EXPECT_EQ(buys, 1);
    // A refill replaces the callback.
    int other = 0;
    bag->updateBag(43, [&other] { ++other; });
    EXPECT_TRUE(bag->onClick(tapOn(root, "Button_buy")));
    // The first count stays at 1, which shows that the old callback was replaced and not called
    // along with the new one.
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(ShopWindowsTest, RichPackWindowOffersMoreBuyAndClose) {
    auto* rich = add<RechargeRichBagWidget>();
    ASSERT_NE(rich, nullptr);
    rich->updateBagWindowImmediately(9);
    ASSERT_NE(rich->getUpperPart(), nullptr);
    ASSERT_NE(rich->getLowerPart(), nullptr);
    EXPECT_TRUE(rich->isWindowFilled());
    // The height is the sum of the two parts, so it follows their layout instead of a fixed
    // number.
    EXPECT_EQ(rich->getContentSize().height,
              rich->getUpperPart()->getContentSize().height + rich->getLowerPart()->getContentSize().height);
    // Starts at -1 because 0 is the id of an unfilled window; a callback that passed such an id
    // would be told apart from one not called.
    int bought = -1;
    int more = 0;
    rich->onBuyClicked = [&bought](int id) { bought = id; };
    rich->onMoreClicked = [&more](const RechargeContainerItemWidget::ItemInfo& info) { more = info.giftBagId; };
    EXPECT_TRUE(rich->onClick(tapOn(rich->getLowerPart(), "Button_buy")));
    EXPECT_EQ(bought, 9);
    // The window has no "more": it is the pack's whole view.
    EXPECT_FALSE(rich->onClick(tapOn(rich->getLowerPart(), "Button_more")));
    EXPECT_EQ(more, 0);
    EXPECT_TRUE(rich->canBeClosed(tapOn(rich->getUpperPart(), "Button_close")));
    EXPECT_FALSE(rich->canBeClosed(tapOn(rich->getLowerPart(), "Button_buy")));
    // A second fill reuses the parts.
    engine::Widget* upper = rich->getUpperPart();
    // Comparing the pointers shows that the part is kept and refilled. Pointers and taps taken
    // from it stay usable across fills, and no second set of parts piles up.
    rich->updateBagWindowImmediately(10);
    EXPECT_EQ(rich->getUpperPart(), upper);
    EXPECT_EQ(rich->getGiftBagId(), 10);
}

TEST_F(ShopWindowsTest, WeeklyScoreShowsItsTimeLine) {
    auto* streak = add<GoldStreakWindowWidget>();
    ASSERT_NE(streak, nullptr);
    // Weekly comes first, so the second turn has to hide a line that is already visible. The test
    // stores no score itself: the line follows the flag and not the figures.
    for (bool weekly : {true, false}) {
        streak->updateGoldStreak(weekly);
        EXPECT_EQ(streak->isWeekly(), weekly);
        EXPECT_EQ(ui_get_child_widget(streak->getRootWidget(), "Label_time")->isVisible(), weekly);
    }
    EXPECT_TRUE(streak->canBeClosed(tapOn(streak->getRootWidget(), "Button_close")));
}

}  // namespace
