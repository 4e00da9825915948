/*
 * Drives one item row through its public calls and checks what it shows, how high it is, which
 * taps it takes and which requests it sends. SetUp fills the item tables and puts a recording
 * server in place; own, chest and favourites then add the player's side as a test needs it. The
 * show helper builds a row whose callbacks write into taps_, and the tests tap at fixed points and
 * compare that list in order. The tables and the player data live in singletons shared by the
 * tests, so TearDown has to empty them.
 */
#include "View/Widget/ItemWidget.h"
#include "TableReset.h"

#include <string>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/SFSExtensionRequest.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "WidgetStage.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

namespace {

using Mode = ItemWidget::ButtonMode;
using Info = ItemWidget::ItemInfo;

// Item ids, not item types: SetUp gives them the types 1, 2, 4 and 6 in this order. Of the four,
// only kUsable is described with a use flag of 1.
constexpr int kUsable = 101, kPlain = 102, kChest = 103, kEquipment = 104;

class ItemWidgetTest : public WidgetStage {
protected:
    // The base SetUp runs first, as it prepares the stage the rows are added to. The tables must
    // be filled before a test builds a row, since the row takes its price and description from
    // them.
    void SetUp() override {
        WidgetStage::SetUp();
        GameUser::getInstance()->setId("lord-rows");
        // The server is marked as connected and logged in before it is put in place, so that
        // requests go out and are recorded.
        server_.connected = true;
        server_.user = true;
        useServer_.put(&server_);
        // The fraction is deliberate: the buy test expects the price 12.9 to read "12".
        rule(kUsable, 1, 12.9);
        rule(kPlain, 2, 30);
        rule(kChest, 4, 100);
        rule(kEquipment, 6, 50);
        desc(kUsable, 1);
        // The ids 201 to 203 serve as chest contents only, so they get a description but no rule.
        // The id 999 is left undescribed for the chest test.
        for (int id : {kPlain, kChest, kEquipment, 201, 202, 203}) desc(id, 0);
        // The plain height of a row. The tests express the other heights as this value plus an
        // extra.
        base_ = getLordNew05Height();
    }
    // Takes the server out of use while server_ still exists, then empties the shared data, and
    // leaves the stage's own teardown for last.
    void TearDown() override {
        useServer_.end();
        GameUser::getInstance()->resetAllData();
        UserDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        WidgetStage::TearDown();
    }
    // The price is a double so that a test can pass one with a fraction.
    static void rule(int id, int type, double price) {
        ItemConfig::addItemConfig({{"id", engine::Value(id)}, {"type", engine::Value(type)},
                                   {"price", engine::Value(price)}, {"para1", engine::Value(0)}});
    }
    // With use at 1 the row in buy mode also offers a button for the items held; with 0 it keeps
    // its base height.
    static void desc(int id, int use) {
        ItemDesc::addItemDesc({{"id", engine::Value(id)}, {"name", engine::Value("name_" + std::to_string(id))},
                               {"icon", engine::Value("icon.png")}, {"use", engine::Value(use)}});
    }
    // The player's side, as the server's answers fill it: the count held of
    // an item, the contents of a chest, the gift favourites.
    static void own(int id, int count) {
        // One number serves as both the record's id and its item id, and the uid is made from it:
        // item 101 gets "u101".
        GameUser::getInstance()->addItem({{"id", engine::Value(id)},
                                          {"uid", engine::Value("u" + std::to_string(id))},
                                          {"item_id", engine::Value(id)},
                                          {"item_nums", engine::Value(count)}});
    }
    // Builds the nesting the user data expects: reward_content holds item_array, and that holds
    // one id and nums map for each line. A second call for the same id takes the place of the
    // first, which the chest test relies on.
    static void chest(int id, const std::vector<std::pair<int, int>>& lines) {
        engine::ValueVector items;
        for (const auto& line : lines) {
            items.emplace_back(engine::ValueMap{{"id", engine::Value(line.first)}, {"nums", engine::Value(line.second)}});
        }
        UserDataManager::getInstance()->addItemBox(
            {{"id", engine::Value(id)},
             {"reward_content", engine::Value(engine::ValueMap{{"item_array", engine::Value(std::move(items))}})}});
    }
    static void favourites(const std::vector<int>& ids) {
        engine::ValueVector list;
        for (int id : ids) list.emplace_back(id);
        UserDataManager::getInstance()->addMyGiftFavorites({{"favorites", engine::Value(std::move(list))}});
    }
    // The requests sent, by command and item.
    std::vector<std::pair<std::string, int>> sent() const {
        // Turns each recorded request into a pair that a test can compare. A request without an
        // item_id counts as item 0.
        std::vector<std::pair<std::string, int>> requests;
        for (const SFSExtensionRequest& request : server_.sent()) {
            const engine::ValueMap& params = request.getParams();
            const auto item = params.find("item_id");
            requests.emplace_back(request.getCommand(), item != params.end() ? item->second.asInt() : 0);
        }
        return requests;
    }

