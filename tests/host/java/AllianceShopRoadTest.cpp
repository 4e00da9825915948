// The alliance shop rack on the whole road, over the scripted game server
// that takes, refuses or never answers each request: the stock list opens the
// rack, an item is bought within the contribution and the stock, stocked with
// the alliance's loyalty points, and starred; each wait ends on its answer,
// the refusal or after 30 s, and the rack then takes taps again with its
// command panel working. Taps go through the view. The test thread plays
// both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <chrono>
#include <string>
#include <vector>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ScriptedGameServer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackTabelViewLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopCommandWidget.h"
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"
#include "View/Widget/Alliance/NewAllianceShopListItemWidget.h"
#include "core/NotificationCenter.h"
#include "ui/Slider.h"
#include "ui/Text.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Sold only from the alliance's stock: the list answers put pieces of it in the inventory, so a
// purchase is bounded by the contribution and by the pieces held.
constexpr int kStocked = 990004;
// Never listed in an inventory here, yet the rack shows it and sells it, bounded by the
// contribution alone.
constexpr int kAlways = 990002;

// A whole server reply, not just its params, so scenario() puts it in place without passing it
// through reply(). Its 900 points equal the ones SetUp gives the alliance, and its 5 pieces exceed
// what the contribution can pay for.
const char* const kStockList =
    R"({"reply": [{"cmd": "egasi", "params": {"response_status": 200, "points": 900,
        "inventory": [{"id": 1, "item_id": 990004, "item_nums": 5}]}}]})";

