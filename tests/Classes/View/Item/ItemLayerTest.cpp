// The item screen: its list request and wait, the mode and category tabs by
// taps, and the random city move's overlay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Constants/ui/ui.h"
#include "ItemStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/World/WorldMapLayer.h"
#include "View/MainScene.h"
#include "core/Clock.h"
#include "2d/SpriteFrameCache.h"
#include "Constants/ui/text.h"
#include "Controller/ItemController.h"
#include "Controller/WorldController.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "View/RequestWait.h"
#include "PictureFile.h"

namespace item_test {
namespace {

// Opens the item screen through the scene and plays the server's part with posted events, refusals
// and a clock moved by hand. open leads to the list request gil, and answer must follow before the
// item table is used; shownIds then reads the ids in the table's order. The later tests start a
// random city move on the built screen. Its wait shows a spinner and the dim layer, and ends by a
// cancel, a success, a refusal, an error or the time-out.
class ItemLayerTest : public ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // The columns are id, tab and bag order. Tab 0 holds 1 and 2, with 2 first by its order of
        // 0; tab 2 holds 3, which is only on sale, and 4, which is only owned.
        items({{1, 0, 1}, {2, 0, 0}, {3, 2, 0}, {4, 2, 1}});
        onSale({1, 2, 3});
        hold(4, 2);
    }
    ItemLayer* open() {
        scene->showItemLayer();
        step();
        return scene->getItemLayer();
    }
    // The list's answer and the item sheet.
    void answer() {
        post("ui_item_list_updated");
        post(UI_IMAGE_LOADED_EVENT);
        step();
    }
    std::vector<int> shownIds(ItemLayer* screen) const {
        std::vector<int> ids;
        for (const auto& info : screen->getItemTable()->getItemInfos()) ids.push_back(info->itemId);
        return ids;
    }
    int count(const std::string& command) const {
        int n = 0;
        for (const std::string& sent : commands()) n += sent == command ? 1 : 0;
        return n;
    }
};

TEST_F(ItemLayerTest, OpeningTwiceAsksOnceAndTheAnswerBuildsTheShop) {
    ItemLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // Opened again while the first request is still unanswered: the count of gil must stay at 1.
    open();
    EXPECT_EQ(count("gil"), 1);
    EXPECT_EQ(lastParams("gil").at("type").asInt(), -1);
    EXPECT_TRUE(screen->isListLoading());
    EXPECT_NE(screen->getListSpinner(), nullptr);
    EXPECT_TRUE(screen->getDimLayer()->isVisible());
    answer();
    EXPECT_FALSE(screen->isListLoading());
    EXPECT_EQ(screen->getListSpinner(), nullptr);
    EXPECT_FALSE(screen->getDimLayer()->isVisible());
    ASSERT_NE(screen->getItemTable(), nullptr);
    EXPECT_EQ(screen->getShopMode(), ItemLayer::Shop);
    EXPECT_EQ(shownIds(screen), (std::vector<int>{2, 1}));
    // Image_18 marks the chosen category, so it shows on the first tab and on no other one
    // checked.
    EXPECT_TRUE(ui_get_child_widget(screen->getCategoryTab(0), "Image_18")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(screen->getCategoryTab(1), "Image_18")->isVisible());
}

TEST_F(ItemLayerTest, TabsSwitchModeAndCategoryEachKeepingTheOther) {
    ItemLayer* screen = open();
    answer();
    tapOn(screen->getCategoryTab(2));
    EXPECT_EQ(screen->getCategory(), 2);
    EXPECT_EQ(screen->getShopMode(), ItemLayer::Shop);
    // 4 shares this tab but is not on sale, so the shop lists 3 alone; the player's own items list
    // 4 alone for the opposite reason.
    EXPECT_EQ(shownIds(screen), (std::vector<int>{3}));
    tapOn(screen->getMyItemsTab());
    EXPECT_EQ(screen->getShopMode(), ItemLayer::MyItems);
    EXPECT_EQ(screen->getCategory(), 2);
    EXPECT_EQ(shownIds(screen), (std::vector<int>{4}));
    EXPECT_TRUE(ui_get_child_widget(screen->getMyItemsTab(), "Image_a1")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(screen->getShopTab(), "Image_a1")->isVisible());
    tapOn(screen->getShopTab());
    EXPECT_EQ(screen->getShopMode(), ItemLayer::Shop);
    EXPECT_EQ(shownIds(screen), (std::vector<int>{3}));
}