    // The callbacks are set before the fill, and each one notes its own word, so taps_ tells which
    // button was hit and in what order. A price of -1 makes the row show the table's price, while
    // 0 is a price like any other and shows as "0".
    ItemWidget* show(int id, int price, Mode mode, bool enabled = true) {
        ItemWidget* row = ItemWidget::create();
        scene_->addChild(row);
        row->onBuyClicked = [this](ItemWidget*, int itemId) { taps_.emplace_back("buy", itemId); };
        row->onUseClicked = [this](ItemWidget*, int itemId) { taps_.emplace_back("use", itemId); };
        row->onBuyAndUseClicked = [this](ItemWidget*, int itemId) { taps_.emplace_back("both", itemId); };
        row->updateItem(std::make_shared<Info>(id, price, mode), enabled);
        return row;
    }
    // The name has to exist in the row's layout, as the widget found is used directly.
    static bool visible(ItemWidget* row, const char* name) {
        return ui_get_child_widget(row->getRootWidget(), name)->isVisible();
    }
    // Finds the panel first and looks for the label only inside it. Both names have to exist in
    // the layout.
    static std::string text(ItemWidget* row, const char* panel, const char* name) {
        return ui_get_child_text(ui_get_child_widget(row->getRootWidget(), panel), name)->getString();
    }

