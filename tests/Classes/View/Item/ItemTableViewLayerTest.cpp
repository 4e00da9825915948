// The item list: which items each fill shows and in which order, the rows'
// buttons while a request waits, and the buy and use flows with their
// answers, refusals and time-outs, as the transport and the rows show them.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <string>
#include <vector>

#include <functional>

#include "Config/Effect/CityBuffDesc.h"
#include "Config/Effect/StatusConfig.h"
#include "Controller/ItemController.h"
#include "View/RequestWait.h"
#include "Controller/WorldController.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "KingdomList.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "Data/Effect/EffectDataManager.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/CommonUtils.h"
#include "ItemStage.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/MainScene.h"
#include "View/Widget/ItemWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "core/Clock.h"
#include "ui/Button.h"

namespace item_test {
namespace {

using Mode = ItemWidget::ButtonMode;

// The fixture puts one table in the stage's scene. A fill makes the row records, useRow or buyRow
// taps a row through the table's own handlers, and an answer, a refusal or a moved clock ends the
// wait. Results are read from what the transport recorded, from the table's busy and awaiting
// flags and from the loading flag of the records. Time is the engine clock's, so a time-out is
// reached by advancing it, without sleeping.
class ItemTableTest : public ItemStage {
protected:
    // The base goes first because the scene the table joins is the stage's. A failed ASSERT here
    // keeps gtest from running the test body, so the tests use the table without checking it
    // again.
    void SetUp() override {
        ItemStage::SetUp();
        table = ItemTableViewLayer::create();
        ASSERT_NE(table, nullptr);
        scene->addChild(table);
    }
    // The records as "id:mode".
    std::vector<std::string> rows() const {
        // "1:2" is item 1 in mode 2. In the fills below 0 is a row without a button, 1 a shop row,
        // 2 an owned row that can be used and 3 is BuyAndUse. Comparing the whole vector checks
        // choice, order and mode together.
        std::vector<std::string> out;
        for (const auto& info : table->getItemInfos())
            out.push_back(std::to_string(info->itemId) + ":" + std::to_string(static_cast<int>(info->mode)));
        return out;
    }
    // Lets the 20 ms between two actions pass.
    static void later() { engine::Clock::advance(25); }
    // More than 20 ms pass before the tap, so a tap that has no effect here was turned down by the
    // table's state and not by the tap interval. No frame is run afterwards: a caller that looks
    // at requests or windows calls step() itself.
    void useRow(int itemId) {
        later();
        ItemWidget* row = table->rowOf(itemId);
        ASSERT_NE(row, nullptr) << itemId;
        table->useHandler(row, itemId);
    }
    // Waits and looks the row up as useRow does, but runs the frame itself. The item has to be in
    // the current list, or the ASSERT ends this helper; the calling test would still go on.
    void buyRow(int itemId, bool andUse = false) {
        later();
        ItemWidget* row = table->rowOf(itemId);
        ASSERT_NE(row, nullptr) << itemId;
        (andUse ? table->buyAndUseHandler : table->buyHandler)(row, itemId);
        step();
    }
    // Asks the records and not the row widgets, so no cell has to be found first. An empty list
    // gives false.
    bool anyRowLoading() const {
        for (const auto& info : table->getItemInfos())
            if (info->loadingAnimation) return true;
        return false;
    }

    // The bag as an answer's "item_list": item id and count.
    static engine::Value bagOf(const std::vector<std::pair<int, int>>& held) {
        // The item id doubles as the record's id, so a list should name an item once. bagOf({{1,
        // 4}}) is one record: item 1, count 4, owner "me".
        engine::ValueVector list;
        for (const auto& [itemId, count] : held) {
            list.emplace_back(engine::ValueMap{{"id", itemId}, {"uid", "me"}, {"item_id", itemId}, {"item_nums", count}});
        }
        return engine::Value(list);
    }
    // A message of the server, through the dispatch.
    void dispatch(const std::string& code, const engine::ValueMap& params) {
        // The message enters where server messages do, so it is matched to a send that awaits it.
        // The code is the answer's, with an "e" in front of the request's: "eui" answers "ui".
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step();
    }

