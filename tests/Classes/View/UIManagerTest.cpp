/*
 * Drives the UI manager and checks what comes out at its three ends: calls recorded by the scene,
 * calls recorded by the popup host, and commands sent over a fake transport. Most of the tests
 * follow the resource shop, which sends a "gil" request, waits, and opens on the scene when
 * "ui_item_list_updated" is posted. While that wait stands, further shop requests are dropped; a
 * connection notification, a refusal of that request or the time-out ends it. The remaining tests
 * cover the gem balance check and the confirmation texts. Time moves only through the engine clock
 * followed by a director step.
 */
#include "View/UIManager.h"

#include <gtest/gtest.h>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "UIStage.h"
#include "View/RequestWait.h"
#include "core/Director.h"

namespace {
using engine::Value;
using engine::ValueMap;

class UIManagerTest : public UIStage {
protected:
    // Counts "gil" alone, so other commands sent in the same case do not disturb the expectation.
    // The count runs from the last transport.clear().
    int itemListsSent() const {
        int n = 0;
        for (const std::string& command : sentCommands()) n += command == "gil" ? 1 : 0;
        return n;
    }
    static void setCity(double wood, double iron, double food, double gold, double stone, double diamond) {
        GameUser::getInstance()->getVillage()->fromValueMap(
            {{"wood", wood}, {"iron", iron}, {"food", food}, {"gold", gold}, {"stone", stone}, {"diamond", diamond}});
    }
};

TEST_F(UIManagerTest, ScreensAndWindowsReachTheSceneAndHostOnlyWhileRegistered) {
    // The two null layer calls come first and must leave no trace: the lists compared below start
    // with the recharge and confirm calls.
    ui()->openLayer(nullptr);
    ui()->closeLayer(static_cast<TouchChainNode*>(nullptr));
    ui()->showRechargeLayer();
    ui()->showTaskDetailLayer(7);
    ui()->showUpgradeBuildingShopLayer(2000, 3);
    ui()->showConfirm("c", 50, nullptr, nullptr);
    ui()->showOutOfCoins(9);
    ui()->showWarning("w");
    ui()->showInfo("icon", "text");
    ui()->showBackWindow();
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"recharge", "task 7", "upgrade 2000 3"}));
    EXPECT_EQ(popup.calls,
              (std::vector<std::string>{"confirm c 50", "coins 9", "warning w", "info icon text", "back"}));

    // Without a window host, or without a scene, nothing happens and nothing breaks.
    scene->setPopupLayer(nullptr);
    ui()->showWarning("lost");
    ui()->setMainScene(nullptr);
    ui()->showRechargeLayer();
    ui()->showResourceShopLayer(std::vector<ResourceType>{WOOD});
    // The wood request was made without a scene, so the arriving list has nowhere to open a shop.
    // The totals stay at the three scene calls and five popup calls counted above.
    post("ui_item_list_updated");
    EXPECT_EQ(scene->calls.size(), 3u);
    EXPECT_EQ(popup.calls.size(), 5u);
    ui()->setMainScene(scene);
}

TEST_F(UIManagerTest, ResourceShopAsksForTheItemListOnceAndOpensWithTheFirstKinds) {
    // With no kinds to offer, the call ends before the request: no wait starts and nothing is
    // sent.
    ui()->showResourceShopLayer(std::vector<ResourceType>{});
    EXPECT_FALSE(ui()->isWaitingItemList());
    EXPECT_TRUE(transport.sent().empty());

    // The five flags stand for kinds 1 to 5 in order, so true, false, true, false, true becomes
    // "shop 1 3 5". The gold request that follows falls into the wait and is dropped, so it
    // neither sends a second "gil" nor changes the kinds shown.
    ui()->showResourceShopLayerByBool(true, false, true, false, true);
    ui()->showResourceShopLayer(std::vector<ResourceType>{GOLD});
    ASSERT_EQ(sentCommands(), std::vector<std::string>{"gil"});
    // The request does not carry the kinds asked for; the manager keeps them until the list is
    // there.
    EXPECT_EQ(transport.sent()[0].getParams(), (ValueMap{{"type", Value(-1)}}));
    EXPECT_TRUE(scene->calls.empty());

    // Both notifications arrive for one request, and the shop must still open just once.
    post("ui_push_item_list");
    post("ui_item_list_updated");
    EXPECT_EQ(scene->calls, std::vector<std::string>{"shop 1 3 5"});
    EXPECT_FALSE(ui()->isWaitingItemList());
}