// Builds the server's reply to one command. The accepted text is spliced in unquoted as the
// params, so it must be a JSON object itself; the other two answers ignore it. Unanswered gives an
// empty object with no reply list, which leaves the client's wait to run out.
std::string reply(Answer answer, const char* code, const std::string& accepted) {
    switch (answer) {
        case Answer::Accepted: return std::string(R"({"reply": [{"cmd": ")") + code + R"(", "params": )" + accepted + "}]}";
        case Answer::Refused:
            return std::string(R"({"reply": [{"cmd": ")") + code +
                   R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        case Answer::Unanswered: return "{}";
    }
    // Reached only by a value outside the three enumerators; it then counts as no answer.
    return "{}";
}

// Each test starts from the same logged-in player and alliance, and the parameter decides how the
// server treats the one request under test. The usual order is openRack, tapItem, serve with the
// parameter, tap, then the end of the wait, so that everything before serve is answered normally.
class AllianceShopRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        startAccount("road-alliance-shop-1");
        openView("alliance-shop-road");
        useShippedLayouts();
        emptyTablesAtTheEngineReset();
        // The tuple is id, price, stock flag and bag order. The flag is 1 for the item that needs
        // stock and 0 for the one always sold. Prices of 100 and 30 make the contribution of 250
        // end in different piece counts, 2 and 8.
        for (const auto& [id, price, flag, order] :
             std::vector<std::tuple<int, double, int, int>>{{kAlways, 30, 0, 2}, {kStocked, 100, 1, 1}}) {
            ItemConfig::addItemConfig({{"id", id}, {"price_alliance", price}, {"num_alliance", flag}});
            ItemDesc::addItemDesc({{"id", id}, {"name", "item_" + std::to_string(id)}, {"icon", "icon_" + std::to_string(id)},
                                   {"description", "desc"}, {"tab", 1}, {"order_bag", order}});
        }
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        AllianceDataManager::getInstance()->resetAllData();
        // The login always runs on accepted answers; a test that wants another answer calls serve
        // afterwards, so a refusal can't disturb the setup.
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario(Answer::Accepted)));
        joinAllianceAtServerNow();
        AllianceDataManager::getInstance()->addAlianceData({{"id", "a1"}, {"name", "Iron"}, {"points", 900}});
        // Not a multiple of either price, so the range checks also show that the piece count is
        // rounded down.
        AllianceDataManager::getInstance()->getMemberInfo()->setContribution(250);
        // The nickname is the one the accepted star answer adds to the item's list, which is how
        // the player is found among those who starred it.
        GameUser::getInstance()->addLordInfo({{"target_id", GameUser::getInstance()->getId()}, {"nickname", "Ava"}});
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // The session with the answers of the parameter; the stock list's own may be chosen.
    static std::string scenario(Answer answer, Answer list = Answer::Accepted) {
        // The session fixture holds quoted marks such as "@GASI@" where an answer belongs. The
        // quotes are part of the searched text, because the mark is replaced by a JSON object and
        // leftover quotes would make it a string.
        std::string text = road::withJoinZoneAnswer(road::fixture("alliance_shop/session.json"));
        text = road::replaced(text, "\"@GASI@\"",
                              list == Answer::Accepted ? std::string(kStockList)
                                                       : reply(list, "egasi", "{}"));
        // The inventory is the state after the test's purchase: 5 pieces less the 2 bought leaves
        // 3. It is a fixed number, so this answer suits only a purchase of two.
        text = road::replaced(
            text, "\"@PUAI@\"",
            reply(answer, "epuai",
                  R"({"response_status": 200, "points": 900, "item_id": "${param.item_id}",
                     "item_nums": "${param.item_nums}", "inventory": [{"id": 1, "item_id": 990004, "item_nums": 3}]})"));
        // These totals are fixed and deliberately not what one added piece would give: 900 less
        // 100 is 800, but the answer says 700. A header showing 700 therefore took its number from
        // the answer.
        text = road::replaced(
            text, "\"@ALSI@\"",
            reply(answer, "ealsi",
                  R"({"response_status": 200, "points": 700, "item_id": "${param.item_id}",
                     "item_nums": "${param.item_nums}", "inventory": [{"id": 1, "item_id": 990004, "item_nums": 7}]})"));
        text = road::replaced(text, "\"@SFAI@\"",
                              reply(answer, "esfai",
                                    R"({"response_status": 200, "favorite_item_list": [
                                       {"item_id": 990004, "subscribe_nickname": ["Ann", "Bob", "Ava"]}]})"));
        return text;
    }
    // Swaps the server's script in the middle of a test; requests sent from here on get the new
    // answers. It returns void because the fatal assertion needs that, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop when the text doesn't parse.
    void serve(Answer answer, Answer list = Answer::Accepted) {
        host::Scenario next;
        std::string error;
        ASSERT_TRUE(next.loadText(scenario(answer, list), error)) << error;
        server_.setScenario(next);
    }

    // The rack opened by the main scene in the mode, its atlas loaded.
    NewAllianceRackLayer* openRack(AllianceShopMode mode) {
        // The function returns a pointer, so fatal assertions can't be used in it. A missing rack
        // is reported and returned as null, and callers must assert on the result before using it.
        NewAllianceRackLayer* rack = scene->getNewAllianceRackLayer();
        EXPECT_NE(rack, nullptr);
        if (rack == nullptr) return nullptr;
        // The mode is set before the layer is shown. It decides which list the rack asks for and
        // what its header counts.
        rack->updateRack(mode);
        scene->showNewAllianceRackLayer();
        // Stands in for the end of the atlas's background load. The command panel is awaited next
        // because tapItem and command() use it without a null check.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        EXPECT_TRUE(pumpUntil([&] { return rack->getCommandWidget() != nullptr; }));
        return rack;
    }
    // Finds an item's cell by the item id kept as its data index; one table row holds several
    // cells. Only rows now visible are searched. Null means the table or the cell isn't there yet,
    // so the function can be polled while the rack is still loading.
    static engine::Widget* cellOf(NewAllianceRackLayer* rack, int itemId) {
        if (rack->getTableView() == nullptr) return nullptr;
        for (const auto& [index, widget] : rack->getTableView()->getVisibleItems()) {
            auto* row = dynamic_cast<NewAllianceShopListItemWidget*>(widget);
            if (row == nullptr) continue;
            for (engine::Widget* cell : row->getCellWidgets()) {
                if (cell->getDataIndex() == itemId) return cell;
            }
        }
        return nullptr;
    }
    static engine::Widget* command(NewAllianceRackLayer* rack, const char* name) {
        return ui_get_child_widget(rack->getCommandWidget()->getRootWidget(), name);
    }
    // Waits for the cell, taps it and checks that the panel opened on that very item. The cell is
    // looked up again for the tap rather than kept from the wait, since the frames pumped
    // meanwhile may rebuild rows.
    void tapItem(NewAllianceRackLayer* rack, int itemId) {
        ASSERT_TRUE(pumpUntil([&] { return cellOf(rack, itemId) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(tapOn(cellOf(rack, itemId)));
        ASSERT_TRUE(rack->getCommandWidget()->isVisible());
        ASSERT_EQ(rack->getCommandWidget()->getItemId(), itemId);
    }
    // Handed to endOfWait as the way to move time on, so the 30 s limit is reached without really
    // waiting.
    static void pastTimeOut() { passTime(std::chrono::seconds(30)); }
};

// The list is loaded under the accepted script, and only the purchase meets the parameter.
// Acceptance must close the panel and update the stock; a refusal or silence must leave the panel
// open and usable.
TEST_P(AllianceShopRoadTest, AnItemIsBoughtWithinTheContributionAndTheStock) {
    NewAllianceRackLayer* rack = openRack(ALLIANCE_SHOP_MODE_PURCHASE);
    ASSERT_NE(rack, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !rack->isSelfRequesting(); })) << HostControl::posted();
    EXPECT_EQ(received("gasi").size(), 1u);
    EXPECT_EQ(ui_get_child_text(rack->getHeaderWidget(), "Label_5")->getString(), "250");

    // 250 of contribution at 100 a piece, 5 in stock: one or two pieces.
    ASSERT_NO_FATAL_FAILURE(tapItem(rack, kStocked));
    NewAllianceShopCommandWidget* panel = rack->getCommandWidget();
    EXPECT_EQ(panel->getItemCountRange(), std::make_pair(1, 2));
    // The handler is called by hand after the percent is set, so the panel takes the new count:
    // the slider's end is the range's upper bound, 2 pieces, and at 100 each the price label reads
    // 200.
    panel->getCountSlider()->setPercent(100);
    panel->onSliderPercentChanged(panel->getCountSlider());
    EXPECT_EQ(ui_get_child_text(panel->getRootWidget(), "Label_20")->getString(), "200");
    ASSERT_NO_FATAL_FAILURE(serve(GetParam()));
    // Created before the tap, so that a toast posted while the answer is being taken is recorded.
    road::GlPosts toasts({"ui_info_event"});
    // Two taps before a frame can take the answer: one purchase goes out.
    ASSERT_NO_FATAL_FAILURE(tapOnly(command(rack, "Button_5")));
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_5")));
    ASSERT_TRUE(pumpUntil([&] { return received("puai").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("puai")[0].at("item_id").asInt(), kStocked);
    EXPECT_EQ(received("puai")[0].at("item_nums").asInt(), 2);
    // Covers all three endings with one condition: the accepted answer, the refusal, or the time
    // limit passed by pastTimeOut. In each the waiting flag must drop and the spinner must be
    // gone.
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !rack->isPurchaseWaiting(); }, pastTimeOut));
    EXPECT_EQ(rack->getPurchaseSpinner(), nullptr);
    if (GetParam() == Answer::Accepted) {
        ASSERT_TRUE(pumpUntil([&] { return toasts.has("ui_info_event"); }));
        const engine::ValueMap& toast = *toasts.last("ui_info_event");
        EXPECT_EQ(toast.at("name").asString(), "ui_alliance_purchase_ok");
        EXPECT_EQ(toast.at("data").asValueMap().at("item_nums").asInt(), 2);
        EXPECT_EQ(toast.at("data").asValueMap().at("item_name").asString(), "item_990004");
        EXPECT_FALSE(panel->isVisible());
        // The 3 comes from the inventory in the purchase answer, which shows that the data manager
        // took it.
        EXPECT_EQ(AllianceDataManager::getInstance()->getInventoryByItemId(kStocked)->getItemNums(), 3);
        return;
    }
    EXPECT_FALSE(toasts.has("ui_info_event"));
    // The rack takes taps again and its panel works: the purchase goes out once more.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(command(rack, "Button_5")->isBright());
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_5")));
    // The count runs over the whole test, so 2 means the first purchase plus this one.
    ASSERT_TRUE(pumpUntil([&] { return received("puai").size() == 2u; })) << HostControl::posted();
}