    ItemTableViewLayer* table = nullptr;
};

TEST_F(ItemTableTest, ShopAndOwnedFillsChooseTheirItemsInBagOrder) {
    // The values are id, tab, bag order and, where given, use. Item 4 has use 0, and item 6 is
    // neither held nor put on sale.
    items({{1, 0, 3}, {2, 0, 1}, {3, 1, 0}, {4, 0, 2, 0}, {5, 0, 0}, {6, 0, 5}});
    onSale({1, 2, 3, 4});
    hold(1, 2);
    hold(4, 1);
    hold(5, 0);
    hold(3, 1);
    ItemDesc::addItemDesc({{"id", 7}, {"tab", 0}});  // no rule: never listed
    // Item 7 is now on sale in tab 0 like items 1, 2 and 4, so its absence from the first case is
    // due to the missing rule alone.
    onSale({1, 2, 3, 4, 7});
    struct Case {
        const char* label;
        int category;
        bool mine;
        std::vector<std::string> rows;
    };
    // Items 2, 4 and 1 have bag orders 1, 2 and 3, hence the shop's order. Use 0 matters in the
    // owned list alone: item 4 is "4:1" in the shop but "4:0" in the bag.
    const Case cases[] = {
        {"the shop of tab 0, by bag order", 0, false, {"2:1", "4:1", "1:1"}},
        {"the shop of tab 1", 1, false, {"3:1"}},
        {"a tab with nothing on sale", 3, false, {}},
        {"owned items of tab 0: count 0 left out, use 0 without a button", 0, true, {"4:0", "1:2"}},
        {"owned items of tab 1", 1, true, {"3:2"}},
    };
    // One table is refilled from case to case, so a row left over from the fill before would show
    // up in the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        table->updateShopItems(c.category, c.mine);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(table->numberOfCellsInTableView(table->getTableView()), static_cast<ssize_t>(c.rows.size()));
        EXPECT_EQ(table->getCategory(), c.category);
        EXPECT_EQ(table->isMyItemsMode(), c.mine);
    }
    // Ids 5, 6 and 7 pass the predicate, and 7 drops out for want of a rule. Item 5 has count 0
    // and item 6 is not held, yet both are listed: this fill asks neither for ownership nor for a
    // sale. Bag order 0 comes before 5.
    table->updatePredicateItems(
        [](const std::shared_ptr<ItemDesc>& desc) { return std::make_pair(desc->getId() >= 5, Mode::BuyAndUse); }, 200);
    EXPECT_EQ(rows(), (std::vector<std::string>{"5:3", "6:3"}));
}

TEST_F(ItemTableTest, TheRenameItemsOpenTheRenameScreenForTheLordOrTheHero) {
    items({{ItemTableViewLayer::kLordNameItem, 0, 0}, {ItemTableViewLayer::kHeroNameItem, 0, 1}});
    hold(ItemTableViewLayer::kLordNameItem, 1);
    hold(ItemTableViewLayer::kHeroNameItem, 1);
    table->updateShopItems(0, true);
    struct Case {
        int itemId;
        ChangeNameLayer::Mode mode;
    };
    // Both items open the same screen and differ in its mode. The second tap needs the list free
    // again, so closing the first screen is part of what is tested.
    for (const Case& c : {Case{ItemTableViewLayer::kHeroNameItem, ChangeNameLayer::HERO},
                          Case{ItemTableViewLayer::kLordNameItem, ChangeNameLayer::LORD}}) {
        SCOPED_TRACE(c.itemId);
        useRow(c.itemId);
        step();
        const std::vector<std::string> sent = commands();
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "ui"), sent.end()) << "the rename screen sends it with the name";
        ChangeNameLayer* rename = scene->getChangeNameLayer();
        ASSERT_NE(rename, nullptr);
        EXPECT_EQ(rename->getMode(), c.mode);
        EXPECT_TRUE(rename->isVisible());
        scene->closeChangeNameLayer();
        step();
    }
}