TEST_F(UIManagerTest, ALostItemListAnswerLetsTheNextRequestBeSent) {
    struct Case {
        const char* label;
        const char* lostBy;  // a notification, or none for the time-out
        const char* refusedAnswer;  // the answer a "logic_error_message" names
    };
    // Each case starts a wood request, loses its answer in one way, and then expects a stone
    // request to go out. The refusal names its answer "egil", not the "gil" that was sent.
    for (const Case& c : {Case{"connection error", "network_status_error", nullptr},
                          Case{"reconnect", "app_will_auto_reconnect", nullptr},
                          Case{"reconnect expired", "app_auto_reconnect_expired", nullptr},
                          Case{"refused", "logic_error_message", "egil"}, Case{"time-out", nullptr, nullptr}}) {
        SCOPED_TRACE(c.label);
        // A connection of its own: the last case's list request awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        // Emptying both records makes the counts and the shop calls below belong to this case
        // alone.
        transport.clear();
        scene->calls.clear();
        ui()->showResourceShopLayer(std::vector<ResourceType>{WOOD});
        if (c.refusedAnswer != nullptr) {
            // The refusals come over the wire; another request's leaves the wait standing.
            const auto refuse = [](const char* code) {
                ExtensionHandler::getInstance()->handle(
                    {{"cmd", Value(code)},
                     {"params", Value(ValueMap{{"response_status", Value(400)}, {"error_code", Value(1)}})}});
                // The clock is not advanced here, so the time-out cannot be what ends the wait.
                engine::Director::getInstance().step(0);
            };
            refuse("ebi");
            EXPECT_TRUE(ui()->isWaitingItemList());
            refuse(c.refusedAnswer);
            EXPECT_FALSE(ui()->isWaitingItemList());
        } else if (c.lostBy != nullptr) {
            post(c.lostBy);
            EXPECT_FALSE(ui()->isWaitingItemList());
        } else {
            // Tests the edge of the time-out: one millisecond short of kTimeoutMs the iron request
            // is still dropped, and the one further millisecond ends the wait.
            engine::Clock::advance(RequestWait::kTimeoutMs - 1);
            engine::Director::getInstance().step(0);
            ui()->showResourceShopLayer(std::vector<ResourceType>{IRON});
            EXPECT_EQ(itemListsSent(), 1);  // still in time: dropped
            engine::Clock::advance(1);
            engine::Director::getInstance().step(0);
        }
        ui()->showResourceShopLayer(std::vector<ResourceType>{STONE});
        // One request for wood and one for stone. The shop then opens with "shop 5" alone, so the
        // kinds of the lost request are not carried over.
        EXPECT_EQ(itemListsSent(), 2);
        post("ui_item_list_updated");
        EXPECT_EQ(scene->calls, std::vector<std::string>{"shop 5"});
    }
}

TEST_F(UIManagerTest, AListComingAfterTheRequestWasGivenUpOpensNothing) {
    ui()->showResourceShopLayer(std::vector<ResourceType>{FOOD});
    engine::Clock::advance(RequestWait::kTimeoutMs);
    engine::Director::getInstance().step(0);
    // The late list must neither open the shop nor start a new wait, whichever of the two
    // notifications brings it.
    post("ui_push_item_list");
    EXPECT_TRUE(scene->calls.empty());
    EXPECT_FALSE(ui()->isWaitingItemList());
    post("ui_item_list_updated");
    EXPECT_TRUE(scene->calls.empty());
}

TEST_F(UIManagerTest, AmountsListOnlyTheKindsTheCityLacks) {
    setCity(100, 200, 300, 400, 500, 0);
    // Each amount equals what the city holds. Equal is enough, so nothing is lacking and no wait
    // begins.
    ui()->showResourceShopLayer(100.0, 200.0, 300.0, 400.0, 500.0);
    EXPECT_FALSE(ui()->isWaitingItemList());
    // Wood 100.5 against 100, food 301 against 300 and stone 501 against 500 are short, which
    // gives kinds 1, 3 and 5. The half unit of wood counts, so the amounts must not be cut to
    // whole numbers before comparing.
    ui()->showResourceShopLayer(100.5, 200.0, 301.0, 400.0, 501.0);
    post("ui_item_list_updated");
    EXPECT_EQ(scene->calls, std::vector<std::string>{"shop 1 3 5"});
}

TEST_F(UIManagerTest, GemCheckPassesAtTheBalanceAndShowsOutOfCoinsAboveIt) {
    setCity(0, 0, 0, 0, 0, 100);
    struct Case {
        int gems;
        bool enough;
    };
    // The balance is 100. Zero and negative prices pass, 100 passes exactly, and 101 fails. The
    // window is given the full price of 101, not the one gem that is missing.
    for (const Case& c : {Case{0, true}, Case{-5, true}, Case{100, true}, Case{101, false}}) {
        SCOPED_TRACE(c.gems);
        popup.calls.clear();
        EXPECT_EQ(hasEnoughCoins(c.gems), c.enough);
        EXPECT_EQ(popup.calls, c.enough ? std::vector<std::string>{} : std::vector<std::string>{"coins 101"});
    }
}

TEST_F(UIManagerTest, ConfirmationTexts) {
    // Types 5 and 0 have no text and give an empty string. The first argument, 977, appears in
    // none of the texts.
    const std::pair<int, const char*> queues[] = {{1, "Finish building now?"}, {2, "Finish research now?"},
                                                  {3, "Finish training now?"}, {4, "Finish healing now?"},
                                                  {6, "Finish forging now?"},  {9, "Finish traps now?"},
                                                  {5, ""},                     {0, ""}};
    for (const auto& [type, text] : queues) EXPECT_EQ(getInstantQueueContent(977, type), text) << type;

    ItemDesc::addItemDesc({{"id", 880001}, {"name", "item_sword"}});
    EXPECT_EQ(getBuyItemConfirmString(880001), "");  // no configuration yet
    // A description alone is not enough, since the price comes from the configuration. With both
    // present, the name key "item_sword" is shown as "Sword" and 12500 is grouped as "12,500".
    // Item 880002 has neither and gives an empty string.
    ItemConfig::addItemConfig({{"id", 880001}, {"price", 12500}});
    EXPECT_EQ(getBuyItemConfirmString(880001), "Buy Sword for 12,500 gems?");
    EXPECT_EQ(getBuyItemConfirmString(880002), "");
}

}  // namespace