// In this mode the rack asks for the favorite list and its header shows the alliance's points
// instead of the player's contribution.
TEST_P(AllianceShopRoadTest, TheStockIsFilledWithTheLoyaltyPoints) {
    NewAllianceRackLayer* rack = openRack(ALLIANCE_SHOP_MODE_STOCK);
    ASSERT_NE(rack, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !rack->isSelfRequesting(); })) << HostControl::posted();
    EXPECT_EQ(received("gfail").size(), 1u);
    EXPECT_EQ(ui_get_child_text(rack->getHeaderWidget(), "Label_5")->getString(), "900");

    ASSERT_NO_FATAL_FAILURE(tapItem(rack, kStocked));
    // The stock already held does not bound what may be added: 900 / 100.
    EXPECT_EQ(rack->getCommandWidget()->getItemCountRange(), std::make_pair(1, 9));
    // Who starred it, from the members button.
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_6")));
    ASSERT_NE(rack->getMembersWindow(), nullptr);
    EXPECT_TRUE(rack->getMembersWindow()->isVisible());
    // Two members before any star of the player's own; the accepted star answer in the next test
    // brings the list to three.
    EXPECT_EQ(rack->getMembersWindow()->getStaredMembersWidget()->getMembers().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(rack->getMembersWindow()->getRootWidget(), "Button_4")));
    EXPECT_FALSE(rack->getMembersWindow()->isVisible());

    ASSERT_NO_FATAL_FAILURE(serve(GetParam()));
    road::GlPosts toasts({"ui_info_event"});
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_5")));
    ASSERT_TRUE(pumpUntil([&] { return received("alsi").size() == 1u; })) << HostControl::posted();
    // The slider wasn't moved, so the count is the range's lower bound.
    EXPECT_EQ(received("alsi")[0].at("item_nums").asInt(), 1);
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !rack->isStockWaiting(); }, pastTimeOut));
    EXPECT_EQ(rack->getStockSpinner(), nullptr);
    if (GetParam() == Answer::Accepted) {
        ASSERT_TRUE(pumpUntil([&] { return toasts.has("ui_info_event"); }));
        EXPECT_EQ(toasts.last("ui_info_event")->at("name").asString(), "ui_alliance_stock_success");
        EXPECT_EQ(ui_get_child_text(rack->getHeaderWidget(), "Label_5")->getString(), "700");
        return;
    }
    EXPECT_TRUE(rack->getCommandWidget()->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_5")));
    ASSERT_TRUE(pumpUntil([&] { return received("alsi").size() == 2u; })) << HostControl::posted();
}

