// A pack's or a reward's contents as lines, their drawing, and the pack
// window over them.

#include <memory>
#include <string>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "PictureFile.h"
#include "ShopStage.h"
#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Recharge/RechargeBagWindowWidget.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace recharge_test {
namespace {

using Line = RechargeBagItemsWidget::ItemInfo;

// Checks how rewards and packs turn into contents lines, how a table draws those lines, and how
// the pack window shows them with price and time. The config tables are filled first, since a line
// takes its name and icon from them; a content without an entry gives no line. Whole lists are
// compared as one string, so order, omissions and values are checked together. The pack window is
// then filled through updateBag, which takes the pack's id and the callback for its buy button.
std::string describe(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& line : lines) {
        // One line reads type:icon:name:count:quality and ends with a space, which is why the
        // expected strings end with one too. The types seen below are 0 resource, 1 item, 2
        // material, 3 gem, 4 equipment and 5 alliance gift.
        out += std::to_string(line.type) + ":" + line.icon + ":" + line.name + ":" + std::to_string(line.count) + ":" +
               std::to_string(line.quality) + " ";
    }
    return out;
}

class ShopContentsTest : public ShopStage {};

TEST_F(ShopContentsTest, RewardLinesComeItemsFirstThenResourcesAboveOne) {
    item(10, "item_10");
    // It comes out as type 4 with its quality of 4, but keeps the item's own icon and name.
    item(11, "item_11", 900, 4);  // stands for equipment 900
    EquipmentConfig::addEquipmentConfig({{"id", 900}});
    MaterialDesc::addMaterialDesc({{"id", 20}, {"name", "mat_20"}, {"icon", "icon_20"}, {"color", 2}});
    GemConfig::addGemConfig({{"id", 30}, {"name", "gem_30"}, {"icon", "icon_30"}, {"color", 2}});
    // Known to the item and the material tables: one line for each.
    item(40, "item_40");
    MaterialDesc::addMaterialDesc({{"id", 40}, {"name", "mat_40"}, {"icon", "icon_m40"}, {"color", 1}});
    auto reward = std::make_shared<RewardContent>();
    *reward = *RewardContent::getRewardContent(
        items({{10, 2}, {99, 5}, {11, 1}, {20, 3}, {30, 4}, {40, 6}, {10, 0}}, {{"food", 7}, {"gold", 3}}));
    // 0.9 stays under one and gives no line, while 12500.7 wood is cut to 12500.
    reward->setStone(0.9);
    reward->setWood(12500.7);
    // Item 99 is in no table and the second entry of item 10 has a count of 0, so both are
    // missing. Wood comes before food and silver although it was set last: the order of the
    // resources is fixed.
    EXPECT_EQ(describe(RechargeBagItemsWidget::getItemInfosByReward(reward)),
              "1:icon_10:item_10:2:0 4:icon_11:item_11:1:4 2:icon_20:mat_20:3:2 3:icon_30:gem_30:4:2 "
              "1:icon_40:item_40:6:0 2:icon_m40:mat_40:6:1 "
              "0:wood_icon:900401:12500:0 0:food_icon:900403:7:0 0:silver_icon:900404:3:0 ");
    EXPECT_TRUE(RechargeBagItemsWidget::getItemInfosByReward(nullptr).empty());
}

TEST_F(ShopContentsTest, PackLinesEndWithItsAllianceGifts) {
    AllianceGiftDesc::addAllianceGiftDesc({{"id", 1}, {"type", 3}, {"name", "gift_3"}, {"icon", "gift_icon"}});
    item(10, "item_10");
    engine::ValueVector gifts;
    // Only the first gift gives a line: the second has a count of 0, and for type 8 there is no
    // description, even though its gift id is the same.
    for (auto [type, nums] : {std::pair{3, 2}, {3, 0}, {8, 5}}) {
        gifts.push_back(engine::Value(engine::ValueMap{{"gift_id", 1}, {"gift_type", type}, {"gift_nums", nums}}));
    }
    packs({pack(5, 1, {{"reward_content", items({{10, 1}}, {{"iron", 50}})}, {"alliance_gift", gifts}})});
    EXPECT_EQ(describe(RechargeBagItemsWidget::getItemInfos(5)),
              "1:icon_10:item_10:1:0 0:iron_icon:900402:50:0 5:gift_icon:gift_3:2:0 ");
    EXPECT_TRUE(RechargeBagItemsWidget::getItemInfos(6).empty());
}