// A portrait change from the bag that sent nothing (no connection) holds
// the list no longer than a frame.
TEST_F(ItemTableTest, APortraitChangeThatSentNothingFreesTheListWithinAFrame) {
    items({{ItemTableViewLayer::kLordHeadItem, 0, 0}, {1, 0, 1}});
    hold(ItemTableViewLayer::kLordHeadItem, 1);
    hold(1, 5);
    // The current portrait is 3 and the pick below is 5, so the command button has a real change
    // to send.
    GameUser::getInstance()->addLordInfo({{"target_id", "me"}, {"nickname", "Me"}, {"head", 3}});
    table->updateShopItems(0, true);
    useRow(ItemTableViewLayer::kLordHeadItem);
    step();
    LordHeadsLayer* picker = scene->getLordHeadsLayer();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getItemsLayer(), nullptr);
    picker->getItemsLayer()->selectHead(5);
    // The connection goes once the picker is open, so the loss hits the change itself. The clock
    // is not moved to the time-out, so the single step() that follows has to free the list.
    transport.connected = false;
    tapOn(picker->getCommandButton());
    step();
    EXPECT_FALSE(table->isAwaitingUseReply());
    EXPECT_FALSE(anyRowLoading());
    // The transport must be up again for the last check, which looks for the "ui" request of item
    // 1.
    transport.connected = true;
    useRow(1);
    step();
    EXPECT_FALSE(lastParams("ui").empty()) << "the list's next use is sent";
}

// A rename from the bag holds the list until the rename's own request ends:
// refused or lost, the list's next use is sent.
TEST_F(ItemTableTest, ARefusedOrLostRenameFromTheBagLeavesTheListUsable) {
    constexpr int kRename = ItemTableViewLayer::kHeroNameItem;
    items({{kRename, 0, 0}, {1, 0, 1}});
    hold(kRename, 3);
    hold(1, 5);
    auto hero = std::make_shared<General>();
    hero->setName("Old");
    GameUser::getInstance()->setGeneral(hero);
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    // The two ends are an answer that says no and no answer at all. Both have to lead to the same
    // free list.
    const Case cases[] = {
        {"refused", [] { refuse("mhn"); }},
        {"lost", [] { engine::Clock::advance(RequestWait::kTimeoutMs); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        table->updateShopItems(0, true);
        useRow(kRename);
        step();
        renameTo(scene->getChangeNameLayer(), "Newname");
        ASSERT_EQ(lastParams("mhn").at("hero_name").asString(), "Newname");
        EXPECT_TRUE(table->isAwaitingUseReply());
        // The rename item has bag order 0 and item 1 has 1, so the front record is the one that
        // was tapped.
        EXPECT_TRUE(table->getItemInfos().front()->loadingAnimation);
        c.end();
        step();
        EXPECT_FALSE(table->isAwaitingUseReply());
        EXPECT_FALSE(anyRowLoading());
        // The rename goes out as "mhn" alone. The check also relies on transport.clear() at the
        // end of the loop, since the case before did send a "ui".
        EXPECT_TRUE(lastParams("ui").empty());
        useRow(1);
        step();
        ASSERT_FALSE(lastParams("ui").empty());
        EXPECT_EQ(lastParams("ui").at("item_id").asInt(), 1);
        // Ends the use of item 1; without it the next case would tap a list that is still held.
        post("ui_use_item_ok");
        scene->closeChangeNameLayer();
        step();
        transport.clear();
    }
}

// A portrait change from the bag awaits its own "muh": the refusal of an
// earlier change whose wait is gone, naming its portrait or nothing, is that
// change's and leaves the list held; its own refusal frees it.
TEST_F(ItemTableTest, APortraitChangeFromTheBagStandsOnTheRefusalOfAnEarlierChange) {
    constexpr int kHeads = ItemTableViewLayer::kLordHeadItem;
    items({{kHeads, 0, 0}, {1, 0, 1}});
    hold(kHeads, 1);
    hold(1, 5);
    GameUser::getInstance()->addLordInfo({{"target_id", "me"}, {"nickname", "Me"}, {"head", 3}});
    ASSERT_NE(UserManager::getInstance(), nullptr);
    table->updateShopItems(0, true);
    // Runs one portrait change from the tap to the awaited "muh". An ASSERT that fails in here
    // leaves the lambda and not the test, which is why the callers check HasFatalFailure()
    // afterwards.
    const auto change = [this](int head) {
        useRow(kHeads);
        step();
        LordHeadsLayer* picker = scene->getLordHeadsLayer();
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(picker->getItemsLayer(), nullptr);
        picker->getItemsLayer()->selectHead(head);
        tapOn(picker->getCommandButton());
        step();
        ASSERT_EQ(lastParams("muh").at("head").asInt(), head);
        ASSERT_TRUE(table->isAwaitingUseReply());
    };
    // Hides the stage's refuse() within this test, because the refusal must be able to carry extra
    // values. The names are copied first and the status 400 is added to them.
    const auto refuse = [](const engine::ValueMap& names) {
        engine::ValueMap params = names;
        params["response_status"] = engine::Value(400);
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value("emuh")}, {"params", engine::Value(params)}});
        step();
    };
    struct Case {
        const char* label;
        engine::ValueMap names;
    };
    const Case cases[] = {
        {"naming nothing", {}},
        {"naming the earlier portrait", {{"head", engine::Value(4)}}},
    };
    // Portrait 4 is sent and times out, then portrait 5 is sent. The first refusal belongs to 4,
    // whether it names 4 or nothing, so the list stays held for 5. The second one names nothing
    // either and now falls to 5: refusals without a name are taken in the order of the sends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        change(4);
        ASSERT_FALSE(HasFatalFailure());
        // This ends the table's wait, but the late refusal of this send can still arrive, and that
        // is the situation the case needs.
        engine::Clock::advance(RequestWait::kTimeoutMs);
        step();
        ASSERT_FALSE(table->isAwaitingUseReply()) << "the earlier change's time-out";
        scene->closeLordHeadsLayer();
        step();
        change(5);
        ASSERT_FALSE(HasFatalFailure());
        refuse(c.names);
        EXPECT_TRUE(table->isAwaitingUseReply()) << "the earlier change's refusal";
        EXPECT_TRUE(anyRowLoading());
        refuse({});
        EXPECT_FALSE(table->isAwaitingUseReply()) << "its own refusal";
        EXPECT_FALSE(anyRowLoading());
        scene->closeLordHeadsLayer();
        step();
    }
}

