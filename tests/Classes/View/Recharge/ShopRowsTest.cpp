// The shop's row widgets and their container: the plain gem pack, the normal
// pack, the purchase score with its window, and the rich pack as a row and
// as a window.

#include <string>
#include <vector>

#include "2d/Label.h"
#include "ShopStage.h"
#include "View/Recharge/GoldStreakWidget.h"
#include "View/Recharge/GoldStreakWindowWidget.h"
#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Recharge/RechargeContainerItemWidget.h"
#include "View/Recharge/RechargeNormalBagWidget.h"
#include "View/Recharge/RechargeNormalItemWidget.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"

namespace recharge_test {
namespace {

using ItemType = RechargeContainerItemWidget::ItemType;
using Info = RechargeContainerItemWidget::ItemInfo;

// The tests store packs or scores first and then hand a widget a small record of kind, id, product
// id and weekly flag. Titles, prices, gems and contents are looked up by that id, so a fill that
// comes before its packs() call finds nothing to show.
class ShopRowsTest : public ShopStage {
protected:
    // Hangs the new widget on the running scene, so that frames and taps reach it. A null result
    // is reported with EXPECT because gtest's fatal ASSERT needs a function that returns void; the
    // caller still gets the null pointer.
    template <typename T>
    T* add() {
        T* widget = T::create();
        EXPECT_NE(widget, nullptr);
        if (widget != nullptr) scene_->addChild(widget);
        return widget;
    }
    // A child that is absent and a child that is no ImageView both end as "<missing>", since
    // dynamic_cast gives null for either. A comparison then fails with a readable text instead of
    // a crash.
    static std::string imageOf(engine::Widget* root, const char* name) {
        auto* view = dynamic_cast<engine::ImageView*>(ui_get_child_widget(root, name));
        return view != nullptr ? view->getImage().describe() : "<missing>";
    }
    // A reward of n different items.
    static engine::ValueMap manyItems(int n) {
        // Ids count up from 100, so n = 3 gives items 100, 101 and 102, one piece of each. Each id
        // is also entered in the item tables through item(), so a widget that looks up its name or
        // icon finds a row.
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < n; ++i) {
            item(100 + i, "item_" + std::to_string(100 + i));
            list.emplace_back(100 + i, 1);
        }
        return items(list);
    }
};

TEST_F(ShopRowsTest, RowHeightsByKind) {
    // Kinds 0 to 3 are the purchase score, the normal pack, the rich pack and the gem pack. 4 and
    // -1 lie just outside them and must give height 0.
    const std::vector<std::pair<int, float>> cases{{0, 270}, {1, 600}, {2, 993}, {3, 230}, {4, 0}, {-1, 0}};
    for (const auto& [kind, height] : cases) {
        // The kind is streamed into the message, because the loop would otherwise not tell which
        // case failed.
        EXPECT_FLOAT_EQ(RechargeContainerItemWidget::getHeight(static_cast<ItemType>(kind)), height) << kind;
    }
}

TEST_F(ShopRowsTest, GemRowShowsItsPictureGemsAndPriceAndBuys) {
    // The picture's frame has to be in the cache before the row is filled, or the image could not
    // be found by that name.
    frame("chongzhi_gold03.png");
    // The first pack replaces the default 1200 gems, which also exercises the thousands
    // separators; the second keeps every default, including the price of 4.99.
    packs({pack(33002, 0, {{"diamond", 1234567}}), pack(40000, 0)});
    auto* row = add<RechargeNormalItemWidget>();
    row->updateItem({ItemType::NormalItem, 33002, "gems_33002", false});
    EXPECT_EQ(imageOf(row->getLayoutWidget(), "Image_icon1"), "frame:chongzhi_gold03.png");
    EXPECT_EQ(row->getDiamondLabel()->getString(), "1,234,567");
    EXPECT_EQ(textOf(row->getLayoutWidget(), "Label_number"), "$4.99");
    EXPECT_EQ(textOf(row->getLayoutWidget(), "Label_buy"), "Buy");
    // An id outside the table keeps the picture shown.
    row->updateItem({ItemType::NormalItem, 40000, "gems_40000", false});
    EXPECT_EQ(imageOf(row->getLayoutWidget(), "Image_icon1"), "frame:chongzhi_gold03.png");
    // A pack gone leaves the row as it was.
    row->updateItem({ItemType::NormalItem, 77, "", false});
    // Id 77 is not stored, so the row keeps its earlier record whole. The buy tap below must
    // therefore buy 40000, the pack still on view, and not 77.
    EXPECT_EQ(row->getItemInfo().giftBagId, 40000);
    int bought = 0;
    row->onBuyClicked = [&bought](int id) { bought = id; };
    // The result of onClick tells whether the tap was taken; a tap off the button must neither be
    // taken nor call the callback.
    EXPECT_FALSE(row->onClick(tapNowhere()));
    EXPECT_TRUE(row->onClick(tapOn(row->getLayoutWidget(), "Button_bt")));
    EXPECT_EQ(bought, 40000);
}

TEST_F(ShopRowsTest, NormalPackRowShowsThreeContentsTitleBonusAndTime) {
    // Pack 5 carries twelve contents, far more than the row has places for, and a name key that
    // the default packs do not use. Pack 6 ended five seconds before the clock's start.
    packs({pack(5, 1, {{"reward_content", manyItems(12)}, {"name", "no_such_key"}}),
           pack(6, 1, {{"endtime", static_cast<double>(kNow - 5000)}})});
    auto* row = add<RechargeNormalBagWidget>();
    row->updateBag({ItemType::NormalBag, 5, "gems_5", false});
    engine::Widget* layout = row->getLayoutWidget();
    // Three of the twelve contents are shown; the full set is left to the view behind "More".
    EXPECT_EQ(row->getBagItemsWidget()->getItems().size(), 3u);
    EXPECT_EQ(textOf(layout, "Label_top"), "Gift Pack");
    EXPECT_EQ(textOf(layout, "Label_text1"), "+1,500 bonus gems");
    EXPECT_EQ(row->getDiamondLabel()->getString(), "1,200");
    EXPECT_EQ(ui_get_child_button(layout, "Button_more")->getTitleText(), "More");
    row->updateBag({ItemType::NormalBag, 6, "gems_6", false});
    // The time left would be minus five seconds; it is held at zero instead of running negative.
    EXPECT_EQ(textOf(layout, "Label_14"), "Time left: 00:00:00");
    Info more;
    int bought = 0;
    // The two callbacks differ in what they carry: "More" hands on the row's whole record, while
    // buying hands on the pack id alone.
    row->onMoreClicked = [&more](const Info& info) { more = info; };
    row->onBuyClicked = [&bought](int id) { bought = id; };
    EXPECT_FALSE(row->onClick(tapNowhere()));
    EXPECT_TRUE(row->onClick(tapOn(layout, "Button_more")));
    EXPECT_EQ(more.giftBagId, 6);
    EXPECT_TRUE(row->onClick(tapOn(layout, "Button_buy")));
    EXPECT_EQ(bought, 6);
}

TEST_F(ShopRowsTest, NormalPackTimeRefreshesEveryTenthFrame) {
    // The end is 60,000 ms ahead, which the label writes as minutes and seconds, 01:00.
    packs({pack(5, 1, {{"endtime", static_cast<double>(kNow + 60000)}})});
    auto* row = add<RechargeNormalBagWidget>();
    row->updateBag({ItemType::NormalBag, 5, "gems_5", false});
    engine::Widget* layout = row->getLayoutWidget();
    EXPECT_EQ(textOf(layout, "Label_14"), "Time left: 01:00");
    // Frame 0 refreshes, frames 1 to 9 do not, frame 10 does.
    engine::Clock::advance(2000);
    // The fill wrote the label but ran no frame, so this step is frame 0: 60 - 2 = 58 seconds.
    frames(1);
    EXPECT_EQ(textOf(layout, "Label_14"), "Time left: 00:58");
    engine::Clock::advance(2000);
    // These are frames 1 to 9. Four seconds have gone by now, yet the label still holds the 58
    // written at frame 0.
    frames(9);
    EXPECT_EQ(textOf(layout, "Label_14"), "Time left: 00:58");
    // Frame 10 works out the time from the clock and not from the last label, so it catches up in
    // one go: 60 - 4 = 56 seconds.
    frames(1);
    EXPECT_EQ(textOf(layout, "Label_14"), "Time left: 00:56");
}

TEST_F(ShopRowsTest, PurchaseScoreRowShowsTotalOrWeeklyScore) {
    // Both scores are stored together with different numbers, so a mix-up shows. The week has
    // 10000 - 2500 = 7500 to go and a bar of 25 percent; the total has 1000 - 100 = 900 to go and
    // a bar of 10 percent.
    score({{"score", 100},
           {"score_max", 1000},
           {"score_level", 4},
           {"week_score", 2500},
           {"week_score_max", 10000},
           {"week_score_level", 2},
           {"week_starttime", static_cast<double>(kNow - 1000)},
           {"week_endtime", static_cast<double>(kNow + 120000)}});
    auto* row = add<GoldStreakWidget>();
    engine::Widget* root = row->getRootWidget();
    row->updateGoldStreak({ItemType::GoldStreak, 0, "", true});
    EXPECT_TRUE(shown(root, "Image_icon2"));
    EXPECT_FALSE(shown(root, "Image_icon1"));
    EXPECT_TRUE(shown(root, "Panel_font1"));
    EXPECT_FALSE(shown(root, "Panel_font2"));
    // Both font panels hold a child named "Label_text", so the search starts at the panel; from
    // the root it could find the one in the hidden panel.
    engine::Widget* week = ui_get_child_widget(root, "Panel_font1");
    EXPECT_EQ(textOf(week, "Label_text"), "7,500 gems to the next level");
    EXPECT_EQ(textOf(week, "Label_top"), "Weekly Purchase Score");
    EXPECT_EQ(textOf(week, "Label_time"), "Time left: 02:00");
    EXPECT_EQ(textOf(root, "Label_lv"), "Level 2");
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(root, "ProgressBar_1")->getPercent(), 25);
    // Another kind of record changes nothing.
    row->updateGoldStreak({ItemType::NormalBag, 5, "", false});
    EXPECT_TRUE(row->getItemInfo().isWeekly);
    row->updateGoldStreak({ItemType::GoldStreak, 0, "", false});
    EXPECT_TRUE(shown(root, "Image_icon1"));
    EXPECT_TRUE(shown(root, "Panel_font2"));
    EXPECT_FALSE(shown(root, "Panel_font1"));
    EXPECT_EQ(textOf(ui_get_child_widget(root, "Panel_font2"), "Label_text"), "900 gems to the next level");
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(root, "ProgressBar_1")->getPercent(), 10);
    Info more;
    // A fresh record already has isWeekly false. Setting it to true first means the false expected
    // below can have come from nowhere but the callback.
    more.isWeekly = true;
    row->onMoreClicked = [&more](const Info& info) { more = info; };
    EXPECT_FALSE(row->onClick(tapNowhere()));
    EXPECT_TRUE(row->onClick(tapOn(root, "Button_more")));
    EXPECT_FALSE(more.isWeekly);
}

