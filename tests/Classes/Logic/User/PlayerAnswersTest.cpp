// The player's answers and pushes as the server sends them: what each stores
// and tells the screens, in order; refusals and malformed keys change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "Controller/LogController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/User/Item.h"
#include "Data/User/UserDataManager.h"
#include "Data/Village.h"
#include "Logic/ResponseHandler.h"
#include "PlayerStage.h"

namespace {

using namespace player_stage;

// Builds one chat row whose text follows from its id, so chat("11", "p1") reads "m11". The uid
// decides whose message it is: "p1" is the player's own, which the sent-message cases below depend
// on. The timestamp is the same for each row, so no case here can rest on the order of messages in
// time.
ValueMap chat(const std::string& id, const std::string& uid) {
    return {{"id", id}, {"uid", uid}, {"message", "m" + id}, {"timestamp", 1700000000}};
}
// The one number serves as both the row id and item_id, so item(300, 2) is found under 300
// whichever of the two the store uses as its key.
ValueMap item(int id, int count) { return {{"id", id}, {"uid", "p1"}, {"item_id", id}, {"item_nums", count}}; }
// The quest id is ten times the task id, so a mix-up of the two shows: task 1 has quest 10. The
// times are text holding seconds, so "160" must be both parsed and scaled before it reads back as
// 160000.
ValueMap task(int id, int status = 0) {
    return {{"id", id}, {"quest_id", id * 10}, {"status", status}, {"starttime", "100"}, {"endtime", "160"}};
}
// Lists the keys in the map's own iteration order. Comparing the result with a vector therefore
// checks order as well as content.
std::vector<int> ids(const QuestDataManager::DailyQuestMap& tasks) {
    std::vector<int> out;
    for (const auto& entry : tasks) out.push_back(entry.first);
    return out;
}
// Reads the stock of the shared GameUser, so it shows whatever the last answer or seeding left
// there.
std::vector<int> itemIds() {
    std::vector<int> out;
    for (const auto& entry : GameUser::getInstance()->getItems()) out.push_back(entry.first);
    return out;
}

// Groups the tests on the shared stage, from which they take answer() to feed a server answer in
// and told() to read what was posted. Each told() returns only what came since the call before, so
// a bare told() discards the noise of the setup.
class PlayerAnswersTest : public PlayerStage {
protected:
    static QuestDataManager& quests() { return *QuestDataManager::getInstance(); }
};

// Runs the chat list, the sent message and the tips push through one table. The channel number
// picks the store: 0 the world, 1 the alliance. Channel 2 fills neither of the two yet still tells
// the screens, while a list without a channel tells nothing.
TEST_F(PlayerAnswersTest, ChatAnswersFillTheirChannelAndTellTheScreens) {
    ChatDataManager& store = *ChatDataManager::getInstance();
    // world and alliance are the sizes expected after the answer, and told is the exact sequence
    // of events. A case with both sizes at 0 and an empty told states that the answer was ignored.
    struct Case {
        const char* what;
        const char* code;
        ValueMap answer;
        std::size_t world;
        std::size_t alliance;
        Names told;
    };
    // One message of the player's own (p1) and one of another player (p7). With this pair a sent
    // answer gives a single info and sound event although two messages are stored; the later case
    // with two own messages gives the pair twice.
    const ValueVector two{Value(chat("11", "p1")), Value(chat("12", "p7"))};
    const std::vector<Case> cases = {
        {"world list", "egcml", {{"chat_channel", 0}, {"chat_list", two}}, 2, 0, {"ui_message_updated+"}},
        {"alliance list", "egcml", {{"chat_channel", 1}, {"chat_list", two}}, 0, 2, {"ui_message_updated+"}},
        {"another channel", "egcml", {{"chat_channel", 2}, {"chat_list", two}}, 0, 0, {"ui_message_updated+"}},
        {"list without a channel", "egcml", {{"chat_list", two}}, 0, 0, {}},
        // One own message among two: one pair of events.
        {"sent", "escm", {{"chat_channel", 0}, {"chat_list", two}}, 2, 0,
         {"ui_message_updated+", "ui_message_sent", "info ui_message_sent", "sound ui_message_sent"}},
        {"sent, two of the player's own", "escm",
         {{"chat_channel", 1}, {"chat_list", ValueVector{Value(chat("13", "p1")), Value(chat("14", "p1"))}}}, 0, 2,
         {"ui_message_updated+", "ui_message_sent", "info ui_message_sent", "sound ui_message_sent",
          "info ui_message_sent", "sound ui_message_sent"}},
        {"sent without a list", "escm", {{"chat_channel", 0}}, 0, 0, {}},
        {"sent, list no list", "escm", {{"chat_channel", 0}, {"chat_list", "x"}}, 0, 0, {}},
        {"sent refused", "escm", {{"response_status", 400}, {"chat_channel", 0}, {"chat_list", two}}, 0, 0,
         {"ui_message_sent_error", "logic_error_message+"}},
        {"tips", "pmt", {{"type", 9}}, 0, 0, {"ui_message_tips_updated+"}},
        {"tips without a type", "pmt", {{"text", "t"}}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is a singleton, so without this reset the messages of one case would be
        // counted in the next, and "list without a channel" would not read 0.
        store.resetAllData();
        told();
        answer(c.code, c.answer);
        EXPECT_EQ(store.getWorldMessageDatas().size(), c.world);
        EXPECT_EQ(store.getAllianceMessageDatas().size(), c.alliance);
        // Compares whole sequences, so an extra event, a lost one or a changed order fails the
        // case.
        EXPECT_EQ(told(), c.told);
    }
}

// Checks which parts of a research answer are stored for each code. Start and complete take both
// queue and node, the instant answer has only a node, and cancel takes the queue but leaves the
// node alone: its level stays 0 although the answer carries level 2.
TEST_F(PlayerAnswersTest, ResearchAnswersStoreTheQueueAndLevelsAndTellTheScreens) {
    // The id 21 and the tech 7000 are the ones the loop looks up after each answer, so a change
    // here must be made there too.
    const ValueMap queue{{"id", 21}, {"status", 1}, {"techid", 7000}, {"endtime", "500"}};
    // Maps a tech id, written as text, to its level; getTechData(7000) then has to find it by
    // number.
    const ValueMap node{{"7000", 2}};
    // level is 0 when no tech data is expected at all, since the loop reads a missing entry as 0.
    struct Case {
        const char* what;
        const char* code;
        ValueMap answer;
        bool queueStored;
        int level;
        Names told;
    };
    // The refusals show that the status picks the event: 300 gives user_data_error, and 600 gives
    // none. In both cases the queue sent along must not be stored. The cases with a queue or node
    // of the wrong kind show that the rest of the answer is still handled.
    const std::vector<Case> cases = {
        {"start", "er", {{"queue", queue}, {"node", node}}, true, 2,
         {"ui_research_queues_updated", "ui_tech_updated+", "info ui_research_ok", "sound ui_research_ok"}},
        {"start without node", "er", {{"queue", queue}}, true, 0, {"ui_research_queues_updated", "ui_tech_updated+"}},
        {"instant", "eri", {{"node", node}}, false, 2,
         {"ui_research_complete_ok", "ui_research_queues_updated", "ui_tech_updated", "info ui_research_complete_ok",
          "sound ui_research_complete_ok"}},
        {"complete", "erc", {{"queue", queue}, {"node", node}}, true, 2,
         {"ui_research_queues_updated", "ui_tech_updated", "info ui_research_complete_ok",
          "sound ui_research_complete_ok"}},
        {"complete, node no map", "erc", {{"queue", queue}, {"node", 5}}, true, 0,
         {"ui_research_queues_updated", "ui_tech_updated"}},
        {"cancel", "ecr", {{"queue", queue}, {"node", node}}, true, 0, {"ui_research_queues_updated"}},
        {"cancel, queue no map", "ecr", {{"queue", ValueVector{}}}, false, 0, {"ui_research_queues_updated"}},
        {"refused start", "er", {{"response_status", 300}, {"queue", queue}, {"node", node}}, false, 0,
         {"user_data_error+"}},
        {"refused cancel, another status", "ecr", {{"response_status", 600}, {"queue", queue}}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Queue and levels live in two different singletons, so both are emptied; clearing one
        // alone would let a case pass on what an earlier case stored.
        BuildingDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->getTechDatas().clear();
        told();
        answer(c.code, c.answer);
        EXPECT_EQ(BuildingDataManager::getInstance()->getResearchQueue(21) != nullptr, c.queueStored);
        const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(7000);
        // A missing entry counts as level 0, which keeps the next access off a null pointer.
        EXPECT_EQ(tech ? tech->getLevel() : 0, c.level);
        EXPECT_EQ(told(), c.told);
    }
}

// Item answers replace the whole stock when they carry a list and leave it as it was when they
// don't. The effect, buff, speed-up and exchange answers share the table to show that they don't
// touch the stock.
TEST_F(PlayerAnswersTest, ItemAnswersReplaceTheirStoresAndTellTheScreens) {
    // The middle row has a count but no id and is to be skipped, so three rows become the ids 300
    // and 302.
    const ValueVector items{Value(item(300, 2)), Value(ValueMap{{"item_nums", 1}}), Value(item(302, 5))};
    // items is the stock expected afterwards. {1} means that the seeded stack is untouched, and {}
    // means that an empty list cleared it, as with the pushed empty list.
    struct Case {
        const char* what;
        const char* code;
        ValueMap answer;
        std::vector<int> items;
        Names told;
    };
    const std::vector<Case> cases = {
        {"list", "egil", {{"item_list", items}, {"on_sale_ids", ValueVector{Value(300)}}}, {300, 302},
         {"ui_item_list_updated"}},
        {"list without items", "egil", {}, {1}, {"ui_item_list_updated"}},
        {"pushed list", "pil", {{"item_list", ValueVector{}}}, {}, {"ui_push_item_list"}},
        {"pushed, no list", "pil", {}, {1}, {"ui_push_item_list"}},
        {"bought and used", "ebi", {{"item_list", items}, {"item_id", 300}}, {300, 302},
         {"ui_buy_item_ok", "info ui_use_item_ok", "sound ui_use_item_ok"}},
        {"bought", "ebi", {{"item_list", items}}, {300, 302}, {"ui_buy_item_ok"}},
        {"bought without a list", "ebi", {{"item_id", 300}}, {1}, {}},
        {"bought refused", "ebi", {{"response_status", 500}, {"item_list", items}}, {1},
         {"ui_buy_item_error+", "logic_error_message+"}},
        {"used", "eui", {{"item_list", items}, {"item_id", 300}}, {300, 302},
         {"ui_use_item_ok", "info ui_use_item_ok", "sound ui_use_item_ok"}},
        {"used without a list", "eui", {{"item_id", 300}}, {1}, {"info ui_use_item_ok", "sound ui_use_item_ok"}},
        {"used, list no list", "eui", {{"item_list", ValueMap{}}}, {1}, {}},
        {"use refused", "eui", {{"response_status", 400}, {"item_list", items}}, {1},
         {"ui_use_item_error", "logic_error_message+"}},
        {"effects", "egel", {{"effect", ValueVector{Value(ValueMap{{"id", 1}, {"uid", "p1"}, {"effect_id", 17}, {"value", 1}})}}}, {1},
         {"ui_effect_list_updated"}},
        {"no effects", "egel", {}, {1}, {}},
        {"buffs", "pbl", {{"buff", ValueVector{}}}, {1}, {"ui_city_buff_list_updated"}},
        {"no buffs", "pbl", {{"buff", 3}}, {1}, {}},
        {"gems speed-up", "eqabd", {{"flag", true}}, {1}, {"ui_queue_acceleration_by_diamond_ok+"}},
        {"gems speed-up without flag", "eqabd", {}, {1}, {}},
        {"exchange shop", "eones", {{"giftbag_list", ValueVector{Value(ValueMap{{"id", 4}})}}}, {1},
         {"ui_exchange_data_updated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces what the case before left with a single stack of id 1. Without it a case that
        // expects {1} would see 300 and 302.
        GameUser::getInstance()->addItems({Value(item(1, 1))});
        told();
        answer(c.code, c.answer);
        EXPECT_EQ(itemIds(), c.items);
        EXPECT_EQ(told(), c.told);
    }
    // Read after the loop because the effect and the gift bag were stored by two of its cases. The
    // later cases must leave both in place, and an answer with no effects is among them.
    EXPECT_NE(EffectDataManager::getInstance()->getEffectData(17), nullptr);
    EXPECT_NE(RechargeDataManager::getInstance()->getGiftBagData(4), nullptr);
}

// Follows the side lists that travel with the item list, first with good keys, then with keys of
// the wrong kind, then with an empty list. A missing key keeps the old ids, whereas an empty list
// removes them.
TEST_F(PlayerAnswersTest, TheItemListFillsTheBoxesTheFavouritesAndTheOnSaleIds) {
    UserDataManager& users = *UserDataManager::getInstance();
    answer("egil", {{"item_list", ValueVector{Value(item(302, 5))}},
                    {"item_box_reward_contents", ValueVector{Value(ValueMap{{"id", 302}, {"reward_content", ValueMap{{"gold", 5}}}})}},
                    {"gift_model", ValueMap{{"favorites", ValueVector{Value(5), Value(6)}}}},
                    {"on_sale_ids", ValueVector{Value(8)}}});
    ASSERT_NE(GameUser::getInstance()->getItem(302), nullptr);
    EXPECT_EQ(GameUser::getInstance()->getItem(302)->getCount(), 5);
    ASSERT_NE(users.getItemBox(302), nullptr);
    EXPECT_NE(users.getItemBox(302)->rewardContent, nullptr);
    // The answer names no player for the favourites; they are filed under the player's own id, p1.
    EXPECT_EQ(users.getGiftFavorites("p1"), (std::set<int>{5, 6}));
    EXPECT_EQ(users.getOnSaleItemIds(), (std::set<int>{8}));
    // Keys of another kind are skipped; the on-sale ids stay without the key.
    answer("egil", {{"item_box_reward_contents", 4}, {"gift_model", "x"}});
    EXPECT_NE(users.getItemBox(302), nullptr);
    EXPECT_EQ(users.getGiftFavorites("p1"), (std::set<int>{5, 6}));
    EXPECT_EQ(users.getOnSaleItemIds(), (std::set<int>{8}));
    // An empty list is a valid value here, unlike the missing key before it, so the held id 8 has
    // to go.
    answer("pil", {{"on_sale_ids", ValueVector{}}});
    EXPECT_TRUE(users.getOnSaleItemIds().empty());
}

// Takes four independent pushes in turn. Each told() drains the events, so each check sees only
// the push just made.
TEST_F(PlayerAnswersTest, ThePushesOfResourcesPowerNoticeAndLogging) {
    // The power push writes into an existing lord profile, and the check below reads through
    // getLordInfo("p1") without a null test, so the profile must be there first.
    GameUser::getInstance()->addLordInfo({{"target_id", "p1"}});
    const ValueMap five{{"wood", 11}, {"iron", 12}, {"food", 13}, {"gold", 14}, {"diamond", 15}};
    // Lacks one of the five resources. Such a push is expected to tell nothing, while the full one
    // is announced and stored.
    ValueMap four = five;
    four.erase("diamond");
    answer("pr", four);
    EXPECT_EQ(told(), Names{});
    answer("pr", five);
    EXPECT_EQ(told(), Names{"ui_resource_updated"});
    EXPECT_DOUBLE_EQ(GameUser::getInstance()->getVillage()->getDiamond(), 15);

    // 5000000000 is above 2147483647, the largest 32-bit signed value, so a narrowing anywhere on
    // the way would change the number read back.
    answer("ppower", {{"power", int64_t{5000000000}}});
    EXPECT_EQ(told(), Names{"ui_lord_info_updated"});
    EXPECT_EQ(GameUser::getInstance()->getLordInfo("p1")->getPower(), int64_t{5000000000});

    answer("pn", {{"notice", "n"}});
    // Read before told(), which drains the events. objectOf() takes the plain name, while told()
    // lists the same event with a trailing "+".
    EXPECT_EQ(objectOf("ui_system_notice_updated"), (ValueMap{{"notice", "n"}}));
    EXPECT_EQ(told(), Names{"ui_system_notice_updated+"});

    LogController& log = *LogController::getInstance();
    // A push without log_open counts as off. Logging is switched on before each of the two pushes
    // expected to turn it off, so false is a real change in both and not a leftover. The last push
    // leaves logging off.
    for (const auto& [push, enabled] : std::vector<std::pair<ValueMap, bool>>{
             {{{"log_open", true}}, true}, {{}, false}, {{{"log_open", true}}, true}, {{{"log_open", false}}, false}}) {
        answer("plo", push);
        EXPECT_EQ(log.isOperationLogEnabled(), enabled);
    }
}

// Checks the six timed task answers for two layouts: list, start and refresh hold the lists at the
// top level, while completion and the two reward answers hold them under daily_quest_list. Without
// a usable block there, nothing is stored and no event is told.
TEST_F(PlayerAnswersTest, TimedTaskAnswersReplaceTheirListsAndTellTheScreens) {
    // The second daily row has no id and must be skipped, leaving {1}. The two refresh times come
    // as an integer and as a double, both in seconds, and must both be read: 1700000100.0 becomes
    // 1700000100000.
    const ValueMap block{{"daily", ValueVector{Value(task(1, 1)), Value(ValueMap{{"quest_id", 9}})}},
                         {"alliance", ValueVector{Value(task(2))}},
                         {"vip", ValueVector{Value(task(3))}},
                         {"daily_quest_refresh", int64_t{1700000000}},
                         {"daily_quest_vip_box_refresh", 1700000100.0},
                         {"daily_quest_vip_box_points", 40}};
    // Serves two codes to show their difference: edqr tells the VIP box reward before anything
    // else, and edqrbvf, given the same answer, tells none.
    ValueMap rewarded{{"daily_quest_list", block}, {"reward", ValueMap{{"vip_box", ValueMap{{"points", 5}}}}}};
    // applied covers the three lists, both times and the points together, so a case says either
    // that the whole block was taken or that none of it was.
    struct Case {
        const char* what;
        const char* code;
        ValueMap answer;
        bool applied;
        Names told;
    };
    // For a completion the type picks the tip: 0 daily, 1 alliance, 2 VIP. With type 3 the lists
    // and the completion are still told, but no tip follows.
    const std::vector<Case> cases = {
        {"list", "egdql", block, true, {"ui_tick_task_list_updated"}},
        {"started", "esdq", block, true, {"ui_tick_task_list_updated", "ui_tick_task_started"}},
        {"completed, daily", "edqc", {{"daily_quest_list", block}, {"type", 0}}, true,
         {"ui_tick_task_list_updated", "ui_tick_task_completed", "info ui_daily_task_complete"}},
        {"completed, alliance", "edqc", {{"daily_quest_list", block}, {"type", 1}}, true,
         {"ui_tick_task_list_updated", "ui_tick_task_completed", "info ui_alliance_task_complete"}},
        {"completed, VIP", "edqc", {{"daily_quest_list", block}, {"type", 2}}, true,
         {"ui_tick_task_list_updated", "ui_tick_task_completed", "info ui_vip_task_complete"}},
        {"completed, type 3", "edqc", {{"daily_quest_list", block}, {"type", 3}}, true,
         {"ui_tick_task_list_updated", "ui_tick_task_completed"}},
        {"completed without the lists", "edqc", {{"type", 1}}, false, {}},
        {"completed, lists no map", "edqc", {{"daily_quest_list", ValueVector{}}, {"type", 1}}, false, {}},
        {"rewarded with a VIP box", "edqr", rewarded, true,
         {"ui_tick_task_vip_box_reward+", "ui_tick_task_list_updated", "ui_tick_task_list_reward_claimed",
          "info ui_tick_task_list_reward_claimed", "sound ui_tick_task_list_reward_claimed"}},
        {"rewarded without the lists", "edqr", {{"reward", rewarded.at("reward")}}, false, {}},
        {"VIP reward", "edqrbvf", rewarded, true,
         {"ui_tick_task_list_updated", "ui_tick_task_list_reward_claimed", "info ui_tick_task_list_reward_claimed",
          "sound ui_tick_task_list_reward_claimed"}},
        {"refreshed with an item", "erdq", [&] { ValueMap a = block; a["item_id"] = 300; return a; }(), true,
         {"ui_tick_task_list_updated", "ui_tick_task_refreshed", "info ui_use_item_ok", "sound ui_use_item_ok",
          "info ui_tick_task_refreshed", "sound ui_tick_task_refreshed"}},
        {"refreshed", "erdq", block, true,
         {"ui_tick_task_list_updated", "ui_tick_task_refreshed", "info ui_tick_task_refreshed",
          "sound ui_tick_task_refreshed"}},
        {"refused start", "esdq", [&] { ValueMap a = block; a["response_status"] = 500; return a; }(), false,
         {"logic_error_message+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reset keeps the times; each case starts from none.
        quests().resetAllData();
        // Zero is what a case that applies nothing expects, so a time left by the case before
        // would make it fail.
        quests().setRefreshTime(0);
        quests().setVipBoxRefresh(0);
        quests().setVipBoxCurrentPoints(0);
        told();
        answer(c.code, c.answer);
        EXPECT_EQ(ids(quests().getQuestsOfType(QuestDataManager::kDaily)), c.applied ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(ids(quests().getQuestsOfType(QuestDataManager::kAlliance)), c.applied ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(ids(quests().getQuestsOfType(QuestDataManager::kVip)), c.applied ? std::vector<int>{3} : std::vector<int>{});
        EXPECT_EQ(quests().getRefreshTime(), c.applied ? 1700000000000LL : 0);
        EXPECT_EQ(quests().getVipBoxRefresh(), c.applied ? 1700000100000LL : 0);
        EXPECT_EQ(quests().getVipBoxCurrentPoints(), c.applied ? 40 : 0);
        // The object has to be looked up before told() drains the events. Only the points from
        // inside vip_box are passed on, not the whole reward.
        if (c.told.size() > 0 && c.told[0] == "ui_tick_task_vip_box_reward+") {
            EXPECT_EQ(objectOf("ui_tick_task_vip_box_reward"), (ValueMap{{"points", 5}}));
        }
        EXPECT_EQ(told(), c.told);
    }
    // The running task is read whole: its times in milliseconds.
    answer("esdq", block);
    // Asks for the task by its own id 1; its quest id is 10.
    const std::shared_ptr<DailyQuestData> running = quests().getDailyQuest(1);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getStatus(), 1);
    EXPECT_EQ(running->getQuestId(), 10);
    EXPECT_EQ(running->getEndTime(), 160000);
}

// One bad key must not spoil the others. The first answer gives the lists and points something to
// lose, and the second mixes an empty list with keys of the wrong kind.
TEST_F(PlayerAnswersTest, ATimedTaskKeyOfAnotherKindIsSkippedAndTheRestApplied) {
    answer("egdql", {{"daily", ValueVector{Value(task(1))}}, {"alliance", ValueVector{Value(task(2))}},
                     {"daily_quest_vip_box_points", 7}});
    told();
    answer("egdql", {{"daily", ValueVector{}}, {"alliance", "x"}, {"vip", ValueMap{}},
                     {"daily_quest_refresh", ValueVector{}}, {"daily_quest_vip_box_points", ValueMap{}}});
    // An empty list is of the right kind, so it clears the daily tasks. The text sent for the
    // alliance is not a list, so task 2 stays.
    EXPECT_TRUE(quests().getQuestsOfType(QuestDataManager::kDaily).empty());
    EXPECT_EQ(ids(quests().getQuestsOfType(QuestDataManager::kAlliance)), std::vector<int>{2});
    EXPECT_EQ(quests().getRefreshTime(), 0);
    // The map sent as points is skipped, which leaves the 7 of the first answer.
    EXPECT_EQ(quests().getVipBoxCurrentPoints(), 7);
    EXPECT_EQ(told(), Names{"ui_tick_task_list_updated"});
}

// An answer whose applying throws: logged as the dispatch logs a failure,
// dropped, and the next answers still run.
class ThrowingAnswer : public ResponseHandler {
public:
    // Throws on each path, with the kind chosen by a key in the answer: a logic_error, a plain
    // int, or a runtime_error when neither key is there. The int derives from no exception class,
    // so only a catch-all can stop it.
    void onSuccess(const engine::ValueMap& params) override {
        if (params.count("logic")) throw std::logic_error("bad answer");
        if (params.count("other")) throw 7;
        throw std::runtime_error("broken answer");
    }
    void onError(int, const engine::ValueMap&) override {}
};

// Each kind of throw must end in its own log line and not escape answer(), since an escaping
// exception would fail the test before the next case.
TEST_F(PlayerAnswersTest, AnAnswerThatThrowsIsLoggedAndDropped) {
    const auto handler = std::make_shared<ThrowingAnswer>();
    // The registry is a singleton, so the handler is taken out again below; otherwise the later
    // tests would still find it under "ztest".
    ExtensionHandler::getInstance()->addHandler("ztest", handler);
    LogCapture log;
    struct Case {
        ValueMap params;
        const char* line;
    };
    for (const Case& c : {Case{{{"logic", 1}}, "ExtensionHandler logic error bad answer"},
                          Case{{}, "ExtensionHandler error broken answer"},
                          Case{{{"other", 1}}, "ExtensionHandler error unknown exception"}}) {
        SCOPED_TRACE(c.line);
        answer("ztest", c.params);
        EXPECT_TRUE(log.contains(c.line));
    }
    ExtensionHandler::getInstance()->removeHandler("ztest");
    // Drops whatever the three failures posted, so the tips push that follows proves alone that
    // dispatch still works.
    told();
    answer("pmt", {{"type", 9}});
    EXPECT_EQ(told(), Names{"ui_message_tips_updated+"});
}

}  // namespace

namespace {

// The queues a main interface push lists replace all, those named again read in place.
TEST_F(PlayerAnswersTest, TheMainInterfacePushUpdatesTheQueuesAScreenHolds) {
    // The first push gives builders 11 and 12 and researches 31 and 32. The second names 11 and 31
    // again, adds builder 13 and leaves out 12 and 32, so update, addition and removal are seen in
    // one step.
    BuildingDataManager& city = *BuildingDataManager::getInstance();
    const auto builder = [](int id, const char* end) {
        return Value(ValueMap{{"id", id}, {"uid", "p1"}, {"status", 1}, {"starttime", "0"}, {"endtime", end}});
    };
    const auto research = [](int id, const char* end) {
        return Value(ValueMap{{"id", id}, {"status", 1}, {"techid", 7000}, {"starttime", "0"}, {"endtime", end}});
    };
    answer("pmui", {{"queue", ValueMap{{"building_queue", ValueVector{builder(11, "600"), builder(12, "900")}},
                                       {"research_queue", ValueVector{research(31, "600"), research(32, "900")}}}}});
    // Holding the shared pointers, as a screen would, keeps the objects alive. The later pointer
    // comparison thus can't be fooled by a new queue placed at a freed address.
    const std::shared_ptr<BuildingQueue> heldBuilder = city.getBuildingQueue(11);
    const std::shared_ptr<ResearchQueue> heldResearch = city.getResearchQueue(31);
    ASSERT_NE(heldBuilder, nullptr);
    ASSERT_NE(heldResearch, nullptr);
    told();
    answer("pmui", {{"queue", ValueMap{{"building_queue", ValueVector{builder(11, "300"), builder(13, "50")}},
                                       {"research_queue", ValueVector{research(31, "200")}}}}});
    // The same object must come back, with its end time rewritten from "600" to "300" seconds,
    // read as 300000. A new object would leave the holder with the old time.
    EXPECT_EQ(city.getBuildingQueue(11), heldBuilder);
    EXPECT_EQ(heldBuilder->getEndTime(), 300000);
    EXPECT_EQ(city.getBuildingQueue(12), nullptr);
    EXPECT_NE(city.getBuildingQueue(13), nullptr);
    EXPECT_EQ(city.getResearchQueue(31), heldResearch);
    EXPECT_EQ(heldResearch->getEndTime(), 200000);
    EXPECT_EQ(city.getResearchQueue(32), nullptr);
    // One event for each kind of queue, builders first, and the main interface event last, when
    // both queues are already updated.
    EXPECT_EQ(told(), (Names{"ui_building_queues_updated", "ui_research_queues_updated", "ui_main_ui_updated"}));
}

}  // namespace