TEST_F(ShopContentsTest, LinesShowIconFrameNameAndCountByKind) {
    auto* list = RechargeBagItemsWidget::create(engine::Size(kViewWidth, 300));
    ASSERT_NE(list, nullptr);
    scene_->addChild(list);
    // The fields are type, icon, name, count and quality, so each row is of another kind: a gem, a
    // material and a resource.
    list->updateBagItems({{3, "icon_30", "N33000", 4, 2}, {2, "icon_20", "mat_20", 12500, 2}, {0, "wood_icon", "900401", 7, 0}});
    ASSERT_EQ(list->getTableView()->getCellCount(), 3);
    // Gives null for a row whose cell is not there, which textOf and shown should not be handed;
    // hence the check on row 0 first.
    auto row = [list](ssize_t index) {
        engine::TableCell* cell = list->getTableView()->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<engine::Widget*>(cell->getChildByTag(100)) : nullptr;
    };
    ASSERT_NE(row(0), nullptr);
    // A gem of colour 2: level 3, its icon alone.
    EXPECT_EQ(textOf(row(0), "Label_name"), "Lv.3 Gift Pack");
    EXPECT_TRUE(shown(row(0), "Image_icon"));
    EXPECT_FALSE(shown(row(0), "Panel_eq"));
    // A material of colour 2: its frame "icon_bg3" in the equipment panel.
    EXPECT_TRUE(shown(row(1), "Panel_eq"));
    EXPECT_FALSE(shown(row(1), "Image_icon"));
    EXPECT_EQ(textOf(row(1), "Label_number"), "12,500");
    EXPECT_EQ(textOf(row(2), "Label_name"), "Wood");
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(nullptr, 0).height, 56);
}

class PackWindowTest : public ShopStage {
protected:
    RechargeBagWindowWidget* open() {
        auto* window = RechargeBagWindowWidget::create();
        EXPECT_NE(window, nullptr);
        scene_->addChild(window);
        return window;
    }
};

TEST_F(PackWindowTest, FillsContentsPriceAndTimeOfThePack) {
    item(10, "item_10");
    engine::ValueVector list;
    // Twelve entries of the same item with counts 1 to 12; they must stay twelve lines and not be
    // added up.
    for (int i = 0; i < 12; ++i) list.push_back(engine::Value(engine::ValueMap{{"id", 10}, {"nums", i + 1}}));
    packs({pack(5, 1, {{"reward_content", engine::ValueMap{{"item_array", list}}}}),
           pack(6, 1, {{"endtime", static_cast<double>(kNow - 1000)}})});
    RechargeBagWindowWidget* window = open();
    engine::Widget* root = window->getRootWidget();
    // The visible height 1136: a root of 936, a list of 756.
    EXPECT_FLOAT_EQ(root->getContentSize().height, 936);
    EXPECT_FLOAT_EQ(window->getItemsWidget()->getContentSize().height, 756);
    EXPECT_EQ(textOf(root, "Label_1"), "Buy");
    window->updateBag(5, [] {});
    EXPECT_EQ(window->getItemsWidget()->getItems().size(), 12u);
    frames(1);
    picture_file::write(scene_, "KC_PACK_WINDOW_PICTURE", "pack_window");
    EXPECT_EQ(textOf(root, "Label_2"), "$4.99");
    EXPECT_EQ(textOf(root, "Label_top"), "1d 01:00:00");
    window->updateBag(6, [] {});
    // An end time in the past shows zeros, not a negative time.
    EXPECT_EQ(textOf(root, "Label_top"), "00:00:00");
}

TEST_F(PackWindowTest, BuysOncePerTapAndOffersNothingForAPackGone) {
    packs({pack(5, 1)});
    RechargeBagWindowWidget* window = open();
    engine::Widget* root = window->getRootWidget();
    int buys = 0;
    window->updateBag(5, [&buys] { ++buys; });
    EXPECT_TRUE(window->onClick(tapOn(root, "Button_buy")));
    EXPECT_TRUE(window->onClick(tapOn(root, "Button_buy")));
    // The window keeps its callback after a tap, so two taps buy twice.
    EXPECT_EQ(buys, 2);
    // Closing is asked through canBeClosed; onClick must decline the close button and leave the
    // count alone.
    EXPECT_TRUE(window->canBeClosed(tapOn(root, "Button_close")));
    EXPECT_FALSE(window->onClick(tapOn(root, "Button_close")));
    EXPECT_EQ(buys, 2);
    // A pack no longer held: nothing to buy, not even the one shown before.
    int other = 0;
    // Neither the new callback nor the one for pack 5 may be left behind the button, so both
    // counters are checked after the tap.
    window->updateBag(9, [&other] { ++other; });
    EXPECT_FALSE(shown(root, "Button_buy"));
    EXPECT_FALSE(window->onClick(tapOn(root, "Button_buy")));
    EXPECT_EQ(buys, 2);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(window->getItemsWidget()->getItems().empty());
    EXPECT_TRUE(window->canBeClosed(tapOn(root, "Button_close")));
}

}  // namespace
}  // namespace recharge_test