TEST_F(ShopRowsTest, ScoreOfMaximumZeroDrawsAnEmptyBar) {
    // With a maximum of 0 the share 300 / 0 has no value, so row and window must both treat this
    // case apart and leave the bar at 0 percent.
    score({{"score", 300}, {"score_max", 0}, {"score_level", 1}});
    auto* row = add<GoldStreakWidget>();
    row->updateGoldStreak({ItemType::GoldStreak, 0, "", false});
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(row->getRootWidget(), "ProgressBar_1")->getPercent(), 0);
    auto* window = add<GoldStreakWindowWidget>();
    window->updateGoldStreak(false);
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(window->getRootWidget(), "ProgressBar_2")->getPercent(), 0);
}

TEST_F(ShopRowsTest, ScoreWindowSwitchesBetweenWeeklyAndTotal) {
    // The weekly figures leave 200 - 50 = 150 gems and fill the bar to 25 percent. No start of the
    // week is given: the window follows the flag passed to updateGoldStreak and does not check the
    // weekly period itself.
    score({{"score", 100}, {"score_max", 1000}, {"score_level", 4}, {"week_score", 50}, {"week_score_max", 200},
           {"week_score_level", 1}, {"week_endtime", static_cast<double>(kNow + 60000)}});
    auto* window = add<GoldStreakWindowWidget>();
    engine::Widget* root = window->getRootWidget();
    window->updateGoldStreak(true);
    EXPECT_TRUE(shown(root, "Label_time"));
    EXPECT_EQ(textOf(root, "Label_time"), "Time left: 01:00");
    EXPECT_EQ(textOf(root, "Label_text1"), "Level 1");
    EXPECT_EQ(textOf(root, "Label_text2"), "150 gems to the next level");
    // The expected text is read by key from the language table, so the check is on which text is
    // chosen for the mode and not on its wording.
    EXPECT_EQ(textOf(root, "Label_text3"), text("202311"));
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(root, "ProgressBar_2")->getPercent(), 25);
    window->updateGoldStreak(false);
    // The same window is filled again, so whatever the weekly mode had shown must be taken back
    // and not just left unset.
    EXPECT_FALSE(shown(root, "Label_time"));
    EXPECT_EQ(textOf(root, "Label_text3"), text("202309"));
    EXPECT_EQ(textOf(root, "Label_text1"), "Level 4");
    EXPECT_TRUE(window->canBeClosed(tapOn(root, "Button_close")));
}