TEST_F(ItemTableTest, TheNewbieAndEpicRelocationItemsOfferTheirMoveFromTheBag) {
    // The world's own controller, with a popup host of the world registered.
    WorldController* world = WorldController::getInstance();
    ASSERT_NE(world, nullptr);
    // The controller is a shared instance, so its present window layer is kept here and put back
    // at the end.
    WorldWindowLayer* previous = world->getWorldWindowLayer();
    WorldWindowLayer* windows = WorldWindowLayer::create();
    ASSERT_NE(windows, nullptr);
    // The layer gets no parent, so the test holds a reference of its own until the release() at
    // the end.
    windows->retain();
    world->setWindowLayer(windows);
    GameUser* user = GameUser::getInstance();
    user->setWorldServerId(1);
    user->getVillage()->setX(300);
    user->getVillage()->setY(300);
    kingdom_list::list({{1, 1}});
    constexpr int kNewbie = ItemTableViewLayer::kNewbieMoveItem;
    constexpr int kEpic = ItemTableViewLayer::kEpicMoveItem;
    // Both items are in tab 1, hence the fill of category 1 below.
    items({{kNewbie, 1, 0}, {kEpic, 1, 1}});
    hold(kNewbie, 1);
    hold(kEpic, 1);
    table->updateShopItems(1, true);
    // The world map was never shown: the city's own tile is the target.
    ASSERT_EQ(scene->getChildByTag(WorldMapLayer::kTag), nullptr);
    struct Case {
        int itemId;
        int offered;
    };
    for (const Case& c : {Case{kNewbie, WorldController::kMoveCityOtherKingdomItem},
                          Case{kEpic, WorldController::kMoveCityEventItem}}) {
        SCOPED_TRACE(c.itemId);
        useRow(c.itemId);
        step();
        EXPECT_EQ(windows->getMoveCityItem(), c.offered);
        const WorldPoint tile = windows->getMoveCityTile();
        EXPECT_EQ(tile.x, 300);
        EXPECT_EQ(tile.y, 300);
        EXPECT_EQ(tile.z, 1);
        EXPECT_EQ(world->getMoveTarget().x, 300);
        // The item is used by the move itself, once confirmed there.
        const std::vector<std::string> sent = commands();
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "ui"), sent.end());
        // Unlike a rename, the offer leaves no wait behind, and the next case can tap at once.
        EXPECT_FALSE(table->isBusy());
    }
    // Another item is not a relocation.
    EXPECT_FALSE(world->offerRelocation(ItemTableViewLayer::kRandomMoveItem));
    // Goes before the release, so that the controller does not keep pointing at a layer that may
    // be gone.
    world->setWindowLayer(previous);
    windows->release();
}