// Button_5 on the panel sends the star request here, and once the item is starred the same button
// sends the unstar request.
TEST_P(AllianceShopRoadTest, AnItemIsStarredAndUnstarred) {
    NewAllianceRackLayer* rack = openRack(ALLIANCE_SHOP_MODE_FAVORITE);
    ASSERT_NE(rack, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !rack->isSelfRequesting(); })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(tapItem(rack, kStocked));
    ASSERT_NO_FATAL_FAILURE(serve(GetParam()));
    road::GlPosts posts({"ui_subscribe_alliance_item_ok", "ui_favorite_alliance_item_list_updated"});
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_5")));
    ASSERT_TRUE(pumpUntil([&] { return received("sfai").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("sfai")[0].at("item_id").asInt(), kStocked);
    // A star holds no wait: the rack keeps taking taps.
    EXPECT_FALSE(rack->isSelfRequesting());
    if (GetParam() != Answer::Accepted) {
        // Proving that nothing happens needs a bounded wait: frames are pumped for kQuietWait and
        // the event must still be missing. Refusal and silence share this branch because there is
        // no wait to end.
        EXPECT_FALSE(pumpUntil([&] { return posts.has("ui_favorite_alliance_item_list_updated"); }, kQuietWait));
        EXPECT_FALSE(rack->getCommandWidget()->hasStaredItem());
        return;
    }
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_subscribe_alliance_item_ok"); })) << HostControl::posted();
    EXPECT_TRUE(rack->getCommandWidget()->hasStaredItem());
    EXPECT_EQ(rack->getCommandWidget()->getStaredMembersWidget()->getMembers().size(), 3u);
    // The confirmation shows on the alliance popup layer; closed, the star now unstars.
    auto* popupLayer =
        dynamic_cast<NewAlliancePopupLayer*>(scene->getChildByTag(screen_tag::kNewAlliancePopupLayer));
    ASSERT_NE(popupLayer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return popupLayer->getWindowKind() == NewAlliancePopupLayer::kKindShopFavorite; }));
    ASSERT_NE(popupLayer->getShopFavoriteWindow(), nullptr);
    EXPECT_TRUE(popupLayer->getShopFavoriteWindow()->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapOn(popupLayer->getShopFavoriteWindow(), "Button_4"));
    // Closing the window closes the popup layer too.
    ASSERT_TRUE(pumpUntil([&] {
        // The layer is looked up afresh on every pass, since closing may remove it from the scene;
        // the earlier pointer must not be used after this. Either a missing layer or one with no
        // window showing counts as closed.
        auto* shown = dynamic_cast<NewAlliancePopupLayer*>(scene->getChildByTag(screen_tag::kNewAlliancePopupLayer));
        return shown == nullptr || !shown->isWindowShowing();
    }));
    ASSERT_NO_FATAL_FAILURE(tapOn(command(rack, "Button_5")));
    ASSERT_TRUE(pumpUntil([&] { return received("ufai").size() == 1u; })) << HostControl::posted();
    // The unstar answer isn't among those scenario() varies, so the star goes out the same way
    // whatever answer was served.
    ASSERT_TRUE(pumpUntil([&] { return !rack->getCommandWidget()->hasStaredItem(); })) << HostControl::posted();
}