TEST_F(ShopRowsTest, RichPackRowAndWindowDifferInButtonsContentsAndSize) {
    // Six contents are enough to tell the row, which shows three, from the window, which shows all
    // six.
    packs({pack(7, 2, {{"reward_content", manyItems(6)}, {"des_bonus", ""}, {"image1", "bg1"}, {"image2", "bg2"}})});
    auto* row = add<RechargeRichBagWidget>();
    // Id 0 is not stored, so the fill stops before the upper and lower parts are built.
    row->updateBag({ItemType::RichBag, 0, "", false});
    EXPECT_EQ(row->getUpperPart(), nullptr);
    row->updateBag({ItemType::RichBag, 7, "gems_7", false});
    ASSERT_NE(row->getUpperPart(), nullptr);
    ASSERT_NE(row->getLowerPart(), nullptr);
    // This must agree with getHeight for the rich kind, which is tested above with the same
    // number.
    EXPECT_FLOAT_EQ(row->getContentSize().height, 993);
    EXPECT_EQ(row->getItemsWidget()->getItems().size(), 3u);
    EXPECT_TRUE(shown(row->getLowerPart(), "Button_more"));
    EXPECT_FALSE(shown(row->getUpperPart(), "Button_close"));
    EXPECT_FALSE(shown(row->getUpperPart(), "Panel_time"));
    EXPECT_EQ(textOf(ui_get_child_widget(row->getUpperPart(), "Panel_down"), "Label_text"), "+1,500 bonus gems");
    EXPECT_EQ(textOf(ui_get_child_widget(row->getUpperPart(), "Panel_top"), "Label_1"), "Gift Pack");
    EXPECT_EQ(textOf(row->getLowerPart(), "Label_top"), text("D33000"));
    // A row is part of the list and cannot be closed, even by a tap at the place of its hidden
    // close button.
    EXPECT_FALSE(row->canBeClosed(tapOn(row->getUpperPart(), "Button_close")));

    std::vector<std::string> posted;
    // The observers are added after the row's fill, so the record covers the window's opening and
    // both removals. They are registered under this fixture, and TearDown drops them by that key.
    // The name is captured by value because it changes with each turn of the loop.
    for (const char* name : {RechargeRichBagWidget::kOpenedEvent, RechargeRichBagWidget::kClosedEvent}) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [&posted, name](const engine::Notice&) { posted.push_back(name); }, name);
    }
    auto* window = add<RechargeRichBagWidget>();
    window->updateBagWindowImmediately(7);
    // The opening is posted during the fill itself, before any frame runs.
    EXPECT_EQ(posted, std::vector<std::string>{RechargeRichBagWidget::kOpenedEvent});
    EXPECT_EQ(window->getItemsWidget()->getItems().size(), 6u);
    EXPECT_FALSE(shown(window->getLowerPart(), "Button_more"));
    EXPECT_TRUE(shown(window->getUpperPart(), "Button_close"));
    // As a window the widget takes the full height of the view, 1136, where the row takes 993.
    EXPECT_FLOAT_EQ(window->getContentSize().height, kViewHeight);
    EXPECT_TRUE(window->canBeClosed(tapOn(window->getUpperPart(), "Button_close")));
    // A pack gone since: the buy tap is spent without a purchase.
    int bought = 0;
    // The callback is set after the fill and still used, so it is read at the time of the tap.
    window->onBuyClicked = [&bought](int id) { bought = id; };
    EXPECT_TRUE(window->onClick(tapOn(window->getLowerPart(), "Button_buy")));
    EXPECT_EQ(bought, 7);
    bought = 0;
    // An empty list replaces the stored packs while the window stays open. The pack is looked up
    // again at the tap, so the tap is taken but the callback is not called and the count stays at
    // the 0 set just before.
    packs({});
    EXPECT_TRUE(window->onClick(tapOn(window->getLowerPart(), "Button_buy")));
    EXPECT_EQ(bought, 0);
    // Only the window posts its close.
    row->removeFromParent();
    window->removeFromParent();
    frames(1);
    EXPECT_EQ(posted, (std::vector<std::string>{RechargeRichBagWidget::kOpenedEvent, RechargeRichBagWidget::kClosedEvent}));
}

