// The checks and confirmations before an item is used: city buffs and the
// magic shield, use-all, the use-all result and choose-one windows, gifts
// and the casino's chest modes, each refusal or offer as the scene shows it.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "ControllerWindowStage.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Effect/StatusConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Controller/ItemController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/Gift/GoToGoldStoreWindow.h"
#include "View/Item/ItemMultipleChoiceWindow.h"
#include "View/Item/ItemUseAllSuccessWindow.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// This id plays two parts in the tables below: city buff row 1300 lists it, and its own item rule
// leads through para1 to status 303.
constexpr int kShieldItem = 200100;

// Runs the item controller against real singletons filled with a few small rows. Requests go into
// a recording transport instead of a server. The tests follow one pattern: arrange player state,
// call the controller, then read the window stack, the callbacks that ran, the events posted or
// the commands sent. Tables and player data outlive a single case, so both the fixture and the
// loops clear what they use before arranging again.
class ItemControllerFlowsTest : public ControllerWindowStage {
protected:
    // The base stage is set up first and the singletons are emptied before rows go in. User id
    // "me" and server 1 are the values that later records refer to, so changing either here means
    // changing those records too.
    void SetUp() override {
        ControllerWindowStage::SetUp();
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(1);
        WorldDataManager::getInstance()->resetAllData();
        // Both flags are set before the transport is put in place, so the controller never meets
        // it in an unconnected state.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // The content is a list of item ids joined by "|", so this single row names both 200100
        // and 200101.
        CityBuffDesc::addCityBuffDesc({{"id", 1300}, {"content", std::to_string(kShieldItem) + "|200101"}});
        // 301 replaces the running buff of type 302 (one effect); 303 stands alone.
        StatusConfig::addStatusConfig({{"id", 301}, {"effect", "60"}});
        StatusConfig::addStatusConfig({{"id", 302}, {"effect", "60"}});
        StatusConfig::addStatusConfig({{"id", 303}, {"effect", "61"}});
        // Items 1 and 3 share para1 301 and differ only in type, which shows that the type decides
        // whether an item counts as a city buff. Item 2 has the buff type, but its para1 999 has
        // no status row.
        ItemConfig::addItemConfig({{"id", 1}, {"type", 1}, {"para1", 301}});
        ItemConfig::addItemConfig({{"id", 2}, {"type", 3}, {"para1", 999}});
        ItemConfig::addItemConfig({{"id", 3}, {"type", 3}, {"para1", 301}});
        ItemConfig::addItemConfig({{"id", kShieldItem}, {"type", 3}, {"para1", 303}});
        // Type 7 is the type for which the choose-one window is offered.
        ItemConfig::addItemConfig({{"id", 7}, {"type", 7}});
    }
    void TearDown() override {
        transportStandIn_.end();
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        ControllerWindowStage::TearDown();
    }
    static ItemController* items() { return ItemController::getInstance(); }
    // The item id doubles as the record id, so different items get different records.
    static void hold(int itemId, int count) {
        GameUser::getInstance()->addItem({{"id", itemId}, {"uid", "me"}, {"item_id", itemId}, {"item_nums", count}});
    }
    static void effect(int id, int value) {
        EffectDataManager::getInstance()->addEffectData({{"id", id}, {"uid", "me"}, {"effect_id", id}, {"effect_value", value}});
    }
    // Lists the command names in the order they were sent, so comparing with a one-element list
    // also proves that nothing else went out.
    std::vector<std::string> commands() {
        std::vector<std::string> names;
        for (const auto& request : transport.sent()) names.push_back(request.getCommand());
        return names;
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

}  // namespace

// Item 3 leads to status 301 with effect "60", the same effect as the running 302, so the player
// is asked first. The shield leads to status 303 with effect "61", which clashes with nothing, so
// its ok runs at once.
TEST_F(ItemControllerFlowsTest, ACityBuffThatReplacesARunningOneIsConfirmed) {
    // The clock value is divided by 1000 to get seconds, and 3600 puts the end an hour ahead, so
    // the buff cannot run out during the test.
    const int64_t later = GameUser::correctedNow() / 1000 + 3600;
    EffectDataManager::getInstance()->addCityBuffData(
        {{"id", 1}, {"uid", "me"}, {"buff_type", 302}, {"starttime", "0"}, {"endtime", std::to_string(later)}});
    struct Case {
        const char* label;
        int item;
        bool confirm;  // else ok runs at once
    };
    const Case cases[] = {
        {"no city buff", 1, false},
        {"a buff without a status rule", 2, false},
        {"a buff that replaces the running one", 3, true},
        {"a magic shield with nothing against it", kShieldItem, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        items()->useItem(ItemConfig::getItemConfig(c.item), recorder("ok"), recorder("cancel"));
        if (!c.confirm) {
            EXPECT_EQ(ran, std::vector<std::string>{"ok"});
            EXPECT_TRUE(stack().empty());
            continue;
        }
        // While the question is open neither callback may have run; the choice belongs to the
        // player.
        EXPECT_TRUE(ran.empty());
        auto* confirm = top<CommonConfirmWindowWidget>();
        ASSERT_NE(confirm, nullptr);
        const std::string dump = shown();
        EXPECT_NE(dump.find(game::ui::getText("A200026")), std::string::npos) << dump;
        EXPECT_NE(dump.find(game::ui::getText("A200027")), std::string::npos) << dump;
        // The left button is the refusal and the right one the consent, as the shield test also
        // relies on.
        tapOn(confirm->getLeftButton());
        EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        // The next case checks for an empty stack, so no window may be left over from this one.
        closeAll();
    }
    ran.clear();
    // A missing item runs nothing, not even ok, and a missing ok callback must be tolerated for an
    // item that would otherwise run it at once.
    items()->useItem(nullptr, recorder("ok"), nullptr);
    items()->useItem(ItemConfig::getItemConfig(1), nullptr, nullptr);
    EXPECT_TRUE(ran.empty());
    // 200101 has no item rule here, only its place in the list of row 1300. Item 3 has the buff
    // type but is not listed, so the type alone makes no shield.
    EXPECT_TRUE(items()->isMagicShieldItem(200101));
    EXPECT_FALSE(items()->isMagicShieldItem(3));
}

// Each state ends in one of three ways: an event is posted and cancel runs without a window, a
// confirmation opens and waits, or ok runs at once. The posted and title columns pick the expected
// way, and at most one of them is filled.
TEST_F(ItemControllerFlowsTest, TheMagicShieldIsRefusedOrConfirmedByThePlayersState) {
    const char* none = "";
    struct Case {
        const char* label;
        std::function<void()> arrange;
        const char* posted;  // "" : none
        const char* title;   // "" : ok runs
        const char* message;
    };
    // Builds one march of the player. The attachment key is left out altogether when the text is
    // empty, so ordinary marches carry no such field.
    auto march = [](int id, int type, int status, const char* attachment) {
        ValueMap record{{"id", id}, {"uid", "me"}, {"march_type", type}, {"status", status}, {"identity", 0}};
        if (*attachment != '\0') record["attachment"] = attachment;
        GameUser::getInstance()->addMarchQueue(record);
    };
    // The arranging functions are stored and run later, inside the loop. They hold march by
    // reference, which works because march lives until the test ends.
    const std::vector<Case> cases = {
        {"nothing against it", [] {}, none, none, none},
        {"an attack on its way", [&] { march(1, 2, 1, ""); }, UI_MAGIC_SHIELD_ERROR_BY_ATTACK, none, none},
        {"a rally led", [&] { march(1, 16, 1, ""); }, UI_MAGIC_SHIELD_ERROR_BY_ATTACK, none, none},
        {"a rally joined", [&] { march(1, 15, 1, ""); }, UI_MAGIC_SHIELD_ERROR_BY_REINFORCE, none, none},
        {"a reinforcement stationed", [&] { march(1, 21, 1, ""); }, UI_MAGIC_SHIELD_ERROR_BY_REINFORCE, none, none},
        {"the first march decides", [&] {
             // Type 11 comes before the attack of type 2, and the reinforcement event is expected.
             // The check therefore stops at the first march that matters instead of ranking an
             // attack higher.
             march(1, 11, 1, "");
             march(2, 2, 1, "");
         }, UI_MAGIC_SHIELD_ERROR_BY_REINFORCE, none, none},
        {"the king", [] {
             // The player counts as king because kingdom_uid equals the user id "me" and the row
             // is for server 1, the player's own.
             WorldDataManager::getInstance()->addKingdomWarData({{"server_id", 1}, {"status", 2}, {"kingdom_uid", "me"}});
         }, UI_MAGIC_SHIELD_ERROR_BY_KING, none, none},
        {"a prisoner carried home", [&] { march(1, 7, 1, "{\"prison\":{\"uid\":\"x\"}}"); },
         UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE, none, none},
        {"a prisoner on an idle march", [&] { march(1, 7, 0, "{\"prison\":{\"uid\":\"x\"}}"); }, none, none, none},
        {"prisoners held", [] { GameUser::getInstance()->getTips()["has_capture"] = true; }, none, "A500002", "A500003"},
        {"reinforcements in the city", [] {
             // 100 troops stationed out of 500 are enough for the warning; the embassy need not be
             // full.
             AllianceDataManager::getInstance()->addEmbassyData({{"reinforcement", 100}, {"reinforcement_max", 500}});
         }, none, "A500000", "A500001"},
        {"both", [] {
             // Two warnings at once give one window with its own pair of texts, not two windows in
             // a row.
             GameUser::getInstance()->getTips()["has_capture"] = true;
             AllianceDataManager::getInstance()->addEmbassyData({{"reinforcement", 100}, {"reinforcement_max", 500}});
         }, none, "A500004", "A500005"},
    };
    // The war zone event is observed although no case expects it, so posting it by mistake would
    // show up in the compared list.
    for (const char* name : {UI_MAGIC_SHIELD_ERROR_BY_ATTACK, UI_MAGIC_SHIELD_ERROR_BY_REINFORCE,
                             UI_MAGIC_SHIELD_ERROR_BY_WAR_ZONE, UI_MAGIC_SHIELD_ERROR_BY_KING,
                             UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE}) {
        observe(name);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The reset also drops the user id and the server, so both are set again before arranging.
        // Without them the king's row would no longer match the player.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(1);
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        posted.clear();
        ran.clear();
        c.arrange();
        items()->useCityBuff(ItemConfig::getItemConfig(kShieldItem), recorder("ok"), recorder("cancel"));
        const bool refused = *c.posted != '\0';
        // The whole list is compared, so a refusal must post exactly one event and the other
        // outcomes none.
        EXPECT_EQ(posted, refused ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        if (refused) {
            // The one who waits for the use hears of the refusal.
            EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        } else if (*c.title != '\0') {
            EXPECT_TRUE(ran.empty());
        } else {
            EXPECT_EQ(ran, std::vector<std::string>{"ok"});
        }
        // Refusals and immediate uses both end here, since neither may open a window.
        if (*c.title == '\0') {
            EXPECT_TRUE(stack().empty());
            continue;
        }
        auto* confirm = top<CommonConfirmWindowWidget>();
        ASSERT_NE(confirm, nullptr);
        const std::string dump = shown();
        EXPECT_NE(dump.find(game::ui::getText(c.title)), std::string::npos) << dump;
        EXPECT_NE(dump.find(game::ui::getText(c.message)), std::string::npos) << dump;
        tapOn(confirm->getRightButton());
        EXPECT_EQ(ran, std::vector<std::string>{"ok"});
        closeAll();

        // Declined, the confirmation runs the cancel.
        ran.clear();
        // The recorders change no player state, so the same arrangement brings up the same
        // question a second time, and this time the other button can be tried.
        items()->useCityBuff(ItemConfig::getItemConfig(kShieldItem), recorder("ok"), recorder("cancel"));
        confirm = top<CommonConfirmWindowWidget>();
        ASSERT_NE(confirm, nullptr);
        tapOn(confirm->getLeftButton());
        EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
        closeAll();
    }
}

// The count is the smaller of the held stack and a limit effect, and the item's useall value picks
// the effect: 1 reads effect 13, 2 reads effect 14. Other values, a missing description, a missing
// stack or a missing limit all give 0.
TEST_F(ItemControllerFlowsTest, UseAllIsCappedByTheLimitEffectOfItsKind) {
    ItemDesc::addItemDesc({{"id", 50}, {"useall", 1}});
    ItemDesc::addItemDesc({{"id", 51}, {"useall", 2}});
    ItemDesc::addItemDesc({{"id", 52}, {"useall", 0}});
    ItemDesc::addItemDesc({{"id", 53}, {"useall", 3}});
    struct Case {
        const char* label;
        int item;
        int stack;  // 0: none held
        int limit13, limit14;  // 0: no effect
        int expected;
    };
    // With 50 held and a limit of 20 the result is 20; with 5 held it is 5. For kind 2 the limits
    // 20 and 7 give 7, since only effect 14 is read. A missing limit means 0, not the whole stack.
    const Case cases[] = {
        {"stack above the limit", 50, 50, 20, 0, 20},
        {"stack below the limit", 50, 5, 20, 0, 5},
        {"the second kind reads effect 14", 51, 50, 20, 7, 7},
        {"no limit effect", 50, 50, 0, 7, 0},
        {"not a use-all item", 52, 50, 20, 20, 0},
        {"an unknown use-all kind", 53, 50, 20, 20, 0},
        {"no stack", 50, 0, 20, 0, 0},
        {"no description", 54, 50, 20, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameUser::getInstance()->resetAllData();
        EffectDataManager::getInstance()->resetAllData();
        // A zero in the table means that no record is added at all, so these cases test absence,
        // not a stored zero.
        if (c.stack > 0) hold(c.item, c.stack);
        if (c.limit13 > 0) effect(13, c.limit13);
        if (c.limit14 > 0) effect(14, c.limit14);
        EXPECT_EQ(items()->getUseAllCount(c.item), c.expected);
    }

    // The use-one event is observed as well, so the final comparison proves that the right button
    // posts the confirm event alone.
    for (const char* name : {ItemController::kUseAllConfirm, ItemController::kUseAllUseOne}) observe(name);
    items()->useAllItem(nullptr, 3);
    EXPECT_TRUE(stack().empty());
    // The count is passed in by the caller and reappears in the question and on the button; item 1
    // needs no useall row for this.
    items()->useAllItem(ItemConfig::getItemConfig(1), 20);
    auto* confirm = top<CommonConfirmWindowWidget>();
    ASSERT_NE(confirm, nullptr);
    const std::string dump = shown();
    for (const char* text : {"A10002", "Use 20 at once?", "Use 20", "B100020"}) {
        EXPECT_NE(dump.find(game::ui::getText(text)), std::string::npos) << text << "\n" << dump;
    }
    tapOn(confirm->getRightButton());
    // The posted list is read only after a step, unlike the callbacks in the tests above, which
    // are read right after the tap.
    step();
    EXPECT_EQ(posted, std::vector<std::string>{ItemController::kUseAllConfirm});
}

TEST_F(ItemControllerFlowsTest, TheResultAndChoiceWindowsNeedTheirRecords) {
    // The first reply has no reward content, and the second has an empty one and no item id.
    // Neither opens a window.
    items()->showUseAllSuccessWindow({{"item_id", 50}});
    items()->showUseAllSuccessWindow({{"reward_content", ValueMap{}}});
    EXPECT_TRUE(stack().empty());
    // An empty item list inside the reward content is enough, because the content map itself is
    // then not empty.
    const ValueMap reply{{"item_id", 50}, {"reward_content", ValueMap{{"item", ValueVector{}}}}};
    items()->showUseAllSuccessWindow(reply);
    auto* result = top<ItemUseAllSuccessWindow>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getReply().at("item_id").asInt(), 50);
    EXPECT_EQ(result->getContentSize(), engine::Size(600, 534));
    // The main scene's use-all answer reaches the same window.
    closeAll();
    scene->showUseAllSuccessWindow(reply);
    EXPECT_NE(top<ItemUseAllSuccessWindow>(), nullptr);
    closeAll();

    EXPECT_FALSE(items()->canShowMultipleChoiceWindow(nullptr));
    EXPECT_FALSE(items()->canShowMultipleChoiceWindow(ItemConfig::getItemConfig(1)));
    EXPECT_TRUE(items()->canShowMultipleChoiceWindow(ItemConfig::getItemConfig(7)));
    // Showing the window applies the same type check by itself, so a caller that skips the
    // question beforehand still gets nothing for type 1.
    items()->showMultipleChoiceWindow(nullptr, ItemConfig::getItemConfig(1), nullptr);
    EXPECT_TRUE(stack().empty());
    items()->showMultipleChoiceWindow(nullptr, ItemConfig::getItemConfig(7), nullptr);
    auto* choice = top<ItemMultipleChoiceWindow>();
    ASSERT_NE(choice, nullptr);
    // Without the chest's description or rewards the window fills nothing.
    EXPECT_EQ(choice->getItemConfig(), nullptr);
    closeAll();
    ItemDesc::addItemDesc({{"id", 7}, {"name", "chest"}});
    // With a description and a reward object, even one built from an empty map, the window takes
    // over the item rule. The previous window was closed first, so the one found on top is the new
    // one.
    items()->showMultipleChoiceWindow(ItemDesc::getItemDesc(7), ItemConfig::getItemConfig(7),
                                      RewardContent::getRewardContent(ValueMap{}));
    choice = top<ItemMultipleChoiceWindow>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getItemConfig(), ItemConfig::getItemConfig(7));
}

// Effect 6 opens the gift screen. While it is closed, the player is offered the gift item if one
// is held and the gold store if not. Once open, the receiver's server decides: the player's own
// server 1 leads to the screen, server 4 to an alert.
TEST_F(ItemControllerFlowsTest, GiftsGoThroughTheGiftItemOrTheGiftScreen) {
    ItemDesc::addItemDesc({{"id", ItemController::kGiftItemId}, {"name", "gift_item"}});
    ItemConfig::addItemConfig({{"id", ItemController::kGiftItemId}, {"type", 1}, {"price", 10}});
    struct Case {
        const char* label;
        bool open;
        int held;
        int server;
        const char* expect;  // "store", "use", "screen", "alert"
    };
    const Case cases[] = {
        {"closed without the gift item", false, 0, 1, "store"},
        {"closed with the gift item", false, 1, 1, "use"},
        {"open, the own server", true, 0, 1, "screen"},
        {"open, another server", true, 1, 4, "alert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EffectDataManager::getInstance()->resetAllData();
        // Only items and effects are cleared between cases. The user's server 1 must stay, because
        // the last two cases are told apart by it.
        GameUser::getInstance()->getItems().clear();
        if (c.open) effect(6, 1);
        if (c.held > 0) hold(ItemController::kGiftItemId, c.held);
        transport.clear();
        items()->showGiftMode("u7", c.server, "Seven");
        const std::string expect = c.expect;
        if (expect == "store") {
            auto* store = top<GoToGoldStoreWindow>();
            ASSERT_NE(store, nullptr);
            // The source tells the store which flow sent the player: 5 for gifts here, 6 for the
            // casino below.
            EXPECT_EQ(store->getRechargeSource(), 5);
            const std::string dump = shown();
            EXPECT_NE(dump.find(game::ui::getText("A200022")), std::string::npos) << dump;
        } else if (expect == "use") {
            // The use panel belongs to a layer of the scene and not to the window stack, so the
            // stack stays empty while the panel is visible.
            EXPECT_TRUE(stack().empty());
            NewAlliancePopupLayer* layer = scene->getNewAlliancePopupLayer();
            ASSERT_NE(layer, nullptr);
            ASSERT_NE(layer->getUseItemButton(), nullptr);
            EXPECT_TRUE(layer->getUseItemWindow()->isVisible());
            tapOn(layer->getUseItemButton());
            EXPECT_EQ(commands(), std::vector<std::string>{"ui"});
            const ValueMap params = transport.sent().back().getParams();
            EXPECT_EQ(params.at("item_id").asInt(), ItemController::kGiftItemId);
            EXPECT_EQ(params.at("item_nums").asInt(), 1);
            EXPECT_FALSE(params.at("bag_flag").asBool());
        } else if (expect == "screen") {
            // The gift screen is found as a scene child by its tag; the cast gives null if a child
            // of another type carries that tag.
            auto* gift = dynamic_cast<GiftModeLayer*>(scene->getChildByTag(1740));
            ASSERT_NE(gift, nullptr);
            EXPECT_EQ(gift->getReceiverId(), "u7");
            EXPECT_EQ(gift->getReceiverName(), "Seven");
            EXPECT_TRUE(gift->isVisible());
        } else {
            ASSERT_NE(top<CommonAlertWindowWidget>(), nullptr);
            const std::string dump = shown();
            EXPECT_NE(dump.find(game::ui::getText("W10000")), std::string::npos) << dump;
            EXPECT_NE(dump.find(game::ui::getText("W60000")), std::string::npos) << dump;
        }
        closeAll();
    }
}

// The casino row's model picks the path. Model 1 sends mode 0 at once. Model 0 sends mode 1 if
// effect 15 is present, and otherwise offers the key item or the store. Model 2 does nothing.
TEST_F(ItemControllerFlowsTest, ACasinoModeChangesOrOffersItsKeyItem) {
    ItemDesc::addItemDesc({{"id", ItemController::kCasinoKeyItemId}, {"name", "key_item"}});
    ItemConfig::addItemConfig({{"id", ItemController::kCasinoKeyItemId}, {"type", 1}, {"price", 10}});
    CasinoDesc::addCasinoDesc(ValueMap{{"id", 41}, {"model", 1}});
    CasinoDesc::addCasinoDesc(ValueMap{{"id", 42}, {"model", 0}});
    CasinoDesc::addCasinoDesc(ValueMap{{"id", 43}, {"model", 2}});
    struct Case {
        const char* label;
        int casino;
        bool intermediateOpen;
        int keys;
        // Mode 0 is a real value that gets sent, so "none" has to be a negative number.
        int mode;              // the "ccm" mode sent, -1: none
        const char* expect;    // "", "store", "use"
    };
    const Case cases[] = {
        {"the advanced chest goes back to mode 0", 41, false, 0, 0, ""},
        {"the intermediate mode is open", 42, true, 0, 1, ""},
        {"no key item", 42, false, 0, -1, "store"},
        {"a key item", 42, false, 2, -1, "use"},
        {"another model", 43, true, 5, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EffectDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->getItems().clear();
        if (c.intermediateOpen) effect(15, 1);
        if (c.keys > 0) hold(ItemController::kCasinoKeyItemId, c.keys);
        transport.clear();
        items()->openCasinoMode(CasinoDesc::getCasinoDesc(c.casino));
        const std::string expect = c.expect;
        if (c.mode >= 0) {
            // This check must stop the test on failure, because the next line reads the last
            // request and an empty list has none.
            ASSERT_EQ(commands(), std::vector<std::string>{"ccm"});
            const ValueMap params = transport.sent().back().getParams();
            EXPECT_EQ(params.at("casino_id").asInt(), c.casino);
            EXPECT_EQ(params.at("mode").asInt(), c.mode);
        } else if (expect == "store") {
            EXPECT_TRUE(commands().empty());
            auto* store = top<GoToGoldStoreWindow>();
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->getRechargeSource(), 6);
            const std::string dump = shown();
            // The title of the casino's texts (the shipped layout has no message label).
            EXPECT_NE(dump.find(game::ui::getText("W10003")), std::string::npos) << dump;
            // The gift flow opens the same store window with this text, so its absence shows that
            // the casino passes its own.
            EXPECT_EQ(dump.find(game::ui::getText("A200022")), std::string::npos) << dump;
        } else if (expect == "use") {
            // Offering the key sends nothing; the request goes out only with the tap below.
            EXPECT_TRUE(commands().empty());
            NewAlliancePopupLayer* layer = scene->getNewAlliancePopupLayer();
            ASSERT_NE(layer, nullptr);
            ASSERT_NE(layer->getUseItemButton(), nullptr);
            tapOn(layer->getUseItemButton());
            ASSERT_EQ(commands(), std::vector<std::string>{"ui"});
            const ValueMap params = transport.sent().back().getParams();
            EXPECT_EQ(params.at("item_id").asInt(), ItemController::kCasinoKeyItemId);
            // The casino id travels in a nested map beside the item id, so the key's use stays
            // tied to the chest it was offered for.
            EXPECT_EQ(params.at("item_params").asValueMap().at("casino_id").asInt(), 42);
        } else {
            // Model 2 stays silent even with effect 15 present and five keys held, so neither of
            // them matters for this model.
            EXPECT_TRUE(commands().empty());
            EXPECT_TRUE(stack().empty());
        }
        closeAll();
    }
    items()->openCasinoMode(nullptr);
    EXPECT_TRUE(stack().empty());
}