TEST_P(AllianceShopRoadTest, TheStockListWaitEndsOnEveryAnswer) {
    // Served before the rack opens, because opening it is what sends the list request. Here the
    // parameter goes to the list, and the other commands stay accepted.
    ASSERT_NO_FATAL_FAILURE(serve(Answer::Accepted, GetParam()));
    NewAllianceRackLayer* rack = openRack(ALLIANCE_SHOP_MODE_PURCHASE);
    ASSERT_NE(rack, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("gasi").size() == 1u; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !rack->isSelfRequesting(); }, pastTimeOut));
    EXPECT_EQ(rack->getInventorySpinner(), nullptr);
    EXPECT_FALSE(rack->getMaskLayer()->isVisible());
    // The always-sold item shows either way once the rows are built; without
    // an answer there are none yet, and the rack takes taps again.
    if (GetParam() == Answer::Accepted) {
        ASSERT_NO_FATAL_FAILURE(tapItem(rack, kAlways));
        // 250 of contribution at 30 a piece gives 8, with 10 left over. No stock is held for this
        // item, and that doesn't lower the bound.
        EXPECT_EQ(rack->getCommandWidget()->getItemCountRange(), std::make_pair(1, 8));
    } else {
        EXPECT_EQ(rack->getTableView(), nullptr);
    }
}

// Runs each test once per answer, and the answer's name becomes part of the test name, so a
// failure shows which ending broke.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceShopRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
