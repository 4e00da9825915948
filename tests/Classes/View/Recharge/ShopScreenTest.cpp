// The gem shop screen and its list: the sheet first, one offers request at a
// time under the spinner and the mask, every end of the wait, the rows the
// stored packs and scores give, and the row actions.

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Data/Village.h"
#include "Logic/User/Handler/ItemHandlers.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "PictureFile.h"
#include "ShopStage.h"
#include "View/Recharge/RechargeItemsTableViewLayer.h"
#include "View/Recharge/RechargeLayer.h"

namespace recharge_test {
namespace {

using ItemType = RechargeContainerItemWidget::ItemType;

// Writes the rows as one line of "kind:id ", with a "w" after the kind of a weekly score and a
// space after every row, the last included. A weekly score followed by normal pack 5 gives "0w:0
// 1:5 ". One comparison thus checks number, order, kind and mode of the rows.
std::string kinds(const RechargeItemsTableViewLayer& list) {
    std::string out;
    for (const auto& item : list.getItems()) {
        out += std::to_string(static_cast<int>(item.type)) + (item.isWeekly ? "w" : "") + ":" +
               std::to_string(item.giftBagId) + " ";
    }
    return out;
}

// The tests play the outside world by hand: open() shows the screen, sheetLoaded() reports the
// picture sheet and answer() delivers the offers. Leaving out a step or changing the order is how
// the odd cases are made.
class ShopScreenTest : public ShopStage {
protected:
    // Puts the screen on the scene and asks for the list as a showing does. No request goes out
    // yet, because that waits for sheetLoaded(). The scene holds the screen; the member is a plain
    // pointer to it.
    RechargeLayer* open() {
        screen = RechargeLayer::create();
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen, RechargeLayer::kTag);
        screen->updateRechargeList();
        return screen;
    }
    // Posts the notice that a sheet has been loaded; the screen reacts within this call, without a
    // frame.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    }
    // The offers answer through its handler, then the frame that applies it.
    static void answer(engine::ValueMap params) {
        OpenNewExchangeShopHandler::getInstance()->handle(params);
        frames(1);
    }
    // Wraps the pack records under the key of the offers answer, so they take the same way into
    // the store as a real one.
    static engine::ValueMap offers(const std::vector<engine::ValueMap>& list) {
        engine::ValueVector packs;
        for (const auto& record : list) packs.push_back(engine::Value(record));
        return {{"giftbag_list", packs}};
    }
    // True if the flag, the spinner and the mask all say so. Its negation would hold as soon as
    // one of them is gone, so the tests check the end of a wait sign by sign.
    bool waiting() const {
        return screen->isWaiting() && screen->getSpinner() != nullptr && screen->getMaskLayer()->isVisible();
    }
    RechargeLayer* screen = nullptr;
};

TEST_F(ShopScreenTest, AsksForTheOffersOnlyOnceTheSheetIsThereAndOneAtATime) {
    open();
    // Two requests for the list are now pending without the sheet. They must merge into the single
    // command counted after it arrives.
    screen->updateRechargeList();
    EXPECT_EQ(sentCount("ones"), 0u);
    EXPECT_EQ(screen->getTopMenuWidget(), nullptr);
    sheetLoaded();
    EXPECT_EQ(sentCount("ones"), 1u);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(textOf(screen->getTopMenuWidget(), "Label_7"), "Shop");
    screen->updateRechargeList();
    screen->updateRechargeList();
    EXPECT_EQ(sentCount("ones"), 1u);
    // The spinner turns 30 degrees a frame and stays within a turn.
    for (int i = 0; i < 15; ++i) {
        frames(1);
        EXPECT_LE(screen->getSpinner()->getRotation(), 360.0f);
    }
    answer(offers({pack(5, 1), pack(33000, 0)}));
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    ASSERT_NE(screen->getItemsLayer(), nullptr);
    // The pack's type and the row's kind are different numbers: type 0 becomes kind 3, the gem
    // row. The total score leads, and without a weekly period there is no weekly row.
    EXPECT_EQ(kinds(*screen->getItemsLayer()), "0:0 1:5 3:33000 ");
    frames(1);
    picture_file::write(scene_, "KC_SHOP_PICTURE", "shop");
    // A new showing asks again.
    screen->updateRechargeList();
    EXPECT_EQ(sentCount("ones"), 2u);
}

TEST_F(ShopScreenTest, TheWaitEndsOnARefusalOrAfterThirtySeconds) {
    open();
    sheetLoaded();
    ASSERT_TRUE(waiting());
    // A refusal carries no list, yet it has to lift the mask, or the screen would stay blocked
    // until the time limit.
    OpenNewExchangeShopHandler::getInstance()->handle({{"response_status", 400}, {"response_c", 3}});
    frames(1);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    screen->updateRechargeList();
    ASSERT_TRUE(waiting());
    // The limit counts from the second request. 29 seconds are still within it, and 29 + 1 = 30
    // ends the wait, so the limit itself is included. The clock alone changes nothing: the check
    // runs in a frame.
    engine::Clock::advance(29000);
    frames(1);
    EXPECT_TRUE(waiting());
    engine::Clock::advance(1000);
    frames(1);
    EXPECT_FALSE(screen->isWaiting());
    EXPECT_EQ(screen->getSpinner(), nullptr);
    // The stored list is shown: the total score alone.
    ASSERT_NE(screen->getItemsLayer(), nullptr);
    EXPECT_EQ(kinds(*screen->getItemsLayer()), "0:0 ");
    screen->updateRechargeList();
    // The three are the first request, the one after the refusal and this one; a wait that timed
    // out does not block the next request.
    EXPECT_EQ(sentCount("ones"), 3u);
}

TEST_F(ShopScreenTest, AnUnaskedListRebuildsWithoutTheMaskAndGemsFollowTheVillage) {
    open();
    // The sheet is not there yet, so nothing was asked for and no wait is running. The answer must
    // still rebuild the list.
    answer(offers({pack(5, 1)}));
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    ASSERT_NE(screen->getItemsLayer(), nullptr);
    EXPECT_EQ(kinds(*screen->getItemsLayer()), "0:0 1:5 ");
    // The top menu with the gem count exists only from here on, so the label can be read after
    // this step and not before.
    sheetLoaded();
    GameUser::getInstance()->getVillage()->setDiamond(1234567);
    frames(1);
    EXPECT_EQ(textOf(screen->getTopMenuWidget(), "Label_nu"), "1,234,567");
}

// Tests the list without the screen: packs and scores go straight into the store, and a test calls
// updateItems() itself after each change, since no answer does it here.
class ShopListTest : public ShopStage {
protected:
    // The base comes first because it creates the scene the list is added to. If the fatal check
    // fails, gtest skips the test body, so no test runs with a null list.
    void SetUp() override {
        ShopStage::SetUp();
        list = RechargeItemsTableViewLayer::create();
        ASSERT_NE(list, nullptr);
        scene_->addChild(list);
    }
    RechargeItemsTableViewLayer* list = nullptr;
};

TEST_F(ShopListTest, RowsAreTheScoresThenThePacksByGroup) {
    list->updateItems();
    EXPECT_EQ(kinds(*list), "0:0 ");
    EXPECT_EQ(list->getHeights(), std::vector<float>{270});
    // Packs 7 and 9 share group 1 and come before pack 5 of group 2, although 5 was sent first.
    // Within the group 7 stays ahead of 9, which is both the order sent and the order of ids.
    packs({pack(5, 1, {{"group", 2}}), pack(7, 0, {{"group", 1}}), pack(9, 1, {{"group", 1}})});
    // Inside the weekly window, both ends included.
    for (int64_t start : {kNow, kNow - 1000}) {
        score({{"week_starttime", static_cast<double>(start)}, {"week_endtime", static_cast<double>(kNow + 5000)}});
        list->updateItems();
        EXPECT_EQ(kinds(*list), "0w:0 0:0 3:7 1:9 1:5 ") << start;
    }
    score({{"week_starttime", static_cast<double>(kNow - 5000)}, {"week_endtime", static_cast<double>(kNow)}});
    list->updateItems();
    EXPECT_EQ(kinds(*list), "0w:0 0:0 3:7 1:9 1:5 ");
    // One millisecond less than the case above puts the end in the past, and the weekly row goes.
    score({{"week_starttime", static_cast<double>(kNow - 5000)}, {"week_endtime", static_cast<double>(kNow - 1)}});
    list->updateItems();
    EXPECT_EQ(kinds(*list), "0:0 3:7 1:9 1:5 ");
    // Heights run parallel to the rows: 270 for the score, 230 for gem pack 7, then 600 for each
    // of the normal packs 9 and 5.
    EXPECT_EQ(list->getHeights(), (std::vector<float>{270, 230, 600, 600}));
}

TEST_F(ShopListTest, RichPacksWaitAsNormalPacksForTheirPictures) {
    packs({pack(5, 2, {{"image1", "bg_5"}}), pack(6, 3, {{"image1", "bg_6"}, {"image2", "bg_6b"}})});
    list->updateItems();
    // One picture name only: a normal pack; both but not on the device: a
    // normal pack while they download.
    EXPECT_EQ(kinds(*list), "0:0 1:5 1:6 ");
    // The heights have to match the kind shown for now, 600, and not the 993 of a rich pack, or
    // the rows would stand apart.
    EXPECT_EQ(list->getHeights(), (std::vector<float>{270, 600, 600}));
}

}  // namespace
}  // namespace recharge_test
