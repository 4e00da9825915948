// The gift screen: the items offered to one receiver by tab, the row's send
// button and the confirmation with its request, answer and refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "ItemStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/Gift/GiftModeWidget.h"
#include "View/Item/Gift/GiftModeWindow.h"
#include "View/MainScene.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Text.h"

namespace item_test {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Drives the gift screen from the request for a receiver's favourites to the sending of a gift.
// open shows the screen, which asks with ggfl and has no shop layer yet. favourites then stores
// the answer in UserDataManager and posts the events that lead to the shop layer, so it must come
// after open and before rowOf. A tap on a row's button brings up the window whose right panel
// sends sg.
class GiftScreensTest : public ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // id, tab, bag order; gift prices set below.
        for (const auto& [id, tab, order, gift] : std::vector<std::tuple<int, int, int, double>>{
                 {1, 0, 2, 50.0}, {2, 0, 1, 1234.9}, {3, 0, 0, 0.0}, {4, 1, 0, 10.0}, {5, 0, 0, 30.0}}) {
            // The normal price is 10 for every item, so a shown price that differs from it has to
            // come from price_gift.
            ItemConfig::addItemConfig({{"id", id}, {"type", 1}, {"price", 10.0}, {"price_gift", gift}});
            ItemDesc::addItemDesc({{"id", id}, {"name", "name_" + std::to_string(id)}, {"tab", tab}, {"order_bag", order}});
        }
        setGems(5000);
    }
    // The favourites answer for the receiver: on sale 1-4, wished 2.
    static void favourites(const std::string& receiver) {
        // The answer is stored before its event is posted, so that whoever reads it on the event
        // finds it there.
        UserDataManager::getInstance()->addGiftFavorites(
            {{"target_uid", receiver},
             {"favorites", ValueVector{Value(2)}},
             {"on_sale_ids", ValueVector{Value(1), Value(2), Value(3), Value(4)}}});
        post("ui_get_gift_favorite_list_updated");
        post(UI_IMAGE_LOADED_EVENT);
        step();
    }
    GiftModeLayer* open(const std::string& receiver) {
        scene->showGiftModeLayer(receiver, "Friend|" + receiver);
        step();
        return dynamic_cast<GiftModeLayer*>(scene->getChildByTag(1740));
    }
    // Searches only the widgets the shop layer holds as visible; an item of another tab or without
    // a row gives null. The shop layer must already exist.
    GiftModeWidget* rowOf(GiftModeLayer* screen, int itemId) {
        for (const auto& [index, widget] : screen->getShopLayer()->getVisibleItems()) {
            auto* row = dynamic_cast<GiftModeWidget*>(widget);
            if (row != nullptr && row->getItemId() == itemId) return row;
        }
        return nullptr;
    }
};

TEST_F(GiftScreensTest, TheReceiversOffersShowByTabWithPriceAndWish) {
    GiftModeLayer* screen = open("friend-1");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(commands(), std::vector<std::string>{"ggfl"});
    EXPECT_EQ(screen->getShopLayer(), nullptr);
    favourites("friend-1");
    ASSERT_NE(screen->getShopLayer(), nullptr);
    EXPECT_EQ(ui_get_child_text(screen->getTabWidget(), "Label_3")->getString(), "Friend|friend-1");
    // 3 has no gift price, 5 is not on sale for him.
    EXPECT_EQ(screen->getShopLayer()->getItemIds(), (std::vector<int>{2, 1}));
    GiftModeWidget* row = rowOf(screen, 2);
    ASSERT_NE(row, nullptr);
    engine::Widget* root = row->getItemRow()->getRootWidget();
    // The gift price of 1234.9 loses its fraction instead of being rounded to 1,235, and gets a
    // thousands separator.
    EXPECT_EQ(ui_get_child_text(ui_get_child_widget(root, "Panel_11"), "Label_18")->getString(), "1,234");
    // Image_31 marks a wish: it shows on item 2, the one favourite, and stays hidden on item 1.
    EXPECT_TRUE(ui_get_child_widget(root, "Image_31")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(rowOf(screen, 1)->getItemRow()->getRootWidget(), "Image_31")->isVisible());
    tapOn(screen->getCategoryTab(1));
    EXPECT_EQ(screen->getCategory(), 1);
    EXPECT_EQ(screen->getShopLayer()->getItemIds(), std::vector<int>{4});
    // Another receiver sees only his own offers.
    EXPECT_FALSE(UserDataManager::getInstance()->isGiftModeOnSale("friend-2", 1));
}

TEST_F(GiftScreensTest, SendAsksThenSendsOnceAndEndsOnTheAnswerOrRefusal) {
    GiftModeLayer* screen = open("friend-1");
    favourites("friend-1");
    GiftModeWidget* row = rowOf(screen, 1);
    ASSERT_NE(row, nullptr);
    tapOn(ui_get_child_widget(ui_get_child_widget(row->getItemRow()->getRootWidget(), "Panel_11"), "Button_9"));
    step();
    auto* window = top<GiftModeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui_get_child_text(window->getWindowWidget(), "Label_text")->getString(),
              textOf("A60000", {"Friend|friend-1", "name_1"}));
    engine::Widget* send = ui_get_child_widget(window->getWindowWidget(), "Panel_right");
    // Each side's words are its button's title alone.
    for (const char* side : {"Panel_left", "Panel_right"}) {
        engine::Widget* panel = ui_get_child_widget(window->getWindowWidget(), side);
        ASSERT_NE(panel, nullptr) << side;
        EXPECT_FALSE(ui_get_child_widget(panel, "Label")->isVisible()) << side;
    }
    tapOn(send);
    // The second tap falls while the first request is unanswered and must send nothing, so only
    // one sg follows the ggfl.
    tapOn(send);
    EXPECT_EQ(commands(), (std::vector<std::string>{"ggfl", "sg"}));
    EXPECT_EQ(lastParams("sg").at("target_uid").asString(), "friend-1");
    EXPECT_EQ(lastParams("sg").at("item_id").asInt(), 1);
    refuse("sg");
    step();
    // After the refusal the spinner is gone but the same window stays, which lets the player try
    // again.
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(send));
    EXPECT_EQ(top<GiftModeWindow>(), window);
    tapOn(send);
    // The ggfl, the refused sg and a new one make three, which shows that the refusal freed the
    // button.
    EXPECT_EQ(commands().size(), 3u);
    post("ui_send_gift_updated");
    step(1.0f / 60, 3);
    EXPECT_EQ(top<GiftModeWindow>(), nullptr);
}

}  // namespace
}  // namespace item_test
