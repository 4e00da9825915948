// The item screen on the whole road: the player's items come from the
// scripted game server through the Java host and the Android transport, and
// a use from the own items and a purchase from the shop, tapped through the
// view, each end on the server's answer, its refusal or no answer at all
// (the 30 s time-out), after which the list takes taps again. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "RoadStage.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/MainScene.h"
#include "View/Widget/ItemWidget.h"
#include "core/NotificationCenter.h"

namespace {

// The session gives the player three of the first item and none of the second, so one is there to
// be used and the other to be bought.
constexpr int kOwned = 501;
constexpr int kSold = 502;

// The "eui" command answers a "ui" request. Its item list carries the new total, not the change: 3
// owned less 1 used is 2.
const char* const kUsed =
    R"({"reply": [{"cmd": "eui", "params": {"response_status": 200, "item_id": 501,)"
    R"( "item_list": [{"id": 1, "uid": "lord-7", "item_id": 501, "item_nums": 2}]}}]})";
// The "ebi" command answers a "bi" request. The list names both items, with the first still at 3
// and the bought one at 1.
const char* const kBought =
    R"({"reply": [{"cmd": "ebi", "params": {"response_status": 200, "item_id": 502,)"
    R"( "item_list": [{"id": 1, "uid": "lord-7", "item_id": 501, "item_nums": 3},)"
    R"( {"id": 2, "uid": "lord-7", "item_id": 502, "item_nums": 1}]}}]})";
// A refusal differs by its status of 400 and brings no item list, so the counts the player had
// must stand.
const char* const kUseRefused = R"({"reply": [{"cmd": "eui", "params": {"response_status": 400, "response_c": 3}}]})";
const char* const kBuyRefused = R"({"reply": [{"cmd": "ebi", "params": {"response_status": 400, "response_c": 3}}]})";
// An empty rule has no "reply", so the server takes the request and sends nothing back. The screen
// is then freed only by its time-out.
const char* const kUnanswered = "{}";

// The fixture holds the two answers as quoted marks. The quotes are part of what is replaced, so a
// JSON object takes the place of the whole string and the text stays valid JSON.
std::string sessionWith(const std::string& ui, const std::string& bi) {
    return road::withJoinZoneAnswer(road::replaced(
        road::replaced(road::fixture("item_screen/session.json"), "\"@UI@\"", ui), "\"@BI@\"", bi));
}

class ItemScreenRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-item-screen-1");
        openView("item-screen-road");
        useShippedLayouts();
        emptyTablesAtTheEngineReset();
        for (int id : {kOwned, kSold}) {
            ItemConfig::addItemConfig({{"id", id}, {"type", 1}, {"price", 20.0}});
            ItemDesc::addItemDesc({{"id", id},
                                   {"name", "name_" + std::to_string(id)},
                                   {"icon", "icon_" + std::to_string(id)},
                                   {"description", "desc"},
                                   {"use", 1},
                                   {"order_bag", id}});
        }
        // The setting is kept in the local data and outlives the test, so the old value is saved
        // for TearDown. With 0, one tap on the buy button is enough to send the request.
        alertSetting = LocalDataManager::getInstance()->getDiamondCostAlert();
        LocalDataManager::getInstance()->setDiamondCostAlert(0);
        ASSERT_NO_FATAL_FAILURE(logInOn(sessionWith(kUsed, kBought)));
        // Set after the login, so that nothing the login brings in replaces the amount. The three
        // purchase attempts at a price of 20 stay well within 500.
        GameUser::getInstance()->getVillage()->fromValueMap({{"diamond", 500.0}});
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        LocalDataManager::getInstance()->setDiamondCostAlert(alertSetting);
        emptyTablesAtTheEngineReset();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // Changes the answers of the running server. The client stays logged in, so the next request
    // on the same connection meets the new rule. The text is the whole session again, with only
    // the two answers exchanged.
    void answerWith(const std::string& ui, const std::string& bi) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(sessionWith(ui, bi), error)) << error;
        server_.setScenario(scenario);
    }
    // The item screen open with its list answered and its sheet loaded.
    ItemLayer* openItems() {
        // Two waits in a fixed order: first the list has to be answered, then the image event is
        // posted by hand in place of the loader, and only after that does the item table exist.
        scene->showItemLayer();
        ItemLayer* screen = scene->getItemLayer();
        EXPECT_NE(screen, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so a missing screen is
        // recorded as a failure and handed on as null, which the tests check.
        if (screen == nullptr) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return !screen->isListLoading(); })) << HostControl::posted();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        EXPECT_TRUE(pumpUntil([&] { return screen->getItemTable() != nullptr; }));
        return screen;
    }
    // An item the player does not have counts as 0, so the same check works before and after the
    // first purchase.
    static int owned(int id) {
        const std::shared_ptr<Item> item = GameUser::getInstance()->getItem(id);
        return item != nullptr ? item->getCount() : 0;
    }
    // Each row has a panel per kind of button, and both hold a child of the same name. The panel
    // picks the action: "Panel_10" uses an item, "Panel_11" buys it. If there is no row for the
    // id, the result is null.
    engine::Widget* button(ItemTableViewLayer* table, int id, const char* panel) {
        ItemWidget* row = table->rowOf(id);
        return row != nullptr ? ui_get_child_widget(ui_get_child_widget(row->getRootWidget(), panel), "Button_9")
                              : nullptr;
    }
    static void freed(road::Answer answer, ItemTableViewLayer* table) {
        // The last argument lets 30 seconds pass, the length of the time-out, for the case where
        // no answer comes. The end of the wait is reached when the table is no longer busy.
        ASSERT_NO_FATAL_FAILURE(road::RoadStage::endOfWait(
            answer, [&] { return !table->isBusy(); }, [] { passTime(std::chrono::seconds(30)); }));
        // Both marks are checked after either kind of request, so a wait ended on the wrong one
        // would be noticed.
        EXPECT_FALSE(table->isAwaitingBuyReply());
        EXPECT_FALSE(table->isAwaitingUseReply());
    }

    int alertSetting = 0;
};

}  // namespace