TEST_F(ItemTableTest, AUseSendsOneRequestWithEveryButtonOffUntilItsAnswer) {
    items({{1, 0, 0}, {2, 0, 1}});
    hold(1, 3);
    hold(2, 1);
    table->updateShopItems(0, true);
    useRow(1);
    step();
    EXPECT_EQ(commands(), std::vector<std::string>{"ui"});
    // Three are held but one is sent: this item does not have the use-all value set, so no window
    // asks for a count.
    EXPECT_EQ(lastParams("ui").at("item_id").asInt(), 1);
    EXPECT_EQ(lastParams("ui").at("item_nums").asInt(), 1);
    EXPECT_TRUE(table->isAwaitingUseReply());
    EXPECT_TRUE(table->rowOf(1)->hasLoadingAnimation());
    // The button is taken from the other row, to show that a use turns off more than the row
    // tapped. The same pointer is read again after the answer, so row 2's widget has to outlive
    // it.
    auto* button = dynamic_cast<engine::Button*>(
        ui_get_child_widget(ui_get_child_widget(table->rowOf(2)->getRootWidget(), "Panel_10"), "Button_9"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isBright());

    // A second tap and a second "do" of this list while one waits send nothing.
    useRow(2);
    // The table goes along as the notification's object, which ties this "do" to this list.
    engine::NotificationCenter::getInstance().postNotification("ui_use_all_item_do_use_one",
                                                               static_cast<engine::RefCounted*>(table));
    step();
    EXPECT_EQ(commands().size(), 1u);

    // The bag is lowered before the answer is posted, as the list is read again from the user's
    // data. With 2 left, row 1 stays.
    hold(1, 2);
    post("ui_use_item_ok");
    EXPECT_FALSE(table->isAwaitingUseReply());
    EXPECT_FALSE(table->isBusy());
    EXPECT_FALSE(anyRowLoading());
    EXPECT_TRUE(button->isBright());
}

TEST_F(ItemTableTest, UsingTheLastOfAStackDropsItsRow) {
    items({{1, 0, 0}, {2, 0, 1}});
    hold(1, 1);
    hold(2, 1);
    table->updateShopItems(0, true);
    useRow(1);
    // The bag is built anew without item 1, which stands for its last piece being used up. The
    // user id is set again after the reset, before the new stack is added.
    GameUser::getInstance()->resetAllData();
    GameUser::getInstance()->setId("me");
    hold(2, 1);
    post("ui_use_item_ok");
    EXPECT_EQ(rows(), std::vector<std::string>{"2:2"});
}

TEST_F(ItemTableTest, TapsWithin20msOrWhileBusyAreIgnored) {
    items({{1, 0, 0}});
    hold(1, 5);
    table->updateShopItems(0, true);
    // Three taps, two requests: the first is sent, the second comes with the clock unmoved since
    // then and is dropped although the list is free, and the third comes 25 ms later and is sent.
    useRow(1);
    post("ui_use_item_ok");
    // Right after the answer: too soon.
    table->useHandler(table->rowOf(1), 1);
    step();
    EXPECT_EQ(commands().size(), 1u);
    useRow(1);
    step();
    EXPECT_EQ(commands().size(), 2u);
}

TEST_F(ItemTableTest, EveryWaitEndsOnItsRefusalOrTimeOutNotOnAnothersError) {
    items({{1, 0, 0}});
    hold(1, 5);
    onSale({1});
    struct Case {
        const char* label;
        bool buy;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"use refused", false, [] { refuse("ui"); }},
        {"use lost", false, [] { engine::Clock::advance(RequestWait::kTimeoutMs); }},
        {"buy refused", true, [] { refuse("bi"); }},
        {"buy lost", true, [] { engine::Clock::advance(RequestWait::kTimeoutMs); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A buy needs the shop's rows and a use the owned ones. Item 1 is both on sale and held,
        // so it has a row in either fill.
        table->updateShopItems(0, !c.buy);
        if (c.buy) {
            buyRow(1);
        } else {
            useRow(1);
        }
        step();
        ASSERT_TRUE(c.buy ? table->isAwaitingBuyReply() : table->isAwaitingUseReply());
        // The list must react to the command it waits for and to no other, or one failed request
        // elsewhere would free it while its own answer is still due.
        refuse("gil");  // another request's error
        EXPECT_TRUE(table->isBusy());
        c.end();
        step();
        EXPECT_FALSE(table->isBusy());
        EXPECT_FALSE(table->isAwaitingBuyReply());
        EXPECT_FALSE(table->isAwaitingUseReply());
        EXPECT_FALSE(anyRowLoading());
    }
}

// A use answered with the count left (not the count used): the answer is
// the use's, and each later use's refusal ends its own wait at once.
TEST_F(ItemTableTest, AUseAnsweredWithTheCountLeftLeavesEachLaterRefusalItsOwn) {
    // A connection of its own: nothing sent before awaits an answer.
    SFSClient::getInstance()->disconnect();
    items({{1, 0, 0}});
    hold(1, 5);
    table->updateShopItems(0, true);
    useRow(1);
    step();
    ASSERT_EQ(lastParams("ui").at("item_nums").asInt(), 1);
    // One was sent as used and the answer says 4, the count left of 5. The numbers differ, and
    // still this answer must settle that send. Left open, it would take the first refusal of the
    // loop below, and the list would stay held.
    dispatch("eui", {{"response_status", 200}, {"item_id", 1}, {"item_nums", 4}, {"item_list", bagOf({{1, 4}})}});
    ASSERT_FALSE(table->isAwaitingUseReply());
    for (int use = 1; use <= 3; ++use) {
        SCOPED_TRACE(use);
        useRow(1);
        step();
        ASSERT_TRUE(table->isAwaitingUseReply());
        dispatch("eui", {{"response_status", 400}});
        EXPECT_FALSE(table->isAwaitingUseReply());
        EXPECT_FALSE(table->isBusy());
    }
    // Four sends and four answers leave nothing open.
    EXPECT_TRUE(SentRecord::awaiting("eui").empty());
}

// A speed-up of 2 items awaits, then a use of 1 from the bag: an answer
// naming the count as 1.0, or the bag's flag as 1, is the bag's.
TEST_F(ItemTableTest, AnAnswerNamingTheBagsValuesInAnotherKindTakesTheBagsSend) {
    const engine::Value bag = bagOf({{1, 4}, {7, 5}});
    const engine::ValueMap asDouble{{"response_status", 200}, {"item_nums", 1.0}, {"item_list", bag}};
    const engine::ValueMap asNumber{{"response_status", 200}, {"bag_flag", 1}, {"item_list", bag}};
    // Pointers are used so that the label can tell the two answers apart by address.
    for (const engine::ValueMap* answer : {&asDouble, &asNumber}) {
        SCOPED_TRACE(answer == &asDouble ? "1.0" : "bag_flag 1");
        SFSClient::getInstance()->disconnect();
        items({{1, 0, 0}, {7, 0, 0}});
        hold(1, 5);
        hold(7, 5);
        table->updateShopItems(0, true);
        // Sent first, so it is the older of the two open sends. An answer that matched neither by
        // value would fall to it and leave the bag's use waiting.
        UserManager::getInstance()->doUseBoostItem(3, UserManager::QUEUE_TYPE_BUILDING, 7, 2, "");
        useRow(1);
        step();
        ASSERT_EQ(SentRecord::awaiting("eui").size(), 2u);
        // The use sent item_nums as the whole number 1 and the speed-up sent 2. The answer's 1.0
        // has to count as equal to 1, so that the newer send is settled and item 7 stays open.
        dispatch("eui", *answer);
        const std::vector<SentRequest> left = SentRecord::awaiting("eui");
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].params.at("item_id").asInt(), 7) << "the speed-up's awaits";
        EXPECT_FALSE(table->isAwaitingUseReply());
        // Names no value at all, so it goes to the one send left, and the next answer kind starts
        // with nothing open.
        dispatch("eui", {{"response_status", 200}, {"item_list", bag}});
        later();
    }
}

