// What a purchase and a purchase-score level brought: the windows' lines,
// sizes, texts, the wait for the shop sheet and the close.

#include <string>
#include <vector>

#include "2d/Label.h"
#include "Controller/RechargeController.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/ItemHandlers.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ScreenCheck.h"
#include "ShopStage.h"
#include "View/Main/PopupLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"

namespace recharge_test {
namespace {

// Checks the windows that show what a purchase or a purchase-score level brought. The data is
// handed over first and kept; the widgets are built when the image-loaded notice comes, so a test
// fills the window, posts the notice and only then reads the root. One test goes the whole way
// from the exchange answer through the popup layer to a window over the shop. The others add a
// window straight to the stage.
class ShopResultsTest : public ShopStage {
protected:
    template <typename T>
    T* add() {
        T* window = T::create();
        EXPECT_NE(window, nullptr);
        // EXPECT_ only reports a null window, so the guard keeps it from being added to the stage.
        if (window != nullptr) scene_->addChild(window);
        return window;
    }
    // Reaches only windows that are waiting at this moment; one created later needs a notice of
    // its own.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    }
    // A reward of n items.
    static engine::ValueMap reward(int n) {
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < n; ++i) {
            // Each id is entered in the item table as well, because a reward item without an entry
            // there would give no line.
            item(200 + i, "item_" + std::to_string(200 + i));
            list.emplace_back(200 + i, i + 1);
        }
        return items(list);
    }
};

TEST_F(ShopResultsTest, PurchaseShowsItsGemsAndGrowsWithItsLines) {
    // Each line adds 56 up to five lines: 370 + 3 * 56 = 538, and 370 + 5 * 56 = 650 for seven,
    // the rest being reached by scrolling.
    const std::vector<std::pair<int, float>> cases{{0, 370}, {3, 538}, {7, 650}};
    for (const auto& [lines, height] : cases) {
        auto* window = add<RechargeSuccessWindowWidget>();
        window->rechargeSuccess({{"diamond", 1234567}, {"reward_content", reward(lines)}});
        EXPECT_EQ(window->getRootWidget(), nullptr);
        sheetLoaded();
        ASSERT_NE(window->getRootWidget(), nullptr);
        EXPECT_FLOAT_EQ(window->getContentSize().height, height) << lines;
        // Every line in view is whole.
        EXPECT_FLOAT_EQ(window->getItemsWidget()->getContentSize().height,
                        RechargeBagItemsWidget::kRowHeight * static_cast<float>(std::min(lines, 5)))
            << lines;
        // The headings and the close cross keep to the window's top, clear of the lines.
        engine::Widget* panel = ui_get_child_widget(window->getRootWidget(), "Panel_3");
        engine::Widget* cross = ui_get_child_widget(window->getRootWidget(), "Button_k");
        EXPECT_FLOAT_EQ(panel->getPositionY() + panel->getContentSize().height, height) << lines;
        // For three lines the cross is at 538 - 30 = 508; it moves up as the window grows.
        EXPECT_FLOAT_EQ(cross->getPositionY(), height - 30) << lines;
        EXPECT_LE(window->getItemsWidget()->getPositionY() + window->getItemsWidget()->getContentSize().height,
                  panel->getPositionY())
            << lines;
        // All lines are held, also the two of seven that are out of view.
        EXPECT_EQ(window->getItemsWidget()->getItems().size(), static_cast<std::size_t>(lines));
        EXPECT_EQ(window->getDiamondLabel()->getString(), "1,234,567");
        // Panel_3 carries the headings of a purchase, Panel_2 those of a score level; just one of
        // them may show.
        EXPECT_TRUE(shown(window->getRootWidget(), "Panel_3"));
        EXPECT_FALSE(shown(window->getRootWidget(), "Panel_2"));
        EXPECT_EQ(ui_get_child_button(window->getRootWidget(), "Button_close")->getTitleText(), "Close");
        window->removeFromParent();
    }
}

// The purchase answer's window, shown by the window host over the shop the
// purchase was made in, as a player sees it.
TEST_F(ShopResultsTest, ThePurchaseWindowSpansTheScreenOverTheShop) {
    PopupLayer* popup = PopupLayer::create();
    ASSERT_NE(popup, nullptr);
    scene_->addChild(popup, 10000);
    // Called only so that the controller exists by the time the exchange answer is posted.
    RechargeController::getInstance();
    auto* shop = RechargeLayer::create();
    ASSERT_NE(shop, nullptr);
    scene_->addChild(shop, RechargeLayer::kTag);
    shop->updateRechargeList();
    sheetLoaded();
    // The week began one second ago and ends in five, so the shop is drawn while a score week is
    // running.
    score({{"week_starttime", static_cast<double>(kNow - 1000)}, {"week_endtime", static_cast<double>(kNow + 5000)}});
    engine::ValueVector offers{engine::Value(pack(5, 1))};
    // The pack goes in through the handler of the server's message, as it would in play.
    OpenNewExchangeShopHandler::getInstance()->handle({{"giftbag_list", offers}});
    frames(1);
    engine::ValueMap answer{{"diamond", 750}, {"reward_content", reward(2)}};
    engine::NotificationCenter::getInstance().postNotification(notice::kUiExchangeOk, &answer);
    // The purchase window was created by the answer above, after the first notice, so it needs
    // this second one to be built.
    sheetLoaded();
    frames(1);
    ASSERT_EQ(popup->getWindows().size(), 1u);
    auto* window = dynamic_cast<RechargeSuccessWindowWidget*>(popup->getWindows().back());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getRootWidget(), nullptr);
    // Edge to edge, its texts and its list centred on the screen.
    const engine::Vec2 left = window->convertToWorldSpace(engine::Vec2(0, 0));
    // The corners are taken in world space, so an offset of any parent would show up in them.
    const engine::Vec2 right = window->convertToWorldSpace(engine::Vec2(window->getContentSize().width, 0));
    EXPECT_FLOAT_EQ(left.x, 0);
    EXPECT_FLOAT_EQ(right.x, kViewWidth);
    for (const char* name : {"Label_text1", "Label_4", "Button_close"}) {
        engine::Widget* widget = ui_get_child_widget(window->getRootWidget(), name);
        ASSERT_NE(widget, nullptr) << name;
        // Half the widget's width in its own space is its middle, whatever its anchor point is.
        EXPECT_FLOAT_EQ(widget->convertToWorldSpace(engine::Vec2(widget->getContentSize().width / 2, 0)).x,
                        kViewWidth / 2)
            << name;
    }
    EXPECT_FLOAT_EQ(window->getItemsWidget()->getContentSize().width, window->getContentSize().width);
    // Nothing of the shop shows beside it, under its close button (as drawn:
    // the made-up rewards' names are keys of no table, their pictures none the sample ships).
    screen_check::Options drawn;
    drawn.allowed = screen_check::sampleAllowances();
    drawn.allowed.push_back({"RechargeBagItemsWidget/TableView/Node/TableCell/root/Image_icon", "",
                             "the made-up rewards name pictures the sample does not ship"});
    // An empty description means that the check found nothing beyond the allowances.
    EXPECT_EQ(screen_check::describe(screen_check::check(scene_, drawn)), "");
}