TEST_F(ItemScreenRoadTest, AUseFromTheOwnItemsEndsOnEveryAnswer) {
    ItemLayer* screen = openItems();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(received("gil").size(), 1u);
    EXPECT_EQ(owned(kOwned), 3);
    ASSERT_NO_FATAL_FAILURE(tapOn(screen->getMyItemsTab()));
    ItemTableViewLayer* table = screen->getItemTable();
    // The own items hold one row, because the second item is sold in the shop but not owned.
    ASSERT_EQ(table->getItemInfos().size(), 1u);
    struct Case {
        const char* label;
        const char* ui;
        road::Answer answer;
        int left;
    };
    // The two failures come first and must leave 3; the use that succeeds comes last and leaves 2.
    // Each later case also shows that the list takes taps again after the failure before it.
    const Case cases[] = {
        {"refused", kUseRefused, road::Answer::Refused, 3},
        {"unanswered", kUnanswered, road::Answer::Unanswered, 3},
        {"used", kUsed, road::Answer::Accepted, 2},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(answerWith(c.ui, kBought));
        // A tap is made only once the table reports its time as valid; the previous case has
        // tapped the same button shortly before.
        ASSERT_TRUE(pumpUntil([&] { return table->isTimeValid(); }));
        ASSERT_NO_FATAL_FAILURE(tapOn(button(table, kOwned, "Panel_10")));
        // The server keeps the requests of all cases, so the expected size grows from 1 to 3, and
        // back() is the request of the current case.
        ASSERT_TRUE(pumpUntil([&] { return received("ui").size() == sent + 1; })) << HostControl::posted();
        ++sent;
        EXPECT_EQ(received("ui").back().at("item_id").asInt(), kOwned);
        EXPECT_EQ(received("ui").back().at("item_nums").asInt(), 1);
        // The flag is true for a use from the own items. The key item used on a casino chest, in
        // ItemFlowsRoadTest, is sent with false.
        EXPECT_TRUE(received("ui").back().at("bag_flag").asBool());
        ASSERT_NO_FATAL_FAILURE(freed(c.answer, table));
        EXPECT_EQ(owned(kOwned), c.left);
    }
}

TEST_F(ItemScreenRoadTest, APurchaseFromTheShopEndsOnEveryAnswer) {
    ItemLayer* screen = openItems();
    ASSERT_NE(screen, nullptr);
    ItemTableViewLayer* table = screen->getItemTable();
    // The screen opens on the shop, so no tab is tapped here, and both configured items are
    // listed, owned or not.
    ASSERT_EQ(table->getItemInfos().size(), 2u);
    struct Case {
        const char* label;
        const char* bi;
        road::Answer answer;
        int bought;
    };
    // As with the uses, the failures come first: the count stays 0 through both and becomes 1 only
    // with the accepted purchase.
    const Case cases[] = {
        {"refused", kBuyRefused, road::Answer::Refused, 0},
        {"unanswered", kUnanswered, road::Answer::Unanswered, 0},
        {"bought", kBought, road::Answer::Accepted, 1},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(answerWith(kUsed, c.bi));
        ASSERT_TRUE(pumpUntil([&] { return table->isTimeValid(); }));
        ASSERT_NO_FATAL_FAILURE(tapOn(button(table, kSold, "Panel_11")));
        ASSERT_TRUE(pumpUntil([&] { return received("bi").size() == sent + 1; })) << HostControl::posted();
        ++sent;
        EXPECT_EQ(received("bi").back().at("item_id").asInt(), kSold);
        ASSERT_NO_FATAL_FAILURE(freed(c.answer, table));
        EXPECT_EQ(owned(kSold), c.bought);
    }
}