    // Declared before useServer_, so it is destroyed after it: members go in reverse order.
    RecordingPlatformClient server_;
    TransportStandIn useServer_;
    std::vector<std::pair<std::string, int>> taps_;
    float base_ = 0;
};

TEST_F(ItemWidgetTest, BuyModeWithAUsableItemShowsTheCountButtonOrTheUseButton) {
    EXPECT_EQ(base_, 150);
    // The player holds none of the item yet, so Panel_18 with its dimmed button is shown and the
    // row keeps the base height.
    ItemWidget* row = show(kUsable, -1, Mode::Buy);
    EXPECT_EQ(row->getDataIndex(), kUsable);
    EXPECT_TRUE(visible(row, "Panel_18"));
    EXPECT_FALSE(visible(row, "Panel_19"));
    EXPECT_FALSE(visible(row, "Label_4"));
    auto* dimmed = ui_get_child_button(ui_get_child_widget(row->getRootWidget(), "Panel_18"), "Button_17");
    EXPECT_FALSE(dimmed->isBright());
    EXPECT_EQ(ItemWidget::getItemHeight(Info(kUsable, Mode::Buy)), base_);
    EXPECT_EQ(text(row, "Panel_11", "Label_18"), "12");  // table price cut to a whole number
    EXPECT_EQ(text(row, "Panel_11", "Label_17"), "B100189");
    EXPECT_FALSE(row->onClick(touchAt(300, 40)));  // the dimmed count button
    // The buy button. The refused tap before it left nothing in taps_, so this becomes the first
    // entry.
    EXPECT_TRUE(row->onClick(touchAt(520, 75)));
    // With three held, the refill swaps Panel_18 for Panel_19. This updateItem takes no record: it
    // keeps the current one and reads the count again.
    own(kUsable, 3);
    row->updateItem(true);
    EXPECT_TRUE(visible(row, "Panel_19"));
    EXPECT_FALSE(visible(row, "Panel_18"));
    // The static height is asked without a row, so it has to agree with what the row does to
    // itself: 150 + 23 = 173 here, in the row's offset and in its panel.
    EXPECT_EQ(ItemWidget::getItemHeight(Info(kUsable, Mode::Buy)), base_ + 23);
    EXPECT_EQ(row->getItemOffsetHeight(), 23);
    EXPECT_EQ(ui_get_child_widget(row->getRootWidget(), "Panel_1")->getContentSize().height, base_ + 23);
    EXPECT_TRUE(row->onClick(touchAt(300, 40)));
    EXPECT_EQ(taps_, (std::vector<std::pair<std::string, int>>{{"buy", kUsable}, {"use", kUsable}}));
    // The spinner moved onto the last tapped button, in the row panel's space.
    EXPECT_EQ(row->getLoadingSprite()->getPosition(), engine::Vec2(300, 40));
}

TEST_F(ItemWidgetTest, EachModeShowsItsPanelsAndReportsItsTap) {
    // One line for each mode: the visibility expected of Panel_10, Panel_11, Image_lock and
    // Label_4, then the word the tap should record. A null word means that the row must not take
    // the tap.
    const struct {
        Mode mode;
        bool use, buy, lock, count;
        const char* tap;
    } cases[] = {
        {Mode::None, false, false, false, true, nullptr},
        {Mode::Buy, false, true, false, true, "buy"},
        {Mode::Use, true, false, false, true, "use"},
        {Mode::BuyAndUse, false, true, false, true, "both"},
        {Mode::Locked, false, false, true, false, nullptr},
    };
    for (const auto& c : cases) {
        taps_.clear();
        ItemWidget* row = show(kPlain, 1234, c.mode);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(visible(row, "Panel_10"), c.use) << mode;
        EXPECT_EQ(visible(row, "Panel_11"), c.buy) << mode;
        EXPECT_EQ(visible(row, "Image_lock"), c.lock) << mode;
        EXPECT_EQ(visible(row, "Label_4"), c.count) << mode;
        // kPlain has no use flag and no contents, so no mode adds height.
        EXPECT_EQ(ItemWidget::getItemHeight(Info(kPlain, c.mode)), base_) << mode;
        if (c.buy) { EXPECT_EQ(text(row, "Panel_11", "Label_18"), "1,234") << mode; }
        // The return value says whether the tap was taken, so it must be true exactly in the modes
        // that have a button at this point.
        EXPECT_EQ(row->onClick(touchAt(520, 75)), c.tap != nullptr) << mode;
        if (c.tap != nullptr) { EXPECT_EQ(taps_, (std::vector<std::pair<std::string, int>>{{c.tap, kPlain}})) << mode; }
        // Dimmed buttons take no tap.
        row->setButtonEnalbed(false);
        EXPECT_FALSE(row->onClick(touchAt(520, 75))) << mode;
        // Takes the row away, so that the next mode starts with a row of its own.
        row->removeFromParent();
    }
    EXPECT_EQ(text(show(kPlain, 0, Mode::BuyAndUse), "Panel_11", "Label_18"), "0");
    // A mode outside the enumerators gives a height of 0, not the base height.
    EXPECT_EQ(ItemWidget::getItemHeight(Info(kPlain, static_cast<Mode>(9))), 0);
}

TEST_F(ItemWidgetTest, ChestListsItsContentsAndTheLinesAreKeptForReuse) {
    chest(kChest, {{201, 2}, {202, 5}, {999, 1}});  // 999 cannot be described
    // A line takes 45 and the list 10 more: 3 * 45 + 10 = 145. The entry 999 therefore counts in
    // the height although it has no description.
    EXPECT_EQ(ItemWidget::getItemHeight(Info(kChest, Mode::Buy)), base_ + 145);
    // A locked chest does not list its contents and stays at the base height.
    EXPECT_EQ(ItemWidget::getItemHeight(Info(kChest, Mode::Locked)), base_);
    chest(kChest, {{201, 2}, {202, 5}, {203, 1}});
    ItemWidget* row = show(kChest, -1, Mode::Buy);
    ASSERT_EQ(row->getRewardRows().size(), 3u);
    // The lines are stacked from the top down with the last at 5: 5 + 2 * 45 = 95, then 50, then
    // 5.
    const float ys[] = {95, 50, 5};
    for (int i = 0; i < 3; ++i) {
        engine::Widget* line = row->getRewardRows()[i];
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->getPosition(), engine::Vec2(0, ys[i]));
    }
    EXPECT_EQ(ui_get_child_text(row->getRewardRows()[1], "Label_26")->getString(), "x5");
    // The same row now shows an item without contents. The three line widgets stay in the list but
    // are hidden, so a row reused for another item must hide them explicitly.
    row->updateItem(std::make_shared<Info>(kPlain, Mode::Buy), true);
    ASSERT_EQ(row->getRewardRows().size(), 3u);
    for (engine::Widget* line : row->getRewardRows()) EXPECT_FALSE(line->isVisible());
    // The item is a chest again, but the mode is Locked, so the kept lines must not come back.
    row->updateItem(std::make_shared<Info>(kChest, Mode::Locked), true);
    for (engine::Widget* line : row->getRewardRows()) EXPECT_FALSE(line->isVisible());
}