TEST_F(ShopResultsTest, AllianceGiftsWithoutIdCountOrDescriptionAddNoLine) {
    AllianceGiftDesc::addAllianceGiftDesc({{"id", 12}, {"type", 1}, {"name", "gift_12"}, {"icon", "gift_icon"}});
    engine::ValueVector gifts;
    // A count of 0, an id of 0 and the id 13, which has no description, each drop their entry;
    // only the last pair is complete.
    for (auto [id, nums] : {std::pair{12, 0}, {0, 3}, {13, 2}, {12, 4}}) {
        gifts.push_back(engine::Value(engine::ValueMap{{"gift_id", id}, {"gift_nums", nums}}));
    }
    // An entry that is a plain number and not a map has to be passed over as well.
    gifts.push_back(engine::Value(7));
    auto* window = add<RechargeRewardWindowWidget>();
    window->showRechargeReward({{"level", 4}, {"alliance_gift", gifts}});
    // The lines are worked out when the data comes in, so they can be read before the sheet has
    // loaded.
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
    // No widgets exist yet, so the handler has to manage without a root.
    EXPECT_FALSE(window->onClickAndClose(tapNowhere()));
    window->removeFromParent();
    frames(1);
    // The notice comes after the window has left the stage and a frame has run; it must not reach
    // the closed window.
    sheetLoaded();
    frames(1);
    auto* kept = add<RechargeSuccessWindowWidget>();
    kept->rechargeSuccess({{"diamond", 5}});
    // A second result before the build replaces the first, so the label reads 6 and not 5 or 11.
    kept->rechargeSuccess({{"diamond", 6}});
    sheetLoaded();
    EXPECT_EQ(kept->getDiamondLabel()->getString(), "6");
}

}  // namespace
}  // namespace recharge_test