// A protection shield whose check refuses it, or whose confirmation the
// player declines, frees the list at once: the next tap is taken.
TEST_F(ItemTableTest, ARefusedOrDeclinedShieldCheckFreesTheListAtOnce) {
    constexpr int kShield = 5;
    items({{kShield, 0, 0, 1, 0, 3, 303}});
    // 303 is the value the shield's row carries, and it leads to this status. The buff below names
    // the shield by its item id, written as text.
    StatusConfig::addStatusConfig({{"id", 303}, {"effect", "61"}});
    CityBuffDesc::addCityBuffDesc({{"id", 1300}, {"content", std::to_string(kShield)}});
    struct Case {
        const char* label;
        std::function<void()> arrange;
        bool asks;
    };
    const Case cases[] = {
        {"refused: an attack on its way",
         [] {
             GameUser::getInstance()->addMarchQueue(
                 {{"id", 1}, {"uid", "me"}, {"march_type", 2}, {"status", 1}, {"identity", 0}});
         },
         false},
        {"declined: prisoners held", [] { GameUser::getInstance()->getTips()["has_capture"] = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty user, or the march of the first would refuse the shield
        // in the second before it could ask.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        hold(kShield, 3);
        c.arrange();
        table->updateShopItems(0, true);
        useRow(kShield);
        step();
        if (c.asks) {
            auto* ask = top<CommonConfirmWindowWidget>();
            ASSERT_NE(ask, nullptr);
            // The list is held while the question is open, although no request has gone out yet.
            // The left button is the one that declines.
            EXPECT_TRUE(table->isBusy());
            tapOn(ask->getLeftButton());
            step();
        }
        // The clock has not been moved on to a time-out, so the refusal or the decline itself must
        // have freed the list.
        EXPECT_FALSE(table->isBusy());
        EXPECT_TRUE(lastParams("ui").empty());
        closeAll();
    }
    // With nothing against it the shield is used.
    GameUser::getInstance()->resetAllData();
    GameUser::getInstance()->setId("me");
    hold(kShield, 3);
    table->updateShopItems(0, true);
    useRow(kShield);
    step();
    EXPECT_EQ(lastParams("ui").at("item_id").asInt(), kShield);
    emptyTablesAtTheEngineReset();
}

TEST_F(ItemTableTest, ABuySendsOnceAndItsAnswerFreesTheList) {
    // The last value is the price, 30 diamonds, which the 10 set further down do not cover.
    items({{1, 0, 0, 1, 0, 1, 0, 30}});
    onSale({1});
    table->updateShopItems(0, false);
    buyRow(1);
    EXPECT_EQ(commands(), std::vector<std::string>{"bi"});
    EXPECT_EQ(lastParams("bi").at("item_id").asInt(), 1);
    EXPECT_TRUE(table->isAwaitingBuyReply());
    // buyRow lets the tap interval pass, so it is the open wait that stops this second buy.
    buyRow(1);
    EXPECT_EQ(commands().size(), 1u);
    post("ui_buy_item_ok");
    EXPECT_FALSE(table->isBusy());
    EXPECT_FALSE(anyRowLoading());

    // Too few diamonds: nothing is sent and the list stays usable.
    setGems(10);
    buyRow(1);
    EXPECT_EQ(commands().size(), 1u);
    EXPECT_FALSE(table->isBusy());
}

TEST_F(ItemTableTest, ADeclinedConfirmationFreesTheList) {
    // With this alert setting the same purchase of 30 asks first, so the list is busy with nothing
    // sent, where the test before sent "bi" straight away.
    LocalDataManager::getInstance()->setDiamondCostAlert(2);
    items({{1, 0, 0, 1, 0, 1, 0, 30}});
    onSale({1});
    table->updateShopItems(0, false);
    buyRow(1);
    EXPECT_TRUE(table->isBusy());
    EXPECT_TRUE(commands().empty());
    popup->closeAllWindows();
    step();
    // Closing the windows need not cancel the buy by itself. If the list is still held, the cancel
    // notification that carries this table must free it.
    if (table->isBusy()) {
        engine::NotificationCenter::getInstance().postNotification(ItemController::kUseAllCancel,
                                                                   static_cast<engine::RefCounted*>(table));
    }
    EXPECT_FALSE(table->isBusy());
}

TEST_F(ItemTableTest, AStackOpensTheUseAllWindowWhoseButtonsSendItsCounts) {
    // The fifth value marks the item as one that can be used in bulk. Of the 5 held, the effect
    // value 3 allows 3 at a time, so min(5, 3) = 3 is the count offered.
    items({{1, 0, 0, 1, 1}});
    hold(1, 5);
    EffectDataManager::getInstance()->addEffectData(
        {{"id", 13}, {"uid", "me"}, {"effect_id", 13}, {"effect_value", 3}});
    table->updateShopItems(0, true);
    struct Case {
        const char* label;
        const char* answer;
        int sent;  // -1: nothing
    };
    // The window's right button uses all, its left one uses one, its close button cancels.
    const Case cases[] = {
        {"use all", "right", 3},
        {"use one", "left", 1},
        {"closed", "Button_close", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The transport's record grows over the cases, so each case compares with the count it
        // started from.
        const std::size_t before = commands().size();
        useRow(1);
        // Read before any frame is run: the handler itself sets the count and opens the window.
        // The bag stays at 5, so the count is 3 in every case.
        EXPECT_EQ(table->getUseAllCount(), 3);
        EXPECT_NE(shown().find(textOf("A60001", {"3"})), std::string::npos) << shown();
        EXPECT_EQ(commands().size(), before);
        ASSERT_FALSE(stack().empty());
        auto* window = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
        ASSERT_NE(window, nullptr);
        const std::string button = c.answer;
        if (button == "right") {
            tapOn(window->getRightButton());
        } else if (button == "left") {
            tapOn(window->getLeftButton());
        } else {
            tapChild(window, c.answer);
        }
        step();
        if (c.sent < 0) {
            EXPECT_EQ(commands().size(), before);
            EXPECT_FALSE(table->isBusy());
            continue;
        }
        ASSERT_EQ(commands().size(), before + 1);
        EXPECT_EQ(lastParams("ui").at("item_nums").asInt(), c.sent);
        post("ui_use_item_ok");
        EXPECT_FALSE(table->isBusy());
    }
}

TEST_F(ItemTableTest, APushedListWaitsWhileAUseIsAwaited) {
    items({{1, 0, 0}});
    hold(1, 5);
    table->updateShopItems(0, true);
    useRow(1);
    step();
    // The push alone must not refill the list, as the row would lose its loading mark while its
    // use is still open. The mark goes with the update that follows.
    post("ui_push_item_list");
    EXPECT_TRUE(table->rowOf(1)->hasLoadingAnimation());
    post("ui_item_list_updated");
    EXPECT_FALSE(table->rowOf(1)->hasLoadingAnimation());
}

TEST_F(ItemTableTest, ClassificationByParaAndViewType) {
    // The seventh value is the para, 105 for XP and 107 for energy, and the ninth is the view
    // type, 4 for VIP points. The first two checks take the rule, the VIP check takes the
    // description. A null rule is no energy item.
    items({{1, 0, 0, 1, 0, 1, 105}, {2, 0, 0, 1, 0, 1, 107}, {3, 0, 0, 1, 0, 1, 0, 10, 4}});
    EXPECT_TRUE(ItemTableViewLayer::isXpItem(ItemConfig::getItemConfig(1)));
    EXPECT_FALSE(ItemTableViewLayer::isXpItem(ItemConfig::getItemConfig(2)));
    EXPECT_TRUE(ItemTableViewLayer::isEnergyItem(ItemConfig::getItemConfig(2)));
    EXPECT_FALSE(ItemTableViewLayer::isEnergyItem(nullptr));
    EXPECT_TRUE(ItemTableViewLayer::isVipPointItem(ItemDesc::getItemDesc(3)));
    EXPECT_FALSE(ItemTableViewLayer::isVipPointItem(ItemDesc::getItemDesc(1)));
}

}  // namespace
}  // namespace item_test