TEST_F(ShopRowsTest, ContainerHoldsOnlyTheWidgetOfItsKind) {
    packs({pack(5, 1), pack(7, 2), pack(33000, 0)});
    auto* row = add<RechargeContainerItemWidget>();
    std::vector<int> bought;
    // The callback is given once, to the container, before any inner widget exists. It must still
    // reach the widgets made later, which the buy tap on the gem row proves.
    row->onBuyClicked = [&bought](int id) { bought.push_back(id); };
    row->updateItem({ItemType::RichBag, 7, "gems_7", false});
    ASSERT_NE(row->getRichBagWidget(), nullptr);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 993);
    row->updateItem({ItemType::NormalItem, 33000, "gems_33000", false});
    // A change of kind drops the old inner widget before the new one counts; the single child
    // below shows that it is gone from the tree and not merely hidden.
    EXPECT_EQ(row->getRichBagWidget(), nullptr);
    ASSERT_NE(row->getNormalItemWidget(), nullptr);
    EXPECT_EQ(row->getChildrenCount(), 1u);
    // The container's height follows the new kind, from 993 down to 230; a list that stacks these
    // rows depends on it.
    EXPECT_FLOAT_EQ(row->getContentSize().height, 230);
    EXPECT_TRUE(row->onClick(tapOn(row->getNormalItemWidget()->getLayoutWidget(), "Button_bt")));
    EXPECT_EQ(bought, std::vector<int>{33000});
    row->updateItem({ItemType::GoldStreak, 0, "", false});
    EXPECT_EQ(row->getNormalItemWidget(), nullptr);
    EXPECT_NE(row->getGoldStreakWidget(), nullptr);
    // A kind without a widget keeps only the record and takes no tap.
    row->updateItem({static_cast<ItemType>(9), 5, "", false});
    // The value 9 is no known kind. The record is stored all the same, so getItemInfo tells what
    // was asked for even when nothing is drawn.
    EXPECT_EQ(static_cast<int>(row->getItemInfo().type), 9);
    EXPECT_FALSE(row->onClick(tapNowhere()));
}

}  // namespace
}  // namespace recharge_test