// An equipment item gets a single line with the count "x1", built like a chest line: it stands at
// 5 and adds 45 + 10 = 55 to the height. It is shown even in a mode without buttons, and changing
// to another item hides it.
TEST_F(ItemWidgetTest, EquipmentShowsOneLine) {
    ItemWidget* row = show(kEquipment, -1, Mode::None);
    ASSERT_NE(row->getEquipmentRow(), nullptr);
    EXPECT_TRUE(row->getEquipmentRow()->isVisible());
    EXPECT_EQ(row->getEquipmentRow()->getPosition(), engine::Vec2(0, 5));
    EXPECT_EQ(ui_get_child_text(row->getEquipmentRow(), "Label_26")->getString(), "x1");
    EXPECT_EQ(ItemWidget::getItemHeight(Info(kEquipment, Mode::None)), base_ + 55);
    row->updateItem(std::make_shared<Info>(kPlain, Mode::None), true);
    EXPECT_FALSE(row->getEquipmentRow()->isVisible());
}

TEST_F(ItemWidgetTest, FavouriteTapsSendAddOrRemoveAndTheMarkWaitsForTheAnswer) {
    ItemWidget* row = ItemWidget::create();
    scene_->addChild(row);
    // Set before the fill, which then shows the favourite panel.
    row->setFavoriteEnabled(true);
    row->updateItem(std::make_shared<Info>(kPlain, Mode::None), true);
    EXPECT_TRUE(visible(row, "Panel_29"));
    EXPECT_TRUE(visible(row, "Label_6"));
    EXPECT_FALSE(visible(row, "Label_32"));
    EXPECT_FALSE(visible(row, "Image_31"));
    EXPECT_TRUE(row->onClick(touchAt(60, 75)));  // the icon
    favourites({kPlain});                        // the server stored it...
    EXPECT_FALSE(visible(row, "Image_31"));      // ...the mark waits for the notification
    // This post stands for the server's answer. Only on hearing it does the row read the
    // favourites again and show the mark.
    engine::NotificationCenter::getInstance().postNotification("ui_add_gift_favorite_updated");
    EXPECT_TRUE(visible(row, "Image_31"));
    EXPECT_TRUE(row->onClick(touchAt(600, 130)));  // the set mark
    // A point off both the icon and the mark: the row refuses it, and the list below holds no
    // third request.
    EXPECT_FALSE(row->onClick(touchAt(300, 100)));
    // The tap on the icon of an unmarked item sends "agf", and the tap on the set mark sends
    // "rgf".
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int>>{{"agf", kPlain}, {"rgf", kPlain}}));
}

TEST_F(ItemWidgetTest, SpinnerTurnsThirtyDegreesAFrameWhileShown) {
    ItemWidget* row = show(kPlain, -1, Mode::Buy);
    EXPECT_FALSE(row->hasLoadingAnimation());
    EXPECT_FALSE(row->getLoadingSprite()->isVisible());
    row->setHasLoadingAnimation(true);
    // The flag is set first and the refill follows; the spinner is checked after both.
    row->updateItem(true);
    EXPECT_TRUE(row->getLoadingSprite()->isVisible());
    // Starts close to a full turn to check the wrap: 350 + 30 = 380, which is kept as 20.
    row->getLoadingSprite()->setRotation(350);
    row->update(1.0f / 60);
    EXPECT_FLOAT_EQ(row->getLoadingSprite()->getRotation(), 20);
    // A row that was never filled has no item to report, so it refuses even a tap at the buy
    // button's place.
    EXPECT_FALSE(ItemWidget::create()->onClick(touchAt(520, 75)));  // no record
}

}  // namespace