TEST_F(ItemLayerTest, TheListWaitEndsOnItsRefusalOrTimeOut) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"refused", [] { refuse("gil"); }},
        {"lost", [] { engine::Clock::advance(RequestWait::kTimeoutMs); }},
    };
    // Both rounds open the screen on the same stage, so the second also shows that a list wait
    // which ended in a refusal can start anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ItemLayer* screen = open();
        ASSERT_TRUE(screen->isListLoading());
        // The refusal of a purchase does not concern the list, so the wait has to outlast it.
        refuse("bi");
        step();
        EXPECT_TRUE(screen->isListLoading());
        c.end();
        step();
        EXPECT_FALSE(screen->isListLoading());
        EXPECT_EQ(screen->getListSpinner(), nullptr);
        EXPECT_FALSE(screen->getDimLayer()->isVisible());
    }
}

TEST_F(ItemLayerTest, ARandomMoveDeafensTheTabsUntilCancelled) {
    ItemLayer* screen = open();
    answer();
    screen->startRandomMoveCity();
    step();
    EXPECT_TRUE(screen->isRandomMoving());
    EXPECT_NE(screen->getMoveSpinner(), nullptr);
    EXPECT_TRUE(screen->getDimLayer()->isVisible());
    // While the move is awaited the screen claims a click whatever was clicked, even with no
    // widget given, and the tabs do not get it.
    EXPECT_TRUE(screen->onClick(nullptr));
    // A move of another screen's answer without a place changes nothing here but the wait.
    post("ui_world_move_city_cancel");
    step();
    EXPECT_FALSE(screen->isRandomMoving());
    EXPECT_EQ(screen->getMoveSpinner(), nullptr);
    EXPECT_FALSE(screen->getDimLayer()->isVisible());
    tapOn(screen->getMyItemsTab());
    EXPECT_EQ(screen->getShopMode(), ItemLayer::MyItems);

    // The move was cancelled above, so a success that arrives now is not the screen's own and must
    // not close it.
    engine::ValueMap moved{{"x", 10}, {"y", 20}};
    post("world_move_city_ok", &moved);
    step();
    EXPECT_EQ(scene->getItemLayer(), screen);
}

// A random move that succeeds closes the screens and shows the world at the
// new place, where the city's move is then drawn.
TEST_F(ItemLayerTest, ASucceededRandomMoveClosesTheScreensAndShowsTheWorldAtTheNewPlace) {
    ItemLayer* screen = open();
    answer();
    // The scene has to start in the city, or the check for the world below would prove nothing.
    ASSERT_EQ(scene->getSceneMode(), MainScene::City);
    screen->startRandomMoveCity();
    step();
    ASSERT_TRUE(screen->isRandomMoving());
    const int tag = screen->getTag();  // the screen is gone once closed
    // The event carries only x and y. The server id set here is what the target's z of 3 is
    // compared with.
    GameUser::getInstance()->setWorldServerId(3);
    engine::ValueMap moved{{"x", 130}, {"y", 302}};
    post("world_move_city_ok", &moved);
    step(1.0f / 60, 3);
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    const WorldPoint target = scene->getWorldMapLayer()->getTarget();
    EXPECT_EQ(target.x, 130);
    EXPECT_EQ(target.y, 302);
    EXPECT_EQ(target.z, 3);
    EXPECT_EQ(scene->getChildByTag(tag), nullptr) << "the item screen is closed";
}

// The overlay of a random move ends on every way the move can fail: the
// move item's use refused or lost, or the relocation finding no record for
// the item; another request's refusal leaves it standing.
TEST_F(ItemLayerTest, ARandomMoveEndsOnItsRefusalItsTimeOutOrAMissingRecord) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"use refused",
         [] {
             // The use is really sent first, so that the refusal answers a request for the move
             // item.
             UserManager::getInstance()->doUseItem(ItemTableViewLayer::kRandomMoveItem, 1, true);
             refuse("ui");
         }},
        {"use refused by its notice", [] { post("ui_use_item_error"); }},
        {"lost", [] { engine::Clock::advance(RequestWait::kTimeoutMs); }},
        {"no item record", [] { WorldController::getInstance()->confirmMoveCity(1000010); }},
    };
    ItemLayer* screen = open();
    answer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        screen->startRandomMoveCity();
        step();
        ASSERT_TRUE(screen->isRandomMoving());
        refuse("gil");
        // One second short of the time-out the overlay must still stand. The refusal, the notice
        // and the missing record then end it inside that last second, so the time-out cannot be
        // what ended it; the lost case runs well past it.
        engine::Clock::advance(RequestWait::kTimeoutMs - 1000);
        step();
        EXPECT_TRUE(screen->isRandomMoving());
        EXPECT_TRUE(screen->onClick(nullptr));
        c.end();
        step();
        EXPECT_FALSE(screen->isRandomMoving());
        EXPECT_EQ(screen->getMoveSpinner(), nullptr);
        EXPECT_FALSE(screen->getDimLayer()->isVisible());
        const int before = screen->getShopMode();
        // The mode flips in every round, so the tab to tap is the one not chosen now; tapping the
        // current one would change nothing to check.
        tapOn(before == ItemLayer::Shop ? screen->getMyItemsTab() : screen->getShopTab());
        EXPECT_NE(screen->getShopMode(), before);
    }
}

