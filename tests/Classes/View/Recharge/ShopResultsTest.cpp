// What a purchase and a purchase-score level brought: the windows' lines,
// sizes, texts, the wait for the shop sheet and the close.

#include <string>
#include <vector>

#include "2d/Label.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ShopStage.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"

namespace recharge_test {
namespace {

class ShopResultsTest : public ShopStage {
protected:
    template <typename T>
    T* add() {
        T* window = T::create();
        EXPECT_NE(window, nullptr);
        if (window != nullptr) scene_->addChild(window);
        return window;
    }
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    }
    // A reward of n items.
    static engine::ValueMap reward(int n) {
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < n; ++i) {
            item(200 + i, "item_" + std::to_string(200 + i));
            list.emplace_back(200 + i, i + 1);
        }
        return items(list);
    }
};

TEST_F(ShopResultsTest, PurchaseShowsItsGemsAndGrowsWithItsLines) {
    const std::vector<std::pair<int, float>> cases{{0, 370}, {3, 478}, {7, 550}};
    for (const auto& [lines, height] : cases) {
        auto* window = add<RechargeSuccessWindowWidget>();
        window->rechargeSuccess({{"diamond", 1234567}, {"reward_content", reward(lines)}});
        EXPECT_EQ(window->getRootWidget(), nullptr);
        sheetLoaded();
        ASSERT_NE(window->getRootWidget(), nullptr);
        EXPECT_FLOAT_EQ(window->getContentSize().height, height) << lines;
        EXPECT_FLOAT_EQ(window->getItemsWidget()->getContentSize().height, 44.0f * std::min(lines, 5)) << lines;
        EXPECT_EQ(window->getItemsWidget()->getItems().size(), static_cast<std::size_t>(lines));
        EXPECT_EQ(window->getDiamondLabel()->getString(), "1,234,567");
        EXPECT_TRUE(shown(window->getRootWidget(), "Panel_3"));
        EXPECT_FALSE(shown(window->getRootWidget(), "Panel_2"));
        EXPECT_EQ(ui_get_child_button(window->getRootWidget(), "Button_close")->getTitleText(), "Close");
        window->removeFromParent();
    }
}

TEST_F(ShopResultsTest, AllianceGiftsWithoutIdCountOrDescriptionAddNoLine) {
    AllianceGiftDesc::addAllianceGiftDesc({{"id", 12}, {"type", 1}, {"name", "gift_12"}, {"icon", "gift_icon"}});
    engine::ValueVector gifts;
    for (auto [id, nums] : {std::pair{12, 0}, {0, 3}, {13, 2}, {12, 4}}) {
        gifts.push_back(engine::Value(engine::ValueMap{{"gift_id", id}, {"gift_nums", nums}}));
    }
    gifts.push_back(engine::Value(7));
    auto* window = add<RechargeRewardWindowWidget>();
    window->showRechargeReward({{"level", 4}, {"alliance_gift", gifts}});
    ASSERT_EQ(window->getLines().size(), 1u);
    EXPECT_EQ(window->getLines()[0].name, "gift_12");
    EXPECT_EQ(window->getLines()[0].count, 4);
    EXPECT_EQ(window->getLines()[0].type, 5);
    sheetLoaded();
    engine::Widget* panel = ui_get_child_widget(window->getRootWidget(), "Panel_2");
    EXPECT_TRUE(shown(window->getRootWidget(), "Panel_2"));
    EXPECT_FALSE(shown(window->getRootWidget(), "Panel_3"));
    EXPECT_EQ(textOf(panel, "Label_text2"), "Purchase score level 4 reached!");
    EXPECT_TRUE(window->onClickAndClose(tapOn(window->getRootWidget(), "Button_k")));
    EXPECT_TRUE(window->onClickAndClose(tapOn(window->getRootWidget(), "Button_close")));
    EXPECT_FALSE(window->onClickAndClose(tapNowhere()));
}

TEST_F(ShopResultsTest, AWindowClosedBeforeTheSheetBuildsNothing) {
    auto* window = add<RechargeSuccessWindowWidget>();
    window->rechargeSuccess({});
    EXPECT_FALSE(window->onClickAndClose(tapNowhere()));
    window->removeFromParent();
    frames(1);
    sheetLoaded();
    frames(1);
    auto* kept = add<RechargeSuccessWindowWidget>();
    kept->rechargeSuccess({{"diamond", 5}});
    kept->rechargeSuccess({{"diamond", 6}});
    sheetLoaded();
    EXPECT_EQ(kept->getDiamondLabel()->getString(), "6");
}

}  // namespace
}  // namespace recharge_test