// The overlay awaits the move item's use alone: the refusal of the bag's
// use of another item ends the bag's wait and leaves the overlay standing,
// whichever started first; the move's own refusal, naming nothing, ends it.
TEST_F(ItemLayerTest, ARandomMoveStandsOnTheRefusalOfTheBagsUseOfAnotherItem) {
    constexpr int kBagItem = 5;
    // Held but not on sale, in tab 0, so it can be used from the bag only.
    items({{kBagItem, 0, 0}});
    hold(kBagItem, 3);
    ASSERT_NE(UserManager::getInstance(), nullptr);
    // The error reply is put together by hand so that it can carry an item_id; an empty map gives
    // a refusal that names no item.
    const auto refuseUse = [](const engine::ValueMap& names) {
        engine::ValueMap params = names;
        params["response_status"] = engine::Value(400);
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value("eui")}, {"params", engine::Value(params)}});
        step();
    };
    struct Case {
        const char* label;
        bool overlayFirst;
    };
    for (const Case& c : {Case{"the bag's use first", false}, Case{"the overlay first", true}}) {
        SCOPED_TRACE(c.label);
        ItemLayer* screen = open();
        answer();
        ItemTableViewLayer* bag = screen->getItemTable();
        ASSERT_NE(bag, nullptr);
        // The table starts on the shop's rows, where item 5 has none. It is turned to the owned
        // items so that rowOf can find it.
        bag->updateShopItems(0, true);
        const auto useFromTheBag = [&] {
            // Some time passes before the use, so that the table does not take it as too close to
            // an earlier action.
            engine::Clock::advance(25);
            ASSERT_NE(bag->rowOf(kBagItem), nullptr);
            bag->useHandler(bag->rowOf(kBagItem), kBagItem);
            step();
            ASSERT_TRUE(bag->isAwaitingUseReply());
        };
        if (!c.overlayFirst) useFromTheBag();
        screen->startRandomMoveCity();
        step();
        if (c.overlayFirst) useFromTheBag();
        // An ASSERT that fails in useFromTheBag leaves only the lambda; this check carries the
        // failure out and stops the test.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(screen->isRandomMoving());
        // The refusal names item 5, so it belongs to the bag's wait. The overlay waits for another
        // item's use and must not react.
        refuseUse({{"item_id", engine::Value(kBagItem)}});
        EXPECT_FALSE(bag->isAwaitingUseReply()) << "the bag's own refusal";
        EXPECT_TRUE(screen->isRandomMoving()) << "the bag's refusal";
        // The move confirmed: its use goes, and its refusal ends the overlay.
        UserManager::getInstance()->doUseItem(ItemTableViewLayer::kRandomMoveItem, 1, true);
        refuseUse({});
        EXPECT_FALSE(screen->isRandomMoving()) << "the move's own refusal";
        // Closes the screen so that the next round starts on a new one in the other order. The
        // screen and bag pointers must not be used after this.
        scene->closeUILayers();
        step();
    }
}

// The pictures under docs/pictures are written with KC_ITEM_SCREEN_PICTURE and KC_ITEM_USE_PICTURE set.
TEST_F(ItemLayerTest, TheOwnItemsAndAUseAllAreDumpedAndDrawn) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/ui-8888-0.plist", "plist/ui-8888-0.pvr.ccz");
    // Columns four and five, use and use all, are both 1, so the item can be used several at a
    // time. Its bag order of 2 puts it after 4.
    items({{5, 2, 2, 1, 1}});
    hold(5, 6);
    EffectDataManager::getInstance()->addEffectData({{"id", 13}, {"uid", "me"}, {"effect_id", 13}, {"effect_value", 4}});
    ItemLayer* screen = open();
    answer();
    tapOn(screen->getMyItemsTab());
    tapOn(screen->getCategoryTab(2));
    ASSERT_EQ(shownIds(screen), (std::vector<int>{4, 5}));
    // The dump is searched for the texts themselves, so the content is checked apart from the
    // drawn picture.
    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("name_4"), std::string("name_5"), game::ui::getText("200702"),
                                    game::ui::getText("200705")}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }
    engine::ScenePictureResult result = picture_file::write(scene, "KC_ITEM_SCREEN_PICTURE", "item_screen");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);

    ItemTableViewLayer* table = screen->getItemTable();
    engine::Clock::advance(25);
    table->useHandler(table->rowOf(5), 5);
    step();
    // Six are held but the effect's value is 4, and the question put to the player must name 4.
    EXPECT_NE(shown().find(textOf("A60001", {"4"})), std::string::npos) << shown();
    result = picture_file::write(scene, "KC_ITEM_USE_PICTURE", "item_use_all");
    ASSERT_TRUE(result.written);
    closeAll();
    post(ItemController::kUseAllCancel);
}

}  // namespace
}  // namespace item_test
